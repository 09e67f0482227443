#include "quote/layout_kit.h"

#include "engine/core/scene.h"
#include "engine/ui/shape.h"

namespace quote_kit {

engine::Node& place(engine::Node& parent, std::string name, glm::vec2 size, glm::vec2 anchor, glm::vec2 at) {
    engine::Node& node = parent.scene().create(std::move(name), &parent);
    node.rect.anchorMin = node.rect.anchorMax = node.rect.pivot = anchor;
    node.rect.sizeDelta = size;
    node.rect.anchoredPosition = at;
    return node;
}

engine::Node& fill(engine::Node& parent, std::string name) {
    engine::Node& node = parent.scene().create(std::move(name), &parent);
    node.rect.stretch();
    return node;
}

void sky(engine::Node& node) {
    auto& paint = node.add<engine::Shape>();
    paint.gradient = engine::Gradient::Vertical;
    paint.color = engine::Color::rgb(0x3b3f8f);
    paint.color2 = engine::Color::rgb(0xf0a27a);
    paint.raycastTarget = false;
}

} // namespace quote_kit
