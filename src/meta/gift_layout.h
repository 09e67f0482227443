#pragma once

#include "engine/core/node.h"
#include "look/widgets.h"

#include <glm/vec2.hpp>
#include <string>

class CollectBtn;
namespace engine {
class Button;
class Animator;
class ScrollView;
class Shape;
class Text;
} // namespace engine

// Pieces shared by the gift dialogs' layouts.
namespace gift_layout {

// A dialog root (hidden, dimmed) with its cream panel, title pill and standard open and close motion.
engine::Node& frame(engine::Node& parent, const std::string& name, const std::string& title, glm::vec2 panel);
// A tall dialog: its panel spans the screen's height below the top bar, which stays readable above it.
engine::Node& tallFrame(engine::Node& parent, const std::string& name, const std::string& title);
// A tall dialog's close button: its panel nearly fills the screen's width, so it sits further in.
engine::Button& tallCloseButton(engine::Node& panel, const std::string& name);
// Makes `view` a clipped scroll view over a content of `contentSize` hung from its top edge.
engine::ScrollView& scrollList(engine::Node& view, const std::string& contentName, glm::vec2 contentSize);
// The panel of a frame.
engine::Node& panelOf(engine::Node& root);
// Soft gold rays behind a reward, turning slowly.
engine::Shape& rays(engine::Node& parent, glm::vec2 at, float size);
// A reward amount: a coin and a number side by side; the number is at "amount/label".
engine::Node& coinAmount(engine::Node& parent, std::string name, glm::vec2 at, std::string amount,
                         float size = 110);
// A text block centred in the panel.
engine::Text& words(engine::Node& parent, std::string name, glm::vec2 at, glm::vec2 box, std::string text,
                    float size);
// A collect pill whose click hides it before its action runs.
CollectBtn& collectButton(engine::Node& parent, std::string name, glm::vec2 at, std::string text = "COLLECT");
// Adds the standard motion to a frame; call once its children are in place.
engine::Animator& motion(engine::Node& root);

} // namespace gift_layout
