/*
 * Checks the drawn butterfly places, from their table of kinds and their growth stages to saved
 * butterflies arriving, touches and flight. A scene test builds a place with BuildPlace, fills it
 * through InitTree or by hand, moves time on with scene.step in sixtieths of a second and reads
 * the result from _currentTree. The random source and the camera's screen size are set through
 * static calls, so they outlive a single object. The installed source belongs to the test or
 * fixture, which therefore installs null again before it goes away.
 */
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/world/camera.h"
#include "engine/world/quad.h"
#include "engine/world/trigger.h"
#include "foundation/app/ui_control.h"
#include "foundation/touch_base.h"
#include "meta/butterfly/butter_fly3d.h"
#include "meta/butterfly/butterfly_art.h"
#include "meta/butterfly/butterfly_flight.h"
#include "meta/butterfly/tree_base.h"
#include "platform/clock.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(ButterflyArt, ThirtySixNamedKindsEachTheirOwn) {
    std::set<std::string> names, looks;
    for (int place = 0; place < butterfly_art::kPlaces; ++place) {
        for (int kind = 0; kind < butterfly_art::kKindsPerPlace; ++kind) {
            const auto& k = butterfly_art::KindOf(place, kind);
            names.emplace(k.name);
            // Wing, pattern, two channels of the base colour and one of the accent are joined into
            // one key. Kinds that agree in all five would share a set entry and bring the count
            // below 36.
            looks.insert(std::to_string(k.wing) + std::to_string(k.pattern) + std::to_string(k.base.r) +
                         std::to_string(k.base.g) + std::to_string(k.accent.b));
        }
    }
    EXPECT_EQ(names.size(), 36u);
    EXPECT_EQ(looks.size(), 36u);
}

