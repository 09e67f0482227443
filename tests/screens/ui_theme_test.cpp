/*
 * Checks how the theme screen dresses the board: section pictures, the chapter's two gradient
 * colours and a particle effect made from a template. The fixture supplies a small chapter table,
 * a "Leaves" template and an idle board, whose needBigChapeter flag decides whether a passed level
 * leads to a colour blend. The player's levelPage picks the row of the table, and the tests
 * compare the gradient with that row, stepping frames where the change takes time.
 */
#include "board/game_map.h"
#include "board/level_map.h"
#include "board/ui_game.h"
#include "cloud/firebase_manager.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "screen_fixture.h"
#include "screens/level_index.h"
#include "screens/ui_theme.h"

namespace {

using Colour = glm::vec4;

class BoardTheme : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        theme = &UITheme::build(canvas->node());
        // The board's level index: three chapters, each with its own two colours.
        GameMap& index = scene.create("GameMap").add<GameMap>();
        control->gameMap = &index;
        for (int c = 0; c < 3; ++c) {
            LevelMap& map = index.levelMaps.emplace_back();
            // The colours grow with the chapter so that blends have a direction: chapter 1 has red
            // 0.1 on the left and blue 0.2 on the right, chapter 2 has 0.2 and 0.4.
            map.leftColor = {0.1f * c, 0, 0, 1};
            map.rightColor = {0, 0, 0.2f * c, 1};
        }
        // Points at the vector itself, which belongs to the GameMap component, so it stays valid
        // only as long as that node lives.
        table = &index.levelMaps;
        // An effect with two groups; the second holds three spots.
        scene.registerTemplate("Prefabs/Particle effects/Leaves",
                               [this](engine::Node& parent) -> engine::Node& {
                                   // The names and nesting matter: spots() looks the group up by
                                   // the path "body/spots", and the start position 5,5 tells an
                                   // untouched spot from a placed one.
                                   engine::Node& effect = scene.create("Leaves", &parent);
                                   engine::Node& body = scene.create("body", &effect);
                                   scene.create("glow", &body);
                                   engine::Node& spots = scene.create("spots", &body);
                                   for (int k = 0; k < 3; ++k)
                                       scene.create("spot", &spots).rect.anchoredPosition = {5, 5};
                                   return effect;
                               });
        // The board, idle, tells whether the level that was won opened a new chapter.
        engine::Node& boardNode = *canvas->node().find("UIGame");
        // Starting inactive lets a later test read the board's activation as the start of the next
        // level.
        boardNode.setActive(false);
        board = &boardNode.add<UIGame>();
        control->uIGame = board;
        theme->Show(false);
        frame();
    }
    // A destroyed node can still be among the children until its frame ends, so those are skipped;
    // otherwise a replaced effect could be returned in place of the new one. Gives null when no
    // live effect is left.
    engine::Node* effect() {
        for (const auto& c : theme->particaleTra->children())
            if (!c->destroyed()) return c.get();
        return nullptr;
    }
    // Needs a live effect, because the result of effect() is used without a check.
    std::vector<glm::vec2> spots() {
        std::vector<glm::vec2> out;
        for (const auto& s : effect()->find("body/spots")->children())
            out.push_back(s->rect.anchoredPosition);
        return out;
    }
    static Colour colour(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

    UITheme* theme = nullptr;
    const std::vector<LevelMap>* table = nullptr;
    UIGame* board = nullptr;
};

} // namespace

TEST_F(BoardTheme, InitShowsTheSectionAndTheChaptersColours) {
    user().levelPage = 2;
    theme->Init("forest_1", "forest_2", "Leaves");
    EXPECT_EQ(theme->gameBkg->sprite(), "bg_image/forest_1");
    EXPECT_EQ(theme->nextBkg->sprite(), "bg_image/forest_2");
    EXPECT_EQ(colour(theme->gradientBkg->color), (*table)[2].leftColor);
    EXPECT_EQ(colour(theme->gradientBkg->color2), (*table)[2].rightColor);
    ASSERT_NE(effect(), nullptr);
    EXPECT_EQ(spots(), (std::vector<glm::vec2>(3, {5, 5}))); // no placement record: the template's own
}

