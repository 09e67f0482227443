/*
 * Shapes one flight as points along a path, a duration, and a curve of progress against time. The
 * three functions share no state; the progress curve needs the flight's duration in seconds.
 * Random choices draw from the caller's generator, while a short hop's path and the progress curve
 * draw nothing.
 */
#include "meta/butterfly/butterfly_flight.h"

#include "foundation/belizer.h"
#include "platform/clock.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace butterfly_flight {

namespace {

constexpr float kShortHop = 2.0f;
constexpr float kAligned = 0.2f;
constexpr float kBow = 0.5f;
constexpr float kLongFlight = 5.0f;
constexpr float kCurveCeiling = 0.95f;

float between(platform::Random& r, float a, float b) {
    return a <= b ? r.rangeInclusive(a, b) : r.rangeInclusive(b, a);
}
bool coin(platform::Random& r) {
    return r.rangeExclusive(0, 2) == 0;
}

// Middle points for a flight along one axis: `along` is that axis (0 x, 1 y), the bow is across it.
std::pair<glm::vec3, glm::vec3> alignedMiddles(glm::vec3 s, glm::vec3 e, int along, platform::Random& r) {
    const int across = 1 - along;
    auto point = [&](glm::vec3 base, float offset, float a) {
        glm::vec3 p = base;
        p[across] = base[across] + offset;
        p[along] = a;
        p.z = between(r, s.z, e.z);
        return p;
    };
    const float a1 = between(r, s[along], e[along]), a2 = between(r, s[along], e[along]);
    // The draw nearer the end bounds the second middle, so whichever first middle the coin picks,
    // the second never falls behind it. Flying from 0 to 10 with draws 3 and 6, the second lies
    // between 6 and 10.
    const float a = std::abs(a1 - e[along]) <= std::abs(a2 - e[along]) ? a1 : a2;
    const glm::vec3 m1a = point(s, kBow, a1), m1b = point(s, -kBow, a2);
    const glm::vec3 m2a = point(e, kBow, between(r, a, e[along])),
                    m2b = point(e, -kBow, between(r, a, e[along]));
    const glm::vec3 m1 = coin(r) ? m1a : m1b;
    return {m1, coin(r) ? m2a : m2b};
}

// p1 keeps the start's height and q1 the end's, so that pair leaves and arrives level; p0 and q0
// keep x instead. Half the flights take p1 with q1, four in ten p0 with q1, one in ten p0 with q0.
std::pair<glm::vec3, glm::vec3> cornerMiddles(glm::vec3 s, glm::vec3 e, platform::Random& r) {
    const glm::vec3 p0{s.x, between(r, s.y, e.y), between(r, s.z, e.z)};
    const glm::vec3 p1{between(r, s.x, e.x), s.y, between(r, s.z, e.z)};
    const glm::vec3 q0{e.x, between(r, s.y, e.y), between(r, s.z, e.z)};
    const glm::vec3 q1{between(r, s.x, e.x), e.y, between(r, s.z, e.z)};
    if (coin(r)) return {p1, q1};
    return {p0, r.rangeExclusive(0, 10) >= 8 ? q0 : q1};
}

} // namespace

Path GetRandomBezierPath(glm::vec3 start, glm::vec3 end, platform::Random& random) {
    Path path;
    path.landingDir = start.x <= end.x ? 1 : 0;
    if (glm::distance(start, end) <= kShortHop) {
        path.points = Belizer::GetBeizerList(start, (start + end) * 0.5f, end, kPathPoints);
        return path;
    }
    path.turns = true;
    // Corner middles stay between the ends' x and y, so nearly aligned ends would give almost a
    // straight line; those get a fixed bow across the flight instead.
    const auto [m1, m2] = std::abs(end.x - start.x) <= kAligned   ? alignedMiddles(start, end, 1, random)
                          : std::abs(end.y - start.y) <= kAligned ? alignedMiddles(start, end, 0, random)
                                                                  : cornerMiddles(start, end, random);
    // The cubic helper takes the ends first, then the middle points.
    path.points = Belizer::CreatThreeBezierCurve(start, end, m1, m2, kPathPoints);
    return path;
}

float GetFlyDuration(float distance, platform::Random& random) {
    const float speed = distance <= kLongFlight ? random.rangeInclusive(speedLower, speedMiddle)
                                                : random.rangeInclusive(speedMiddle, speedUpper);
    return distance / speed;
}

// A full beat adds as much progress as time, since step * (1.5 + 0.5) equals 0.25 / duration. In a
// 1 second flight the wing-down reaches 0.1875 at time 0.1, and the wing-up rejoins 0.25 at 0.25.
engine::AnimationCurve SetCurveKeys(float duration) {
    engine::AnimationCurve curve = engine::AnimationCurve::linear(0, 0, 1, 1);
    if (duration <= 0) return curve;
    const float step = (WingsDownInterval + WingsUpInterval) / duration * 0.5f;
    float time = 0, value = 0;
    for (bool down = true; time < 1; down = !down) {
        time += (down ? WingsDownInterval : WingsUpInterval) / duration;
        value += step * (down ? _speedCurveRate : 0.5f);
        // Keys close to the finish are left out so progress keeps room to rise: in a 2 second
        // flight, the surge ending at 0.925 would already stand at 0.969.
        if (time < 1 && value < kCurveCeiling) curve.addKey({time, value});
    }
    // Smoothed tangents: each key takes the slope between its neighbours.
    auto keys = curve.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& prev = keys[i == 0 ? i : i - 1];
        const auto& next = keys[i + 1 < keys.size() ? i + 1 : i];
        const float dt = next.time - prev.time;
        const float slope = dt > 0 ? (next.value - prev.value) / dt : 0;
        keys[i].inTangent = keys[i].outTangent = slope;
    }
    engine::AnimationCurve smoothed;
    for (const auto& k : keys)
        smoothed.addKey(k);
    return smoothed;
}

} // namespace butterfly_flight
