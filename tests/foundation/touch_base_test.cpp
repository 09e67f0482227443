/*
 * Feeds made-up pointer states to the touch code one frame at a time and records what the listener
 * hears. Each InvokeUpdate reads the state through the static readPointer hook, turns it into
 * began, move or finished, and tracks an open press in touchStarted. A finger takes precedence
 * over the mouse.
 */
#include "foundation/touch_base.h"

#include <gtest/gtest.h>
#include <vector>

using Type = TouchBase::TouchBaseType;

class TouchBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        TouchBase::readPointer = [this] { return state; };
        touch.RegistTouchFunc([this](int index, Type type, glm::vec3 pos) {
            EXPECT_EQ(index, 0);
            seen.push_back(type);
            where = pos;
        });
    }
    // The static hook captures this fixture, so it must not outlive it.
    void TearDown() override { TouchBase::readPointer = nullptr; }
    void frame() { touch.InvokeUpdate(1 / 60.0f); }
    // down marks the press frame alone; held stays true for as long as the button is pressed.
    void mouse(bool held, bool down) {
        state.mouseHeld = held;
        state.mouseDownThisFrame = down;
        frame();
    }

    TouchBase touch;
    TouchBase::PointerState state;
    std::vector<Type> seen;
    glm::vec3 where{0, 0, 0};
};

TEST_F(TouchBaseTest, MousePressHoldAndReleaseAreReportedOnceEach) {
    state.mousePosition = {10, 20, 0};
    mouse(true, true);
    mouse(true, false);
    mouse(true, false);
    mouse(false, false);
    mouse(false, false); // a second release frame reports nothing
    EXPECT_EQ(seen, (std::vector{Type::TouchBegan, Type::TouchMove, Type::TouchMove, Type::TouchFinished}));
    EXPECT_EQ(where, glm::vec3(10, 20, 0));
}

TEST_F(TouchBaseTest, AFingerHidesTheMouseAndAStillFingerKeepsMoving) {
    state.mouseHeld = true;
    state.touchCount = 1;
    state.touchPosition = {5, 6, 0};
    for (auto phase : {TouchBase::TouchPhase::Began, TouchBase::TouchPhase::Stationary,
                       TouchBase::TouchPhase::Moved, TouchBase::TouchPhase::Canceled}) {
        state.touchPhase = phase;
        frame();
    }
    // Four frames give four reports even though the mouse is held throughout, and a canceled touch
    // is reported as finished.
    EXPECT_EQ(seen, (std::vector{Type::TouchBegan, Type::TouchMove, Type::TouchMove, Type::TouchFinished}));
    EXPECT_FALSE(touch.touchStarted);
}

TEST_F(TouchBaseTest, AReleaseWithoutAListenerIsNotReportedLater) {
    touch.onTouched = nullptr;
    mouse(true, true);
    EXPECT_TRUE(touch.touchStarted);
    mouse(false, false);
    EXPECT_FALSE(touch.touchStarted);
    touch.RegistTouchFunc([this](int, Type type, glm::vec3) { seen.push_back(type); });
    // Another idle frame, now with a listener: the earlier release was already used up, so nothing
    // arrives.
    mouse(false, false);
    EXPECT_TRUE(seen.empty());
}
