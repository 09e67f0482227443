#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/profile_fixture.h"
#include "quote/quote_level_data.h"
#include "quote/quote_pieces.h"
#include "quote/ui_quote_game.h"

namespace {

constexpr glm::ivec2 kScreen{1080, 1920};

class QuoteScreen : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        scene.addSystem(input);
        input.setScreen(kScreen);
        engine::Node& node = scene.create("quoteCanvas");
        canvas = &node.add<engine::Canvas>();
        canvas->resize(kScreen);
        scene.routines().start(node, QuoteLevelStore::DoReadLevelData(
                                         &store, QuoteLevelStore::FolderLoader(LETTERWING_BUILD_DATA_DIR)));
        for (int i = 0; i < 30 && !store.readDone; ++i)
            scene.step(1.0f / 60);
        pool = &scene.create("QuotePool", &node).add<QuoteWordPool>();
        pool->InitPool();
        game = &UIQuoteGame::build(node);
        game->levels = &store;
        game->pool = pool;
        game->Show(false);
        scene.step(1.0f / 60);
    }
    int solvedShown() const {
        int shown = 0;
        for (const QuoteAnswer* answer : game->_curAnswerItems)
            shown += answer->_isCovered && answer->answerTxt->alpha() == 1;
        return shown;
    }

    engine::Scene scene;
    engine::Input input{scene};
    engine::Canvas* canvas = nullptr;
    QuoteLevelStore store;
    QuoteWordPool* pool = nullptr;
    UIQuoteGame* game = nullptr;
};

TEST_F(QuoteScreen, BuildsTheLevelAskedForWithinTheLevelSpace) {
    user().quoteUnlockLevelCount = 12;
    user().quoteLevelProcess = 5;
    game->InitGameField(4);
    EXPECT_EQ(game->gameState, QuoteGameState::PLAY);
    EXPECT_TRUE(game->_isInOldLevel);
    EXPECT_EQ(game->_curAnswerQuote, "All generalizations are false, including this one.");
    EXPECT_EQ(game->_curAnsweList, (std::vector<std::string>{"false"}));
    EXPECT_EQ(game->levelText->text(), "QUOTE 5");
    EXPECT_EQ(game->nextLevelText->text(), "QUOTE 6");
    EXPECT_EQ(game->_blankIndex, 0);
    EXPECT_TRUE(user().quoteLevelState.empty()) << "a replay leaves the saved state alone";

    game->GotoLevel(2004);
    EXPECT_EQ(game->level, 2003);
    EXPECT_EQ(game->nextLevelText->text(), "Unlock More");
    game->ClearGameFiled();
    game->InitGameField(-1);
    EXPECT_EQ(game->gameState, QuoteGameState::NOTREADY);
    EXPECT_EQ(pool->quoteAnswerList.size(), static_cast<std::size_t>(QuoteWordPool::kAnswers));
}

TEST_F(QuoteScreen, AFrontierLevelResumesItsSavedBlanksAndABrokenSaveStartsAfresh) {
    user().quoteUnlockLevelCount = 12;
    user().quoteLevelProcess = user().curInLevel = 4;
    game->InitGameField(4);
    EXPECT_EQ(user().quoteLevelState, (std::vector<int>{0}));
    game->ClearGameFiled();
    EXPECT_TRUE(user().quoteLevelState.empty()) << "opened and left untouched";

    // A level with two blanks, the second solved and one hint on the first.
    int two = 4;
    while (store.Level(two)->d.size() != 2)
        ++two;
    user().quoteLevelProcess = two;
    user().quoteLevelState = {0, 1};
    user().quoteLevelTipState = {1, 0};
    game->InitGameField(two);
    EXPECT_EQ(solvedShown(), 1);
    EXPECT_EQ(game->_filledBlankNum, 1);
    EXPECT_EQ(game->_blankIndex, 0);
    EXPECT_EQ(game->_curAnswerItems[0]->tipList.size(), 1u);
    game->ClearGameFiled();

    user().quoteLevelState = {1, 1, 0}; // of another level
    user().quoteLevelTipState = {0, 0, 0};
    game->InitGameField(two);
    EXPECT_EQ(solvedShown(), 0);
    EXPECT_EQ(user().quoteLevelState, (std::vector<int>{0, 0}));
}

TEST_F(QuoteScreen, LeavingStoresTheCountersOnceAndClosesTheField) {
    user().quoteUnlockLevelCount = 4;
    user().QuotePlayTimeCatch = 10;
    int homes = 0;
    UIQuoteGame::links.showHome = [&] { ++homes; };
    for (int visit = 0; visit < 2; ++visit) {
        game->Show(false);
        game->InitGameField(0);
        for (int i = 0; i < 200; ++i) // a little over three seconds of play
            scene.step(1.0f / 60);
        game->exitBtn->onClick();
        for (int i = 0; i < 40; ++i)
            scene.step(1.0f / 60);
        EXPECT_EQ(game->gameState, QuoteGameState::NOTREADY);
    }
    UIQuoteGame::links = {};
    EXPECT_EQ(homes, 2);
    EXPECT_EQ(user().QuotePlayTimeCatch, 10 + 2 * 3);
}

TEST_F(QuoteScreen, LooksLikeTheGame) {
    user().quoteUnlockLevelCount = 12;
    user().quoteLevelProcess = 20;
    user().Brilliance = 4820;
    int longest = 4;
    for (int n = 4; n < store.LevelCount(); ++n) {
        if (store.Level(n)->b.size() > store.Level(longest)->b.size()) longest = n;
    }
    game->InitGameField(longest);
    engine::Window window({"quote", kScreen, true, false});
    engine::Painter painter(scene, window.renderer());
    scene.step(1.0f / 60);
    painter.paint();
    const std::string file = ::testing::TempDir() + "ui_quote_game.png";
    ASSERT_TRUE(window.renderer().savePng(file));
    std::printf("screenshot: %s\n", file.c_str());
}

} // namespace
