/*
 * Runs a state machine on each layer, with the triggers and the speed shared between layers. A
 * step first tries a transition, then moves the clip to the nearest event, exit time or loop end,
 * so that whatever an event changed is read again before time goes on. Position in a state is
 * counted in passes, finished loops plus the fraction of the present one, and transitions compare
 * their exit times with that sum.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
constexpr int maxStepsPerFrame = 256; // events, loops and transitions within one frame
constexpr float never = std::numeric_limits<float>::infinity();
constexpr float exitTolerance = 1e-5f; // the playhead stops on an exit time up to rounding
} // namespace

// Creates the layers up to the index, so building can start on any layer; the const form below
// gives null instead and leaves the list as it is.
Animator::Layer* Animator::layer(int index) {
    if (index < 0) return nullptr;
    if (static_cast<size_t>(index) >= layers_.size()) layers_.resize(index + 1);
    return &layers_[index];
}

const Animator::Layer* Animator::layer(int index) const {
    return index >= 0 && static_cast<size_t>(index) < layers_.size() ? &layers_[index] : nullptr;
}

Animator& Animator::addState(std::string name, std::shared_ptr<const Clip> clip, float speed, int index) {
    // A null clip is dropped here because the rest of the class reads a state's clip without
    // checking it.
    if (Layer* l = layer(index); l && clip) l->states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

Animator& Animator::addTransition(Transition transition, int index) {
    if (Layer* l = layer(index)) l->transitions.push_back(std::move(transition));
    return *this;
}

int Animator::find(const Layer& l, std::string_view state) const {
    for (size_t i = 0; i < l.states.size(); ++i) {
        if (l.states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

// Splits the position into whole passes and a rest. At 2.25 with a length of 4, a looping clip
// gets 2 loops and a playhead at 1; one that does not loop gets 0 loops and a playhead at 9, which
// sampling holds to the last pose.
void Animator::enter(Layer& l, int state, float normalizedTime) {
    l.current = state;
    float length = l.states[state].clip->length;
    float whole = std::floor(std::max(normalizedTime, 0.0f));
    l.loops = l.states[state].clip->loop ? static_cast<int>(whole) : 0;
    float within = l.states[state].clip->loop ? normalizedTime - whole : normalizedTime;
    l.head.start(*l.states[state].clip, std::max(within, 0.0f) * length);
}

void Animator::play(std::string_view state, int index, float normalizedTime) {
    Layer* l = layer(index);
    int found = l ? find(*l, state) : -1;
    if (found < 0) {
        spdlog::error("animator on '{}' has no state '{}' on layer {}", node().path(), state, index);
        return;
    }
    enter(*l, found, normalizedTime);
}

void Animator::setTrigger(std::string_view trigger) {
    // Setting a trigger twice before it is taken counts once.
    if (!triggerPending(trigger)) triggers_.emplace_back(trigger);
}

void Animator::resetTrigger(std::string_view trigger) {
    std::erase(triggers_, trigger);
}

bool Animator::triggerPending(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

float Animator::normalized(const Layer& l) const {
    if (l.current < 0) return 0.0f;
    float length = l.states[l.current].clip->length;
    // A clip without length counts as finished, which also avoids dividing by zero.
    return length > 0.0f ? static_cast<float>(l.loops) + l.head.time / length : 1.0f;
}

StateInfo Animator::currentState(int index) const {
    const Layer* l = layer(index);
    if (!l || l->current < 0) return {};
    const State& s = l->states[l->current];
    return {s.name, normalized(*l), s.clip->length, s.clip->loop};
}

bool Animator::hasState(std::string_view state, int index) const {
    const Layer* l = layer(index);
    return l && find(*l, state) >= 0;
}

bool Animator::isPlaying(int index) const {
    StateInfo info = currentState(index);
    return !info.name.empty() && (info.loop || info.normalizedTime < 1.0f);
}

void Animator::onEnable() {
    Animated::onEnable();
    for (Layer& l : layers_)
        l.current = -1; // back to the default state at the next step
}

// Takes the first transition that fits, in the order they were added. A layer without a current
// state enters its first one, and that counts as a transition too.
bool Animator::takeTransition(Layer& l) {
    if (l.current < 0) {
        if (l.states.empty()) return false;
        enter(l, 0, 0.0f);
        return true;
    }
    const std::string& now = l.states[l.current].name;
    for (const Transition& t : l.transitions) {
        bool fromHere = t.from.empty() ? !t.trigger.empty() : t.from == now;
        bool triggered = t.trigger.empty() || triggerPending(t.trigger);
        // Loops are part of the sum: an exit time of 1.5 on a looping clip is met halfway through
        // the second pass.
        bool exited = t.exitTime < 0.0f || normalized(l) + exitTolerance >= t.exitTime;
        if (!fromHere || !triggered || !exited || (t.trigger.empty() && t.exitTime < 0.0f)) continue;
        int to = find(l, t.to);
        if (to < 0) {
            spdlog::error("animator on '{}' has no state '{}' to go to from '{}'", node().path(), t.to, now);
            continue;
        }
        // Taken before the next layer is stepped, so one trigger moves a single layer. A
        // transition to a missing state has left it pending.
        if (!t.trigger.empty()) resetTrigger(t.trigger);
        enter(l, to, 0.0f);
        return true;
    }
    return false;
}

float Animator::nextExit(const Layer& l) const {
    const State& s = l.states[l.current];
    float exit = never;
    for (const Transition& t : l.transitions) {
        if (t.from != s.name || t.exitTime < 0.0f) continue;
        // An exit still waiting for its trigger must not stop the playhead, as no transition could
        // be taken there.
        if (!t.trigger.empty() && !triggerPending(t.trigger)) continue;
        // Turned into clip time of the present pass: exit 1.5 after 1 loop of a clip of length 2
        // lies at 1.0.
        exit = std::min(exit, (t.exitTime - static_cast<float>(l.loops)) * s.clip->length);
    }
    return exit;
}

void Animator::advanceLayer(Layer& l, float seconds) {
    float remaining = seconds;
    // Reaching the cap drops the seconds left, so a ring of transitions that takes no time cannot
    // hang the frame.
    for (int step = 0; step < maxStepsPerFrame && stillRunning(); ++step) {
        if (takeTransition(l)) continue;
        if (l.current < 0) return;
        std::shared_ptr<const Clip> clip = l.states[l.current].clip; // kept while its events run
        float rate = std::max(speed_ * l.states[l.current].speed, 0.0f);
        float exit = nextExit(l);
        float limit = std::min(exit, clip->loop && clip->length > 0.0f ? clip->length : never);
        if (stepClip(*clip, l.head, remaining, rate, limit)) continue;
        // Checked before the loop end: with an exit time of 1 both fall on the same spot, and
        // wrapping first would begin another pass.
        if (l.head.time >= exit) continue; // the transition is taken at the top
        if (clip->loop && clip->length > 0.0f && l.head.time >= clip->length) {
            // Restarting resets the event index as well, so the events fire again in the new pass.
            l.head.start(*clip, 0.0f);
            ++l.loops;
            if (remaining > 0.0f && rate > 0.0f) continue;
        }
        return;
    }
}

void Animator::advance(float seconds) {
    for (size_t i = 0; i < layers_.size(); ++i)
        advanceLayer(layers_[i], seconds);
}

} // namespace engine
