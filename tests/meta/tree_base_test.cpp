/*
 * Checks how butterflies perch on a tree, move along when it grows, hatch and merge. The fixture's
 * constructor builds each stage by hand with its perches and a factory for butterflies, then
 * selects stage 3. Tests add butterflies through perch() or CreateNewButterFly and let time pass
 * with frames(). Random draws come from a seeded source, so a run can be repeated.
 */
#include "engine/core/scene.h"
#include "meta/butterfly/butter_fly3d.h"
#include "meta/butterfly/tree_base.h"
#include "platform/clock.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

// Eight stages; stage n has the perches of stage n - 1 and one more, at the same places.
class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        // The source is a member of this fixture, so the destructor uninstalls it before it is
        // destroyed.
        platform::Random::install(&random);
        auto& root = scene.create("scene0");
        tree = &root.add<TreeBase>();
        for (int level = 0; level < TreeBase::kStages; ++level) {
            auto& stageNode = scene.create("stage" + std::to_string(level), &root);
            auto& stage = stageNode.add<Tree3d>();
            stage.fatherBase = tree;
            stage.butterflyFather = &scene.create("butterflies", &stageNode);
            stage.trashDepths = {glm::vec3{0, 0, 1}, glm::vec3{0, 0, 2}};
            stage.butterFlyPres = [this](engine::Node& holder, int) -> ButterFly3d& {
                return scene.create("butterfly", &holder).add<ButterFly3d>();
            };
            for (int p = 0; p <= level; ++p) {
                auto& slot = scene.create("slot", &stageNode).add<Slot3d>();
                // The place depends on p alone, so perch 2 is at (-1, 1, 0) on each stage that has
                // it. That is what lets a butterfly find the same place after a growth.
                slot.node().localPosition = {p - 3.0f, p * 0.5f, 0};
                stage.slots.push_back(&slot);
            }
            tree->tree3Ds.push_back(&stage);
        }
        tree->SetStage(3);
        frames(2); // the other stages have faded out
    }
    ~TreeTest() override { platform::Random::install(nullptr); }
    Tree3d& current() { return *tree->_currentTree; }
    ButterFly3d& perch(int id) {
        auto& b = current().butterFlyPres(*current().butterflyFather, 0);
        b.stage = &current();
        current().butterFlies.push_back(&b);
        // FindFreeSlot is asked on the current stage, which has four perches of its own at stage
        // 3; a fifth butterfly gets an extra one.
        b.InitButterFly(current().FindFreeSlot(), *current().butterflyFather, id, 1, "b");
        return b;
    }
    // The argument is a length in seconds, not a number of frames.
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f)
            scene.step(1 / 60.0f);
    }

    platform::Random random{11};
    engine::Scene scene;
    TreeBase* tree = nullptr;
};

TEST_F(TreeTest, ExtraButterfliesPerchBesideTheTree) {
    for (int id = 0; id < 7; ++id)
        perch(id);
    ASSERT_EQ(current().slots.size(), 7u);
    // Slots 0 to 3 are the stage's own. The three added for the extra butterflies lie 9 to 11
    // units from the middle, on either side.
    for (int i = 4; i < 7; ++i) {
        const float x = std::abs(current().slots[static_cast<std::size_t>(i)]->node().localPosition.x);
        EXPECT_GE(x, 9.0f);
        EXPECT_LE(x, 11.0f);
    }
}

TEST_F(TreeTest, GrowingMovesEveryButterflyToThePerchAtTheSamePlace) {
    for (int id = 0; id < 3; ++id)
        perch(id);
    Tree3d& old = current();
    tree->UpLevelTree(3); // the current stage: nothing moves
    // Stages are numbered 0 to 7, so 8 is out of range and has to leave the butterflies where they
    // are.
    tree->UpLevelTree(8);
    EXPECT_EQ(old.butterFlies.size(), 3u);
    tree->UpLevelTree(4);
    Tree3d& grown = current();
    ASSERT_NE(&grown, &old);
    ASSERT_EQ(grown.butterFlies.size(), 3u);
    EXPECT_TRUE(old.butterFlies.empty());
    EXPECT_EQ(old.freeSlots.size(), old.slots.size());
    // The checks at 1.4 and 1.6 seconds enclose the end of the cross-fade: the old stage is still
    // visible at the first and switched off by the second.
    frames(1.4f);
    EXPECT_TRUE(old.node().activeSelf()); // still fading out
    EXPECT_GT(old.alpha, 0.0f);
    EXPECT_LT(grown.alpha, 1.0f);
    frames(0.2f);
    EXPECT_FALSE(old.node().activeSelf());
    EXPECT_FLOAT_EQ(grown.alpha, 1.0f);
    // Stage 4 has five perches and three butterflies moved over.
    EXPECT_EQ(grown.freeSlots.size(), 2u);
    for (auto* b : grown.butterFlies) {
        ASSERT_NE(std::find(grown.slots.begin(), grown.slots.end(), b->_targetSlot), grown.slots.end());
        EXPECT_FALSE(b->_targetSlot->IsFree);
        EXPECT_EQ(b->_targetSlot->node().localPosition, b->node().localPosition);
    }
}

TEST_F(TreeTest, ANewbornCarriedThroughAGrowthStillLaunchesOntoTheNewStage) {
    tree->isShow = true;
    tree->CreateNewButterFly({0.2f, 0.1f, 0}, false, 42, 2, 1, "new", {});
    ButterFly3d* born = current().newOne;
    ASSERT_NE(born, nullptr);
    EXPECT_EQ(born->node().layer, ButterFly3d::kInterfaceLayer);
    EXPECT_FLOAT_EQ(born->node().localScale.x, 6.5f);
    // The tree grows between birth and launch. The same butterfly must be carried over, and its
    // target must then be a perch of the new stage.
    tree->UpLevelTree(5);
    EXPECT_EQ(current().newOne, born);
    tree->GotoTarget();
    EXPECT_EQ(born->node().layer, ButterFly3d::kSceneLayer);
    EXPECT_TRUE(born->_isFly);
    ASSERT_NE(born->_targetSlot, nullptr);
    EXPECT_NE(std::find(current().slots.begin(), current().slots.end(), born->_targetSlot),
              current().slots.end());
    // Each pass is one step, so the flight gets at most 30 seconds; one that never landed would
    // fail the check below instead of hanging the test.
    for (int i = 0; i < 60 * 30 && born->_isFly; ++i)
        frames(1 / 60.0f);
    EXPECT_FALSE(born->_isFly);
    EXPECT_NEAR(born->node().localScale.x, 0.8f, 1e-4);
    EXPECT_LT(glm::distance(born->node().localPosition, born->_targetSlot->node().localPosition), 1e-3f);
}

TEST_F(TreeTest, MergingRemovesItsButterfliesEvenInFlight) {
    tree->isShow = true;
    perch(5);
    // Shares id 5 with the perched one, so the merge list {5} has to remove both, including the
    // one in the air.
    perch(5).GoFly();
    perch(6);
    frames(0.6f); // the second one is on its way
    tree->CreateNewButterFly({0, 0, 0}, true, 7, 0, 2, "merged", {5});
    frames(4);
    // What remains is butterfly 6 and the merged new-born.
    ASSERT_EQ(current().butterFlies.size(), 2u);
    EXPECT_EQ(current().butterFlies[0]->selfId, 6);
    int taken = 0;
    for (auto* slot : current().slots)
        taken += slot->IsFree ? 0 : 1;
    EXPECT_EQ(taken, 1); // the new-born takes its perch only at launch
}

} // namespace
