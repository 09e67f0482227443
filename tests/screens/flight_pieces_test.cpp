/*
 * Checks three small pieces that other screens build on: a button that takes one press per
 * showing, a ring of letters, and markers strung along a curve. Each test builds its piece by hand
 * on the fixture's canvas and sets the public fields that the code reads. Button presses go
 * through real pointer input, while the curve is re-read on each frame after its points move.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "screen_fixture.h"
#include "screens/flight_pieces.h"

#include <cmath>

namespace {

class FlightPieces : public ScreenTest {
protected:
    // Presses and releases at the node's centre on the canvas, then steps one frame so that the
    // scene can handle the input.
    void tap(const engine::Node& node) {
        const glm::vec2 at = engine::Canvas::of(node)->screenCenterOf(node);
        input.pointerDown(at);
        input.pointerUp(at);
        frame();
    }
    // selfBtn and selfCGroup must be set before use; the image gives the button an area that a
    // pointer can hit.
    CollectBtn& collectButton() {
        auto& node = scene.create("btnCollect", &canvas->node());
        node.add<engine::Image>();
        auto& c = node.add<CollectBtn>();
        c.selfBtn = &node.add<engine::Button>();
        c.selfCGroup = &node.add<engine::CanvasGroup>();
        return c;
    }
};

} // namespace

TEST_F(FlightPieces, ACollectButtonRunsItsActionOncePerShowing) {
    auto& button = collectButton();
    int taken = 0;
    button.RegistEvent([&] { ++taken; });
    frame();
    tap(button.node());
    // The first tap has hidden the button, so this one must not reach the action; ShowSelf arms it
    // again.
    tap(button.node());
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(button.selfCGroup->alpha, 0);
    button.ShowSelf();
    tap(button.node());
    EXPECT_EQ(taken, 2);
    auto& bare = collectButton(); // without an action it only hides itself
    bare.SelfClick();
    EXPECT_FALSE(bare.selfCGroup->blocksRaycasts);
}

TEST_F(FlightPieces, TheLetterRingStandsAtNinetyTwoHundredTenAndThreeHundredThirty) {
    auto& node = scene.create("ring", &canvas->node());
    auto& ring = node.add<textItem>();
    for (int k = 0; k < 3; ++k)
        ring.levelLetter.push_back(&scene.create("l", &node));
    ring.setAnswer();
    for (int k = 0; k < 3; ++k) {
        // Letter k stands at 90 + 120k degrees on a circle of radius 76, so letter 0 is at (0,
        // 76), straight up.
        const float rad = (90.0f + 120.0f * k) * 3.14159265f / 180;
        EXPECT_NEAR(ring.levelLetter[k]->localPosition.x, 76 * std::cos(rad), 1e-3f);
        EXPECT_NEAR(ring.levelLetter[k]->localPosition.y, 76 * std::sin(rad), 1e-3f);
    }
    // The angle has moved one step past the last letter: 90 + 3 * 120 = 450.
    EXPECT_EQ(ring.angle, 450);
}

TEST_F(FlightPieces, MarkersFollowTheCurveToItsEnd) {
    scene.registerTemplate("Prefabs/Marker", [this](engine::Node& parent) -> engine::Node& {
        return scene.create("marker", &parent);
    });
    auto& node = scene.create("curve", &canvas->node());
    auto& follower = node.add<TextParticale>();
    follower.point = "Prefabs/Marker";
    auto point = [&](const char* name, glm::vec3 at) {
        auto& p = scene.create(name, &canvas->node());
        p.setWorldPosition(at);
        return &p;
    };
    follower.p1 = point("p1", {0, 0, 0});
    follower.p2 = point("p2", {1, 1, 0});
    follower.p3 = point("p3", {0, 1, 0});
    follower.p4 = point("p4", {1, 0, 0});
    frame();
    ASSERT_EQ(node.children().size(), 12u);
    EXPECT_EQ(follower.allPoints.size(), 13u);
    // The last marker must follow p2, which makes p2 the curve's end, with p3 and p4 only bending
    // it.
    follower.p2->setWorldPosition({2, -1, 0});
    frame();
    const glm::vec3 last = node.children().back()->worldPosition();
    EXPECT_NEAR(last.x, 2, 1e-4f);
    EXPECT_NEAR(last.y, -1, 1e-4f);
    // With all four points in one place the curve has no length, and every marker must still land
    // there.
    for (auto* p : {follower.p1, follower.p2, follower.p3, follower.p4})
        p->setWorldPosition({0.5f, 0.5f, 0});
    frame();
    for (const auto& m : node.children())
        EXPECT_NEAR(glm::distance(m->worldPosition(), glm::vec3(0.5f, 0.5f, 0)), 0, 1e-4f);
}
