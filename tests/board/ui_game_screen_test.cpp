#include "board/block.h"
#include "board/board_pieces.h"
#include "board/game_letter.h"
#include "board/game_map.h"
#include "board/ui_combo.h"
#include "board/ui_game.h"
#include "board_screen_fixture.h"
#include "engine/anim/animator.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/heard_sounds.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "meta/pupa.h"
#include "platform/memory_preferences.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_tips.h"
#include "screens/ui_top.h"
#include "services/analytics/analytics_sink.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace {

TEST_F(BoardScreen, APointerSwipeOverTheWheelFindsTheWord) {
    swipe("CAT");
    EXPECT_EQ(game->operaAnswer, (std::vector<std::string>{"CAT"}));
    EXPECT_EQ(game->missingAnswers(), (std::vector<std::string>{"CAR"}));
    swipe("CAR");
    EXPECT_EQ(game->gameState, UIGame::GameState::victory);
}

TEST_F(BoardScreen, TheBoardDrawsFoundLettersOnTilesOfTheLevelColour) {
    swipe("CAT");
    for (int i = 0; i < 60; ++i)
        frame();
    engine::Window window({"board", screenSize, true, false});
    engine::Painter painter(scene, window.renderer());
    painter.paint();
    const std::string file = ::testing::TempDir() + "board.png";
    ASSERT_TRUE(window.renderer().savePng(file));
    Block& solved = *game->blocks[2];
    EXPECT_EQ(solved.Bg->color, (engine::Color{0xf0 / 255.0f, 0x6a / 255.0f, 0x4f / 255.0f, 1}));
    EXPECT_EQ(solved.Answer->text(), "T");
}

// On a butterfly-event board the victory card's pupa is drawn as the kind the event gives now.
TEST_F(BoardScreen, TheVictoryPupaTakesTheEventsKindOfTheDay) {
    ASSERT_NE(game->victoryPupa, nullptr);
    const pupa* icon = game->victoryPupa->get<pupa>();
    ASSERT_NE(icon, nullptr);
    game->isActivity = true;
    game->nowlevel = GameUser::Instance().OpenActivityLevelIndex;
    for (int type : {2, 1, 0}) {
        game->pupaType = type;
        game->InitActivity();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(icon->pupaBkgs[static_cast<std::size_t>(k)]->activeSelf(), k == type) << type;
        EXPECT_FALSE(game->victoryPupa->activeSelf());
    }
}

TEST_F(BoardScreen, VictoryRestsUntilNextAndOnePressStartsTheFollowingLevel) {
    analytics::RecordingSink sink;
    analytics::setSink(&sink);
    swipe("CAT");
    swipe("CAR");
    ASSERT_EQ(game->gameState, UIGame::GameState::victory);
    game->btnNextClick(); // before the timeline allows it
    for (int i = 0; i < 180; ++i)
        frame();
    EXPECT_TRUE(game->blocks.empty()); // the cells have left
    ASSERT_TRUE(game->victoryPanel->activeInHierarchy());
    EXPECT_EQ(game->VictoryText->text(), "LEVEL 1 COMPLETE");
    EXPECT_EQ(game->btnNextText->text(), "LEVEL 2");
    ASSERT_TRUE(game->NextCanClick);
    EXPECT_EQ(game->uigameAni->speed(), 0);
    EXPECT_FALSE(game->wheelTakesInput());
    ASSERT_EQ(game->advanceButton(), game->btnNext);
    tap(centre(*game->btnNext));
    tap(centre(*game->btnNext));
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_EQ(std::count_if(sink.calls.begin(), sink.calls.end(),
                            [](const analytics::Call& c) { return c.name == "victory_into_next"; }),
              1);
    EXPECT_EQ(game->uigameAni->speed(), 1);
    EXPECT_EQ(game->nowlevel, 1);
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
    EXPECT_EQ(game->missingAnswers(), (std::vector<std::string>{"DOG"}));
    EXPECT_TRUE(game->wheelTakesInput());
    EXPECT_EQ(game->advanceButton(), nullptr);
    EXPECT_FALSE(game->victoryPanel->activeInHierarchy());
    // The pooled cells fell away with the last board; the new one's sit where it lays them out.
    for (const Block* cell : game->blocks)
        EXPECT_EQ(cell->node().localPosition, glm::vec3(0));
    analytics::setSink(nullptr);
}

