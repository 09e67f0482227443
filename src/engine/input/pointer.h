#pragma once

#include "engine/core/node.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class Graphic;

// The one pointer (the mouse is the finger), in window pixels, y down.
struct PointerEvent {
    glm::vec2 position{0, 0};
    glm::vec2 delta{0, 0};         // since the previous event of this press
    glm::vec2 pressPosition{0, 0}; // where the press went down
    glm::vec2 scrollDelta{0, 0};   // wheel steps; y positive away from the user
    NodeHandle hit;                // the graphic's node under the pointer, if any
    Canvas* canvas = nullptr;      // the canvas of that graphic, or of the press
    bool dragging = false;
    bool used = false; // a handler that consumes the event sets this

    // The position in a node's own space (y up), through the canvas that holds it.
    glm::vec2 localIn(const Node& node) const;
};

// Components take pointer events by implementing these; the input system looks for the first component
// with the handler on the hit node or above it.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEvent& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEvent& event) = 0;
};
// A press that may become a drag: scroll views stop their inertia here.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEvent& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEvent& event) = 0;
};
// The focused widget's keyboard text (an input field).
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    virtual void onTextInput(std::string_view text) = 0;
    virtual void onTextKey(int key) = 0; // InputKey values
    virtual void onFocusLost() = 0;
};

// The first component at or above `node` that implements handler H and is active and enabled.
template <class H> H* findHandler(Node* node) {
    for (Node* n = node; n; n = n->parent()) {
        for (auto& component : n->components()) {
            if (!component->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(component.get())) return h;
        }
    }
    return nullptr;
}

template <class H> Node* nodeOf(H* handler) {
    auto* component = dynamic_cast<Component*>(handler);
    return component ? &component->node() : nullptr;
}

} // namespace engine