TEST_F(BoardTheme, PlacementsMoveTheEffectsSpotsAndUnknownEffectsShowNothing) {
    PrefabsParticale placed;
    placed.particaleName = "Leaves";
    // Positions go to the spots in order, the first to the first spot. The record is found by its
    // name, which has to equal the effect's.
    placed.pos = {{1, 2}, {3, 4}, {5, 6}};
    control->prefabsParticales.push_back(placed);
    theme->InitPriticale("Leaves");
    EXPECT_EQ(spots(), (std::vector<glm::vec2>{{1, 2}, {3, 4}, {5, 6}}));
    // Asking for an unknown effect still removes the one showing, so the result is an empty holder
    // and not the old leaves.
    theme->InitPriticale("NoSuchEffect");
    frame();
    EXPECT_EQ(effect(), nullptr);
}

TEST_F(BoardTheme, SectionChangeInsideAChapterSwapsTheEffectWithoutABlend) {
    user().levelPage = 1;
    theme->Init("forest_1", "forest_2", "");
    const Colour before = colour(theme->gradientBkg->color);
    theme->levelPassAni("Leaves");
    frame(90);
    EXPECT_TRUE(board->node().activeSelf()) << "the next level starts";
    EXPECT_FALSE(theme->isStarTween);
    EXPECT_EQ(colour(theme->gradientBkg->color), before);
    ASSERT_NE(effect(), nullptr);
    // The picture that was waiting as the next one has become the current one. The gradient stays
    // as it was, and the switch event is not sent for a change of section alone.
    EXPECT_EQ(theme->gameBkg->sprite(), "bg_image/forest_2");
    EXPECT_EQ(count("fa_switch_bkg"), 0);
}

TEST_F(BoardTheme, ANewChapterBlendsItsColoursInHalfASecond) {
    user().levelPage = 2;
    board->needBigChapeter = true;
    // The flag is static and raised just around the call. That is enough, as the event goes out
    // inside colorTween() and not during the frames that follow.
    FirebaseManager::firebaseIsReady = true;
    theme->colorTween();
    FirebaseManager::firebaseIsReady = false;
    EXPECT_TRUE(theme->isStarTween);
    EXPECT_EQ(count("fa_switch_bkg"), 1);
    // Half a second is 30 frames at 60 a second, so 15 frames land mid-blend: red lies strictly
    // between 0.1 of chapter 1 and 0.2 of chapter 2.
    frame(15);
    const Colour midway = colour(theme->gradientBkg->color);
    EXPECT_GT(midway.r, (*table)[1].leftColor.r);
    EXPECT_LT(midway.r, (*table)[2].leftColor.r);
    frame(15);
    EXPECT_NEAR(theme->colorTime, 1, 1e-4f);
    EXPECT_NEAR(colour(theme->gradientBkg->color2).b, (*table)[2].rightColor.b, 1e-4f);
    // Reaching the end colour and clearing the running flag happen on different frames, hence one
    // more frame.
    frame();
    EXPECT_FALSE(theme->isStarTween);
}

TEST_F(BoardTheme, TheFirstChapterHasNothingToBlendFrom) {
    user().levelPage = 0;
    board->needBigChapeter = true;
    // A leftover half-way time shows that the call resets it to 0 even though no blend starts:
    // page 0 has no page before it to take colours from.
    theme->colorTime = 0.5f;
    theme->colorTween();
    EXPECT_EQ(theme->colorTime, 0);
    EXPECT_FALSE(theme->isStarTween);
}

TEST_F(BoardTheme, ClosingRemovesTheEffect) {
    theme->InitPriticale("Leaves");
    theme->Close(false);
    frame();
    EXPECT_EQ(effect(), nullptr);
}

// On a screen taller or wider than the pictures, they grow to cover it, keeping their shape.
TEST_F(BoardTheme, PicturesCoverEveryScreenShape) {
    theme->Show(false);
    // The pictures are made for 540 by 960. At 540 by 1170 the height falls short, giving 1170 /
    // 960, about 1.22. At 768 by 1024 the width does: 0.75 / 0.5625 is about 1.33.
    for (auto [size, scale] : {std::pair{glm::ivec2{540, 960}, 1.0f},
                               {glm::ivec2{540, 1170}, 1170.0f / 960},
                               {glm::ivec2{768, 1024}, (768.0f / 1024) / (540.0f / 960)}}) {
        resize(size);
        frame();
        EXPECT_NEAR(theme->pictures->localScale.x, scale, 0.01f) << size.x << "x" << size.y;
        EXPECT_EQ(theme->pictures->localScale.x, theme->pictures->localScale.y);
    }
}