TEST_F(BoardScreen, TheRocketButtonFliesRingsThatRevealTheirCells) {
    GameUser::Instance().firstShowRocket = true;
    game->InitBtn();
    swipe("CAT");
    engine::Node* button = canvas->node().find("UIGame/btnRock");
    ASSERT_NE(button, nullptr);
    tap(centre(*button));
    EXPECT_TRUE(game->RocketTrans->activeSelf());
    for (int i = 0; i < 300 && game->gameState != UIGame::GameState::victory; ++i)
        frame();
    // The two open cells were the last ones; at the win their word is booked and they light up in turn,
    // and only then is the win itself booked.
    ASSERT_EQ(game->gameState, UIGame::GameState::victory);
    EXPECT_TRUE(game->blocks[4]->isPromoteTWeen);
    EXPECT_TRUE(game->blocks[5]->isPromoteTWeen);
    EXPECT_NE(std::find(game->operaAnswer.begin(), game->operaAnswer.end(), "CAR"), game->operaAnswer.end());
    EXPECT_EQ(GameUser::Instance().levelProcress, 0);
    settle(60);
    EXPECT_EQ(GameUser::Instance().levelProcress, 1);
}

// Each tool's button comes with its introduction, and a level brings at most one first-time tip, opened
// once the board is built.
TEST_F(BoardScreen, ToolButtonsAndFirstTimeTipsFollowTheIntroductions) {
    UITips& tips = UITips::build(canvas->node());
    control->uITips = &tips;
    GameUser& user = GameUser::Instance();
    struct Case {
        const char* name;
        void (*introduce)(GameUser&);
        int level;
        bool hammer, rocket;
        int tip;                                 // none: UITips::Nothing
        bool (*over)(const GameUser&) = nullptr; // the introduction counts as done once its tip has shown
    };
    const Case cases[] = {
        {"new player", [](GameUser&) {}, 0, false, false, UITips::Nothing},
        {"hint", [](GameUser& u) { u.firstShowTipsIndex = 1; }, 1, false, false, UITips::Hint,
         [](const GameUser& u) { return u.firstShowTip; }},
        {"coin word", [](GameUser& u) { u.firstShowExtraCoinIndex = 0; }, 0, false, false,
         UITips::ExtraWordCoins, [](const GameUser& u) { return u.firstShowExtraCoin; }},
        {"hammer", [](GameUser& u) { u.firstShowHummer = true, u.firstShowHummerIndex = 1; }, 1, true, false,
         UITips::Hammer, [](const GameUser& u) { return u.firstShowHummerIndex == -100; }},
        {"hammer known", [](GameUser& u) { u.firstShowHummer = true; }, 1, true, false, UITips::Nothing},
        {"rocket after the hint",
         [](GameUser& u) {
             u.firstShowTipsIndex = 1;
             u.firstShowRocket = true, u.firstShowRocketIndex = 1;
         },
         1, false, true, UITips::Rocket, [](const GameUser& u) { return u.firstShowRocketIndex == -100; }},
        {"far on", [](GameUser& u) { u.levelProcress = 83; }, 1, true, true, UITips::Nothing},
    };
    for (const Case& c : cases) {
        user.levelProcress = c.level;
        user.firstShowTip = user.firstShowExtraCoin = user.firstShowHummer = user.firstShowRocket = false;
        user.firstShowTipsIndex = user.firstShowExtraCoinIndex = user.firstShowHummerIndex =
            user.firstShowRocketIndex = 50;
        c.introduce(user);
        ASSERT_TRUE(game->Init(c.level)) << c.name;
        frame();
        EXPECT_EQ(game->btnHummer->activeSelf(), c.hammer) << c.name;
        EXPECT_EQ(game->btnRock->activeSelf(), c.rocket) << c.name;
        EXPECT_EQ(tips.GetDialogActiveSelf(), c.tip != UITips::Nothing) << c.name;
        if (c.tip != UITips::Nothing) {
            EXPECT_EQ(tips.type, c.tip) << c.name;
            EXPECT_TRUE(c.over(user)) << c.name;
        }
        tips.Close(false);
        frame();
    }
    // The coin word's tip shows copies of three of the level's cells.
    user.firstShowExtraCoin = false;
    user.firstShowExtraCoinIndex = 0;
    user.ABTEXT = "ATEXT";
    engine::Node* examples = tips.extraBlocksContent ? tips.extraBlocksContent : tips.blockPar;
    ASSERT_NE(examples, nullptr);
    const std::size_t before = examples->children().size();
    ASSERT_TRUE(game->Init(0));
    EXPECT_EQ(examples->children().size(), before + 3);
    EXPECT_EQ(examples->children().back()->localScale, glm::vec3(1.875f, 1.875f, 1));
    // The copies are of the cells 3 to 5, each showing what its cell shows.
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Node& copy = *examples->children()[before + i];
        EXPECT_TRUE(copy.activeSelf()) << "the crossing's hidden twin shows too";
        EXPECT_EQ(copy.get<Block>()->Bg->color, game->blocks[3 + i]->Bg->color);
    }
}

