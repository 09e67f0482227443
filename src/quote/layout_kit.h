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

} // namespace quote_kit
