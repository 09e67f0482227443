#include "engine/world/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {

glm::mat4 Camera::view() const {
    // Only the camera's place and turn count: a scaled camera node does not zoom.
    glm::mat4 world = node().worldMatrix();
    for (int axis = 0; axis < 3; ++axis)
        world[axis] = glm::vec4(glm::normalize(glm::vec3(world[axis])), 0.0f);
    return glm::inverse(world);
}

glm::mat4 Camera::toPixels() const {
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    glm::mat4 m(1.0f);
    m = glm::translate(
        m, glm::vec3(viewport_.x + viewport_.width * 0.5f, viewport_.y + viewport_.height * 0.5f, 0));
    m = glm::scale(
        m, glm::vec3(viewport_.width * 0.5f / halfWidth, -viewport_.height * 0.5f / halfHeight, -1.0f));
    return m * view();
}

glm::vec2 Camera::worldToScreen(glm::vec3 world) const {
    return glm::vec2(toPixels() * glm::vec4(world, 1.0f));
}

glm::vec3 Camera::screenToWorld(glm::vec2 pixel, float distance) const {
    return glm::vec3(glm::inverse(toPixels()) * glm::vec4(pixel, distance, 1.0f));
}

} // namespace engine
