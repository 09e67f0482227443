#pragma once

#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "foundation/ui_dialog.h"
#include "look/dialog_timelines.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"

#include <string>

namespace cloud_layout {

using screens::kit::place;

// A dialog under a root named after it: backdrop, a titled panel named "panel", and the shared motion.
template <class D>
D& dialog(engine::Node& canvas, const std::string& name, std::string title, glm::vec2 size) {
    engine::Node& root = screens::kit::root(canvas, name);
    root.setActive(false);
    look::backdrop(root);
    engine::Node& panel = look::panel(root, "panel", size);
    look::titlePill(panel, std::move(title));
    auto& d = root.add<D>();
    auto& group = root.add<engine::CanvasGroup>();
    d.anim = &look::addDialogTimelines(root, "panel", [&group](engine::Node&, float a) { group.alpha = a; });
    return d;
}

inline engine::Node& panelOf(VelmorGame::UIDialog& d) {
    return *d.node().child("panel");
}

} // namespace cloud_layout
