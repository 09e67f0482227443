/*
 * Keeps keyframes sorted by time, one per time, and evaluates a cubic Hermite curve between
 * neighbours; addKey maintains the order evaluate depends on.
 */
#include "engine/tween/curve.h"

#include "engine/tween/keys.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys)
        addKey(k);
}

// Equal tangents matching the slope make the cubic a straight line. With t0 equal to t1 the second
// key replaces the first.
AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

// Flat tangents ease both ends: from 0 to 1, a quarter of the way gives 0.156.
AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return {{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

void AnimationCurve::addKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        keys_.insert(at, key);
    }
}

float AnimationCurve::evaluate(float time) const {
    auto [lo, hi] = bracket(keys_, time);
    if (!lo) return 0.0f;
    if (lo == hi) return lo->value;
    const Keyframe& a = *lo;
    const Keyframe& b = *hi;
    // Not zero, since key times are distinct. It scales tangents from per time unit to the 0..1
    // range of s.
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

} // namespace engine
