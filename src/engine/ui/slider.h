#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/selectable.h"
#include "engine/ui/signal.h"

namespace engine {

// A value between two ends, set by pressing or dragging along the node's rectangle. Setting the value
// fires onValueChanged; setValueWithoutNotify does not.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Node* fill = nullptr;   // stretched from the start to the value
    Node* handle = nullptr; // placed at the value
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void start() override { updateVisuals(); }
    void onPointerDown(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;

private:
    void set(float value, bool notify);
    void fromPointer(const PointerEvent& event);
    void updateVisuals();
    float value_ = 0;
};

} // namespace engine
