/*
 * Lays text out on demand and draws it as textured quads from glyph pages. layout caches its
 * result, and both warm and draw start from it. They share glyphOf, so warming asks the glyph
 * store for the same raster sizes that drawing will use.
 */
#include "engine/ui/text.h"

#include "engine/render/renderer.h"

#include <cmath>
#include <map>

namespace engine {

namespace {

// Animated scales would rasterise a new size every frame; coarser steps above small sizes keep the
// atlas small at no visible cost.
int rasterSize(float pixels) {
    // Up to 40 sizes are exact, then they go in steps of 2 and later 4: 41 becomes 42, 101 becomes
    // 100 and 102 becomes 104.
    int px = std::max(1, static_cast<int>(std::lround(pixels)));
    if (px <= 40) return px;
    if (px <= 100) return (px + 1) / 2 * 2;
    return (px + 2) / 4 * 4;
}

} // namespace

// Lays out again only when the text, settings or rectangle differ from the last run. The version
// number tells warm that its glyphs may be out of date, and the returned reference shows the new
// layout after a rerun.
const TextLayout& Text::layout() const {
    Rect r = rect();
    if (laidMin_ != r.min || laidMax_ != r.max || laidText_ != text_ || !(laidSettings_ == settings)) {
        layout_ = layoutText(text_, settings, r.min, r.max);
        ++layoutVersion_;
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

Text::PlacedGlyph Text::glyphOf(const LaidChar& c, float pixelsPerUnit, Renderer& renderer) const {
    int px = rasterSize(c.size * pixelsPerUnit);
    FontStyle style = c.family == FontFamily::Emoji ? FontStyle::Normal : c.style;
    Font* font = Fonts::shared().get(c.family, style, px);
    if (!font) return {};
    // The second value turns raster pixels back into canvas units, undoing the rounding of the
    // raster size. Size 17 at 3 pixels per unit asks for 51, gets 52, and is scaled by 17 / 52 to
    // stay 17 units.
    return {renderer.glyphs().get(*font, c.codepoint), static_cast<float>(c.size) / px * font->scale()};
}

void Text::warm(DrawContext& context) {
    const TextLayout& laid = layout();
    const float ppu = context.pixelsPerUnit();
    // Checked after layout(), which may have just raised the version.
    if (warmedVersion_ == layoutVersion_ && warmedPixelsPerUnit_ == ppu) return;
    for (const LaidChar& c : laid.chars) {
        if (c.codepoint != U' ' && c.codepoint != U'\n') glyphOf(c, ppu, context.renderer);
    }
    warmedVersion_ = layoutVersion_;
    warmedPixelsPerUnit_ = ppu;
}

void Text::draw(DrawContext& context) {
    const TextLayout& laid = layout();
    if (laid.chars.empty()) return;
    float ppu = context.pixelsPerUnit();
    Color base = drawColor(context);
    // One mesh per texture, so a text spread over several glyph pages needs one draw call for each
    // page.
    std::map<const Texture*, Mesh> pages;
    for (const LaidChar& c : laid.chars) {
        if (c.codepoint == U' ' || c.codepoint == U'\n') continue;
        const auto [glyph, unit] = glyphOf(c, ppu, context.renderer);
        if (!glyph || !glyph->page || !glyph->page->texture()) continue;
        glm::vec2 topLeft{c.pen.x + glyph->offset.x * unit, c.pen.y - glyph->offset.y * unit};
        glm::vec2 size = glyph->size * unit;
        // Tagged characters bring their own colour and bypass the base one, so tint and alpha are
        // applied to them here.
        Color color = c.tagged ? c.color * tint : base;
        if (c.tagged) color.a *= context.alpha;
        if (c.family == FontFamily::Emoji) color = Color::white().withAlpha(base.a); // keeps its own colours
        Mesh& mesh = pages[glyph->page->texture()];
        size_t first = mesh.vertices.size();
        addQuad(mesh, {topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}, glyph->uv, color);
        // Moved to pixel space before the rounding below, which means nothing in canvas units.
        // `first` limits this to the new quad, as earlier ones in the mesh are already converted.
        mesh.transform(context.toPixels, first);
        // Whole pixels keep glyphs crisp: shift the quad so its top-left corner lands on one.
        glm::vec2 corner = mesh.vertices[first + 3].position;
        // The same shift goes to all the quad's vertices, so its size is kept: a corner at 10.4
        // moves everything by -0.4.
        glm::vec2 shift = glm::round(corner) - corner;
        for (size_t i = first; i < mesh.vertices.size(); ++i)
            mesh.vertices[i].position += shift;
    }
    for (auto& [page, mesh] : pages)
        context.renderer.draw(mesh, page);
}

} // namespace engine
