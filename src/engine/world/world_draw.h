#pragma once

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class Node;
class ParticleSystem;
class Quad;
class Renderer;

// One thing a camera draws: a quad or a whole particle system, with its distance in front.
struct WorldItem {
    const Quad* quad = nullptr;
    const ParticleSystem* particles = nullptr;
    float distance = 0.0f;
};

// What the camera sees below root on its layers, from the farthest to the nearest; equal
// distances keep the tree's order.
std::vector<WorldItem> visibleBackToFront(Node& root, const Camera& camera);

// Draws that list.
void drawWorld(Renderer& renderer, Node& root, const Camera& camera);
// The nearest of `items` that hides the whole window: an opaque quad, turned only about the view, that
// reaches past every edge. Items before it need not be painted, nor any layer below.
std::optional<std::size_t> windowCover(Renderer& renderer, const std::vector<WorldItem>& items,
                                       const Camera& camera);
// Draws `items` from `first` on, clipped to the camera's viewport.
void drawItems(Renderer& renderer, const std::vector<WorldItem>& items, std::size_t first,
               const Camera& camera);

// Pieces, for whatever paints them in its own order (a camera, a canvas).
void drawQuad(Renderer& renderer, const Quad& quad, const glm::mat4& worldToPixels);
// simulationToPixels maps the space the particles live in to window pixels.
void drawParticles(Renderer& renderer, const ParticleSystem& particles, const glm::mat4& simulationToPixels,
                   float alpha = 1.0f);

} // namespace engine
