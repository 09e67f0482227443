#pragma once

#include "engine/core/node.h"

#include <functional>
#include <string>

namespace platform::local_ads {

// Plain, labelled placeholder pieces of the local ad networks, drawn with the engine alone.
engine::Node& panel(engine::Node& parent, const std::string& name, unsigned colour, float alpha = 1.0f);
engine::Node& label(engine::Node& parent, const std::string& name, const std::string& text, float size,
                    unsigned colour);
engine::Node& button(engine::Node& parent, const std::string& name, const std::string& text, unsigned colour,
                     std::function<void()> onClick);
// A full-screen cover that takes every touch, with a centred card.
engine::Node& fullScreen(engine::Node& host, const std::string& name, engine::Node*& card);

} // namespace platform::local_ads
