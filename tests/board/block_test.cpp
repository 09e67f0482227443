/*
 * Checks a board cell and the wheel's letter in a small scene, without a whole board. The cell
 * fixture wires the parts by hand and runs Init, so a test starts from a blank cell, drives it
 * through its state calls and reads back colours, text and node activity. A later Init stands for
 * reuse in a new level and must clear what the last one left. The letter is tested twice: with its
 * animation events called by hand, then from its registered template, where the clips must call
 * them.
 */
#include "board/block.h"
#include "board/board_pieces.h"
#include "board/game_letter.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/heard_sounds.h"
#include "foundation/local_store.h"
#include "platform/memory_preferences.h"

#include <gtest/gtest.h>

namespace {

const Colour kComplete{0.9f, 0.4f, 0.3f, 1};
const Colour kRevealText{0.2f, 0.6f, 0.3f, 1};
const Colour kCompleteText{1, 1, 1, 1};

// A cell with the parts whose state the tests read: background, label, coin mark, pupa; and the game's
// sound player.
struct BlockTest : ::testing::Test {
    platform::MemoryPreferences prefs;
    // Members are built in the order written, so the store has its backing before the scene and
    // cell exist. TearDown unbinds it while prefs is still alive.
    bool bound = (foundation::LocalStore::bind(&prefs), true);
    engine::Scene scene;
    HeardSounds heard{scene, {"btn_click"}};
    engine::Node& cellNode = scene.create("Block");
    Block& cell = cellNode.add<Block>();
    engine::Node& coinNode = cellNode.addChild("sepcialBg");
    engine::Node& pupaNode = cellNode.addChild("pupaRect");
    engine::Node& labelNode = cellNode.addChild("Answer");

