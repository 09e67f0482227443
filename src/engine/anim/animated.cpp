/*
 * Moves a clip's playhead and delivers the clip's events to callbacks kept by name. Enabling the
 * component enters it in the scene's list of animators and disabling takes it out. A derived class
 * calls stepClip again and again within one frame: each call goes as far as the next event or the
 * target, writes the pose, then fires the event, and hands the unspent seconds back through
 * `remaining`.
 */
#include "engine/anim/animated.h"

#include "engine/anim/animators.h"
#include "engine/core/scene.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

void Animated::on(std::string event, std::function<void()> call) {
    table_[std::move(event)] = [call = std::move(call)](const ClipEvent&) { call(); };
}

void Animated::onEvent(std::string event, EventCall call) {
    table_[std::move(event)] = std::move(call);
}

void Animated::off(const std::string& event) {
    table_.erase(event);
}

void Animated::onEnable() {
    scene().animators().add(*this);
}

void Animated::onDisable() {
    scene().animators().remove(*this);
}

void Animated::fire(const ClipEvent& event) {
    auto it = table_.find(event.name);
    if (it == table_.end()) {
        spdlog::error("animation event '{}' on '{}' has no receiver", event.name, node().path());
        return;
    }
    EventCall call = it->second; // the call may replace its own entry
    call(event);
}

void Playhead::start(const Clip& clip, float at) {
    time = at;
    auto first = std::find_if(clip.events.begin(), clip.events.end(),
                              [at](const ClipEvent& e) { return e.time >= at; });
    nextEvent = static_cast<size_t>(first - clip.events.begin());
}

bool Animated::stepClip(const Clip& clip, Playhead& head, float& remaining, float rate, float limit) {
    float target = rate > 0.0f ? std::min(head.time + remaining * rate, limit) : head.time;
    // A limit that already lies behind the playhead holds it still instead of pulling it back.
    target = std::max(target, head.time);
    bool atEvent = head.nextEvent < clip.events.size() && clip.events[head.nextEvent].time <= target;
    float stop = atEvent ? std::max(clip.events[head.nextEvent].time, head.time) : target;
    if (rate > 0.0f) {
        bool usedAll = !atEvent && target < limit; // exactly 0 left, free of rounding
        // With 0.5 s left, rate 2 and an event 0.4 ahead, 0.2 s is spent and 0.3 s stays.
        remaining = usedAll ? 0.0f : std::max(remaining - (stop - head.time) / rate, 0.0f);
    }
    head.time = stop;
    clip.sample(node(), std::min(head.time, clip.length));
    if (!atEvent) return false;
    ClipEvent event = clip.events[head.nextEvent++]; // copied: the call may replace the clip
    fire(event);
    return true;
}

} // namespace engine
