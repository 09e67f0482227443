/*
 * Supplies the common parts of the event's dialogs: a hidden full-size frame, a round light, and
 * the stack entry that marks a dialog as open.
 */
#include "meta/dialog_frame.h"

#include "engine/core/scene.h"
#include "engine/ui/shape.h"
#include "foundation/app/ui_control.h"
#include "look/widgets.h"

namespace meta_layout {

// The backdrop is added before the panel so that it lies behind it. The caller switches the root
// on.
engine::Node& dialogFrame(engine::Node& parent, const std::string& name, glm::vec2 panelSize) {
    engine::Node& root = parent.scene().create(name, &parent);
    root.rect.stretch();
    root.setActive(false);
    look::backdrop(root);
    look::panel(root, "Panel", panelSize);
    return root;
}

engine::Node& flash(engine::Node& parent, glm::vec2 at, engine::Color core, engine::Color halo) {
    engine::Node& light = look::place(parent, "flash", {420, 420}, {0.5f, 0.5f}, at);
    auto& glow = light.add<engine::Shape>();
    glow.circle = true;
    glow.color = core;
    glow.shadowColor = halo;
    glow.shadowSoftness = 80;
    // With no offset the halo spreads evenly around the disc.
    glow.shadowOffset = {0, 0};
    glow.raycastTarget = false;
    light.setActive(false);
    return light;
}

} // namespace meta_layout

// Pairs with AfterClose under the same name; touch code elsewhere reads the top of this stack.
void StackedDialog::BeforeShow() {
    if (auto* control = UIControl::selfInstance) control->PushStack(stackName_);
}

void StackedDialog::AfterClose() {
    if (auto* control = UIControl::selfInstance) control->PopStack(stackName_);
}