// Every stage keeps the perches of the one before at the same places, and adds more.
TEST(ButterflyArt, EachPlaceGrowsThroughEightStagesThatKeepTheirPerches) {
    engine::Scene scene;
    auto& parent = scene.create("Scenes");
    for (int place = 0; place < butterfly_art::kPlaces; ++place) {
        TreeBase& tree = butterfly_art::BuildPlace(parent, place);
        // The loops below index stages 0 to 7, so a wrong count has to stop the test here.
        ASSERT_EQ(tree.tree3Ds.size(), 8u);
        for (int level = 1; level < 8; ++level) {
            const auto& before = tree.tree3Ds[static_cast<std::size_t>(level - 1)]->slots;
            const auto& after = tree.tree3Ds[static_cast<std::size_t>(level)]->slots;
            // Growth is strict, and because a later stage has more perches than the one before,
            // the same index i is valid in both lists.
            EXPECT_GT(after.size(), before.size());
            for (std::size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(before[i]->node().localPosition, after[i]->node().localPosition);
        }
    }
}

TEST(ButterflyArt, PlacesDrawWithTheirButterflies) {
    struct Case {
        int place, stage;
        const char* file;
    };
    for (const Case c : {Case{0, 7, "butterfly_meadow.png"}, Case{3, 3, "butterfly_purple_garden.png"}}) {
        platform::Random random(5);
        // The installed pointer refers to a local of this loop round, which is why null is
        // installed again at the end of the round.
        platform::Random::install(&random);
        engine::Scene scene;
        engine::Window window({"butterflies", {540, 960}, true, false});
        window.renderer().textures().setRoot(LETTERWING_BUILD_DATA_DIR);
        engine::Painter painter(scene, window.renderer());
        TreeBase& tree = butterfly_art::BuildPlace(scene.create("Scenes"), c.place);
        tree.SetStage(c.stage);
        // Read after SetStage, because _currentTree has to be the stage asked for.
        Tree3d& stage = *tree._currentTree;
        // The butterflies are placed by hand instead of through InitTree: each is made under the
        // stage's father node, tied to the stage, listed in it and then given a free slot.
        for (int kind = 0; kind < 9; ++kind) {
            ButterFly3d& b = stage.butterFlyPres(*stage.butterflyFather, kind);
            b.stage = &stage;
            stage.butterFlies.push_back(&b);
            b.InitButterFly(stage.FindFreeSlot(), *stage.butterflyFather, kind, kind % 3, "b");
        }
        for (int i = 0; i < 120; ++i) // the other stages fade out
            scene.step(1 / 60.0f);
        painter.paint();
        EXPECT_TRUE(window.renderer().savePng(::testing::TempDir() + c.file));
        EXPECT_EQ(stage.butterFlies.size(), 9u);
        platform::Random::install(nullptr);
    }
}

TEST(ButterflyScene, SavedButterfliesArriveOneAFrameThenLiveOnlyWhileShown) {
    platform::Random random(9);
    platform::Random::install(&random);
    engine::Scene scene;
    TreeBase& tree = butterfly_art::BuildPlace(scene.create("Scenes"), 1);
    EXPECT_FALSE(tree.butterFlyCamera->activeSelf()) << "a place paints nothing until it is opened";
    // The arguments are the stage, the count, and then ids, kinds, levels and names as parallel
    // lists. Here id 12 has kind 8 and level 2, the large size.
    tree.InitTree(4, 3, {10, 11, 12}, {0, 4, 8}, {0, 1, 2}, {"a", "b", "c"});
    EXPECT_EQ(tree._currentTree, tree.tree3Ds[4]);
    EXPECT_EQ(tree._currentTree->butterFlies.size(), 1u); // the first at once
    // Two butterflies are still to come at one a frame, so three frames are enough.
    for (int i = 0; i < 3; ++i)
        scene.step(1 / 60.0f);
    auto& flock = tree._currentTree->butterFlies;
    ASSERT_EQ(flock.size(), 3u);
    EXPECT_FALSE(tree.isShow);
    EXPECT_FALSE(tree.butterFlyCamera->activeSelf());
    EXPECT_FLOAT_EQ(flock[2]->node().localScale.x, 1.1f);
    for (std::size_t i = 0; i < flock.size(); ++i)
        EXPECT_EQ(flock[i]->effect->activeSelf(), i == 2) << "only a large butterfly glitters";

    // The perches are noted once all three have arrived. A butterfly that sets off gets another
    // _targetSlot, so comparing with this list shows whether any has moved.
    std::vector<Slot3d*> perches;
    for (auto* b : flock)
        perches.push_back(b->_targetSlot);
    // Ten seconds go by while the place is hidden, and no butterfly may choose a new perch in that
    // time.
    for (int i = 0; i < 60 * 10; ++i)
        scene.step(1 / 60.0f);
    for (std::size_t i = 0; i < flock.size(); ++i)
        EXPECT_EQ(flock[i]->_targetSlot, perches[i]); // hidden: still

    tree.ShowTree();
    EXPECT_TRUE(tree.butterFlyCamera->activeSelf());
    int moved = 0;
    for (int i = 0; i < 60 * 30; ++i) {
        scene.step(1 / 60.0f);
        // This adds one for every butterfly away from its first perch in every frame, so the sum
        // is no number of flights; only its being above zero matters.
        for (std::size_t b = 0; b < flock.size(); ++b)
            moved += flock[b]->_targetSlot != perches[b] ? 1 : 0;
    }
    EXPECT_GT(moved, 0);
    platform::Random::install(nullptr);
}

// More butterflies than a young tree's perches: the extra ones perch beside it, where a phone still
// shows them.
TEST(ButterflyScene, ExtraPerchesBesideAYoungTreeStayOnScreen) {
    platform::Random random(4);
    platform::Random::install(&random);
    // The screen size has to match the 540 by 960 limits checked at the end, since worldToScreen
    // answers in those pixels.
    engine::Camera::setScreen({540, 960});
    engine::Scene scene;
    TreeBase& tree = butterfly_art::BuildPlace(scene.create("Scenes"), 2);
    constexpr int kCount = 12;
    std::vector<int> ids(kCount), kinds(kCount, 0), levels(kCount, 0);
    for (int i = 0; i < kCount; ++i)
        ids[static_cast<std::size_t>(i)] = i;
    // Counted before InitTree, which adds slots to this stage when there are more butterflies than
    // perches.
    const std::size_t perches = tree.tree3Ds[0]->slots.size();
    tree.InitTree(0, kCount, ids, kinds, levels, std::vector<std::string>(kCount));
    // Thirteen frames for twelve butterflies: one a frame, with a frame to spare.
    for (int i = 0; i <= kCount; ++i)
        scene.step(1 / 60.0f);
    tree.ShowTree();
    const auto* camera = tree.butterFlyCamera->get<engine::Camera>();
    const auto& stage = *tree._currentTree;
    ASSERT_GT(stage.slots.size(), perches) << "some perch beside the tree";
    ASSERT_EQ(stage.butterFlies.size(), static_cast<std::size_t>(kCount));
    for (const ButterFly3d* b : stage.butterFlies) {
        // The perch is measured and not the butterfly, so the result does not depend on whether
        // one has just taken off.
        const glm::vec2 at = camera->worldToScreen(b->_targetSlot->node().worldPosition());
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, 540);
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y, 960);
    }
    platform::Random::install(nullptr);
}

