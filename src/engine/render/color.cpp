/*
 * Turns colour text into a Color, trying the fixed name table before hex digits, and blends two
 * colours component by component.
 */
#include "engine/render/color.h"

#include <charconv>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The names rich text may use in place of "#rrggbb".
constexpr NamedColor kNamed[] = {
    {"black", 0x000000}, {"white", 0xffffff},  {"red", 0xff0000},    {"green", 0x008000},
    {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"grey", 0x808080},
    {"gray", 0x808080},  {"purple", 0x800080}, {"cyan", 0x00ffff},   {"magenta", 0xff00ff},
};

} // namespace

std::optional<Color> Color::parse(std::string_view text) {
    for (const auto& named : kNamed) {
        if (text == named.name) return rgb(named.rgb);
    }
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first non-hex character without an error, so the end check is what
    // rejects "#12345g".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 6) return rgb(value);
    // Eight digits carry alpha in the low byte: "#ff000080" gives rgb 0xff0000 and alpha 128/255,
    // about 0.5.
    return rgb(value >> 8, (value & 0xff) / 255.0f);
}

// t is not clamped here; values outside 0..1 extrapolate.
Color Color::lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace engine
