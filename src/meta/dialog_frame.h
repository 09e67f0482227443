#pragma once

#include "engine/core/node.h"

#include <glm/vec2.hpp>
#include <string>

namespace meta_layout {

// A hidden full-screen root named `name` over a dimmed backdrop, holding the cream panel "Panel".
engine::Node& dialogFrame(engine::Node& parent, const std::string& name, glm::vec2 panelSize);

} // namespace meta_layout
