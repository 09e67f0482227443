/*
 * Maps between world units and window pixels and paints the scene's visible items through that
 * mapping. prepare fits the viewport, collects the sorted items and notes where painting can
 * begin; drawLayer uses that result once and then drops it. The last window size is shared by
 * every camera.
 */
#include "engine/world/camera.h"

#include "engine/render/renderer.h"
#include "engine/world/world_draw.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

glm::ivec2 lastScreen{1280, 2276}; // until a window is known: the reference shape

Viewport whole(glm::ivec2 screen) {
    return {0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
}

} // namespace

void Camera::setScreen(glm::ivec2 pixels) {
    // At least one pixel each way, so that a viewport taken from it never has a zero side to
    // divide by.
    lastScreen = glm::max(pixels, glm::ivec2(1));
}
glm::ivec2 Camera::screen() {
    return lastScreen;
}

void Camera::awake() {
    viewport_ = whole(lastScreen);
    registerLayer(scene());
}

void Camera::fitViewport(Renderer& renderer) {
    setScreen(renderer.outputSize());
    if (!fixedViewport) viewport_ = whole(lastScreen);
}

bool Camera::prepare(Renderer& renderer) {
    fitViewport(renderer);
    prepared_ = visibleBackToFront(scene().root(), *this);
    const auto cover = windowCover(renderer, prepared_, *this);
    firstShown_ = cover.value_or(0);
    isPrepared_ = true;
    return cover.has_value();
}

void Camera::drawLayer(Renderer& renderer) {
    // Without a prepare since the last painting the list is gathered here, so the two calls need
    // not be paired.
    if (!isPrepared_) prepare(renderer);
    isPrepared_ = false;
    drawItems(renderer, prepared_, firstShown_, *this);
    prepared_.clear();
}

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
    // Scales camera space about its centre, flipping y because pixels run down and z because the
    // camera looks along -z. A 1280 x 2276 viewport with size 3.2 gives 1138 / 3.2 = 355.6 pixels
    // a unit on both axes.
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
