/*
 * Moves a content node under a viewport in answer to drags and the wheel, and lets it coast or
 * spring back afterwards. Drag handlers place the content from where the press began, while
 * lateUpdate estimates the speed during a drag and spends it after release. Edge handling rests on
 * overshoot, which compares contentRect with viewRect and returns the correction that brings the
 * content back. The content's anchoredPosition is the one record of where the scroll stands, so
 * outside code may write it between frames.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float stopSpeed = 1.0f; // canvas units per second
constexpr float rubberResistance = 0.55f;
constexpr float velocityFollow = 10.0f;

// Damps the distance pulled past an edge: it grows ever more slowly and stays below viewSize. In a
// view of 200, a pull of 100 shows as about 43, from (1 - 1 / 1.275) * 200.
float rubber(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(over) * rubberResistance / viewSize + 1)) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

// The critically damped spring of a smooth follow, one step.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime, x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // A step that would pass the target lands on it and drops its speed, so the spring doesn't
    // swing back and forth.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

// The node's box in the coordinates of `space`, found by applying each local matrix on the way up.
// All four corners are transformed because under rotation any of them can be the outermost.
Rect boundsIn(const Node& space, const Node& node) {
    glm::mat4 m(1.0f);
    for (const Node* n = &node; n && n != &space; n = n->parent())
        m = n->localMatrix() * m;
    Rect r = node.localRect();
    glm::vec2 lo{1e30f}, hi{-1e30f};
    for (glm::vec2 c : {r.min, r.max, glm::vec2{r.min.x, r.max.y}, glm::vec2{r.max.x, r.min.y}}) {
        glm::vec2 p = glm::vec2(m * glm::vec4(c, 0, 1));
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
    return {lo, hi};
}

} // namespace

Rect ScrollView::viewRect() const {
    return view().localRect();
}

Rect ScrollView::contentRect() const {
    if (!content) return viewRect();
    Rect c = boundsIn(view(), *content), v = viewRect();
    // Content smaller than the view keeps its top-left corner and counts as filling it.
    if (c.size().x < v.size().x) c.max.x = c.min.x + v.size().x;
    // Without this, a short list resting at the top would read as overshooting by the gap beneath
    // it: content of 100 in a view of 300 would be pulled down by 200.
    if (c.size().y < v.size().y) c.min.y = c.max.y - v.size().y;
    return c;
}

// The correction needed once the content has moved by `move`. A view spanning 0 to 300 and content
// spanning -100 to 250 give 50. contentRect is at least as large as the view, so only one of the
// two edges can be short at a time.
glm::vec2 ScrollView::overshoot(glm::vec2 move) const {
    if (movement == Movement::Unrestricted) return {0, 0};
    Rect c = contentRect(), v = viewRect();
    c.min += move, c.max += move;
    glm::vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (axes()[axis] == 0) continue;
        if (c.max[axis] < v.max[axis])
            out[axis] = v.max[axis] - c.max[axis];
        else if (c.min[axis] > v.min[axis])
            out[axis] = v.min[axis] - c.min[axis];
    }
    return out;
}

void ScrollView::setContentPosition(glm::vec2 position) {
    if (!content) return;
    glm::vec2& at = content->rect.anchoredPosition;
    if (horizontal) at.x = position.x;
    if (vertical) at.y = position.y;
}

void ScrollView::onInitializePotentialDrag(PointerEvent&) {
    // A press alone stops coasting content, before it is known whether a drag follows.
    velocity_ = {0, 0};
}

void ScrollView::onBeginDrag(PointerEvent& event) {
    if (!content || !isActiveAndEnabled()) return;
    dragging_ = true;
    // From where the press went down, so the distance before the drag was recognised counts too.
    PointerEvent atPress = event;
    atPress.position = event.pressPosition;
    pointerStart_ = atPress.localIn(view());
    contentStart_ = content->rect.anchoredPosition;
    // Gives the first speed sample of the drag a fresh starting point.
    previous_ = contentStart_;
    onBeginDragged(event);
}

void ScrollView::onDrag(PointerEvent& event) {
    if (!dragging_ || !content) return;
    // Measured from the press rather than the last event, so the content comes back under the
    // pointer after being held at an edge.
    glm::vec2 delta = (event.localIn(view()) - pointerStart_) * axes();
    glm::vec2 position = contentStart_ + delta;
    glm::vec2 over = overshoot(position - content->rect.anchoredPosition);
    // First brought back to the edge; Elastic then lets out the damped part of the excess, while
    // Clamped stays there.
    position += over;
    if (movement == Movement::Elastic) {
        glm::vec2 size = viewRect().size();
        position.x -= rubber(over.x, size.x);
        position.y -= rubber(over.y, size.y);
    }
    setContentPosition(position);
    onDragged(event);
}

void ScrollView::onEndDrag(PointerEvent& event) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDragged(event);
}

void ScrollView::onScroll(PointerEvent& event) {
    if (!content) return;
    glm::vec2 steps = event.scrollDelta;
    // A vertical list takes a sideways wheel as vertical and the other way round.
    if (vertical && !horizontal && std::abs(steps.x) > std::abs(steps.y)) steps = {0, steps.x};
    if (horizontal && !vertical && std::abs(steps.y) > std::abs(steps.x)) steps = {steps.y, 0};
    glm::vec2 move = glm::vec2{-steps.x, -steps.y} * wheelStep * axes();
    glm::vec2 position = content->rect.anchoredPosition + move;
    // The wheel stops at the edge even in Elastic movement: with 30 left to scroll, a step of 80
    // is corrected by -50.
    if (movement != Movement::Unrestricted) position += overshoot(move);
    velocity_ = {0, 0};
    setContentPosition(position);
}

void ScrollView::onDisable() {
    // Otherwise a view disabled in mid-drag would still count as dragged when enabled again, and
    // lateUpdate would neither coast nor spring.
    dragging_ = false;
}

void ScrollView::lateUpdate(float dt) {
    if (!content || dt <= 0) return;
    glm::vec2 position = content->rect.anchoredPosition;
    if (!dragging_) {
        glm::vec2 over = overshoot({0, 0});
        for (int axis = 0; axis < 2; ++axis) {
            if (axes()[axis] == 0) continue;
            if (movement == Movement::Elastic && over[axis] != 0) {
                float speed = springVelocity_[axis];
                position[axis] =
                    smoothDamp(position[axis], position[axis] + over[axis], speed, elasticity, dt);
                springVelocity_[axis] = speed;
                velocity_[axis] = 0;
                if (std::abs(over[axis]) < 0.01f) position[axis] += over[axis];
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < stopSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
                springVelocity_[axis] = 0;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) {
            // overshoot reads the content's current place, so the new position has to be written
            // before it can be corrected.
            content->rect.anchoredPosition = position;
            position += overshoot({0, 0});
        }
        setContentPosition(position);
    } else if (inertia) {
        glm::vec2 measured = (position - previous_) / dt;
        // Easing towards the sample evens out jittery input, and holding still before release lets
        // the speed fade. At dt 0.016 it closes 16% of the gap; the cap keeps a long frame from
        // going past the sample.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * velocityFollow);
    }
    previous_ = content->rect.anchoredPosition;
    glm::vec2 normalized = normalizedPosition();
    if (normalized != lastNormalized_) {
        lastNormalized_ = normalized;
        onValueChanged(normalized);
    }
}

// Elastic overshoot gives values outside 0 to 1. When there is no room to scroll the result is 0,
// or 1 if the content's low edge lies below the view's.
glm::vec2 ScrollView::normalizedPosition() const {
    Rect c = contentRect(), v = viewRect();
    glm::vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float room = c.size()[axis] - v.size()[axis];
        out[axis] =
            room <= 0.001f ? (v.min[axis] > c.min[axis] ? 1.0f : 0.0f) : (v.min[axis] - c.min[axis]) / room;
    }
    return out;
}

// Moves the content's low edge to target * room below the view's: half of a room of 700 puts it
// 350 below. Both axes are written, even a switched-off one, and onValueChanged waits for the next
// lateUpdate.
void ScrollView::setNormalizedPosition(glm::vec2 target) {
    if (!content) return;
    Rect c = contentRect(), v = viewRect();
    glm::vec2 position = content->rect.anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        float room = c.size()[axis] - v.size()[axis];
        if (room <= 0) continue;
        float wantedMin = v.min[axis] - target[axis] * room;
        position[axis] += wantedMin - c.min[axis];
    }
    content->rect.anchoredPosition = position;
    velocity_ = {0, 0};
}

ScrollView* ScrollView::enclosing() const {
    // The search starts at the parent so that the view doesn't find itself.
    return node().parent() ? findHandler<ScrollView>(node().parent()) : nullptr;
}

} // namespace engine
