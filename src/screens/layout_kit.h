#pragma once

#include "engine/core/node.h"
#include "look/widgets.h"

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Animator;
class Button;
class Shape;
class Text;
} // namespace engine

// Small builders shared by the screens' layout files.
namespace screens {

// Glyphs of the icon font (and two of the emoji font) that the screens use, by meaning.
namespace glyph {
inline constexpr char32_t piggy = 0xF401;
inline constexpr char32_t account = 0xF004;
inline constexpr char32_t timer = 0xF51B;
inline constexpr char32_t social = 0xF20C;
inline constexpr char32_t butterfly = 0x1F98B; // emoji
inline constexpr char32_t bee = 0x1F41D;       // emoji
} // namespace glyph

namespace kit {

// The shared builders, under this kit's name.
using look::fill;
using look::place;

// A screen's root: fills the canvas, named after its class.
engine::Node& root(engine::Node& canvas, std::string name);

// A rounded glass plate of the kind that holds counters over scenery.
engine::Shape& glassPlate(engine::Node& node, float radius);

// A picture from the emoji font, for the creatures the icon font lacks.
engine::Text& emoji(engine::Node& parent, std::string name, char32_t codepoint, float size);

// A cream hint bubble on `node` with a line of text and a small close button named `closeName`.
engine::Button& hintBubble(engine::Node& node, std::string text, std::string closeName);

// A pill button of `size` whose anchor is `anchor`, at `at` from it.
engine::Button& pill(engine::Node& parent, std::string name, std::string text, look::ButtonStyle style,
                     glm::vec2 size, glm::vec2 anchor, glm::vec2 at);

// A clip that does nothing, for an animator's resting state.
void addIdle(engine::Animator& animator, const std::string& name = "Idle");

} // namespace kit
} // namespace screens
