/*
 * Turns size and pivot into world corners: size (2, 1) with pivot (0.5, 0) spans x -1..1 and y
 * 0..1 before the node's matrix.
 */
#include "engine/world/quad.h"

#include <glm/mat4x4.hpp>

namespace engine {

std::array<glm::vec3, 4> Quad::corners() const {
    glm::mat4 world = node().worldMatrix();
    glm::vec2 min = -pivot * size;
    glm::vec2 max = min + size;
    auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)};
}

} // namespace engine
