#include "foundation/touch_base.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"

#include <memory>

namespace {
TouchBase::TouchBaseType typeOf(TouchBase::TouchPhase phase) {
    switch (phase) {
    case TouchBase::TouchPhase::Began:
        return TouchBase::TouchBaseType::TouchBegan;
    case TouchBase::TouchPhase::Moved:
    case TouchBase::TouchPhase::Stationary:
        return TouchBase::TouchBaseType::TouchMove;
    case TouchBase::TouchPhase::Ended:
    case TouchBase::TouchPhase::Canceled:
        break;
    }
    return TouchBase::TouchBaseType::TouchFinished;
}
} // namespace

void TouchBase::InvokeUpdate(float) {
    if (!readPointer) return;
    const PointerState state = readPointer();
    if (state.touchCount > 0) {
        ActiveOnTouched(0, typeOf(state.touchPhase), state.touchPosition);
        return;
    }
    if (state.mousePresent) mousePath(state);
}

void TouchBase::mousePath(const PointerState& state) {
    if (state.mouseHeld) {
        touchStarted = true;
        ActiveOnTouched(0, state.mouseDownThisFrame ? TouchBaseType::TouchBegan : TouchBaseType::TouchMove,
                        state.mousePosition);
    } else if (touchStarted) {
        touchStarted = false;
        ActiveOnTouched(0, TouchBaseType::TouchFinished, state.mousePosition);
    }
}

void TouchBase::ActiveOnTouched(int index, TouchBaseType touchType, glm::vec3 point) {
    if (auto cb = onTouched) cb(index, touchType, point);
}

void TouchBase::ActiveOnLongTap(TouchBaseType touchType, glm::vec3 point) {
    if (auto cb = onLongTap) cb(touchType, point);
}

void TouchBase::ActiveOnGesture(TouchBaseType touchType, ArrowType arrowType, glm::vec3 touchPos) {
    if (auto cb = onGesture) cb(touchType, arrowType, touchPos);
}

void TouchBase::BindInput(engine::Input& input, const engine::Scene& scene) {
    // Whether the press is new is decided once a frame, however many pumps read it.
    struct Edge {
        long long frame = -1;
        bool held = false;
        bool down = false;
    };
    auto edge = std::make_shared<Edge>();
    readPointer = [&input, &scene, edge] {
        const long long frame = scene.time().frameCount;
        if (frame != edge->frame) {
            edge->down = input.pressed() && !edge->held;
            edge->held = input.pressed();
            edge->frame = frame;
        }
        PointerState state;
        state.mouseHeld = edge->held;
        state.mouseDownThisFrame = edge->down;
        state.mousePosition = {input.position(), 0};
        return state;
    };
}