    void SetUp() override {
        cell.Bg = &cellNode.addChild("Bg").add<engine::Shape>();
        cell.Answer = &labelNode.add<engine::Text>();
        cell.ani = &cellNode.add<engine::Animator>();
        cell.sepcialBg = &coinNode;
        cell.pupaRect = &pupaNode;
        init(false);
    }
    void TearDown() override { foundation::LocalStore::bind(nullptr); }
    void init(bool special) {
        cell.Init({2, 3}, "C", special, kComplete, 5, 2.0f, {1, 1, 1, 1}, {0, 0, 0, 1}, kCompleteText,
                  {1, 1, 1, 1}, kRevealText, 12);
    }
    engine::Color bg() const { return cell.Bg->color; }
    static engine::Color paint(Colour c) { return {c.r, c.g, c.b, c.a}; }
};

TEST_F(BlockTest, InitLeavesAFreshUnsolvedCellAndShowsTheCoinMarkOfACoinCell) {
    EXPECT_EQ(cell.Index, 5);
    EXPECT_EQ(cell.Findpos, glm::vec2(2, 3));
    EXPECT_EQ(cell.btnState, Block::BtnState::CantClick);
    // Every colour passed to Init is opaque, so the 0.7 alpha is the cell's own doing for an
    // unsolved background.
    EXPECT_EQ(bg(), (engine::Color{1, 1, 1, 0.7f}));
    EXPECT_EQ(cell.Answer->text(), "");
    EXPECT_FALSE(cell.isRight());
    EXPECT_FALSE(coinNode.activeSelf());
    init(true);
    EXPECT_TRUE(cell.returnSpecial());
    EXPECT_TRUE(coinNode.activeSelf());
}

TEST_F(BlockTest, AReusedCellCarriesNoTweenPupaOrWordsFromItsLastLevel) {
    cell.InitACtivity(1);
    cell.setDictionaryAnswer("CAT");
    cell.UpdateAniState(Block::Solved, false);
    cell.creColorTweeen({{0.1f, 0, 0}, {0, 0, 0}});
    // Asserted first, because the check after Init would prove nothing if no tween had been
    // running.
    ASSERT_TRUE(cell.tween.active());
    init(false);
    EXPECT_FALSE(cell.tween.active());
    EXPECT_FALSE(cell.returnIsPupa());
    EXPECT_FALSE(pupaNode.activeSelf());
    EXPECT_TRUE(cell.privateDictionary.empty());
    EXPECT_EQ(cell.returnType(), Block::Blank);
    EXPECT_EQ(cell.answer, "");
}

TEST_F(BlockTest, SolvedAndRevealedCellsShowTheirLetterAndDropCoinAndPupa) {
    struct Case {
        int state;
        Colour text;
    };
    // Revealed has to stay the last case: the background check after the loop reads the cell as
    // the last pass left it.
    for (auto [state, text] : {Case{Block::Solved, kCompleteText}, Case{Block::Revealed, kRevealText}}) {
        // Each pass brings the coin and the pupa back, so their absence below is the work of this
        // state and not of the pass before.
        init(true);
        cell.InitACtivity(0);
        cell.UpdateAniState(state, false);
        EXPECT_EQ(cell.answer, "C") << state;
        EXPECT_EQ(cell.Answer->text(), "C") << state;
        EXPECT_EQ(cell.Answer->color, paint(text)) << state;
        EXPECT_FALSE(cell.returnSpecial()) << state;
        EXPECT_FALSE(coinNode.activeSelf()) << state;
        EXPECT_FALSE(pupaNode.activeSelf()) << state;
        EXPECT_TRUE(cell.isRight()) << state;
    }
    EXPECT_EQ(bg(), (engine::Color{1, 1, 1, 0.7f})); // a tool reveal keeps the unsolved colour
}

TEST_F(BlockTest, CoinStateNeverOverridesASolvedCell) {
    cell.UpdateAniState(Block::Solved, false);
    cell.UpdateAniState(Block::CoinCell, false);
    EXPECT_EQ(cell.returnType(), Block::Solved);
    EXPECT_FALSE(cell.returnSpecial());
    EXPECT_FALSE(coinNode.activeSelf());
    EXPECT_EQ(bg(), paint(kComplete));
    init(false);
    // On a blank cell the same call takes effect, so the refusal above came from the solved state.
    cell.UpdateAniState(Block::CoinCell, false);
    EXPECT_EQ(cell.returnType(), Block::CoinCell);
    EXPECT_TRUE(cell.returnSpecial());
}

TEST_F(BlockTest, TheSolveEffectRunsOncePerCell) {
    cell.crePromoteColorTween(0, false);
    EXPECT_EQ(cell.returnType(), Block::Solved);
    EXPECT_EQ(bg(), paint(kComplete));
    // White serves as a marker: a second run of the effect would paint kComplete over it.
    cell.Bg->color = engine::Color::white();
    cell.crePromoteColorTween(0, false);
    EXPECT_EQ(bg(), engine::Color::white());
    init(false); // a new level allows it again
    cell.crePromoteColorTween(0, true);
    // With true the effect plays over time; sixty steps of 1/60 give it one second to reach its
    // final colours and scale.
    for (int i = 0; i < 60; ++i)
        scene.step(1 / 60.0f);
    EXPECT_EQ(bg(), paint(kComplete));
    EXPECT_EQ(cell.Answer->color, paint(kCompleteText));
    EXPECT_FLOAT_EQ(labelNode.localScale.x, cell.testScale);
}

// The words a tap opens reach the board, whose tests follow them; alone, a cell clicks for words only.
TEST_F(BlockTest, TapsClickOnlyForCellsWithWordsAndArmHammerTargets) {
    cell.btnClickShow();
    EXPECT_EQ(heard("btn_click"), 0);
    cell.setDictionaryAnswer("CAT");
    cell.setDictionaryAnswer("CAT");
    cell.setDictionaryAnswer("COT");
    cell.btnClickShow();
    // One tap gives one click, however many words were added before it.
    EXPECT_EQ(heard("btn_click"), 1);

    cell.UpdateAniState(Block::HammerTarget, false);
    EXPECT_EQ(cell.btnState, Block::BtnState::HummerClick);
    cell.btnClickShow();
    // The scene is not stepped here, so the trigger is still waiting in the animator. A hammer tap
    // makes no click, and the count stays at 1.
    EXPECT_TRUE(cell.ani->triggerPending("hummer_out"));
    EXPECT_EQ(heard("btn_click"), 1);
    cell.HummerBack();
    EXPECT_EQ(cell.btnState, Block::BtnState::CantClick);
    cell.closeBlockBtn();
    cell.btnClickShow();
    EXPECT_EQ(heard("btn_click"), 1);
}

TEST_F(BlockTest, TheTwinCellSharesDictionaryWords) {
    engine::Node& twinNode = scene.create("Twin");
    Block& twin = twinNode.add<Block>();
    cell.setRepeatBlock(&twin);
    cell.setRepeatBlockDictionary("CAT");
    EXPECT_EQ(twin.privateDictionary, (std::vector<std::string>{"CAT"}));
}

TEST(BlockLook, FrameRadiusJumpsAtFullScaleAndRefuseColourIsPale) {
    // From 2.6 up the radius is 20. Below that the checked values fit 15.6 / scale: 15.6 / 1.3 =
    // 12 and 15.6 / 2.59 = 6.02, hence the jump at 2.6.
    EXPECT_FLOAT_EQ(Block::cornerRadius(2.6f), 20);
    EXPECT_FLOAT_EQ(Block::cornerRadius(3.0f), 20);
    EXPECT_NEAR(Block::cornerRadius(2.59f), 6.02f, 0.01f);
    EXPECT_FLOAT_EQ(Block::cornerRadius(1.3f), 12);
    // Pure red keeps its red at 1 while green and blue rise from 0 to 0.8, and the alpha of 0.5
    // becomes 1.
    Colour pale = Block::refuseColour({1, 0, 0, 0.5f});
    EXPECT_NEAR(pale.r, 1, 1e-5);
    EXPECT_NEAR(pale.g, 0.8f, 1e-5);
    EXPECT_NEAR(pale.b, 0.8f, 1e-5);
    EXPECT_EQ(pale.a, 1);
    Colour blue = Block::refuseColour({0.2f, 0.4f, 0.6f, 1});
    EXPECT_NEAR(blue.b, 0.6f, 1e-5); // value kept
    EXPECT_GT(blue.b, blue.r);       // hue kept
}

TEST(WheelLetter, InitPaintsAndRestsAndCloseRestoresTheLine) {
    engine::Scene scene;
    engine::Node& node = scene.create("GameLetter");
    GameLetter& letter = node.add<GameLetter>();
    letter.TipLetter = &node.addChild("TipLetter").add<engine::Text>();
    engine::Node& line = node.addChild("Line");
    letter.Line = &line;
    letter.animator = &node.add<engine::Animator>();
    // Set before Init, which records this position in the letter's rect.
    node.rect.anchoredPosition = {40, -20};
    letter.Init("W", {1, 1, 1, 0.5f}, {0, 0, 0, 1}, {1, 0, 0, 1}, 46, 2);
    EXPECT_EQ(letter.letter(), "W");
    EXPECT_EQ(letter.rect, glm::vec3(40, -20, 0));
    EXPECT_EQ(line.rect.sizeDelta, glm::vec2(0, 46));
    EXPECT_EQ(letter.getIndex(), 2);
    letter.UpdateState(GameLetter::Open);
    EXPECT_TRUE(letter.animator->triggerPending("open"));
    // UpdateState has only set the trigger; the label turns to the open colour, red here, when the
    // clip's event arrives. No frames run in this test, so the event is called directly.
    letter.animationEventOpen();
    EXPECT_EQ(letter.TipLetter->color, (engine::Color{1, 0, 0, 1}));
    // A stretched line, as after linking to another letter; closing must bring it back to width 0
    // at the height given to Init.
    line.rect.sizeDelta = {300, 46};
    letter.animationEventClose();
    EXPECT_EQ(line.rect.sizeDelta, glm::vec2(0, 46));
    EXPECT_EQ(letter.TipLetter->color, (engine::Color{0, 0, 0, 1}));
}

} // namespace

namespace {

struct BoardPiecesTest : ::testing::Test {
    engine::Scene scene;
    void SetUp() override { board::registerBoardPieces(scene); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.step(1 / 60.0f);
    }
};

TEST_F(BoardPiecesTest, AWheelLetterPaintsItsLabelFromItsOpenAndCloseClips) {
    engine::Node* node = scene.instantiate(board::kLetterTemplate, scene.root());
    ASSERT_NE(node, nullptr);
    GameLetter& letter = *node->get<GameLetter>();
    letter.Init("O", {1, 1, 1, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}, 46, 0);
    frames(2);
    letter.UpdateState(GameLetter::Open);
    // Ten frames, about 0.17 seconds, must be enough for the clip to reach its event. Nothing here
    // calls the event by hand, so a template whose clip lost it would fail.
    frames(10);
    EXPECT_EQ(letter.TipLetter->color, (engine::Color{1, 0, 0, 1}));
    letter.UpdateState(GameLetter::Close);
    frames(10);
    EXPECT_EQ(letter.TipLetter->color, (engine::Color{0, 0, 0, 1}));
}

} // namespace
