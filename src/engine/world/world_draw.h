#pragma once

#include <glm/mat4x4.hpp>

namespace engine {

class Camera;
class Node;
class ParticleSystem;
class Quad;
class Renderer;

// What the camera sees below root on its layers, from the farthest to the nearest.
void drawWorld(Renderer& renderer, Node& root, const Camera& camera);

// Pieces, for whatever paints them in its own order (a camera, a canvas).
void drawQuad(Renderer& renderer, const Quad& quad, const glm::mat4& worldToPixels);
// simulationToPixels maps the space the particles live in to window pixels.
void drawParticles(Renderer& renderer, const ParticleSystem& particles, const glm::mat4& simulationToPixels,
                   float alpha = 1.0f);

} // namespace engine
