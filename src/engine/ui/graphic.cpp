#include "engine/ui/graphic.h"

#include "engine/render/renderer.h"

#include <glm/geometric.hpp>

namespace engine {

float DrawContext::pixelsPerUnit() const {
    return glm::length(glm::vec2(toPixels[0]));
}

Color Graphic::drawColor(const DrawContext& context) const {
    Color c = color * tint;
    c.a *= context.alpha;
    return c;
}

void Graphic::draw(DrawContext& context) {
    mesh_.clear();
    const Texture* texture = build(mesh_, context);
    if (mesh_.empty()) return;
    mesh_.transform(context.toPixels);
    context.renderer.draw(mesh_, texture);
}

} // namespace engine
