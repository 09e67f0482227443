#include "services/ads/ad_dialog_layout.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace VelmorSDK::layout {

namespace {
constexpr float kPictureInset = 20;
constexpr glm::vec2 kButtonSize{560, 160};
} // namespace

engine::Node& Frame(engine::Node& parent, const std::string& name, glm::vec2 panelSize,
                    const std::string& title) {
    auto& root = parent.addChild(name);
    root.rect.stretch();
    look::backdrop(root);
    look::titlePill(look::panel(root, "panel", panelSize), title);
    return root;
}

engine::Node& PanelOf(engine::Node& root) {
    return *root.find("panel");
}

engine::Image& PictureWell(engine::Node& parent, const std::string& name, glm::vec2 size, glm::vec2 at,
                           engine::Node*& well) {
    well = &look::place(parent, name, size, {0.5f, 0.5f}, at);
    look::panel(*well, "well", size);
    auto& art = look::place(*well, "picture", size - 2 * kPictureInset);
    auto& image = art.add<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::Button& Button(engine::Node& panel, const std::string& name, const std::string& text,
                       look::ButtonStyle style, float y, std::function<void()> click) {
    auto& button = look::pillButton(panel, name, text, style, kButtonSize);
    button.node().localPosition = {0, y, 0};
    button.onClick.connect(std::move(click));
    return button;
}

} // namespace VelmorSDK::layout
