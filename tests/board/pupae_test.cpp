#include "engine/ui/image.h"
#include "extras_fixture.h"
#include "foundation/heard_sounds.h"
#include "meta/butterfly_entry.h"
#include "screens/ui_coin_eff.h"

#include <optional>
#include <set>

namespace {

struct PupaeTest : ExtrasTest {
    std::vector<int> pupaCells() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < game->blocks.size(); ++i)
            if (game->blocks[i]->returnIsPupa()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Level 2 drawn several times: three pupae on three words, none on a crossing or on `coinWord`.
    void drawThree(const std::string& level, int coinWord) {
        level2(level);
        butterflyEvent();
        user().levelProcress = 1;
        for (int draw = 0; draw < 6; ++draw) {
            user().haveData = false;
            ASSERT_TRUE(game->Init(1));
            EXPECT_EQ(game->specialInAnserIndex, 3);
            ASSERT_EQ(game->pupaNum, 3);
            EXPECT_EQ(user().pupaList.size(), 3u);
            std::set<int> words;
            for (int cell : pupaCells()) {
                EXPECT_EQ(game->blocks[static_cast<std::size_t>(cell)]->repeatBlock, nullptr);
                words.insert(wordOf(cell));
            }
            EXPECT_EQ(words.size(), 3u);
            EXPECT_FALSE(words.contains(coinWord));
            game->gameToHomeEnd();
        }
    }
    int wordOf(int cell) const {
        for (std::size_t k = 0; k < game->useBlocks.size(); ++k)
            for (const Block* b : game->useBlocks[k])
                if (b->Index == cell) return static_cast<int>(k);
        return -1;
    }
};

TEST_F(PupaeTest, ABoardCarriesThreeFourOrFivePupaeByItsNumberOfWords) {
    for (auto [words, pupae] : {std::pair{1, 3}, {12, 3}, {13, 4}, {14, 4}, {15, 5}, {20, 5}})
        EXPECT_EQ(UIGame::pupaCountFor(words), pupae) << words;
}

// OWN is the coin word: three candidates for three pupae.
TEST_F(PupaeTest, PupaeSitOnFreeCellsOfDifferentWordsNeverOnTheCoinWord) {
    drawThree(R"({"b":"WORDHSN","e":["0,0,H,WORD","0,0,V,WHO","3,0,V,DOS","0,2,HB,OWN"],"c":"4","d":"3"})",
              3);
}

// WHO is the coin word; OWN, the last word through one of its cells, is the one the board marks.
TEST_F(PupaeTest, TheCoinWordGetsNoPupaEvenWhenALaterWordCrossesItsCoinCells) {
    drawThree(R"({"b":"WORDHSN","e":["0,0,H,WORD","0,0,VB,WHO","3,0,V,DOS","0,2,H,OWN"],"c":"4","d":"3"})",
              1);
}

TEST_F(PupaeTest, FewerWordsThanPupaeGetOneEachAndTheCountIsWhatWasPlaced) {
    // Level 2 is a square of four words, every cell at a crossing.
    level2(R"({"b":"AB","e":["0,0,H,AB","0,1,H,BA","0,0,V,AB","1,0,V,BA"],"c":"2","d":"2"})");
    butterflyEvent();
    ASSERT_TRUE(game->Init(0));
    EXPECT_EQ(game->pupaNum, 2);
    EXPECT_EQ(pupaCells().size(), 2u);

    // No free cell: no pupa, and a count of none.
    game->gameToHomeEnd();
    user().levelProcress = 1;
    user().haveData = false;
    ASSERT_TRUE(game->Init(1));
    EXPECT_EQ(game->pupaNum, 0);
    EXPECT_TRUE(user().pupaList.empty());
}

TEST_F(PupaeTest, AFoundWordGivesUpItsPupaAndTheRestComeBackAfterAKill) {
    level2(kFourWords);
    butterflyEvent();
    user().levelProcress = 1;
    ASSERT_TRUE(game->Init(1));
    ASSERT_EQ(game->pupaNum, 3);
    engine::Text& counter = game->node().addChild("activityText").add<engine::Text>();
    game->activityText = &counter;
    game->updateActivity();
    EXPECT_EQ(counter.text(), "0/3");

    const int first = pupaCells().front();
    swipe((*game->cheatAnswer)[static_cast<std::size_t>(wordOf(first))]);
    frames(2);
    EXPECT_EQ(user().pupaList.size(), 2u);
    EXPECT_EQ(counter.text(), "1/3");
    const std::vector<int> left = user().pupaList;

    kill();
    UIGame& again = makeBoard();
    game = &again;
    ASSERT_TRUE(again.Init(1));
    EXPECT_EQ(again.pupaNum, 3);
    EXPECT_EQ(pupaCells(), left);
    EXPECT_EQ(user().pupaList, left);
}

TEST_F(PupaeTest, ANewLevelClearsPupaeAnotherLevelLeftBehind) {
    user().pupaList = {0, 1};
    user().saveDataIndex = 7;
    user().haveData = true;
    ASSERT_TRUE(game->Init(0));
    EXPECT_TRUE(user().pupaList.empty());
    EXPECT_TRUE(pupaCells().empty());
}

// The flights of the overlay over the board, whose ends the game reports back to the board.
struct VictoryPupaeTest : PupaeTest {
    UICoinEff* eff = nullptr;
    std::optional<HeardSounds> heard;
    Butterfly* widget = nullptr;
    float highestFill = 0;
    static constexpr int kCollected = 5;

