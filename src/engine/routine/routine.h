#pragma once

#include "engine/core/node.h"
#include "engine/core/timers.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Time;

// A routine is a coroutine stepped by the scene's frame:
//
//     Routine blink(NodeHandle lamp, int times) {          // arguments by value
//         for (int i = 0; i < times; ++i) {
//             if (!lamp) co_return;
//             lamp->setActive(!lamp->activeSelf());
//             co_await Seconds{0.4f};
//         }
//     }
//     scene.routines().start(owner, blink(lamp.handle(), 3));
//
// Write routines as free or member functions, never as capturing lambdas: a lambda's captures die
// with the lambda object, long before the routine's later steps run.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine runs it as a child: its first step runs at once, and the parent resumes
    // when the child finishes. An exception in the child reaches the parent.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume() const;
    };
    Awaiter operator co_await() const noexcept { return {handle_}; }

    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

struct Routine::promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

namespace detail {
// What a suspended routine waits for; the scheduler reads it to decide when to resume.
enum class WaitKind { NextFrame, Seconds, EndOfFrame, Until };
struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    Clock clock = Clock::Scaled;
    std::function<bool()> until;
};
// Records the wait for the routine being stepped and remembers where to resume it.
void suspendCurrent(std::coroutine_handle<> at, Wait wait);
} // namespace detail

namespace detail {
// The part every wait shares: it always suspends, and what it waits for is decided by wait().
template <class Self> struct Suspends {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        suspendCurrent(h, static_cast<const Self&>(*this).wait());
    }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes in the next frame's routine stage.
struct NextFrame : detail::Suspends<NextFrame> {
    detail::Wait wait() const { return {}; }
};

// Resumes once that many seconds of scaled time have passed (never within the same frame).
struct Seconds : detail::Suspends<Seconds> {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    detail::Wait wait() const { return {detail::WaitKind::Seconds, seconds, Clock::Scaled, {}}; }
};

// The same on the real clock: runs on while the game's time scale is 0.
struct SecondsRealtime : detail::Suspends<SecondsRealtime> {
    explicit SecondsRealtime(float s) : seconds(s) {}
    float seconds;
    detail::Wait wait() const { return {detail::WaitKind::Seconds, seconds, Clock::Unscaled, {}}; }
};

// Resumes after this frame's late update, before the scene's end-of-frame systems and drawing.
struct EndOfFrame : detail::Suspends<EndOfFrame> {
    detail::Wait wait() const { return {detail::WaitKind::EndOfFrame, 0.0, Clock::Scaled, {}}; }
};

// Goes on at once when the predicate holds, else tests it each frame. The predicate is stored in the
// routine's frame, so it may capture by value.
struct WaitUntil {
    std::function<bool()> until;
    bool await_ready() const { return !until || until(); }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::suspendCurrent(h, {detail::WaitKind::Until, 0.0, Clock::Scaled, until});
    }
    void await_resume() const noexcept {}
};

using RoutineId = uint64_t;

// Runs the scene's routines. Each is bound to an owner node and ends when the owner is destroyed.
class Routines {
public:
    explicit Routines(const Time& time);
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    // Runs the first step inside this call; returns 0 when the routine finished within it.
    RoutineId start(Node& owner, Routine routine, std::string tag = {});
    // A routine that stops itself goes on to its next co_await and is not resumed after it.
    void stop(RoutineId id);
    void stopAll(const Node& owner);
    void stopTag(std::string_view tag);
    bool running(RoutineId id) const;
    size_t count() const;

    void tick();       // the frame's routine stage: NextFrame, Seconds, WaitUntil
    void endOfFrame(); // the frame's EndOfFrame stage

    struct Entry; // one running routine; opaque outside routine.cpp

private:
    friend void detail::suspendCurrent(std::coroutine_handle<> at, detail::Wait wait);
    bool due(const Entry& entry) const;
    void resume(Entry& entry);
    void compact();
    template <class Match> void stopWhere(Match match);

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    bool inEndOfFrame_ = false;
    int busy_ = 0; // inside tick or endOfFrame: entries are only removed at their end
};

} // namespace engine
