#pragma once

#include "engine/tween/curve.h"

#include <glm/vec3.hpp>
#include <vector>

namespace platform {
class Random;
}

// The shape and rhythm of one butterfly flight between two perches.
namespace butterfly_flight {

inline constexpr int kPathPoints = 80;
inline constexpr int kFlyEndPoint = 70;

// Flight speeds in scene units a second: short flights draw between the lower two, long ones the upper.
inline constexpr float speedLower = 4.0f, speedMiddle = 4.5f, speedUpper = 5.0f;
// One wing beat: a surge while the wings go down, a glide while they come up.
inline constexpr float WingsDownInterval = 0.1f, WingsUpInterval = 0.15f, _speedCurveRate = 1.5f;

struct Path {
    std::vector<glm::vec3> points; // kPathPoints, from just after the start to the end
    bool turns = false;            // the butterfly heads along the path; a short hop keeps heading 0
    int landingDir = 0;            // 1: land in the right-hand poses
};

// A straight hop up to 2 units; beyond, a cubic curve bowed by random middle points.
Path GetRandomBezierPath(glm::vec3 start, glm::vec3 end, platform::Random& random);
// Seconds for `distance`: a little faster on long flights.
float GetFlyDuration(float distance, platform::Random& random);
// Progress over time: a surge on every wing-down, a glide on every wing-up.
engine::AnimationCurve SetCurveKeys(float duration);

} // namespace butterfly_flight
