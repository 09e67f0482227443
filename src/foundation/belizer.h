#pragma once

#include <glm/vec3.hpp>
#include <vector>

// Point lists along Bezier curves for things that fly across the screen. All arithmetic is in 32-bit
// floats; a list starts with the first point after the start.
class Belizer {
public:
    using Points = std::vector<glm::vec3>;

    static Points GetBeizerList(glm::vec3 startPoint, glm::vec3 controlPoint, glm::vec3 endPoint,
                                int segmentNum);
    static Points CreatThreeBezierCurve(glm::vec3 startPoint, glm::vec3 endPoint, glm::vec3 middlePoint1,
                                        glm::vec3 middlePoint2, int nultiple);
    static Points GetRewardBeizerList(glm::vec3 startPoint, glm::vec3 controlPoint, glm::vec3 endPoint,
                                      int segmentNum, glm::vec3 end, int segmentNum2);
    static Points GetBeizerListIndex(const Points& vectors, int index);
    static Points GetLessBeizerListIndex(const Points& vectors, int index);
    static Points& cleatPath(Points& vectors);

private:
    static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);
};
