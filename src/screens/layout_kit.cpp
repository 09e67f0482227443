/*
 * Wraps the general look builders with the settings the screens share, such as glass colours,
 * emoji glyphs and fixed anchors. Each builder attaches its parts to the given node or parent, and
 * those that make a control or shape return it for the caller to adjust or connect.
 */
#include "screens/layout_kit.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

namespace screens::kit {

engine::Node& root(engine::Node& canvas, std::string name) {
    return fill(canvas, std::move(name));
}

engine::Shape& glassPlate(engine::Node& node, float radius) {
    auto& shape = node.add<engine::Shape>();
    shape.color = look::palette::glass;
    shape.radii = engine::CornerRadii::all(radius);
    shape.outlineWidth = 3;
    shape.outlineColor = look::palette::glassRim;
    return shape;
}

engine::Text& emoji(engine::Node& parent, std::string name, char32_t codepoint, float size) {
    auto& text = look::icon(parent, std::move(name), codepoint, size, look::palette::white);
    // look::icon sets the text up for the icon font, so the family is switched afterwards.
    text.settings.family = engine::FontFamily::Emoji;
    return text;
}

engine::Button& hintBubble(engine::Node& node, std::string text, std::string closeName) {
    constexpr float kClose = 86;
    auto& shape = node.add<engine::Shape>();
    shape.color = look::palette::cream;
    shape.radii = engine::CornerRadii::all(40);
    shape.shadowColor = look::palette::shadow;
    engine::Node& words = fill(node, "text");
    // On a stretched node a negative sizeDelta is an inset: 136 in width and 24 in height. The
    // shift of -33 below splits the width into 35 on the left and 101 on the right, where the 86
    // wide close button sits.
    words.rect.sizeDelta = {-kClose - 50, -24};
    words.rect.anchoredPosition = {-kClose / 2 + 10, 0};
    look::label(words, "label", std::move(text), look::type::caption, look::palette::ink);
    auto& close = look::closeButton(node, std::move(closeName));
    close.node().rect.sizeDelta = {kClose, kClose};
    close.node().rect.anchoredPosition = {-18, -38};
    return close;
}

engine::Button& pill(engine::Node& parent, std::string name, std::string text, look::ButtonStyle style,
                     glm::vec2 size, glm::vec2 anchor, glm::vec2 at) {
    auto& button = look::pillButton(parent, std::move(name), std::move(text), style, size);
    // Equal anchors tie the button to one point, so it keeps its size when the parent is resized.
    button.node().rect.anchorMin = button.node().rect.anchorMax = anchor;
    button.node().rect.anchoredPosition = at;
    return button;
}

void addIdle(engine::Animator& animator, const std::string& name) {
    // The clip is given no content, only a duration of 0.01, so the state has something to play
    // without moving anything.
    animator.addState(name, std::make_shared<engine::Clip>(name, 0.01f));
}

} // namespace screens::kit
