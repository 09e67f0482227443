#pragma once

#include "look/widgets.h"

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Node;
}

// Small builders of the quote screens' layout files.
namespace quote_kit {

// The shared builders, under this kit's name.
using look::fill;
using look::place;
// The quote mode's dusk sky over a node; it takes no touches.
void sky(engine::Node& node);

} // namespace quote_kit
