/*
 * Holds the colour value that mesh vertices carry: four plain floats that start as opaque white,
 * with no clamping in the operations defined here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Straight (not premultiplied) colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Bits above the low 24 are ignored: 0xff8000 gives r 1, g 128/255, b 0.
    static constexpr Color rgb(uint32_t hex, float alpha = 1.0f) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
    // "#rrggbb" or "#rrggbbaa"; nothing for anything else.
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Exact float comparison, with no tolerance.
    constexpr bool operator==(const Color&) const = default;

    static Color lerp(const Color& from, const Color& to, float t);
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

} // namespace engine
