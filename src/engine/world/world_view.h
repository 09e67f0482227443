#pragma once

#include <vector>

namespace engine {

class Camera;
class Node;
class ParticleSystem;
class Quad;

// One thing a camera draws: a quad or a whole particle system, with its distance in front.
struct WorldItem {
    const Quad* quad = nullptr;
    const ParticleSystem* particles = nullptr;
    float distance = 0.0f;
};

// What the camera sees below root on its layers, from the farthest to the nearest; equal
// distances keep the tree's order.
std::vector<WorldItem> visibleBackToFront(Node& root, const Camera& camera);

} // namespace engine
