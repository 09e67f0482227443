#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve: its value at a time and the slopes on each side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through keys, cubic Hermite between neighbours. Outside its keys it holds the end values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1); // flat at both ends

    void addKey(Keyframe key); // kept in time order; a key at an existing time replaces it
    const std::vector<Keyframe>& keys() const { return keys_; }
    float evaluate(float time) const; // 0 with no keys

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