TEST_F(BoardScreen, FoundLettersFlyIntoTheirCellsAndOnlyThenShow) {
    swipe("CAT");
    EXPECT_EQ(flying(), 3);
    EXPECT_EQ(game->blocks[2]->Answer->text(), ""); // in the data at once, on screen when it lands
    EXPECT_TRUE(game->blocks[2]->isRight());
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(game->blocks[2]->Answer->text(), "T");
    EXPECT_EQ(game->lastOperaStr, "CAT");
}

TEST_F(BoardScreen, TheBackButtonEmptiesTheBoardAtOnceAndItsCellsReachThePoolOnceItHasClosed) {
    swipe("CAT"); // its letters are still in flight
    const std::vector<Block*> cells = game->blocks;
    game->btnBackClick();
    // Nothing in flight can land on or win the board being left; the cells fly out meanwhile.
    EXPECT_TRUE(game->blocks.empty());
    EXPECT_TRUE(game->gameLetters.empty());
    EXPECT_EQ(cells.front()->node().parent(), game->blockParent);
    settle(120);
    EXPECT_NE(game->gameState, UIGame::GameState::victory);
    EXPECT_TRUE(game->backBlocks.empty());
    for (const Block* cell : cells) {
        EXPECT_EQ(cell->node().parent(), control->blockPool.get());
        EXPECT_FLOAT_EQ(cell->canvasGroup->alpha, 1);
    }
    EXPECT_EQ(flying(), 0);
}