// A shown meadow at its last stage with five perched butterflies.
class SceneTouch : public ::testing::Test {
protected:
    SceneTouch() {
        platform::Random::install(&random);
        engine::Camera::setScreen({540, 960});
        tree = &butterfly_art::BuildPlace(scene.create("Scenes"), 0);
        // Stage 7 gets five butterflies with ids 1 to 5, kinds 0 to 4 and level 1. The list of
        // names is left empty.
        tree->InitTree(7, 5, {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, {});
        // About twelve frames, time for the butterflies that arrive one a frame to be there before
        // the place is shown.
        frames(0.2f);
        tree->ShowTree();
        tree->_currentTree->interval = 1000; // no idle actions in the way
    }
    // The body runs before the members are destroyed, so the static pointer is cleared while
    // random still exists.
    ~SceneTouch() override { platform::Random::install(nullptr); }
    void frames(float seconds) {
        // Any time above zero runs at least one frame; 1 / 60.0f runs exactly one.
        for (float t = 0; t < seconds; t += 1 / 60.0f)
            scene.step(1 / 60.0f);
    }
    // The spread of the right wing's hinge angle over `seconds`.
    float wingSwing(ButterFly3d& b, float seconds) {
        engine::Node& wing = *b.node().find("wingR");
        // The limits start crossed and outside the angles expected, so the first frame replaces
        // both. With no frame run, the result would be -2000.
        float lo = 1000, hi = -1000;
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            scene.step(1 / 60.0f);
            lo = std::min(lo, wing.localEuler.y);
            hi = std::max(hi, wing.localEuler.y);
        }
        return hi - lo;
    }
    int flying() const {
        int n = 0;
        for (auto* b : tree->_currentTree->butterFlies)
            n += b->_isFly ? 1 : 0;
        return n;
    }
    void touch(TouchBase::TouchBaseType type, glm::vec2 at) {
        tree->OnTouch(static_cast<int>(type), {at, 0});
    }

    platform::Random random{21};
    engine::Scene scene;
    engine::Triggers triggers{scene};
    TreeBase* tree = nullptr;
};

TEST_F(SceneTouch, HoldingStillLaunchesEveryButterflyInTurn) {
    touch(TouchBase::TouchBaseType::TouchBegan, {270, 900});
    frames(0.45f);
    // Nothing flies after 0.45 seconds and all five do after 0.85, so both the hold time and the
    // launches one after another have to fit in between.
    EXPECT_EQ(flying(), 0);
    frames(0.1f);
    frames(0.3f);
    EXPECT_EQ(flying(), 5);
}

TEST_F(SceneTouch, MovingOrLiftingFirstOrADialogOnTopPreventsIt) {
    touch(TouchBase::TouchBaseType::TouchBegan, {270, 900});
    // A move of 21 pixels ends the hold: the finger stays down for another second and still
    // nothing takes off.
    touch(TouchBase::TouchBaseType::TouchMove, {270, 921});
    frames(1);
    touch(TouchBase::TouchBaseType::TouchBegan, {270, 900});
    touch(TouchBase::TouchBaseType::TouchFinished, {270, 900});
    frames(1);
    EXPECT_EQ(flying(), 0);

    engine::Node& holder = scene.create("Control");
    holder.setActive(false);
    auto& control = holder.add<UIControl>();
    UIControl::selfInstance = &control;
    // The last entry is the dialog on top. With UIAvatar above the butterfly screen, a touch that
    // would otherwise launch them all is ignored.
    control.UIStack = {"UIButterfly", "UIAvatar"};
    touch(TouchBase::TouchBaseType::TouchBegan, {270, 900});
    frames(1);
    EXPECT_EQ(flying(), 0);
    // The control belongs to this fixture's scene, so the static pointer must not outlast it.
    UIControl::selfInstance = nullptr;
}

