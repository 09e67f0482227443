/*
 * Eases a press progress between 0 and 1 and turns it into the node's scale and its graphic's
 * tint. Pointer events mostly just set flags; update reads them and moves the progress through
 * settle.
 */
#include "engine/ui/button.h"

#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine {

void Button::awake() {
    if (!targetGraphic) targetGraphic = node().get<Graphic>();
}

void Button::settle(float target, float dt) {
    if (progress_ == target) return;
    // Read only when leaving rest, since later the scale is already shrunk.
    if (progress_ == 0) restScale_ = node().localScale; // whatever else moves the scale owns the rest pose
    // With 0.08 s of feedback, a 0.016 s frame moves the progress by 0.2; no feedback time jumps
    // straight to the target.
    float step = feedbackSeconds > 0 ? dt / feedbackSeconds : 1.0f;
    progress_ = target > progress_ ? std::min(target, progress_ + step) : std::max(target, progress_ - step);
    float scale = 1.0f + (pressedScale - 1.0f) * progress_;
    node().localScale = restScale_ * scale;
}

void Button::update(float dt) {
    bool interactable = isInteractable();
    // Sliding off releases the look but keeps pressed_, so sliding back shrinks it again.
    settle(pressed_ && inside_ && interactable ? 1.0f : 0.0f, dt);
    if (targetGraphic) {
        Color pressedColor = Color::lerp(Color::white(), pressedTint, progress_);
        targetGraphic->tint = interactable ? pressedColor : disabledTint;
    }
}

void Button::onDisable() {
    pressed_ = false;
    // At rest restScale_ may be out of date, so the scale is left alone.
    if (progress_ > 0) node().localScale = restScale_;
    progress_ = 0;
    if (targetGraphic) targetGraphic->tint = Color::white();
}

void Button::onPointerDown(PointerEvent&) {
    if (!isInteractable()) return;
    pressed_ = true;
    inside_ = true;
    // A press and release within one frame would otherwise never show: start the answer now.
    settle(1.0f, feedbackSeconds * 0.5f);
}

void Button::onPointerUp(PointerEvent&) {
    pressed_ = false;
}
void Button::onPointerEnter(PointerEvent&) {
    inside_ = true;
}
void Button::onPointerExit(PointerEvent&) {
    inside_ = false;
}

void Button::onPointerClick(PointerEvent&) {
    click();
}

void Button::click() {
    if (!isInteractable()) return;
    onClick();
}

} // namespace engine
