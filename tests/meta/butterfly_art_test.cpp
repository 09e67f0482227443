#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/world/camera.h"
#include "engine/world/quad.h"
#include "meta/butterfly/butter_fly3d.h"
#include "meta/butterfly/butterfly_art.h"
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
        ASSERT_EQ(tree.tree3Ds.size(), 8u);
        for (int level = 1; level < 8; ++level) {
            const auto& before = tree.tree3Ds[static_cast<std::size_t>(level - 1)]->slots;
            const auto& after = tree.tree3Ds[static_cast<std::size_t>(level)]->slots;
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
        platform::Random::install(&random);
        engine::Scene scene;
        engine::Window window({"butterflies", {540, 960}, true, false});
        window.renderer().textures().setRoot(LETTERWING_BUILD_DATA_DIR);
        engine::Painter painter(scene, window.renderer());
        TreeBase& tree = butterfly_art::BuildPlace(scene.create("Scenes"), c.place);
        tree.SetStage(c.stage);
        Tree3d& stage = *tree._currentTree;
        for (int kind = 0; kind < 9; ++kind) {
            ButterFly3d& b = stage.butterFlyPres(*stage.butterflyFather, kind);
            b.stage = &stage;
            stage.butterFlies.push_back(&b);
            b.InitButterFly(stage.FindFreeSlot(), *stage.butterflyFather, kind, kind % 3, "b");
        }
        for (int i = 0; i < 30; ++i)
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
    tree.InitTree(4, 3, {10, 11, 12}, {0, 4, 8}, {0, 1, 2}, {"a", "b", "c"});
    EXPECT_EQ(tree._currentTree, tree.tree3Ds[4]);
    EXPECT_EQ(tree._currentTree->butterFlies.size(), 1u); // the first at once
    for (int i = 0; i < 3; ++i)
        scene.step(1 / 60.0f);
    auto& flock = tree._currentTree->butterFlies;
    ASSERT_EQ(flock.size(), 3u);
    EXPECT_FALSE(tree.isShow);
    EXPECT_FALSE(tree.butterFlyCamera->activeSelf());
    EXPECT_FLOAT_EQ(flock[2]->node().localScale.x, 1.1f);

    std::vector<Slot3d*> perches;
    for (auto* b : flock)
        perches.push_back(b->_targetSlot);
    for (int i = 0; i < 60 * 10; ++i)
        scene.step(1 / 60.0f);
    for (std::size_t i = 0; i < flock.size(); ++i)
        EXPECT_EQ(flock[i]->_targetSlot, perches[i]); // hidden: still

    tree.ShowTree();
    EXPECT_TRUE(tree.butterFlyCamera->activeSelf());
    int moved = 0;
    for (int i = 0; i < 60 * 30; ++i) {
        scene.step(1 / 60.0f);
        for (std::size_t b = 0; b < flock.size(); ++b)
            moved += flock[b]->_targetSlot != perches[b] ? 1 : 0;
    }
    EXPECT_GT(moved, 0);
    platform::Random::install(nullptr);
}

} // namespace