    void SetUp() override {
        PupaeTest::SetUp();
        eff = &UICoinEff::build(*game->node().parent());
        control->uICoinEff = eff;
        heard.emplace(scene, std::initializer_list<std::string_view>{"butterfly_catch"});
        // The victory's butterfly, whose bar the first pupa to land fills.
        engine::Node& butterfly = game->node().addChild("victoryButterfly");
        widget = &butterfly.add<Butterfly>();
        widget->fiilAmoutBkg = &butterfly.addChild("fill").add<engine::Image>();
        widget->fiilAmoutBkg->fillAmount = 0;
        game->victoryButterfly = &butterfly;
        user().InActivityCollectPupa = kCollected;
    }
    void step() {
        scene.step(1 / 60.0f);
        highestFill = std::max(highestFill, widget->fiilAmoutBkg->fillAmount);
    }
    void TearDown() override {
        heard.reset();
        PupaeTest::TearDown();
    }
};

TEST_F(VictoryPupaeTest, AtTheWinEveryPupaFliesToTheButterflyAndOnlyTheLastUnmasksItsButton) {
    engine::Node& mask = game->node().addChild("activityBtnMask");
    game->activityBtnMask = &mask;
    game->isActivity = true;
    game->pupaNum = 3;
    game->checkVictoryPupaAni();
    EXPECT_TRUE(mask.activeSelf());
    int landedWhenUnmasked = -1;
    for (int frame = 0; frame < 300 && landedWhenUnmasked < 0; ++frame) {
        step();
        if (!mask.activeSelf()) landedWhenUnmasked = (*heard)("butterfly_catch");
    }
    EXPECT_EQ(landedWhenUnmasked, 3);
    // Only the first to land fills the bar; a second fill would take it round to full first.
    for (int frame = 0; frame < 60; ++frame)
        step();
    EXPECT_EQ(widget->tempCollectPupa, kCollected);
    EXPECT_FLOAT_EQ(widget->fiilAmoutBkg->fillAmount, kCollected / 20.0f);
    EXPECT_LT(highestFill, 1.0f);

    // No pupa on the board: nothing would land, so the button is unmasked at once.
    mask.setActive(true);
    game->pupaNum = 0;
    game->checkVictoryPupaAni();
    EXPECT_FALSE(mask.activeSelf());
    frames(2);
    EXPECT_EQ((*heard)("butterfly_catch"), 3);
}

// Coins that leave coin cells for the top bar through the overlay.
struct CoinFlightsTest : ExtrasTest {
    UICoinEff* eff = nullptr;
    void SetUp() override {
        ExtrasTest::SetUp();
        level2(R"({"b":"CATR","e":["0,0,HB,CAT","0,0,V,CAR"],"c":"3","d":"3"})");
        eff = &UICoinEff::build(*game->node().parent());
        control->uICoinEff = eff;
        engine::Node& pool = scene.create("coins");
        pool.setActive(false);
        for (int i = 0; i < 3; ++i)
            pool.addChild("coin");
        control->coinPool = pool.handle();
        user().levelProcress = 1;
        ASSERT_TRUE(game->Init(1));
    }
    std::vector<bool> movedFrom(const std::vector<glm::vec3>& start) const {
        std::vector<bool> out;
        for (std::size_t i = 0; i < start.size(); ++i)
            out.push_back(glm::distance(eff->ExtraContent->children()[i]->worldPosition(), start[i]) > 1e-6f);
        return out;
    }
};

// The coin cells of a found word pay one coin each as its letters land, each leaving a little later
// than the one before: 0.006 s more for a letter, 0.012 s more for the word's last.
TEST_F(CoinFlightsTest, AWordsCoinsLeaveItsCellsOneAfterAnotherAsItsLettersLand) {
    const int money = user().GameMoney;
    swipe("CAT");
    ASSERT_EQ(eff->ExtraContent->children().size(), 3u);
    std::vector<glm::vec3> start;
    for (const auto& coin : eff->ExtraContent->children())
        start.push_back(coin->worldPosition());
    scene.step(1 / 60.0f); // 0.017 s: the first two have left, the last (0.024 s) has not
    EXPECT_EQ(movedFrom(start), (std::vector<bool>{true, true, false}));
    scene.step(1 / 60.0f);
    EXPECT_EQ(movedFrom(start), (std::vector<bool>{true, true, true}));
    frames(1);
    EXPECT_EQ(user().GameMoney, money + 3);
}

// A hammer's coin takes longer over its way than the other tools' coins: 0.06 s, then 0.68 s.
TEST_F(CoinFlightsTest, AHammeredCoinCellPaysItsCoinAfterTheHammersLongerFlight) {
    user().promoteHummer = 1;
    const int money = user().GameMoney;
    game->btnHummerClick();
    game->btnHummerBack(1);
    ASSERT_EQ(eff->ExtraContent->children().size(), 1u);
    frames(0.7f);
    EXPECT_EQ(user().GameMoney, money);
    frames(0.1f);
    EXPECT_EQ(user().GameMoney, money + 1);
}

} // namespace
