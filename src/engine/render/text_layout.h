#pragma once

#include "engine/render/color.h"
#include "engine/render/fonts.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextSettings {
    FontFamily family = FontFamily::Interface;
    FontStyle style = FontStyle::Normal;
    float size = 48; // canvas units
    Color color;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    float lineSpacing = 1.0f;
    float characterSpacing = 0; // canvas units added after each character at `size`; scales with it
    bool wrap = true;
    bool richText = true;
    // Shrink to fit: the largest size from maxSize down to minSize at which the text fits its rectangle.
    bool bestFit = false;
    float minSize = 10, maxSize = 48;
    bool operator==(const TextSettings&) const = default;
};

// One character of the text as written, tags removed: line feeds and spaces included, so that index i is
// the i-th character of the visible text.
struct LaidChar {
    char32_t codepoint = 0;
    Color color;
    bool tagged = false;                       // its colour comes from a colour tag
    FontFamily family = FontFamily::Interface; // the emoji face for what the text face lacks
    FontStyle style = FontStyle::Normal;
    int size = 0;                           // canvas units, whole
    glm::vec2 pen{0, 0};                    // on the baseline, in the rectangle's space (y up)
    float advance = 0;                      // zero for a line feed
    glm::vec2 quadMin{0, 0}, quadMax{0, 0}; // advance box from the descent to the ascent
    int line = 0;
};

struct TextLayout {
    std::vector<LaidChar> chars;
    int lineCount = 0;
    glm::vec2 extent{0, 0}; // widest line, total height
    int fontSize = 0;       // after shrinking to fit
    bool fits = true;
};

// Lays out UTF-8 text in the rectangle [min, max] (y up). With richText, <color=#rrggbb>, <size=N>, <b> and
// <i> and their closing tags style what they enclose; any other tag is shown as written.
TextLayout layoutText(std::string_view text, const TextSettings& settings, glm::vec2 min, glm::vec2 max,
                      Fonts& fonts = Fonts::shared());

// The size a text asks for: unwrapped width, or the height when wrapped into `width`.
glm::vec2 preferredTextSize(std::string_view text, const TextSettings& settings, float width,
                            Fonts& fonts = Fonts::shared());

// Sum of the horizontal advances of the characters at a size and style (no tags, no kerning).
float glyphAdvances(std::string_view text, FontFamily family, FontStyle style, int size,
                    Fonts& fonts = Fonts::shared());

std::u32string decodeUtf8(std::string_view text);

} // namespace engine
