/*
 * Draws a graphic by letting build fill a mesh in node space, moving it to window pixels and
 * handing it to the renderer.
 */
#include "engine/ui/graphic.h"

#include "engine/render/renderer.h"

#include <glm/geometric.hpp>

namespace engine {

float DrawContext::pixelsPerUnit() const {
    return glm::length(glm::vec2(toPixels[0]));
}

bool Graphic::spans(const DrawContext& context, const PixelRect& window) const {
    const glm::mat4& m = context.toPixels;
    // Exact zeros are required, so even a quarter turn counts as not spanning.
    if (m[0].y != 0.0f || m[1].x != 0.0f) return false;
    const Rect r = rect();
    const glm::vec2 a = glm::vec2(m * glm::vec4(r.min, 0, 1)), b = glm::vec2(m * glm::vec4(r.max, 0, 1));
    // Sorted again because the y flip swaps top and bottom.
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return lo.x <= static_cast<float>(window.x) && lo.y <= static_cast<float>(window.y) &&
           hi.x >= static_cast<float>(window.x + window.w) && hi.y >= static_cast<float>(window.y + window.h);
}

Color Graphic::drawColor(const DrawContext& context) const {
    Color c = color * tint;
    c.a *= context.alpha;
    return c;
}

void Graphic::draw(DrawContext& context) {
    mesh_.clear();
    const Texture* texture = build(mesh_, context);
    // A build that adds no geometry thus costs no draw call.
    if (mesh_.empty()) return;
    mesh_.transform(context.toPixels);
    context.renderer.draw(mesh_, texture);
}

} // namespace engine
