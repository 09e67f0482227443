/*
 * Steps coroutines in time with the scene's frames. start runs a routine to its first wait; the
 * co_await lands in suspendCurrent, which finds the entry through a thread-local pointer and
 * records where and why it stopped. tick and endOfFrame later read that record and resume what is
 * due. Stopping only marks an entry; compact destroys it once no pass or routine step is under
 * way.
 */
#include "engine/routine/routine.h"

#include "engine/core/scene.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
constexpr double timeEpsilon = 1e-6; // float frame times summed in doubles drift by less
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// Destroying a suspended frame runs the destructors of its locals, including any child Routine it
// holds, so a chain is torn down from the top.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning the child's handle transfers control straight into it without nesting a resume call,
// so long chains do not grow the stack.
std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    child.promise().continuation = parent;
    return child;
}

void Routine::Awaiter::await_resume() const {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

// A finished child hands control to its parent. A top routine has no continuation, and the no-op
// handle returns control to Routines::resume. Staying suspended here keeps the frame alive, so its
// error can still be read.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto next = h.promise().continuation) return next;
    return std::noop_coroutine();
}

// top owns the outermost frame; leaf merely points at the innermost suspended coroutine, which is
// the one to resume.
struct Routines::Entry {
    RoutineId id;
    NodeHandle owner;
    std::string tag;
    Routine top;
    std::coroutine_handle<> leaf;
    detail::Wait wait;
    long long suspendedFrame = 0;
    double suspendedAt = 0.0;
    bool running = false;
    bool stopped = false;
};

namespace {
// Set only while a routine is being stepped, so an await can find its scheduler and entry.
thread_local Routines* currentRoutines = nullptr;
thread_local Routines::Entry* currentEntry = nullptr;
} // namespace

void detail::suspendCurrent(std::coroutine_handle<> at, Wait wait) {
    Routines::Entry* entry = currentEntry;
    if (!entry) {
        // Only reachable by resuming a routine by hand; it stays suspended for good.
        spdlog::error("a routine awaited outside the scene's scheduler");
        return;
    }
    const Time& time = currentRoutines->time_;
    entry->leaf = at;
    entry->wait = std::move(wait);
    entry->suspendedFrame = time.frameCount;
    entry->suspendedAt = entry->wait.clock == Clock::Scaled ? time.time : time.unscaledTime;
    // Awaited in frame 10 before the end-of-frame stage, this stores 9 and is due in that same
    // frame, as 9 < 10. Awaited during the stage it stores 10 and waits for frame 11.
    if (entry->wait.kind == WaitKind::EndOfFrame && currentRoutines->inEndOfFrame_) {
        entry->suspendedFrame = time.frameCount; // due at the next frame's end
    } else if (entry->wait.kind == WaitKind::EndOfFrame) {
        entry->suspendedFrame = time.frameCount - 1; // due at this frame's end
    }
}

Routines::Routines(const Time& time) : time_(time) {}

Routines::~Routines() = default;

RoutineId Routines::start(Node& owner, Routine routine, std::string tag) {
    if (!routine.valid()) return 0;
    if (owner.destroyed()) {
        spdlog::warn("routine '{}' not started: its owner '{}' is destroyed", tag, owner.name());
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner.handle();
    entry->tag = std::move(tag);
    // Read before the move below, which empties routine.
    entry->leaf = routine.handle();
    entry->top = std::move(routine);
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // The first step may start further routines and reallocate entries_; e stays valid because
    // entries live on the heap.
    resume(e);
    return e.top.valid() ? e.id : 0;
}

void Routines::resume(Entry& entry) {
    // The outer values are kept and put back because a routine may start another in the middle of
    // its own step.
    Routines* outerRoutines = std::exchange(currentRoutines, this);
    Entry* outerEntry = std::exchange(currentEntry, &entry);
    entry.running = true;
    entry.leaf.resume();
    entry.running = false;
    currentEntry = outerEntry;
    currentRoutines = outerRoutines;
    if (entry.top.done()) {
        // Releasing leaves top empty, which is how start knows to return 0. An uncaught exception
        // ends here in the log and does not disturb other routines.
        Routine::Handle handle = entry.top.release();
        if (handle.promise().error) {
            try {
                std::rethrow_exception(handle.promise().error);
            } catch (const std::exception& e) {
                spdlog::error("routine '{}' threw: {}", entry.tag, e.what());
            } catch (...) {
                spdlog::error("routine '{}' threw", entry.tag);
            }
        }
        handle.destroy();
        entry.stopped = true;
    }
}

bool Routines::due(const Entry& entry) const {
    // The frame check holds even Seconds{0} back until a later frame.
    if (entry.stopped || entry.running || time_.frameCount <= entry.suspendedFrame) return false;
    const detail::Wait& wait = entry.wait;
    switch (wait.kind) {
    case detail::WaitKind::NextFrame:
        return true;
    case detail::WaitKind::Seconds: {
        double now = wait.clock == Clock::Scaled ? time_.time : time_.unscaledTime;
        return now - entry.suspendedAt + timeEpsilon >= wait.seconds;
    }
    case detail::WaitKind::Until:
        return wait.until();
    case detail::WaitKind::EndOfFrame:
        return false;
    }
    return false;
}

void Routines::tick() {
    // Routines started during this pass have run their first step already and wait for later frames.
    ++busy_;
    // The count is fixed up front and entries are reached by index, since a resumed routine may
    // append to the vector.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.stopped && !e.owner) e.stopped = true;
        if (due(e)) resume(e);
    }
    --busy_;
    compact();
}

void Routines::endOfFrame() {
    inEndOfFrame_ = true;
    ++busy_;
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.stopped && !e.owner) e.stopped = true;
        if (!e.stopped && !e.running && e.wait.kind == detail::WaitKind::EndOfFrame &&
            e.suspendedFrame < time_.frameCount) {
            resume(e);
        }
    }
    inEndOfFrame_ = false;
    --busy_;
    compact();
}

void Routines::compact() {
    // currentEntry covers a step run from start outside a pass, when busy_ is 0; destroying a
    // frame that is still executing would be undefined behaviour.
    if (busy_ > 0 || currentEntry) return;
    // Move the finished ones out first: destroying a frame runs destructors that may start or stop routines.
    std::vector<std::unique_ptr<Entry>> finished;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](auto& e) { return !e->stopped || e->running; });
    std::move(keep, entries_.end(), std::back_inserter(finished));
    entries_.erase(keep, entries_.end());
    finished.clear();
}

// During a pass or a step compact returns at once, so marked entries linger, skipped by both
// stages, until a later compact.
template <class Match> void Routines::stopWhere(Match match) {
    for (auto& e : entries_) {
        if (match(*e)) e->stopped = true;
    }
    // Frames of routines that are not running die now, so nothing of theirs outlives the stop.
    compact();
}

// Ids begin at 1, so the 0 that start returns for a finished routine matches nothing.
void Routines::stop(RoutineId id) {
    stopWhere([id](const Entry& e) { return e.id == id; });
}

void Routines::stopAll(const Node& owner) {
    NodeHandle handle = owner.handle();
    stopWhere([&](const Entry& e) { return e.owner == handle; });
}

void Routines::stopTag(std::string_view tag) {
    stopWhere([tag](const Entry& e) { return e.tag == tag; });
}

// Marked or ownerless entries count as ended even before compact removes them.
bool Routines::running(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](auto& e) { return e->id == id && !e->stopped && e->owner; });
}

size_t Routines::count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped && e->owner; });
}

} // namespace engine
