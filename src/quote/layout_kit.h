#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Node;
}

// Small builders of the quote screens' layout files.
namespace quote_kit {

// A child of `size` whose anchor and pivot are both `anchor`, at `at` from that point.
engine::Node& place(engine::Node& parent, std::string name, glm::vec2 size, glm::vec2 anchor,
                    glm::vec2 at = {0, 0});
// A child filling its parent.
engine::Node& fill(engine::Node& parent, std::string name);
// The quote mode's dusk sky over a node; it takes no touches.
void sky(engine::Node& node);

} // namespace quote_kit
