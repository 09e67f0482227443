/*
 * Drives a ScrollView with simulated drags, flicks and wheel steps, and reads the result from the
 * content's anchored position. The fixture's offset() is 0 at the top and grows to 3000 - 1000 =
 * 2000 at the end. Pointer positions are screen pixels with y down, so distances in canvas units
 * go through px() first. Movement advances with frame(), which is why tests run frames before they
 * compare.
 */
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// A vertical list 1000 units tall holding 3000 units of content.
class ScrollTest : public UiFixture {
protected:
    ScrollTest() {
        view = &box(canvas->node(), "scroll", {0, 0}, {800, 1000});
        view->add<RectMask>();
        Node& content = scene.create("content", view);
        // Anchors and pivot on the top edge make anchoredPosition.y the scrolled distance itself.
        // With the anchors spanning the width, a sizeDelta.x of 0 means as wide as the view.
        content.rect.anchorMin = {0, 1};
        content.rect.anchorMax = {1, 1};
        content.rect.pivot = {0.5f, 1};
        content.rect.sizeDelta = {0, 3000};
        scroll = &view->add<ScrollView>();
        scroll->content = &content;
    }
    float offset() const { return scroll->content->rect.anchoredPosition.y; }
    // Screen pixels per canvas unit.
    float px(float units) const { return units * canvas->scale(); }

    Node* view = nullptr;
    ScrollView* scroll = nullptr;
};

} // namespace

TEST_F(ScrollTest, AFlickKeepsGoingAfterReleaseAndSlowsToAStop) {
    glm::vec2 c = centre(*view);
    // This covers 400 units in 8 frames, 50 a frame. drag() runs one more frame after the release,
    // so atRelease already includes a little coasting.
    drag(c + glm::vec2{0, px(300)}, c - glm::vec2{0, px(100)}, 8); // fast upwards: content moves up
    float atRelease = offset();
    EXPECT_GT(atRelease, 300);
    EXPECT_GT(scroll->velocity().y, 0);
    frame();
    float speed1 = scroll->velocity().y;
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_GT(offset(), atRelease);
    EXPECT_LT(scroll->velocity().y, speed1);
    for (int i = 0; i < 600; ++i)
        frame();
    // After ten seconds of frames the speed has to be exactly zero, not merely small.
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(offset(), 2000.01f); // never past the end
}

TEST_F(ScrollTest, PullingPastTheTopStretchesLessAndSpringsBack) {
    glm::vec2 c = centre(*view);
    // The steps of drag() are written out here because the stretch must be read while the pointer
    // is still down.
    input.pointerDown(c);
    frame();
    input.pointerMove(c + glm::vec2{0, px(400)}); // pull down at the top
    frame();
    EXPECT_LT(offset(), 0);
    EXPECT_GT(offset(), -400); // rubber band: less than the finger moved
    input.pointerUp(c + glm::vec2{0, px(400)});
    for (int i = 0; i < 120; ++i)
        frame();
    EXPECT_NEAR(offset(), 0, 0.01);
}

TEST_F(ScrollTest, WheelScrollsByStepsWithinTheEndsAndReportsTheValue) {
    std::vector<float> values;
    scroll->onValueChanged.connect([&](glm::vec2 v) { values.push_back(v.y); });
    input.scroll(centre(*view), {0, -2}); // towards the user: further down the list
    frame();
    EXPECT_FLOAT_EQ(offset(), 2 * scroll->wheelStep);
    // Far more steps than were scrolled down, so the offset has to be held at the top.
    input.scroll(centre(*view), {0, 50});
    frame();
    EXPECT_FLOAT_EQ(offset(), 0);
    ASSERT_GE(values.size(), 2u);
    EXPECT_NEAR(values.back(), 1.0f, 1e-5); // top
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(offset(), 2000, 0.01);
}

TEST_F(ScrollTest, DraggingTheListCancelsTheClickOfTheButtonUnderTheFinger) {
    Node& row = box(*scroll->content, "row", {0, -100}, {600, 150});
    row.rect.anchorMin = row.rect.anchorMax = {0.5f, 1};
    int clicks = 0;
    row.add<Button>().onClick.connect([&] { ++clicks; });
    canvas->layoutNow();
    glm::vec2 at = centre(row);
    drag(at, at - glm::vec2{0, px(200)}, 4);
    EXPECT_EQ(clicks, 0);
    // The row's centre lies 100 below the content's top, so an offset above 100 carries it past
    // the view's upper edge, which the masked tap below depends on.
    EXPECT_GT(offset(), 100);
    // Ends the coasting left by the drag, so the row stays where centre(row) finds it.
    scroll->stopMovement();
    tap(centre(row)); // scrolled out of the view: the mask keeps it from being pressed
    EXPECT_EQ(clicks, 0);
    scroll->setVerticalNormalizedPosition(1);
    tap(centre(row));
    EXPECT_EQ(clicks, 1);
}

namespace {

// An inner list that hands every drag to the scroll view around it.
class ForwardingScroll : public ScrollView {
public:
    // None of the three overrides calls ScrollView's own handler, so the inner content never moves
    // by dragging. The enclosing view needs all three to see a complete drag, and enclosing() must
    // find one.
    void onBeginDrag(PointerEvent& e) override { enclosing()->onBeginDrag(e); }
    void onDrag(PointerEvent& e) override { enclosing()->onDrag(e); }
    void onEndDrag(PointerEvent& e) override { enclosing()->onEndDrag(e); }
};

} // namespace

TEST_F(ScrollTest, ASubclassCanHandItsDragsToTheEnclosingScrollView) {
    Node& inner = box(*scroll->content, "inner", {0, -300}, {600, 400});
    inner.rect.anchorMin = inner.rect.anchorMax = {0.5f, 1};
    Node& innerContent = scene.create("innerContent", &inner);
    innerContent.rect.sizeDelta = {600, 2000};
    auto& forwarding = inner.add<ForwardingScroll>();
    forwarding.content = &innerContent;
    int begun = 0, ended = 0;
    scroll->onBeginDragged.connect([&](const PointerEvent&) { ++begun; });
    scroll->onEndDragged.connect([&](const PointerEvent&) { ++ended; });
    canvas->layoutNow();
    glm::vec2 at = centre(inner);
    drag(at, at - glm::vec2{0, px(150)}, 3);
    EXPECT_GT(offset(), 100);
    // The inner content, 2000 tall in a 400 box, had room to scroll, so staying at 0 shows that
    // the drag went outwards.
    EXPECT_FLOAT_EQ(innerContent.rect.anchoredPosition.y, 0);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
}
