/*
 * Paints a node's backdrop with one Shape, a vertical two-colour gradient that is switched off as
 * a raycast target.
 */
#include "quote/layout_kit.h"

#include "engine/core/scene.h"
#include "engine/ui/shape.h"

namespace quote_kit {

void sky(engine::Node& node) {
    auto& paint = node.add<engine::Shape>();
    paint.gradient = engine::Gradient::Vertical;
    paint.color = engine::Color::rgb(0x3b3f8f);
    paint.color2 = engine::Color::rgb(0xf0a27a);
    paint.raycastTarget = false;
}

} // namespace quote_kit
