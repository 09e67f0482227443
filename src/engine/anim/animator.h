#pragma once

#include "engine/anim/animated.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a layer is playing now.
struct StateInfo {
    std::string name;            // empty when nothing plays
    float normalizedTime = 0.0f; // passes of the clip so far: 1 at the end of a clip that does not loop
    float length = 0.0f;
    bool loop = false;
    bool is(std::string_view state) const { return name == state; }
};

// A move from one state to another: on a trigger, at an exit time (normalized), or on a trigger once
// the exit time has passed. An empty `from` means any state, and needs a trigger.
struct Transition {
    std::string from;
    std::string to;
    std::string trigger;
    float exitTime = -1.0f; // below 0: none
};

// Named states playing clips, with transitions and triggers. Triggers stay pending until a transition
// takes them. Events call the names registered with on(); an event that sets the speed to 0 stops the
// clip at that event's time, however long the frame. Disabling resets it to its default state.
class Animator : public Animated {
public:
    // The first state added to a layer is its default.
    Animator& addState(std::string name, std::shared_ptr<const Clip> clip, float speed = 1.0f, int layer = 0);
    Animator& addTransition(Transition transition, int layer = 0);

    void play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    bool triggerPending(std::string_view trigger) const;

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    StateInfo currentState(int layer = 0) const;
    bool hasState(std::string_view state, int layer = 0) const;
    // A state is playing until a clip that does not loop reaches its end.
    bool isPlaying(int layer = 0) const;

    void advance(float seconds) override;
    void onEnable() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
        float speed;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        int current = -1;
        int loops = 0;
        Playhead head;
    };
    Layer* layer(int index);
    const Layer* layer(int index) const;
    int find(const Layer& layer, std::string_view state) const;
    void enter(Layer& layer, int state, float normalizedTime);
    float normalized(const Layer& layer) const;
    bool takeTransition(Layer& layer);
    float nextExit(const Layer& layer) const; // clip time of the coming exit time, if any
    void advanceLayer(Layer& layer, float seconds);

    std::vector<Layer> layers_;
    std::vector<std::string> triggers_;
    float speed_ = 1.0f;
};

} // namespace engine
