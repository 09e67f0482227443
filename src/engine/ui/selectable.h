#pragma once

#include "engine/core/node.h"
#include "engine/ui/canvas.h"

namespace engine {

// A widget that can be switched off: by itself, or by a canvas group above it.
class Selectable : public Component {
public:
    bool interactable = true;
    bool isInteractable() const {
        return interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(node());
    }
};

} // namespace engine
