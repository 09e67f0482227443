#pragma once

#include "engine/core/node.h"
#include "engine/render/painter.h"
#include "engine/world/world_draw.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// Render layers a node can be on (Node::layer); a camera draws the layers of its mask.
inline constexpr int kInterfaceLayer = 5;
constexpr uint32_t layerBit(int layer) {
    return 1u << layer;
}

// The part of the window a camera draws into, in window pixels (as pointer events carry them), y down.
struct Viewport {
    float x = 0, y = 0, width = 1, height = 1;
};

// An orthographic camera looking down its node's -z axis, y up. It sees orthographicSize world units
// above and below its centre and as much to the sides as its viewport's shape allows. It paints as a
// layer of the picture, among the canvases, in the order of its depth. Its viewport is the whole
// window unless fixed; a new camera starts with the window's last known size, so that it can size
// itself when it starts.
class Camera : public Component, public DrawLayer {
public:
    float orthographicSize = 3.2f;
    uint32_t cullingMask = layerBit(kInterfaceLayer);
    int depth = 0; // draw order among cameras and canvases
    bool fixedViewport = false;

    static void setScreen(glm::ivec2 pixels);
    static glm::ivec2 screen();

    void setViewport(const Viewport& viewport) { viewport_ = viewport, fixedViewport = true; }
    const Viewport& viewport() const { return viewport_; }
    float aspect() const { return viewport_.height > 0 ? viewport_.width / viewport_.height : 1.0f; }
    bool portrait() const { return viewport_.height > viewport_.width; }
    bool sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & layerBit(layer)) != 0; }

    glm::mat4 view() const;     // world to camera space
    glm::mat4 toPixels() const; // world to window pixels (x, y) and distance in front (z)
    glm::vec2 worldToScreen(glm::vec3 world) const;
    // The world point under a window pixel, `distance` in front of the camera.
    glm::vec3 screenToWorld(glm::vec2 pixel, float distance = 0.0f) const;

    void awake() override;
    void onDestroy() override { unregisterLayer(); }
    int drawOrder() const override { return depth; }
    bool drawable() const override { return isActiveAndEnabled(); }
    bool prepare(Renderer& renderer) override;
    void drawLayer(Renderer& renderer) override;

private:
    void fitViewport(Renderer& renderer);

    Viewport viewport_;
    // What prepare found for the frame's painting: the items and the nearest that hides the window.
    std::vector<WorldItem> prepared_;
    std::size_t firstShown_ = 0;
    bool isPrepared_ = false;
};

} // namespace engine