TEST_F(SceneTouch, ASweepSendsOffTheButterfliesItCrosses) {
    auto* camera = tree->butterFlyCamera->get<engine::Camera>();
    ButterFly3d* first = tree->_currentTree->butterFlies.front();
    const glm::vec2 at = camera->worldToScreen(first->node().worldPosition());
    // The finger goes down 200 pixels away and arrives in a single move, and one frame later the
    // butterfly must already be flying.
    touch(TouchBase::TouchBaseType::TouchBegan, at + glm::vec2{0, 200});
    touch(TouchBase::TouchBaseType::TouchMove, at);
    frames(1 / 60.0f);
    EXPECT_TRUE(first->_isFly);
}

TEST_F(SceneTouch, ALaunchedNewbornKeepsItsPlaceOnScreen) {
    engine::Node& eye = scene.create("UICamera");
    eye.localPosition = {0, 0, 10};
    auto& ui = eye.add<engine::Camera>();
    tree->interfaceCamera = &eye;
    // The newborn is left in newOne, placed for the interface camera. GotoTarget hands it to the
    // scene's camera, which sees the world differently, so its world position has to change for it
    // to stay within half a pixel on screen.
    tree->CreateNewButterFly({1.0f, -0.5f, 0}, false, 50, 3, 2, "new", {});
    ButterFly3d& born = *tree->_currentTree->newOne;
    const glm::vec2 before = ui.worldToScreen(born.node().worldPosition());
    tree->GotoTarget();
    const auto* sceneCamera = tree->butterFlyCamera->get<engine::Camera>();
    const glm::vec2 after = sceneCamera->worldToScreen(born.node().worldPosition());
    EXPECT_LT(glm::distance(before, after), 0.5f);
    EXPECT_NEAR(born.node().worldPosition().z, 0, 1e-3);
}

TEST_F(SceneTouch, WingsBeatInFlightAndOnlyBreatheAtRest) {
    ButterFly3d& b = *tree->_currentTree->butterFlies.front();
    frames(1);
    EXPECT_EQ(b.animator->currentState().name, "stay");
    EXPECT_LT(wingSwing(b, 1.3f), 20);
    b.GoFly();
    // Wing movement is measured only after the turn, when the animator has reached its fly state.
    frames(0.55f); // the heading turn
    EXPECT_EQ(b.animator->currentState().name, "fly");
    EXPECT_GT(wingSwing(b, 0.3f), 50);
    tree->HideTree();
    frames(0.1f);
    EXPECT_FALSE(b.animator->enabled()) << "a hidden scene's wings are still";
}

// The wings slow for the landing once the flight has passed its seventieth waypoint of eighty.
TEST_F(SceneTouch, AFlightCountsItsWaypointsAndSlowsItsWingsForTheLanding) {
    ButterFly3d& b = *tree->_currentTree->butterFlies.front();
    b.GoFly();
    int most = 0;
    bool slowedEarly = false, slowedLate = false;
    // Twenty seconds is only an upper limit; the loop ends as soon as the butterfly lands.
    for (int i = 0; i < 60 * 20 && b._isFly; ++i) {
        scene.step(1 / 60.0f);
        most = std::max(most, b.pointIndex);
        const bool slow = b.animator->currentState().name == "fly_end";
        // Index 0 is skipped because it stands both before the first waypoint and after arrival.
        // The frame exactly at kFlyEndPoint counts for neither flag, as the change of state may
        // fall on either side of it.
        if (b.pointIndex > 0 && b.pointIndex < butterfly_flight::kFlyEndPoint) slowedEarly |= slow;
        if (b.pointIndex > butterfly_flight::kFlyEndPoint) slowedLate |= slow;
    }
    EXPECT_FALSE(b._isFly);
    EXPECT_GT(most, butterfly_flight::kFlyEndPoint);
    EXPECT_LE(most, butterfly_flight::kPathPoints);
    EXPECT_FALSE(slowedEarly);
    EXPECT_TRUE(slowedLate);
    EXPECT_EQ(b.pointIndex, 0) << "arrival clears the count";
}

} // namespace
