#include "board/board_pieces.h"
#include "board/ui_game.h"
#include "board/ui_game_guide.h"
#include "engine/anim/animator.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/text.h"
#include "foundation/heard_sounds.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_theme.h"
#include "services/ads/interstital_controller.h"
#include "word_screen_fixture.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>

namespace {

// The guided level from its template on a real canvas, played by pointer events: WHO across the top row,
// HOW down from its H. The board it hands over to and the theme behind it wait, closed, as in the game;
// ads are counted where the ad layer would show them.
class GuideScreen : public WordScreenTest {
protected:
    UIGameGuide* guide = nullptr;
    UIGame* board = nullptr;
    UITheme* theme = nullptr;
    std::optional<HeardSounds> heard;
    // Interstitials asked of the ad layer since the set-up; its controller outlives the test.
    int adsBefore = InterstitalController::Instance()->times;
    int ads() const { return InterstitalController::Instance()->times - adsBefore; }

    void SetUp() override {
        loadLevels(
            fmt::format(R"({{"level_001":{{"b":"WHO","e":["0,0,H,WHO","1,0,{},HOW"],"c":"3","d":"3"}},)"
                        R"("level_002":{{"b":"DOG","e":["0,0,H,DOG"],"c":"3","d":"1"}}}})",
                        howFlags()));
        heard.emplace(scene, std::initializer_list<std::string_view>{"word_invalid"});
        theme = &UITheme::build(canvas->node());
        theme->Show(false); // behind the guide, as loading leaves it
        board::registerBoardScreen(scene);
        board = scene.instantiate("Prefabs/UIGame", canvas->node())->get<UIGame>();
        board->node().setActive(false);
        guide = &UIGameGuide::build(canvas->node());
        control->uITheme = theme;
        control->uIGame = board;
        control->uIGameGuide = guide;
        control->useLevelColor = GameMap::returnColor("B95E51");
        guide->Show(true);
        canvas->layoutNow();
        // The set-up waits for the intro to switch its state object on.
        scene.routines().start(guide->node(), UIGameGuide::InitNewGame(guide->node().handle()));
        settle(60);
    }
    glm::vec2 letterAt(char letter) {
        for (const GameLetter* l : guide->gameLetters)
            if (l->letter() == std::string(1, letter)) return centre(l->node());
        ADD_FAILURE() << "no letter " << letter;
        return {};
    }
    // Drags over the letters in order and holds before lifting, unless `lift` is false.
    void drag(const std::string& letters, bool lift = true) {
        glm::vec2 at = letterAt(letters[0]);
        input.pointerDown(at);
        frame();
        for (std::size_t i = 1; i < letters.size(); ++i) {
            const glm::vec2 to = letterAt(letters[i]);
            for (int s = 1; s <= 8; ++s) {
                input.pointerMove(at + (to - at) * (static_cast<float>(s) / 8));
                frame();
            }
            at = to;
        }
        if (!lift) return;
        input.pointerUp(at);
        frame();
    }
    bool shown(const engine::Node* node) const { return node && node->activeSelf(); }
    virtual std::string howFlags() const { return "V"; }
    void render(const std::string& name) {
        engine::Window window({"guide", screenSize, true, false});
        engine::Painter painter(scene, window.renderer());
        painter.paint();
        EXPECT_TRUE(window.renderer().savePng(::testing::TempDir() + name));
    }
};

// HOW is the level's coin word.
class CoinGuideScreen : public GuideScreen {
protected:
    std::string howFlags() const override { return "VB"; }
};

TEST_F(GuideScreen, TheLevelIsLaidOutWithTheSharedHHiddenAndTheWheelFromTheTop) {
    ASSERT_EQ(guide->blocks.size(), 6u);
    EXPECT_EQ(guide->gameState, UIGameGuide::GameState::Play);
    // The board area of 1120 by 1000 caps a three-cell grid at 2.6.
    EXPECT_FLOAT_EQ(guide->blocks[0]->tarScale, 2.6f);
    EXPECT_EQ(guide->blocks[0]->node().rect.anchoredPosition, glm::vec2(-260, 260));
    EXPECT_EQ(guide->blocks[5]->node().rect.anchoredPosition, glm::vec2(0, -260));
    EXPECT_FALSE(guide->blocks[3]->node().activeSelf());
    EXPECT_EQ(guide->blocks[3]->answer, "H");
    ASSERT_EQ(guide->gameLetters.size(), 3u);
    const glm::vec2 places[] = {{0, 260}, {-225.166f, -130}, {225.166f, -130}};
    for (int i = 0; i < 3; ++i) {
        const engine::Node& letter = guide->gameLetters[static_cast<std::size_t>(i)]->node();
        EXPECT_NEAR(letter.rect.anchoredPosition.x, places[i].x, 0.01f) << i;
        EXPECT_NEAR(letter.rect.anchoredPosition.y, places[i].y, 0.01f) << i;
        EXPECT_EQ(letter.rect.sizeDelta, glm::vec2(200, 200));
    }
    // Once the cells have grown the mask dims the scene and the first text asks for WHO.
    EXPECT_TRUE(shown(guide->guideMask));
    EXPECT_TRUE(shown(guide->GameGuide));
    EXPECT_FALSE(shown(guide->GameGuide2));
    EXPECT_EQ(guide->GuideText->text(), "Swipe the word <color=#EF5829>WHO</color>");
}

TEST_F(GuideScreen, AGridInASmallerAreaTakesTheScaleThatFitsIt) {
    const std::pair<glm::vec2, float> cases[] = {{{600, 600}, 2}, {{900, 900}, 2.6f}, {{600, 900}, 2}};
    for (auto [area, scale] : cases) {
        guide->clearData();
        guide->isEnd = false;
        guide->areaTrans->rect.sizeDelta = area;
        guide->Init(0);
        EXPECT_FLOAT_EQ(guide->blocks[0]->tarScale, scale) << area.x << "x" << area.y;
    }
}

TEST_F(GuideScreen, WhoFirstShowsTheSecondTextOnlyOnceItsLettersHaveLanded) {
    drag("WHO");
    EXPECT_EQ(guide->operaAnswer, (std::vector<std::string>{"WHO"}));
    EXPECT_EQ(GameUser::Instance().saveAnswer, guide->operaAnswer);
    EXPECT_FALSE(shown(guide->GameGuide));
    EXPECT_FALSE(shown(guide->GameGuide2));
    EXPECT_EQ(guide->blocks[4]->type, Block::LastCell);
    settle(60);
    EXPECT_TRUE(shown(guide->GameGuide2));
    EXPECT_EQ(guide->GuideText2->text(), "Swipe the word <color=#EF5829>HOW</color>");
    // WHO's own ends now lie under the mask; the shared H stays above it.
    const int mask = guide->guideMask->siblingIndex();
    EXPECT_LT(guide->blocks[0]->node().siblingIndex(), mask);
    EXPECT_LT(guide->blocks[2]->node().siblingIndex(), mask);
    EXPECT_GT(guide->blocks[1]->node().siblingIndex(), mask);
    EXPECT_EQ(guide->blocks[0]->type, Block::Solved);
}

TEST_F(GuideScreen, HowFirstSaysGreatAndWhoThenWinsAndStoresTheEndOfTheGuide) {
    drag("HOW");
    EXPECT_TRUE(shown(guide->GameGuide));
    EXPECT_FALSE(shown(guide->GameGuide2));
    EXPECT_EQ(guide->GuideText->text(), "Great! Now swipe the word <color=#EF5829>WHO</color>");
    drag("WHO");
    EXPECT_EQ(guide->gameState, UIGameGuide::GameState::victory);
    EXPECT_FALSE(shown(guide->GameGuide));
    EXPECT_FALSE(shown(guide->guideMask));
    // Stored by the booking of the win: a kill now keeps it.
    GameUser::ResetForTests();
    GameUser::ReadFromLocal();
    EXPECT_FALSE(GameUser::Instance().needGuide);
    EXPECT_EQ(GameUser::Instance().levelProcress, 1);
}

TEST_F(GuideScreen, ARepeatShakesWithoutAWinCheckAndAnEmptyTapIsSilent) {
    drag("WHO");
    settle(60);
    const int before = (*heard)("word_invalid");
    drag("WHO");
    EXPECT_EQ((*heard)("word_invalid"), before + 1);
    EXPECT_EQ(guide->operaAnswer.size(), 1u);
    EXPECT_TRUE(guide->blocks[0]->tween.active());
    tap({20, 20});
    EXPECT_EQ((*heard)("word_invalid"), before + 1);
    EXPECT_EQ(guide->gameState, UIGameGuide::GameState::Play);
}

TEST_F(GuideScreen, DraggingBackOntoTheFirstLetterGivesBackAllTheOthers) {
    drag("WHOW", false);
    EXPECT_EQ(guide->touchText, "W");
    EXPECT_EQ(guide->saveIndex.size(), 1u);
    EXPECT_EQ(guide->tipLetterText->text(), "W");
    input.pointerUp(letterAt('W'));
    frame();
    EXPECT_TRUE(guide->operaAnswer.empty());
}

TEST_F(GuideScreen, TheLineJoinsTheChosenLettersAndFollowsTheFingerInTheSameFrame) {
    drag("WH", false);
    const glm::vec2 h = letterAt('H'), o = letterAt('O');
    const glm::vec2 finger = h + (o - h) * 0.5f;
    input.pointerMove(finger);
    frame();
    GameLetter& w = *guide->gameLetters[0];
    GameLetter& held = *guide->gameLetters[1];
    ASSERT_EQ(held.letter(), "H");
    // W's line reaches H, and H's line ends under the finger of this very frame.
    auto reach = [](const GameLetter& from, glm::vec3 world) {
        return glm::length(glm::vec2(from.node().worldToLocal(world)));
    };
    // The chosen letter pops while the line is drawn, so its own units stretch a little.
    EXPECT_NEAR(w.Line->rect.sizeDelta.x, reach(w, held.node().worldPosition()),
                0.03f * w.Line->rect.sizeDelta.x);
    const float toFinger = reach(held, guide->TouchPos->worldPosition());
    EXPECT_GT(toFinger, 50);
    EXPECT_NEAR(held.Line->rect.sizeDelta.x, toFinger, 0.03f * toFinger);
    EXPECT_EQ(guide->tipLetterText->text(), "WH");
    render("guide-swipe.png");
    input.pointerUp(finger);
    settle(10);
    EXPECT_EQ(held.Line->rect.sizeDelta.x, 0);
    // Released, the letters are ink on the light wheel again, not the white they took when chosen.
    const glm::vec4 ink = board::boardLook().wheelLetter;
    for (const GameLetter* letter : {&w, &held})
        EXPECT_EQ(letter->TipLetter->color, (engine::Color{ink.r, ink.g, ink.b, ink.a})) << letter->letter();
}

TEST_F(GuideScreen, TheVictoryCountsUpThenOneNextHandsOverOnce) {
    GameUser& user = GameUser::Instance();
    drag("WHO");
    drag("HOW");
    ASSERT_EQ(guide->gameState, UIGameGuide::GameState::victory);
    // Two taps where a swipe would go change nothing after the win.
    drag("WHO");
    EXPECT_TRUE(guide->missingAnswers().empty());
    for (int i = 0; i < 600 && !guide->advanceButton(); ++i)
        frame();
    ASSERT_EQ(guide->advanceButton(), guide->btnNext);
    EXPECT_TRUE(guide->blocks.empty());
    EXPECT_EQ(guide->VictoryText->text(), "LEVEL 1 COMPLETE");
    EXPECT_EQ(guide->btnNextText->text(), "LEVEL 2");
    EXPECT_EQ(guide->brillanceText->text(), std::to_string(user.Brilliance));
    EXPECT_EQ(guide->anim->speed(), 0);
    tap(centre(*guide->btnNext));
    guide->btnNextClick();
    settle(60);
    EXPECT_EQ(ads(), 1);
    EXPECT_TRUE(board->node().activeSelf());
    EXPECT_EQ(board->nowlevel, 1); // the board has set up the next level
    EXPECT_EQ(guide->anim->speed(), 1);
    EXPECT_FALSE(guide->node().activeSelf());
}

TEST_F(GuideScreen, NextIntoANewSectionShowsItsPanelAndLeavesTheBoardToTheThemesChange) {
    LevelMap& chapter = map->levelMaps.at(0);
    chapter.ContentView = {1, 1};
    chapter.maxLevel = 2;
    *chapter.section(1).title = "Ridge";
    *chapter.section(1).range = "LEVEL 2-2";
    drag("WHO");
    drag("HOW");
    for (int i = 0; i < 600 && !guide->advanceButton(); ++i)
        frame();
    ASSERT_NE(guide->advanceButton(), nullptr);
    tap(centre(*guide->btnNext));
    EXPECT_EQ((std::vector<std::string>{theme->bigTitle->text(), theme->secTitle->text(),
                                        theme->information->text()}),
              (std::vector<std::string>{"One", "Ridge", "LEVEL 2-2"}));
    EXPECT_TRUE(guide->needChapter);
    EXPECT_TRUE(shown(guide->Mask));
    settle(60);
    EXPECT_TRUE(theme->anim->currentState().is("Switch"));
    EXPECT_FALSE(board->node().activeSelf()); // the theme's change starts the board when it ends
    EXPECT_FALSE(guide->node().activeSelf());
}

TEST_F(GuideScreen, NextOnAGiftPaysTheGiftOnceAndBurstsItsCoinsFromThePicture) {
    UICoinEff& eff = UICoinEff::build(canvas->node());
    control->uICoinEff = &eff;
    GameUser& user = GameUser::Instance();
    guide->gameState = UIGameGuide::GameState::victory;
    guide->giftOpen = true;
    const int before = user.GameMoney;
    guide->btnNextClick();
    guide->btnNextClick();
    EXPECT_EQ(user.GameMoney, before + user.DailyGetMoney);
    EXPECT_EQ(ads(), 1);
    ASSERT_TRUE(eff.RewardContent->activeSelf());
    EXPECT_LT(glm::distance(eff.RewardContent->worldPosition(), guide->GiftImage->worldPosition()), 1e-3f);
    settle(300);
    EXPECT_EQ(ads(), 2); // the burst's end asks for the interstitial of its own
}

TEST_F(CoinGuideScreen, CoinCellsShowTheirCoinUntilTheirLettersLand) {
    ASSERT_TRUE(guide->blocks[4]->specialBlock);
    EXPECT_TRUE(shown(guide->blocks[4]->sepcialBg));
    EXPECT_FALSE(shown(guide->blocks[0]->sepcialBg));
    // On its own cell, wherever the pool's last level left it.
    EXPECT_NEAR(glm::distance(centre(*guide->blocks[4]->sepcialBg), centre(guide->blocks[4]->node())), 0, 1);
    render("guide-coins.png");
    drag("HOW");
    EXPECT_TRUE(shown(guide->blocks[5]->sepcialBg)); // still in flight
    settle(60);
    EXPECT_FALSE(shown(guide->blocks[4]->sepcialBg));
    EXPECT_FALSE(shown(guide->blocks[5]->sepcialBg));
}

TEST(GuideCounters, PointsCountUpFromThePoolToTheTotalWithoutPassingIt) {
    std::vector<int> shown;
    for (int i = 0; i < 20; ++i)
        shown.push_back(UIGameGuide::pointsAt(40, 100, i));
    EXPECT_EQ(shown.front(), 60);
    EXPECT_EQ(shown[1], 62);
    EXPECT_EQ(shown.back(), 98);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

} // namespace
