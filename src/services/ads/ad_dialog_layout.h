#pragma once

#include "look/widgets.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Button;
class Image;
class Node;
} // namespace engine

// Pieces the SDK's own dialogs share, in the game's look.
namespace VelmorSDK::layout {

// A full-screen root over a dim backdrop, holding a titled panel named "panel".
engine::Node& Frame(engine::Node& parent, const std::string& name, glm::vec2 panelSize,
                    const std::string& title);
engine::Node& PanelOf(engine::Node& root);

// A well at `at` that draws a promoted picture whole; the picture's node takes no presses.
engine::Image& PictureWell(engine::Node& parent, const std::string& name, glm::vec2 size, glm::vec2 at,
                           engine::Node*& well);

// A pill button `y` units above the panel's centre.
engine::Button& Button(engine::Node& panel, const std::string& name, const std::string& text,
                       look::ButtonStyle style, float y, std::function<void()> click);

} // namespace VelmorSDK::layout
