#pragma once

#include "engine/core/node.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {

// A flat textured rectangle in a world scene; its node can turn it on all three axes. Cameras draw
// quads from the farthest to the nearest.
class Quad : public Component {
public:
    std::string texture;                  // resource path; empty fills with the colour
    glm::vec2 size{1.0f, 1.0f};           // in the node's units
    glm::vec2 pivot{0.5f, 0.5f};          // the point of the quad at the node's origin, 0..1
    glm::vec4 color{1, 1, 1, 1};          // straight rgba, tints the picture
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f}; // part of the picture: left, top, right, bottom

    // World corners: bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec3, 4> corners() const;
};

} // namespace engine
