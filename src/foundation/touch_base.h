#pragma once

#include "engine/core/node.h"

#include <functional>
#include <glm/vec3.hpp>

namespace engine {
class Input;
class Scene;
} // namespace engine

// Follows one finger (or, with no touch, the left mouse button) and reports it to one callback. The
// owning screen pumps it from its own update, so only the screen in front hears touches.
class TouchBase : public engine::Component {
public:
    enum class TouchBaseType { TouchBegan = 0, TouchMove = 1, TouchFinished = 2 };
    enum class ArrowType { Null = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
    enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

    using OnTouched = std::function<void(int index, TouchBaseType touchType, glm::vec3 touchPos)>;
    using OnLongTap = std::function<void(TouchBaseType touchType, glm::vec3 touchPos)>;
    using OnGesture = std::function<void(TouchBaseType touchType, ArrowType arrowType, glm::vec3 touchPos)>;

    // What the device reports this frame, in screen pixels.
    struct PointerState {
        int touchCount = 0;
        TouchPhase touchPhase = TouchPhase::Began; // of touch 0
        glm::vec3 touchPosition{0, 0, 0};
        bool mousePresent = true;
        bool mouseHeld = false;
        bool mouseDownThisFrame = false;
        glm::vec3 mousePosition{0, 0, 0};
    };
    // The app binds the device's input; tests bind their own.
    static inline std::function<PointerState()> readPointer;
    // Reads the engine's pointer: the mouse, or the finger that drives it.
    static void BindInput(engine::Input& input, const engine::Scene& scene);

    void RegistTouchFunc(OnTouched callFunc) { onTouched = std::move(callFunc); }
    void RegistLongTapFunc(OnLongTap callFunc) { onLongTap = std::move(callFunc); }
    void RegistArrowTapFunc(OnGesture callFunc) { onGesture = std::move(callFunc); }

    void InvokeUpdate(float timDelta);
    void ActiveOnTouched(int index, TouchBaseType touchType, glm::vec3 point);
    void ActiveOnLongTap(TouchBaseType touchType, glm::vec3 point);
    void ActiveOnGesture(TouchBaseType touchType, ArrowType arrowType, glm::vec3 touchPos);
    void TouchEvent(TouchBaseType type, glm::vec3 point) { ActiveOnTouched(0, type, point); }

    engine::NodeHandle touchPoint;
    OnTouched onTouched;
    OnLongTap onLongTap;
    OnGesture onGesture;
    bool touchStarted = false;

private:
    void mousePath(const PointerState& state);
};
