#include "meta/dialog_frame.h"

#include "engine/core/scene.h"
#include "look/widgets.h"

namespace meta_layout {

engine::Node& dialogFrame(engine::Node& parent, const std::string& name, glm::vec2 panelSize) {
    engine::Node& root = parent.scene().create(name, &parent);
    root.rect.stretch();
    root.setActive(false);
    look::backdrop(root);
    look::panel(root, "Panel", panelSize);
    return root;
}

} // namespace meta_layout
