#pragma once

#include "engine/anim/clip.h"
#include "engine/core/node.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

// Where a clip is, and the index of its next event to fire (events are kept in time order).
struct Playhead {
    float time = 0.0f;
    size_t nextEvent = 0;

    // Events at the starting time itself fire on the first step.
    void start(const Clip& clip, float at);
};

// What animators and clip animations share: stepping in the scene's animation stage, and a table of
// named callbacks that clip events call into.
class Animated : public Component {
public:
    using EventCall = std::function<void(const ClipEvent&)>;
    void on(std::string event, std::function<void()> call);
    void onEvent(std::string event, EventCall call);
    void off(const std::string& event);

    bool unscaledTime = false; // run on the real clock, through a stopped game
    virtual void advance(float seconds) = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // Moves the playhead by up to `remaining` frame seconds at `rate` clip seconds a second, but not past
    // `limit`, stopping at the first event on the way, which it fires. The pose is written where it stops.
    // Returns true when it stopped at an event: the caller reads the rate again, since the event may have
    // changed it. A rate of 0 still fires events lying exactly at the playhead.
    bool stepClip(const Clip& clip, Playhead& head, float& remaining, float rate, float limit);
    bool stillRunning() const { return isActiveAndEnabled(); }

private:
    void fire(const ClipEvent& event);
    std::map<std::string, EventCall, std::less<>> table_;
};

} // namespace engine
