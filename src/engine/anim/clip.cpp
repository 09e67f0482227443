/*
 * Builds clips from keys and events, and writes a clip's pose at a given time on a tree of nodes.
 * The builder methods put keys and events in time order as they arrive, which playback relies on
 * to walk the events by index. Sampling goes through the tracks in the order they were added and
 * looks up each node by its path, so of two tracks on the same property the later one wins.
 */
#include "engine/anim/clip.h"

#include "engine/core/node.h"
#include "engine/tween/keys.h"

#include <algorithm>

namespace engine {

glm::vec3 Track::evaluate(float time) const {
    auto [lo, hi] = bracket(keys, time);
    // Without a key the value is zero, and write() still stores it on the node.
    if (!lo) return {};
    // A single key on both sides is returned as it is; the division below would be by zero.
    if (lo == hi) return lo->value;
    const TrackKey& a = *lo;
    const TrackKey& b = *hi;
    float f = (time - a.time) / (b.time - a.time);
    switch (interp) {
    case Interp::Step:
        return a.value;
    case Interp::Smooth:
        // Eases in and out: a quarter of the way, f = 0.25, becomes 0.0625 * 2.5 = 0.156.
        f = f * f * (3.0f - 2.0f * f);
        break;
    case Interp::Linear:
        break;
    }
    return a.value * (1.0f - f) + b.value * f;
}

void Track::write(Node& node, float time) const {
    glm::vec3 v = evaluate(time);
    switch (target) {
    case TrackTarget::Position:
        node.localPosition = v;
        break;
    case TrackTarget::Scale:
        node.localScale = v;
        break;
    case TrackTarget::Euler:
        node.localEuler = v;
        break;
    case TrackTarget::Active:
        node.setActive(v.x > 0.5f);
        break;
    case TrackTarget::Value:
        if (setValue) setValue(node, v.x);
        break;
    }
}

static Track makeTrack(std::string path, TrackTarget target, std::vector<TrackKey> keys, Interp interp) {
    // Stable, so keys sharing a time stay in the order they were given.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TrackKey& a, const TrackKey& b) { return a.time < b.time; });
    return Track{std::move(path), target, interp, std::move(keys), {}};
}

Clip& Clip::position(std::string path, std::vector<TrackKey> keys, Interp interp) {
    tracks.push_back(makeTrack(std::move(path), TrackTarget::Position, std::move(keys), interp));
    return *this;
}

Clip& Clip::scale(std::string path, std::vector<TrackKey> keys, Interp interp) {
    tracks.push_back(makeTrack(std::move(path), TrackTarget::Scale, std::move(keys), interp));
    return *this;
}

Clip& Clip::euler(std::string path, std::vector<TrackKey> keys, Interp interp) {
    tracks.push_back(makeTrack(std::move(path), TrackTarget::Euler, std::move(keys), interp));
    return *this;
}

Clip& Clip::active(std::string path, const std::vector<std::pair<float, bool>>& keys) {
    std::vector<TrackKey> flags;
    flags.reserve(keys.size());
    for (auto [time, on] : keys)
        flags.push_back({time, {on ? 1.0f : 0.0f, 0, 0}});
    // Step holds a flag until the next key; blended, it would cross 0.5 and switch halfway between
    // two keys.
    tracks.push_back(makeTrack(std::move(path), TrackTarget::Active, std::move(flags), Interp::Step));
    return *this;
}

Clip& Clip::value(std::string path, std::vector<TrackKey> keys, std::function<void(Node&, float)> set,
                  Interp interp) {
    Track track = makeTrack(std::move(path), TrackTarget::Value, std::move(keys), interp);
    track.setValue = std::move(set);
    tracks.push_back(std::move(track));
    return *this;
}

Clip& Clip::event(float time, std::string name, std::string text, float number) {
    ClipEvent e{time, std::move(name), std::move(text), number};
    // Lands behind events of the same time, so those fire in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const ClipEvent& other) { return t < other.time; });
    events.insert(at, std::move(e));
    return *this;
}

void Clip::sample(Node& root, float time) const {
    for (const Track& track : tracks) {
        // A track whose node is missing is skipped, as the rest of the clip still applies.
        if (Node* node = root.find(track.path)) track.write(*node, time);
    }
}

} // namespace engine
