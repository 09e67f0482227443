#pragma once

#include "engine/core/node.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct Time;

// Which clock a wait reads: the scaled game time or the real one.
enum class Clock { Scaled, Unscaled };

using TimerId = uint64_t;

// Callbacks after a delay or at an interval, bound to an owner node: a timer ends with its owner.
class Timers {
public:
    explicit Timers(const Time& time) : time_(time) {}
    TimerId after(Node& owner, float seconds, std::function<void()> call, Clock clock = Clock::Scaled);
    // Fires once for every interval that has passed, so a long frame may fire it several times.
    TimerId every(Node& owner, float seconds, std::function<void()> call, Clock clock = Clock::Scaled);
    void cancel(TimerId id);
    void cancelAll(const Node& owner);
    bool pending(TimerId id) const;
    size_t count() const;

    void tick(); // called by the scene's frame

private:
    struct Timer {
        TimerId id;
        NodeHandle owner;
        double due;
        float interval; // 0 for a one-shot
        Clock clock;
        std::function<void()> call;
        bool cancelled = false;
    };
    TimerId add(Node& owner, float seconds, float interval, std::function<void()> call, Clock clock);
    double now(Clock clock) const;

    const Time& time_;
    std::vector<Timer> timers_;
    TimerId nextId_ = 1;
};

} // namespace engine
