/*
 * Samples Bezier curves into point lists and cuts or flattens such lists. The parameter t runs
 * from 1/n to 1, so a curve of n segments gives n points, and a zero or negative n gives an empty
 * list. The reward path chains a second curve onto the first, and the functions keep no state
 * between calls.
 */
#include "foundation/belizer.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

constexpr float kSamePoint = 0.00001f;

// Equals a + (b - a) * t, worked out from direction and distance; points within kSamePoint of each
// other return a, which avoids dividing by a zero length.
glm::vec3 lerpStep(glm::vec3 a, glm::vec3 b, float t) {
    float d = glm::length(b - a);
    if (d <= kSamePoint) return a;
    return a + ((b - a) / d) * (d * t);
}

// Clamped because a negative int cast to size_t would ask for a huge vector.
std::size_t count(int n) {
    return static_cast<std::size_t>(std::max(n, 0));
}

} // namespace

// Quadratic in spite of its name.
glm::vec3 Belizer::CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
    float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

Belizer::Points Belizer::GetBeizerList(glm::vec3 startPoint, glm::vec3 controlPoint, glm::vec3 endPoint,
                                       int segmentNum) {
    Points points(count(segmentNum));
    for (int i = 1; i <= segmentNum; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points[static_cast<std::size_t>(i - 1)] =
            CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint);
    }
    return points;
}

Belizer::Points Belizer::CreatThreeBezierCurve(glm::vec3 startPoint, glm::vec3 endPoint,
                                               glm::vec3 middlePoint1, glm::vec3 middlePoint2, int nultiple) {
    Points points(count(nultiple));
    for (int i = 1; i <= nultiple; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(nultiple);
        glm::vec3 a = lerpStep(startPoint, middlePoint1, t);
        glm::vec3 b = lerpStep(middlePoint1, middlePoint2, t);
        glm::vec3 c = lerpStep(middlePoint2, endPoint, t);
        points[static_cast<std::size_t>(i - 1)] = lerpStep(lerpStep(a, b, t), lerpStep(b, c, t), t);
    }
    // Rounding in the repeated steps can miss the end slightly, so the last point is set exactly.
    if (!points.empty()) points.back() = endPoint;
    return points;
}

Belizer::Points Belizer::GetRewardBeizerList(glm::vec3 startPoint, glm::vec3 controlPoint, glm::vec3 endPoint,
                                             int segmentNum, glm::vec3 end, int segmentNum2) {
    Points points = GetBeizerList(startPoint, controlPoint, endPoint, segmentNum);
    if (points.empty()) return points;
    glm::vec3 last = points.back();
    for (int j = 1; j <= segmentNum2; ++j) {
        float t = static_cast<float>(j) / static_cast<float>(segmentNum2);
        // With end as both control and end point the steps shrink on arrival: for segmentNum2 = 2,
        // t = 0.5 gives 0.25 * last + 0.75 * end, then t = 1 gives end.
        points.push_back(CalculateCubicBezierPoint(t, last, end, end));
    }
    return points;
}

Belizer::Points Belizer::GetBeizerListIndex(const Points& vectors, int index) {
    auto n = std::min(count(index), vectors.size());
    return Points(vectors.begin(), vectors.begin() + static_cast<std::ptrdiff_t>(n));
}

// Complements GetBeizerListIndex: both clamp index the same way, so the two parts together are the
// whole list. For 5 points and index 7 this part is empty.
Belizer::Points Belizer::GetLessBeizerListIndex(const Points& vectors, int index) {
    auto n = std::min(count(index), vectors.size());
    return Points(vectors.begin() + static_cast<std::ptrdiff_t>(n), vectors.end());
}

Belizer::Points& Belizer::cleatPath(Points& vectors) {
    for (auto& p : vectors)
        p.z = 0;
    return vectors;
}
