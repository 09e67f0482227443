#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/signal.h"

#include <glm/vec2.hpp>

namespace engine {

// Scrolls a content node inside a viewport: drag with inertia, elastic edges, mouse wheel.
// The drag handlers are virtual and public so that a subclass can hand a drag to an enclosing scroll
// view (enclosing()) instead of taking it.
class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Node* content = nullptr;
    Node* viewport = nullptr; // the node itself when not set
    bool horizontal = false, vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f; // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after one second
    float wheelStep = 80.0f;         // canvas units per wheel step

    Signal<glm::vec2> onValueChanged; // normalised position
    Signal<const PointerEvent&> onBeginDragged, onDragged, onEndDragged;

    void onInitializePotentialDrag(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onScroll(PointerEvent& event) override;
    void lateUpdate(float dt) override;
    void onDisable() override;

    bool dragging() const { return dragging_; }
    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {0, 0}; }

    // 0 is the left or bottom end, 1 the right or top end.
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

    // The next scroll view up the tree, for handing drags on.
    ScrollView* enclosing() const;

    Node& view() const { return viewport ? *viewport : node(); }
    Rect viewRect() const;
    Rect contentRect() const; // in the viewport's space
    // How far the content must move to sit within the view again.
    glm::vec2 overshoot(glm::vec2 contentMove) const;

private:
    void setContentPosition(glm::vec2 position);
    glm::vec2 axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    bool dragging_ = false;
    glm::vec2 pointerStart_{0, 0};
    glm::vec2 contentStart_{0, 0};
    glm::vec2 velocity_{0, 0};
    glm::vec2 previous_{0, 0};
    glm::vec2 lastNormalized_{-1, -1};
    glm::vec2 springVelocity_{0, 0};
};

} // namespace engine
