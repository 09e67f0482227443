#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/selectable.h"
#include "engine/ui/signal.h"

namespace engine {

class Graphic;

// A pressable widget: while pressed it shrinks a little and tints its graphic, and a release over it
// clicks. Nothing happens while it is not interactable.
class Button : public Selectable,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    Signal<> onClick;
    Graphic* targetGraphic = nullptr; // the node's own graphic when not set
    float pressedScale = 0.92f;
    Color pressedTint = Color::rgb(0xd9d9d9);
    Color disabledTint = Color{0.78f, 0.78f, 0.78f, 0.6f};
    float feedbackSeconds = 0.08f;

    void awake() override;
    void update(float dt) override;
    void onDisable() override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onPointerClick(PointerEvent& event) override;
    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;

    bool pressed() const { return pressed_; }
    // Clicks as a release over the button would, if it is interactable.
    void click();

private:
    void settle(float progressTarget, float dt);
    bool pressed_ = false;
    bool inside_ = false;
    float progress_ = 0; // 0 at rest, 1 fully pressed
    glm::vec3 restScale_{1, 1, 1};
};

} // namespace engine
