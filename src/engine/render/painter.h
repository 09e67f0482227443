#pragma once

#include "engine/core/scene.h"
#include "engine/render/color.h"

#include <vector>

namespace engine {

class Renderer;
class Window;

// Anything that paints a whole layer of the picture: a canvas, a camera's scene. Layers paint in
// ascending order; equal orders keep the order in which they registered.
class DrawLayer {
public:
    virtual ~DrawLayer();
    virtual int drawOrder() const = 0;
    virtual bool drawable() const = 0;
    // Readies the frame's painting; true when what the layer paints hides every layer below it, which
    // are then not painted at all.
    virtual bool prepare(Renderer&) { return false; }
    virtual void drawLayer(Renderer& renderer) = 0;

    // Layers of one scene, sorted for painting.
    static std::vector<DrawLayer*> sorted(const Scene& scene);

protected:
    void registerLayer(const Scene& scene);
    void unregisterLayer();

private:
    const Scene* scene_ = nullptr;
};

// The frame's last stage: clears and paints every layer of the scene. Draws nothing when told not to
// (a driver that draws only for screenshots). Given the window, it also presents each frame and skips
// drawing while the window is minimised.
class Painter : public FrameSystem {
public:
    Painter(Scene& scene, Renderer& renderer) : scene_(scene), renderer_(renderer) {}
    Painter(Scene& scene, Window& window);
    Color background = Color::rgb(0x1d2a44);
    bool enabled = true;
    void draw() override;
    void paint(); // now, whatever `enabled` says; presents nothing, so a screenshot can follow

private:
    Scene& scene_;
    Renderer& renderer_;
    Window* window_ = nullptr;
};

} // namespace engine
