#pragma once

#include "engine/render/color.h"
#include "engine/render/text_layout.h"

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Button;
class Node;
class Shape;
class Text;
} // namespace engine

// The shared pieces every screen is made of, in the style of the game: rounded, soft, one palette.
// Each builder adds a named child under `parent` and returns what the caller wires or restyles.
namespace look {

enum class ButtonStyle { Go, Second, Gold };

// A child of `size` whose anchor and pivot are both `anchor`, at `at` from that point.
engine::Node& place(engine::Node& parent, std::string name, glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f},
                    glm::vec2 at = {0, 0});
// A child filling its parent.
engine::Node& fill(engine::Node& parent, std::string name);

// A full-screen dim layer that takes every touch that misses the dialog above it; it bleeds over a
// lowered top edge (look/notch.h).
engine::Node& backdrop(engine::Node& parent, std::string name = "mask");

// A cream panel with rounded corners and a soft shadow, centred in its parent.
engine::Node& panel(engine::Node& parent, std::string name, glm::vec2 size);

// A label filling its node; shrinks to fit when the text runs long.
engine::Text& label(engine::Node& parent, std::string name, std::string text, float size, engine::Color color,
                    engine::HAlign align = engine::HAlign::Center);

// The violet title pill that sits across a panel's top edge.
engine::Node& titlePill(engine::Node& panel, std::string text, std::string name = "title");

// A pill button with a lighter top sheen and a darker lip below, labelled in white.
engine::Button& pillButton(engine::Node& parent, std::string name, std::string text, ButtonStyle style,
                           glm::vec2 size = {620, 170});

// A round glassy button over scenery, showing an icon glyph.
engine::Button& roundButton(engine::Node& parent, std::string name, char32_t icon, float diameter = 150,
                            engine::Color iconColor = engine::Color::white());

// The dark round close button on a panel's top-right corner.
engine::Button& closeButton(engine::Node& panel, std::string name = "btnClose");

// A small counter badge (green with a number) or, with empty text, the red dot of something new.
engine::Node& badge(engine::Node& parent, std::string name, std::string text);

// A gold coin with a star, drawn from shapes so it is sharp at any size.
engine::Node& coin(engine::Node& parent, std::string name, float diameter);

// One icon glyph of the icon font.
engine::Text& icon(engine::Node& parent, std::string name, char32_t glyph, float size, engine::Color color);
// One code point as UTF-8 text.
std::string utf8(char32_t codepoint);

// Icon glyphs the game uses, by meaning.
namespace glyph {
inline constexpr char32_t close = 0xF156;
inline constexpr char32_t settings = 0xF493;
inline constexpr char32_t plus = 0xF415;
inline constexpr char32_t star = 0xF4CE;
inline constexpr char32_t gift = 0xF2A1;
inline constexpr char32_t back = 0xF141;
inline constexpr char32_t bulb = 0xF335;
inline constexpr char32_t shuffle = 0xF49D;
inline constexpr char32_t hammer = 0xF29B; // a gavel: the icon font has no plain hammer
inline constexpr char32_t rocket = 0xF463;
inline constexpr char32_t book = 0xF0BA;
inline constexpr char32_t trophy = 0xF538;
} // namespace glyph

} // namespace look
