/*
 * Turns the shape's settings into rounded-rectangle geometry, with the shadow added before the
 * body so that the body covers it, and returns no texture.
 */
#include "engine/ui/shape.h"

#include <algorithm>

namespace engine {

const Texture* Shape::build(Mesh& mesh, DrawContext& context) {
    Rect r = rect();
    // One window pixel in canvas units, used as the softness of the body's edge.
    float pixel = 1.0f / std::max(context.pixelsPerUnit(), 1e-4f);
    // Half the shorter side, so an 80 by 50 node becomes a capsule with radius 25.
    CornerRadii corners = circle ? CornerRadii::all(std::min(r.size().x, r.size().y) * 0.5f) : radii;
    Color top = drawColor(context);
    Color bottom = color2 * tint;
    bottom.a *= context.alpha;
    Color edge = outlineColor * tint;
    edge.a *= context.alpha;
    if (shadowColor.a > 0) {
        Color shade = shadowColor;
        shade.a *= context.alpha;
        glm::vec2 grow{shadowSoftness * 0.25f};
        addRoundedRect(mesh, {r.min + shadowOffset - grow, r.max + shadowOffset + grow, corners, Paint(shade),
                              0, Color::clear(), std::max(shadowSoftness, pixel)});
    }
    Paint fill = gradient == Gradient::None ? Paint(top) : Paint(top, bottom, gradient);
    addRoundedRect(mesh, {r.min, r.max, corners, fill, outlineWidth, edge, pixel});
    return nullptr;
}

} // namespace engine
