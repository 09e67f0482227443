/*
 * Builds the interface pieces from nodes, shapes and text. The helpers child and stretched create
 * fixed-size or parent-filling nodes, and roundRect gives a node its rounded shape; the public
 * builders layer these and use label and icon for the text. A button component goes on the outer
 * node of its piece, with one of the piece's shapes as its target graphic.
 */
#include "look/widgets.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/notch.h"
#include "look/palette.h"
#include "look/type.h"

namespace look {
namespace {

using engine::Color;
using engine::CornerRadii;
using engine::Node;
using engine::Shape;

struct ButtonColors {
    Color face;
    Color lip;
};

constexpr ButtonColors colorsOf(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Go:
        return {palette::go, palette::goLip};
    case ButtonStyle::Second:
        return {palette::second, palette::secondLip};
    case ButtonStyle::Gold:
        return {palette::gold, palette::goldLip};
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer, which
    // then gets the Go colours.
    return {palette::go, palette::goLip};
}

constexpr float kLip = 14;        // how far a button's darker edge shows below its face
constexpr float kSheenInset = 22; // the lighter band across a button's upper half

// Anchors and pivot keep the node's defaults; builders that hang a node on an edge or corner
// overwrite them afterwards.
Node& child(Node& parent, std::string name, glm::vec2 size, glm::vec2 at = {0, 0}) {
    Node& node = parent.scene().create(std::move(name), &parent);
    node.rect.sizeDelta = size;
    node.rect.anchoredPosition = at;
    return node;
}

// Once stretched, a node's sizeDelta is relative to its parent, which is why callers inset it with
// negative values.
Node& stretched(Node& parent, std::string name) {
    Node& node = parent.scene().create(std::move(name), &parent);
    node.rect.stretch();
    return node;
}

Shape& roundRect(Node& node, Color color, float radius) {
    auto& shape = node.add<Shape>();
    shape.color = color;
    shape.radii = CornerRadii::all(radius);
    return shape;
}

} // namespace

// The value's range picks one to four bytes: the lead byte holds the highest bits and each
// following byte six more. The close glyph 0xF156 takes three: EF 85 96.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

Node& place(Node& parent, std::string name, glm::vec2 size, glm::vec2 anchor, glm::vec2 at) {
    Node& node = child(parent, std::move(name), size, at);
    // With anchor and pivot on the same point, `at` is the gap from it: anchor {1, 1} and at {-20,
    // -20} leave 20 units to the parent's top and right edges.
    node.rect.anchorMin = node.rect.anchorMax = node.rect.pivot = anchor;
    return node;
}

Node& fill(Node& parent, std::string name) {
    return stretched(parent, std::move(name));
}

Node& backdrop(Node& parent, std::string name) {
    Node& node = stretched(parent, std::move(name));
    node.add<Shape>().color = palette::dim;
    // Without this mark, lowerTopEdge would leave an undimmed strip above the lowered root.
    bleedOverTop(node);
    return node;
}

Node& panel(Node& parent, std::string name, glm::vec2 size) {
    Node& node = child(parent, std::move(name), size);
    auto& shape = roundRect(node, palette::cream, 64);
    shape.shadowColor = palette::shadow;
    shape.shadowOffset = {0, -20};
    shape.shadowSoftness = 60;
    return node;
}

engine::Text& label(Node& parent, std::string name, std::string text, float size, Color color,
                    engine::HAlign align) {
    Node& node = stretched(parent, std::move(name));
    auto& label = node.add<engine::Text>();
    label.setText(std::move(text));
    label.color = color;
    label.settings.size = size;
    label.settings.style = engine::FontStyle::Bold;
    label.settings.hAlign = align;
    label.settings.vAlign = engine::VAlign::Middle;
    // Best fit works between half of `size` and `size`: a label of 64 can shrink to 32 but no
    // further.
    label.settings.bestFit = true;
    label.settings.maxSize = size;
    label.settings.minSize = size * 0.5f;
    return label;
}

Node& titlePill(Node& panel, std::string text, std::string name) {
    constexpr glm::vec2 size{700, 150};
    Node& pill = child(panel, std::move(name), size);
    // Only the anchors move to the middle of the panel's top edge; the pivot stays, so the pill
    // straddles the edge instead of hanging below it.
    pill.rect.anchorMin = pill.rect.anchorMax = {0.5f, 1.0f};
    // A radius of half the height turns both ends into half circles.
    auto& shape = roundRect(pill, palette::second, size.y / 2);
    shape.shadowColor = palette::shadow;
    shape.shadowOffset = {0, -10};
    shape.shadowSoftness = 24;
    Node& words = stretched(pill, "text");
    // Makes the words 80 units narrower than the pill, which keeps them off its rounded ends.
    words.rect.sizeDelta = {-80, 0};
    // A long title shrinks onto one line: two lines crowd the pill and climb out of it.
    label(words, "label", std::move(text), type::title, palette::white).settings.wrap = false;
    return pill;
}

engine::Button& pillButton(Node& parent, std::string name, std::string text, ButtonStyle style,
                           glm::vec2 size) {
    const auto colors = colorsOf(style);
    Node& node = child(parent, std::move(name), size);
    // The outer shape has the lip colour and the full button size; the face drawn over it hides
    // all but the lip.
    roundRect(node, colors.lip, size.y / 2);

    Node& face = stretched(node, "face");
    // The face is 14 units shorter and sits 7 higher, so the top edges meet and the lip shows only
    // below. At height 170 the face is 156 high: its top is at 78 + 7 = 85, level with the node's,
    // and its bottom at -71 against -85.
    face.rect.anchoredPosition = {0, kLip / 2};
    face.rect.sizeDelta = {0, -kLip};
    auto& faceShape = roundRect(face, colors.face, (size.y - kLip) / 2);
    // Face and sheen are kept out of raycasts, so the outer shape, lip included, is what a touch
    // hits.
    faceShape.raycastTarget = false;
    faceShape.shadowColor = palette::shadow;
    faceShape.shadowOffset = {0, -kLip - 6};
    faceShape.shadowSoftness = 28;

    Node& sheen = child(face, "sheen", {size.x - 2 * kSheenInset, (size.y - kLip) * 0.36f});
    sheen.rect.anchorMin = sheen.rect.anchorMax = {0.5f, 1.0f};
    sheen.rect.pivot = {0.5f, 1.0f};
    // On a face 156 high the sheen starts 13.2 units below the top and is about 56 high, so it
    // ends above the middle at 78.
    sheen.rect.anchoredPosition = {0, -kSheenInset * 0.6f};
    auto& sheenShape = roundRect(sheen, Color::white().withAlpha(0.18f), sheen.rect.sizeDelta.y / 2);
    sheenShape.raycastTarget = false;

    Node& words = stretched(face, "text");
    // Narrows the text by 0.6 of the button's height, 102 units at 170, to clear the round ends;
    // longer text shrinks through label's best fit.
    words.rect.sizeDelta = {-size.y * 0.6f, 0};
    label(words, "label", std::move(text), type::title, palette::white);

    auto& button = node.add<engine::Button>();
    // The target graphic is the face, although it takes no raycasts itself.
    button.targetGraphic = &faceShape;
    return button;
}

// Unlike label, this sets no best fit, so the glyph is asked for at exactly `size`.
engine::Text& icon(Node& parent, std::string name, char32_t glyph, float size, Color color) {
    Node& node = stretched(parent, std::move(name));
    auto& text = node.add<engine::Text>();
    text.setText(utf8(glyph));
    text.color = color;
    text.settings.family = engine::FontFamily::Icons;
    text.settings.size = size;
    text.settings.hAlign = engine::HAlign::Center;
    text.settings.vAlign = engine::VAlign::Middle;
    text.settings.wrap = false;
    text.settings.richText = false;
    return text;
}

engine::Button& roundButton(Node& parent, std::string name, char32_t glyph, float diameter, Color iconColor) {
    Node& node = child(parent, std::move(name), {diameter, diameter});
    auto& shape = node.add<Shape>();
    shape.circle = true;
    shape.color = palette::glass;
    shape.outlineWidth = 4;
    shape.outlineColor = palette::glassRim;
    icon(node, "icon", glyph, diameter * 0.5f, iconColor);
    auto& button = node.add<engine::Button>();
    button.targetGraphic = &shape;
    return button;
}

engine::Button& closeButton(Node& panel, std::string name) {
    constexpr float diameter = 120;
    // The offset pulls the button 10 units in from the panel's top-right corner on both axes.
    Node& node = child(panel, std::move(name), {diameter, diameter}, {-10, -10});
    node.rect.anchorMin = node.rect.anchorMax = {1, 1};
    auto& shape = node.add<Shape>();
    shape.circle = true;
    shape.color = palette::ink;
    shape.outlineWidth = 6;
    shape.outlineColor = palette::white;
    shape.shadowColor = palette::shadow;
    shape.shadowOffset = {0, -6};
    shape.shadowSoftness = 16;
    icon(node, "icon", glyph::close, diameter * 0.6f, palette::white);
    auto& button = node.add<engine::Button>();
    button.targetGraphic = &shape;
    return button;
}

Node& badge(Node& parent, std::string name, std::string text) {
    // Empty text selects the dot: 44 units, in the alert colour, near the parent's top right. Any
    // other text gives 64 units in the go colour near the bottom right, with the text inside.
    const bool dot = text.empty();
    const float diameter = dot ? 44 : 64;
    Node& node = child(parent, std::move(name), {diameter, diameter});
    node.rect.anchorMin = node.rect.anchorMax = dot ? glm::vec2{0.85f, 0.85f} : glm::vec2{0.85f, 0.15f};
    auto& shape = node.add<Shape>();
    shape.circle = true;
    shape.color = dot ? palette::alert : palette::go;
    shape.outlineWidth = 4;
    shape.outlineColor = palette::white;
    // The badge overlaps its parent, often a button, so its shape must not take the touches meant
    // for that.
    shape.raycastTarget = false;
    if (!dot) label(node, "count", std::move(text), type::small, palette::white);
    return node;
}

Node& coin(Node& parent, std::string name, float diameter) {
    Node& node = child(parent, std::move(name), {diameter, diameter});
    auto& rim = node.add<Shape>();
    rim.circle = true;
    rim.color = palette::goldLip;
    rim.raycastTarget = false;
    Node& face = stretched(node, "face");
    // Leaves a rim of 8% of the diameter all round: a coin of 100 has a face of 84.
    face.rect.sizeDelta = {-diameter * 0.16f, -diameter * 0.16f};
    auto& faceShape = face.add<Shape>();
    faceShape.circle = true;
    faceShape.color = palette::gold;
    faceShape.color2 = Color::rgb(0xffb81f);
    faceShape.gradient = engine::Gradient::Vertical;
    faceShape.raycastTarget = false;
    icon(face, "star", glyph::star, diameter * 0.62f, Color::rgb(0xfff4c2));
    return node;
}

} // namespace look
