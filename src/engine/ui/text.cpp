#include "engine/ui/text.h"

#include "engine/render/renderer.h"

#include <cmath>
#include <map>

namespace engine {

namespace {

// Animated scales would rasterise a new size every frame; coarser steps above small sizes keep the
// atlas small at no visible cost.
int rasterSize(float pixels) {
    int px = std::max(1, static_cast<int>(std::lround(pixels)));
    if (px <= 40) return px;
    if (px <= 100) return (px + 1) / 2 * 2;
    return (px + 2) / 4 * 4;
}

} // namespace

const TextLayout& Text::layout() const {
    Rect r = rect();
    if (laidMin_ != r.min || laidMax_ != r.max || laidText_ != text_ || !(laidSettings_ == settings)) {
        layout_ = layoutText(text_, settings, r.min, r.max);
        laidText_ = text_;
        laidSettings_ = settings;
        laidMin_ = r.min;
        laidMax_ = r.max;
    }
    return layout_;
}

std::optional<Rect> Text::characterQuad(size_t index) const {
    const TextLayout& l = layout();
    if (index >= l.chars.size()) return std::nullopt;
    return Rect{l.chars[index].quadMin, l.chars[index].quadMax};
}

float Text::measure(std::string_view text) const {
    return glyphAdvances(text, settings.family, settings.style, static_cast<int>(std::lround(settings.size)));
}

glm::vec2 Text::preferredSize(float width) const {
    return preferredTextSize(text_, settings, width);
}

void Text::draw(DrawContext& context) {
    const TextLayout& laid = layout();
    if (laid.chars.empty()) return;
    float ppu = context.pixelsPerUnit();
    Color base = drawColor(context);
    std::map<const Texture*, Mesh> pages;
    for (const LaidChar& c : laid.chars) {
        if (c.codepoint == U' ' || c.codepoint == U'\n') continue;
        int px = rasterSize(c.size * ppu);
        FontStyle style = c.family == FontFamily::Emoji ? FontStyle::Normal : c.style;
        Font* font = Fonts::shared().get(c.family, style, px);
        if (!font) continue;
        const Glyph* glyph = context.renderer.glyphs().get(*font, c.codepoint);
        if (!glyph || !glyph->page) continue;
        float unit = static_cast<float>(c.size) / px * font->scale(); // canvas units per bitmap pixel
        glm::vec2 topLeft{c.pen.x + glyph->offset.x * unit, c.pen.y - glyph->offset.y * unit};
        glm::vec2 size = glyph->size * unit;
        Color color = c.tagged ? c.color * tint : base;
        if (c.tagged) color.a *= context.alpha;
        if (c.family == FontFamily::Emoji) color = Color::white().withAlpha(base.a); // keeps its own colours
        Mesh& mesh = pages[glyph->page];
        size_t first = mesh.vertices.size();
        addQuad(mesh, {topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}, glyph->uv, color);
        mesh.transform(context.toPixels, first);
        // Whole pixels keep glyphs crisp: shift the quad so its top-left corner lands on one.
        glm::vec2 corner = mesh.vertices[first + 3].position;
        glm::vec2 shift = glm::round(corner) - corner;
        for (size_t i = first; i < mesh.vertices.size(); ++i)
            mesh.vertices[i].position += shift;
    }
    for (auto& [page, mesh] : pages)
        context.renderer.draw(mesh, page);
}

} // namespace engine