TEST_F(BoardScreen, TheVictoryCardCarriesTheLastPraiseAndTheTimelinePlaysItsSounds) {
    const HeardSounds heard(scene, {"bill_well_played", "game_win", "bill_level_number_increment"});
    engine::Node& banner = scene.create("UICombo");
    UICombo& combo = banner.add<UICombo>();
    combo.firstInit();
    control->uICombo = &combo;
    game->comboColour = {0.2f, 0.4f, 0.6f, 1};
    swipe("CAT");
    swipe("CAR");
    settle(180);
    EXPECT_EQ(game->comboText->text(), combo.returnLastName());
    EXPECT_FALSE(game->comboText->text().empty());
    EXPECT_FLOAT_EQ(game->comboRect->rect.sizeDelta.x, static_cast<float>(combo.returnLastLeng()));
    EXPECT_EQ(game->comboRect->get<engine::Shape>()->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    for (const char* sound : {"bill_well_played", "game_win", "bill_level_number_increment"})
        EXPECT_EQ(heard(sound), 1) << sound;
}

// The leaderboard button comes with the avatars, the quote button at the level that unlocks the quote
// mode; the first showing of each brings its tip as Next becomes possible, and only then.
TEST_F(BoardScreen, TheLeaderboardAndQuoteButtonsComeWithTheirTipsOnce) {
    GameUser& user = GameUser::Instance();
    ASSERT_TRUE(game->promoteEffectMode);
    user.isShowAvaterandRank = user.isShowRankGuide = true;
    user.quoteUnlockLevel = 1;
    user.quoteGuideMode = "A";
    swipe("CAT");
    swipe("CAR");
    EXPECT_TRUE(game->btnGameRank->activeSelf());
    EXPECT_FALSE(user.isShowRankGuide);
    EXPECT_TRUE(game->showRankTips);
    EXPECT_TRUE(user.showQuoteTip);
    EXPECT_FALSE(user.firstShowQuote);
    settle(180);
    ASSERT_TRUE(game->NextCanClick);
    // Both handed to the tips dialog as Next became possible.
    EXPECT_FALSE(game->showRankTips);
    EXPECT_FALSE(user.showQuoteTip);
    EXPECT_TRUE(game->uIGameQuoteBtn->node().activeSelf());
}

TEST_F(BoardScreen, ALongIdleNudgesTheHintButtonAndAWordPutsTheNudgeOff) {
    ASSERT_NE(game->hintAni, nullptr);
    const int frames19s = 19 * 60;
    settle(frames19s);
    EXPECT_FALSE(game->hintAni->currentState().is("Click"));
    swipe("CAT"); // the wait starts again
    settle(frames19s);
    EXPECT_FALSE(game->hintAni->currentState().is("Click"));
    settle(78); // 20.3 s after the word: the nudge plays for 0.6 s
    EXPECT_TRUE(game->hintAni->currentState().is("Click"));
}

TEST_F(BoardScreen, CoinMarksFlyToTheTopBarAndTheBoardIsJudgedOnceTheyHaveLanded) {
    UITop& top = UITop::build(canvas->node());
    top.node().setActive(true);
    control->uITop = &top;
    canvas->layoutNow();
    const engine::Node& shop = *top.ImageShop;
    swipe("CAT");
    settle(60);
    for (std::size_t cell : {4u, 5u})
        game->revealCell(*game->blocks[cell], game->extarFlyTime);
    game->TipCount = 0;
    game->SpecialCoinFly(4, 2);
    game->SpecialCoinFly(5, 2);
    settle(36); // 0.6 s: landed, not yet judged
    EXPECT_LT(glm::distance(game->blocks[4]->sepcialBg->worldPosition(), shop.worldPosition()), 1e-3f);
    EXPECT_NE(game->gameState, UIGame::GameState::victory);
    settle(18);
    EXPECT_EQ(game->gameState, UIGame::GameState::victory);
    EXPECT_FALSE(game->blocks[5]->sepcialBg->activeSelf());
}

// The ads guide that the rating prompt arms shows when the board enters its progress level, not a replay.
TEST_F(BoardScreen, TheArmedAdsGuideShowsAtTheNextEntryOfTheProgressLevel) {
    UITop& top = UITop::build(canvas->node());
    top.node().setActive(true);
    control->uITop = &top;
    for (bool replay : {true, false}) {
        GameUser::Instance().levelProcress = replay ? 1 : 0;
        top.isAdsGuideShow = true;
        ASSERT_TRUE(game->Init(0));
        EXPECT_EQ(top.adsGuide->activeSelf(), !replay) << replay;
        EXPECT_EQ(std::count(control->UIStack.begin(), control->UIStack.end(), "AdsGuide"), replay ? 0 : 1);
    }
}

} // namespace
