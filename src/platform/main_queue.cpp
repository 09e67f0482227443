/*
 * Keeps one process-wide list of tasks behind a mutex, each with the number of runPending() calls
 * it still has to wait. Posting appends; runPending() splits the list under the lock, then runs
 * the due tasks in posting order.
 */
#include "platform/main_queue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Pending {
    int framesLeft;
    MainQueue::Task task;
};

std::mutex& lock() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Pending>& queue() {
    static std::vector<Pending> pending;
    return pending;
}

} // namespace

void MainQueue::post(Task task) {
    postAfterFrames(0, std::move(task));
}

void MainQueue::postAfterFrames(int frames, Task task) {
    std::lock_guard guard(lock());
    queue().push_back({frames, std::move(task)});
}

int MainQueue::runPending() {
    std::vector<Pending> due;
    {
        std::lock_guard guard(lock());
        std::vector<Pending> later;
        for (Pending& item : queue()) {
            // Tested before it is lowered: 0 is due now, 2 sits out two calls and runs in the
            // third.
            if (item.framesLeft-- <= 0)
                due.push_back(std::move(item));
            else
                later.push_back(std::move(item));
        }
        queue() = std::move(later);
    }
    // The lock is released by now, so a task may itself post or clear without deadlock.
    for (Pending& item : due)
        item.task();
    return static_cast<int>(due.size());
}

bool MainQueue::empty() {
    std::lock_guard guard(lock());
    return queue().empty();
}

void MainQueue::clear() {
    std::lock_guard guard(lock());
    queue().clear();
}

} // namespace platform
