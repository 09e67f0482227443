/*
 * Maps a pointer position along the node to a value and shows that value through the anchors of
 * the fill and handle. Presses, drags and the public setters all end in set, which limits the
 * value, updates the visuals and then notifies.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int axisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
} // namespace

void Slider::set(float value, bool notify) {
    // The ends may be given in either order, but clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    // An unchanged value stops here, so a handler that writes the same value back doesn't loop.
    if (value == value_) return;
    value_ = value;
    updateVisuals();
    if (notify) onValueChanged(value_);
}

void Slider::setValue(float value) {
    set(value, true);
}
void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

float Slider::normalizedValue() const {
    // Reversed ends work too: from 10 to 0, the value 7.5 gives 0.25.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::fromPointer(const PointerEvent& event) {
    if (!isInteractable()) return;
    Rect r = node().localRect();
    int axis = axisOf(direction);
    float size = r.size()[axis];
    if (size <= 0) return;
    // On a node spanning -100 to 100, a pointer at 50 gives 0.75, or 0.25 when the direction is
    // reversed.
    float t = (event.localIn(node())[axis] - r.min[axis]) / size;
    setNormalizedValue(reversed(direction) ? 1 - t : t);
}

void Slider::onPointerDown(PointerEvent& event) {
    fromPointer(event);
}
void Slider::onDrag(PointerEvent& event) {
    fromPointer(event);
}

void Slider::updateVisuals() {
    int axis = axisOf(direction);
    float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (fill) {
        RectTransform& r = fill->rect;
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        if (reversed(direction))
            r.anchorMin[axis] = 1 - t;
        else
            r.anchorMax[axis] = t;
        // With no size or offset of its own the fill ends exactly at its anchors: at t 0.25 from
        // right to left, it covers its parent from 0.75 to 1.
        r.sizeDelta = {0, 0};
        r.anchoredPosition = {0, 0};
    }
    if (handle) {
        RectTransform& r = handle->rect;
        glm::vec2 at{0.5f, 0.5f};
        at[axis] = reversed(direction) ? 1 - t : t;
        r.anchorMin = r.anchorMax = at;
        r.anchoredPosition = {0, 0};
    }
}

} // namespace engine
