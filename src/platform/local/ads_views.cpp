/*
 * Builds small UI pieces from the engine's shapes, texts and buttons. Each function adds a node
 * under the parent it is given and returns it, so the caller can place and fill it. The larger
 * pieces are made from the smaller: button lays a label over its own shape, and fullScreen puts
 * one panel on another.
 */
#include "platform/local/ads_views.h"

#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"

namespace platform::local_ads {

namespace {
constexpr unsigned kInk = 0x3a3560;
constexpr unsigned kCream = 0xfffaf0;
constexpr float kCorner = 36;
constexpr float kButtonCorner = 60;
constexpr glm::vec2 kCardSize{960, 1100};
} // namespace

engine::Node& panel(engine::Node& parent, const std::string& name, unsigned colour, float alpha) {
    auto& node = parent.addChild(name);
    auto& shape = node.add<engine::Shape>();
    shape.color = engine::Color::rgb(colour, alpha);
    shape.radii = engine::CornerRadii::all(kCorner);
    return node;
}

engine::Node& label(engine::Node& parent, const std::string& name, const std::string& text, float size,
                    unsigned colour) {
    auto& node = parent.addChild(name);
    auto& t = node.add<engine::Text>();
    t.settings.size = size;
    t.settings.maxSize = size;
    t.settings.bestFit = true;
    t.color = engine::Color::rgb(colour);
    t.settings.style = engine::FontStyle::Bold;
    // The fitting range runs from half the asked size up to that size, so 56 gives 28 to 56.
    t.settings.minSize = size * 0.5f;
    t.settings.hAlign = engine::HAlign::Center;
    t.settings.vAlign = engine::VAlign::Middle;
    t.setText(text);
    return node;
}

engine::Node& button(engine::Node& parent, const std::string& name, const std::string& text, unsigned colour,
                     std::function<void()> onClick) {
    auto& node = parent.addChild(name);
    auto& shape = node.add<engine::Shape>();
    shape.color = engine::Color::rgb(colour);
    shape.radii = engine::CornerRadii::all(kButtonCorner);
    shape.shadowColor = engine::Color::rgb(kInk, 0.25f);
    auto& b = node.add<engine::Button>();
    b.onClick.connect([onClick = std::move(onClick)] {
        // Calls a copy, so the callable stays alive even if the click removes this button and its
        // handler. An empty callback does nothing.
        if (auto call = onClick) call();
    });
    auto& text_ = label(node, "Label", text, 56, kCream);
    text_.rect.stretch();
    node.rect.sizeDelta = {420, 130};
    return node;
}

engine::Node& fullScreen(engine::Node& host, const std::string& name, engine::Node*& card) {
    auto& cover = panel(host, name, kInk, 0.85f);
    cover.rect.stretch();
    // Undoes the rounding that panel gave, since the cover reaches the edges of its host.
    cover.get<engine::Shape>()->radii = {};
    auto& c = panel(cover, "Card", kCream);
    c.rect.sizeDelta = kCardSize;
    // The card belongs under the returned cover, so this pointer is good only while the cover
    // keeps it.
    card = &c;
    return cover;
}

} // namespace platform::local_ads
