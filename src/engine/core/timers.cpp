/*
 * Keeps the timers of all owners in one vector and fires the due ones from tick. Adding appends an
 * entry with an absolute due time on its chosen clock. Cancelling only sets a flag, and tick
 * erases flagged entries after its loop, so a callback can add or cancel timers while the loop
 * walks by index.
 */
#include "engine/core/timers.h"

#include "engine/core/guard.h"
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

double Timers::now(Clock clock) const {
    return clock == Clock::Scaled ? time_.time : time_.unscaledTime;
}

TimerId Timers::add(Node& owner, float seconds, float interval, std::function<void()> call, Clock clock) {
    TimerId id = nextId_++;
    timers_.push_back({id, owner.handle(), now(clock) + seconds, interval, clock, std::move(call)});
    return id;
}

TimerId Timers::after(Node& owner, float seconds, std::function<void()> call, Clock clock) {
    return add(owner, seconds, 0.0f, std::move(call), clock);
}

TimerId Timers::every(Node& owner, float seconds, std::function<void()> call, Clock clock) {
    // A zero interval would fire forever within one frame.
    return add(owner, seconds, std::max(seconds, 1e-4f), std::move(call), clock);
}

void Timers::cancel(TimerId id) {
    for (auto& t : timers_) {
        if (t.id == id) t.cancelled = true;
    }
}

void Timers::cancelAll(const Node& owner) {
    NodeHandle handle = owner.handle();
    for (auto& t : timers_) {
        if (t.owner == handle) t.cancelled = true;
    }
}

bool Timers::pending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [id](const Timer& t) { return t.id == id && !t.cancelled && t.owner; });
}

size_t Timers::count() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.cancelled; });
}

void Timers::tick() {
    // Timers added by a callback wait for the next frame; the count is taken first.
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        while (!timers_[i].cancelled) {
            // Taken afresh on each pass, because a callback that adds a timer may reallocate the
            // vector.
            Timer& t = timers_[i];
            if (!t.owner) {
                t.cancelled = true;
            } else if (now(t.clock) + 1e-6 >= t.due) {
                if (t.interval > 0.0f) {
                    // Stepping from the old due time keeps the rhythm: with interval 0.5, due 1.0
                    // and now 2.1, it fires for 1.0, 1.5 and 2.0, then waits for 2.5.
                    t.due += t.interval;
                } else {
                    // Set before the call, so pending is already false inside a one-shot's own
                    // callback.
                    t.cancelled = true;
                }
                auto call = t.call; // the callback may cancel or add timers
                guarded("a timer", call);
                continue;
            }
            break;
        }
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

} // namespace engine
