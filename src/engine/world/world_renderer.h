#pragma once

#include "engine/world/camera.h"

#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>

namespace engine {

class Node;
class ParticleSystem;
class Quad;
class Renderer;
class Scene;
class Texture;

// Draws world scenes: for each camera, its layers' quads and particle systems from the farthest to
// the nearest, through the renderer.
class WorldRenderer {
public:
    explicit WorldRenderer(Renderer& renderer);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // The part of the window cameras draw into; by default all of it.
    void setViewport(std::optional<Viewport> viewport) { viewport_ = viewport; }
    // Gives every camera of the scene the current viewport; call before cameras start.
    void fitCameras(Scene& scene);
    // Every active camera in rising depth.
    void drawAll(Scene& scene);
    void draw(Node& root, const Camera& camera);

    // Pieces, for a canvas that draws them among its own widgets.
    void drawQuad(const Quad& quad, const glm::mat4& worldToPixels);
    void drawParticles(const ParticleSystem& particles, const glm::mat4& worldToPixels);

private:
    Viewport currentViewport() const;
    const Texture* softDot();

    Renderer& renderer_;
    std::optional<Viewport> viewport_;
    std::unique_ptr<Texture> dot_;
};

} // namespace engine
