/*
 * Checks the rules of the board by calling it directly and reading its state back, mostly without
 * stepping a frame. A test builds a level with Init, feeds it words or touch points, and then
 * compares the cells, the found words, the player's record and the analytics events. The board and
 * the player's record are checked side by side because a found word has to reach both. Level 0
 * supplies CAT and CAR, which share their C: cells 0 to 2 spell CAT, 3 to 5 spell CAR. A second
 * fixture adds a dictionary, which is what turns words outside the level into bonus words.
 */
#include "board/existing_db_script.h"
#include "board_fixture.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "foundation/touch_base.h"
#include "platform/storage/object_mapper.h"
#include "screens/ui_home.h"

#include <glm/trigonometric.hpp>
#include <optional>

namespace {

// A crossing is held as two blocks that point at each other through repeatBlock. The later one is
// hidden and counts as right from the start, so it neither draws twice nor holds up CAR, yet it
// still stands first in CAR's group in useBlocks.
TEST_F(BoardTest, InitBuildsCellsWithTwinsAtCrossingsAndWordGroups) {
    ASSERT_TRUE(game->Init(0));
    ASSERT_EQ(game->blocks.size(), 6u);
    Block& twin = *game->blocks[3]; // the C of CAR lies on the C of CAT
    EXPECT_EQ(twin.repeatBlock, game->blocks[0]);
    EXPECT_EQ(game->blocks[0]->repeatBlock, &twin);
    EXPECT_FALSE(twin.node().activeSelf());
    EXPECT_TRUE(twin.isRight());
    ASSERT_EQ(game->useBlocks.size(), 2u);
    EXPECT_EQ(game->useBlocks[1].front(), &twin);
    EXPECT_FALSE(game->ban3);
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
    EXPECT_EQ(game->wheelLetters().size(), 4u);
    EXPECT_EQ(game->wheelLetters()[3].letter, "R");
    EXPECT_EQ(game->missingAnswers(), (std::vector<std::string>{"CAT", "CAR"}));
    // Rows run downwards and the grid is centred: (2,0) is right of (0,0) and (0,2) below it.
    glm::vec2 origin = game->blocks[0]->node().rect.anchoredPosition;
    EXPECT_GT(game->blocks[2]->node().rect.anchoredPosition.x, origin.x);
    EXPECT_LT(game->blocks[5]->node().rect.anchoredPosition.y, origin.y);
    EXPECT_FLOAT_EQ(origin.x, -game->offectX);
}

TEST_F(BoardTest, ALevelWithoutThreeLetterWordsBansThemAndAMissingLevelLeavesTheBoard) {
    engine::Node& canvas = scene.create("Canvas");
    canvas.add<engine::Canvas>().resize({540, 960});
    // Home starts hidden, so finding it active at the end proves that the failed Init brought it
    // up.
    UIHome& home = UIHome::build(canvas);
    home.node().setActive(false);
    control->uIHome = &home;
    user().levelProcress = 1;
    ASSERT_TRUE(game->Init(1));
    EXPECT_TRUE(game->ban3);
    EXPECT_FALSE(home.node().activeSelf());
    EXPECT_FALSE(game->Init(2)); // past the last level
    // The change of screens is given a few frames to happen; only the false result is expected at
    // once.
    for (int i = 0; i < 5; ++i)
        scene.step(1 / 60.0f);
    EXPECT_TRUE(home.node().activeSelf());
    EXPECT_FALSE(game->node().activeSelf());
    EXPECT_NE(game->gameState, UIGame::GameState::Play);
}

TEST(BoardGeometry, WheelAndCellSizesFollowTheLetterCountAndGrid) {
    EXPECT_FLOAT_EQ(UIGame::wheelSize(7).radius, 280);
    EXPECT_FLOAT_EQ(UIGame::wheelSize(7).fingerRadius, 0.16f);
    EXPECT_FLOAT_EQ(UIGame::wheelSize(4).fingerRadius, 0.28f);
    EXPECT_EQ(UIGame::wheelSize(5).lineThickness, 42);
    EXPECT_NEAR(UIGame::wheelSize(8).fingerRadius, 0.10f, 1e-6);
    // From seven letters to eight the radius drops by 0.06. Carried on at that rate it would be
    // -0.14 at twelve, and a letter with no positive radius could not be touched.
    EXPECT_GT(UIGame::wheelSize(12).fingerRadius, 0);
    // The side with more cells decides: 1000 / 5 is 200 units a cell, scale 2.0, although four
    // cells would allow 2.5. Larger areas run into a cap, which is 2.2 for this grid and 2.6 for
    // three by three.
    EXPECT_FLOAT_EQ(UIGame::cellScale(1000, 1000, 5, 4), 2.0f);
    EXPECT_FLOAT_EQ(UIGame::cellScale(2000, 2000, 5, 4), 2.2f);
    EXPECT_FLOAT_EQ(UIGame::cellScale(2000, 2000, 3, 3), 2.6f);
    EXPECT_FLOAT_EQ(UIGame::returnEndTime(4), 0.72f);
    EXPECT_FLOAT_EQ(UIGame::returnEndTime(9), 0.96f);
    // A straight line through the two values above rises 0.048 a step and would give 1.104 here,
    // so the time is held at 1.0.
    EXPECT_FLOAT_EQ(UIGame::returnEndTime(12), 1.0f);
}

TEST_F(BoardTest, SevenLettersSitFiftyOneDegreesApartFromTheTop) {
    // The level file has to be replaced before Init reads it.
    write("LevelA/base_level_group_0_1.json",
          R"({"level_001":{"b":"ABCDEFG","e":["0,0,H,ABC"],"c":"3","d":"1"}})");
    ASSERT_TRUE(game->Init(0));
    for (int i = 0; i < 7; ++i) {
        // The step is 360 / 7 cut to whole degrees. Angles grow anticlockwise from the top, so
        // letter 0 sits at (0, 280) and letter 1, at 141 degrees, to the upper left. Seven steps
        // make 357, which leaves 54 degrees between the last letter and the first.
        float a = glm::radians(90.0f + 51.0f * static_cast<float>(i));
        glm::vec2 at = game->gameLetters[static_cast<std::size_t>(i)]->node().rect.anchoredPosition;
        EXPECT_NEAR(at.x, 280 * std::cos(a), 1e-3) << i;
        EXPECT_NEAR(at.y, 280 * std::sin(a), 1e-3) << i;
    }
}

TEST_F(BoardTest, TheWordCheckSolvesCountsWrongWordsAndIgnoresRepeats) {
    ASSERT_TRUE(game->Init(0));
    swipe("");
    EXPECT_EQ(game->wrongWordTime, 0);
    swipe("CAT");
    EXPECT_EQ(game->operaAnswer, (std::vector<std::string>{"CAT"}));
    EXPECT_EQ(user().saveAnswer, game->operaAnswer);
    for (Block* cell : game->useBlocks[0])
        EXPECT_EQ(cell->returnType(), Block::Solved);
    EXPECT_EQ(game->missingAnswers(), (std::vector<std::string>{"CAR"}));
    // One word left: its empty cells take the last-word look.
    EXPECT_EQ(game->blocks[4]->returnType(), Block::LastCell);
    swipe("CAT");
    EXPECT_EQ(game->operaAnswer.size(), 1u);
    swipe("TAC");
    // A count of 1 also shows that the repeated CAT before it was not counted as wrong.
    EXPECT_EQ(game->wrongWordTime, 1);
    // The counter starts over after 3600, so the next wrong word reads 1 and not 3601.
    game->wrongWordTime = 3600;
    swipe("RAT"); // no dictionary: wrong
    EXPECT_EQ(game->wrongWordTime, 1);
}

TEST_F(BoardTest, FindingTheLastWordWinsOnceAndBooksTheLevel) {
    ASSERT_TRUE(game->Init(0));
    swipe("CAT");
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
    swipe("CAR");
    EXPECT_EQ(game->gameState, UIGame::GameState::victory);
    EXPECT_TRUE(game->isNew);
    EXPECT_EQ(user().levelProcress, 1);
    EXPECT_FALSE(user().haveData);
    EXPECT_EQ(count("game_win"), 1);
    // A second check on a won board must change nothing, or the level would be booked and reported
    // twice.
    game->WinCheck();
    EXPECT_EQ(count("game_win"), 1);
    EXPECT_EQ(user().levelProcress, 1);
}

TEST_F(BoardTest, TheInstantWinBooksAnUnfinishedBoardWithoutThePlaysRecords) {
    ASSERT_TRUE(game->Init(0));
    swipe("CAT");
    game->cheatWinCheck();
    EXPECT_EQ(game->gameState, UIGame::GameState::victory);
    EXPECT_TRUE(game->isNew);
    EXPECT_EQ(user().levelProcress, 1);
    EXPECT_FALSE(user().haveData);
    // Progress moves on as in a real win, but no game_win event is sent.
    EXPECT_EQ(count("game_win"), 0);
}

TEST_F(BoardTest, TheInstantWinChangesNothingOnAFilledBoard) {
    ASSERT_TRUE(game->Init(0));
    swipe("CAT");
    // Writes the answers straight into the cells, so the board is full without any win check
    // having run.
    for (Block* cell : game->blocks)
        cell->answer = cell->cheatAnswer;
    game->cheatWinCheck();
    EXPECT_NE(game->gameState, UIGame::GameState::victory);
    EXPECT_EQ(user().levelProcress, 0);
}

TEST_F(BoardTest, AnEmptiedBoardIsNeverWon) {
    ASSERT_TRUE(game->Init(0));
    swipe("CAT");
    game->btnBackClick();
    EXPECT_TRUE(game->blocks.empty());
    // With no cells left, "every cell is right" would hold trivially, so an empty board has to be
    // ruled out explicitly.
    game->WinCheck(); // a late check from a flight of the left board
    EXPECT_NE(game->gameState, UIGame::GameState::victory);
    EXPECT_EQ(user().levelProcress, 0);
    EXPECT_EQ(count("game_win"), 0);
}

TEST_F(BoardTest, AFoundWordAndARevealedCellSurviveAKill) {
    ASSERT_TRUE(game->Init(0));
    swipe("CAT");
    kill();
    EXPECT_EQ(user().saveAnswer, (std::vector<std::string>{"CAT"}));
    EXPECT_TRUE(user().haveData);
    // saveTip holds indices into blocks, not letters.
    user().saveTip.push_back(4); // a paid reveal of the A of CAR, saved by its tool
    GameUser::Save();
    kill();
    UIGame& again = makeBoard();
    ASSERT_TRUE(again.Init(0));
    EXPECT_EQ(again.operaAnswer, (std::vector<std::string>{"CAT"}));
    for (Block* cell : again.useBlocks[0])
        EXPECT_EQ(cell->returnType(), Block::Solved);
    EXPECT_EQ(again.blocks[4]->returnType(), Block::Revealed);
    // Straight after a resume the R is plain Blank, although CAR is the only word left; the
    // last-word look is seen after a swipe.
    EXPECT_EQ(again.blocks[5]->returnType(), Block::Blank);
    EXPECT_EQ(again.missingAnswers(), (std::vector<std::string>{"CAR"}));
}

TEST_F(BoardTest, AFreshStartClearsWhatAnotherLevelLeftInTheResumeSlot) {
    // The slot belongs to level 7, but its contents would fit level 0 too: CAT is a word there and
    // 1 is one of its cells. Anything carried over would therefore show up as a solved or revealed
    // cell.
    user().saveDataIndex = 7;
    user().haveData = true;
    user().saveAnswer = {"CAT"};
    user().saveTip = {1};
    user().Extra = {"ACT"};
    user().special = {{2, 0}};
    ASSERT_TRUE(game->Init(0));
    EXPECT_TRUE(game->operaAnswer.empty());
    EXPECT_EQ(game->blocks[1]->returnType(), Block::Blank);
    EXPECT_TRUE(user().saveAnswer.empty());
    EXPECT_TRUE(user().saveTip.empty());
    EXPECT_TRUE(user().Extra.empty());
    EXPECT_TRUE(user().special.empty());
    EXPECT_EQ(user().saveDataIndex, 0);
}

TEST_F(BoardTest, ReplayingAnEarlierLevelKeepsNoResumeAndTakesNoBonusWords) {
    // A level index below levelProcress makes the entry a replay, here 0 against 1.
    user().levelProcress = 1;
    ASSERT_TRUE(game->Init(0));
    const analytics::Call* start = find("game_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(std::get<std::string>(param(*start, "start_type")), "restar");
    EXPECT_EQ(user().saveDataIndex, 0);
}

TEST_F(BoardTest, CountersSurviveLeavingButAPauseAfterTheWinStoresNone) {
    ASSERT_TRUE(game->Init(0));
    game->hintNum = 2;
    game->onPause(true);
    // Pausing twice must still store 2: the counter is overwritten, not added to.
    game->onPause(true);
    EXPECT_EQ(user().GetGameDataCatch("Tip"), 2);
    swipe("CAT");
    swipe("CAR");
    ASSERT_EQ(game->gameState, UIGame::GameState::victory);
    game->onPause(true);
    EXPECT_EQ(user().GetGameDataCatch("Tip"), 0);
}

TEST_F(BoardTest, PlayTimeCountsSecondsAndWrapsAfterAnHour) {
    ASSERT_TRUE(game->Init(0));
    game->palyGameTime = 3600;
    game->update(1.0f);
    EXPECT_EQ(game->palyGameTime, 1);
}

TEST_F(BoardTest, SwipingOverTheWheelSpellsAndMovingBackGivesOneLetterBack) {
    ASSERT_TRUE(game->Init(0));
    auto at = [&](int i) {
        return glm::vec2(game->gameLetters[static_cast<std::size_t>(i)]->node().worldPosition());
    };
    game->HoldTouch(at(0), {});
    game->HoldTouch(at(1), {});
    game->HoldTouch(at(2), {});
    EXPECT_EQ(game->touchText, "CAT");
    // Only the letter just before the last one takes a step back. With C, A, T chosen, touching C
    // does nothing, while touching A drops the T. The guide's wheel differs: there, returning to
    // the first letter drops all the others.
    game->HoldTouch(at(0), {}); // further back: nothing
    EXPECT_EQ(game->touchText, "CAT");
    game->HoldTouch(at(1), {});
    EXPECT_EQ(game->touchText, "CA");
    game->HoldTouch(at(2), {});
    game->EndTouch({}, {});
    EXPECT_TRUE(game->touchText.empty());
    EXPECT_TRUE(game->saveIndex.empty());
    EXPECT_EQ(game->operaAnswer, (std::vector<std::string>{"CAT"}));
}

TEST_F(BoardTest, APauseInMidSwipeDropsTheSwipeAtTheLift) {
    ASSERT_TRUE(game->Init(0));
    auto at = [&](int i) { return game->gameLetters[static_cast<std::size_t>(i)]->node().worldPosition(); };
    using Type = TouchBase::TouchBaseType;
    game->OnTouched(0, static_cast<int>(Type::TouchMove), at(0));
    game->OnTouched(0, static_cast<int>(Type::TouchMove), at(1));
    ASSERT_EQ(game->touchText, "CA");
    game->GameExit(); // a tool or tip pauses the board under the finger
    // The lift arrives while the board is paused. It must still clear the swipe, but without
    // judging "CA", which is why wrongWordTime is 0 at the end.
    game->OnTouched(0, static_cast<int>(Type::TouchFinished), at(1));
    EXPECT_TRUE(game->saveIndex.empty());
    EXPECT_TRUE(game->touchText.empty());
    EXPECT_TRUE(game->gameLetters[0]->animator->triggerPending("idle"));
    game->GameIn();
    game->OnTouched(0, static_cast<int>(Type::TouchMove), at(2));
    EXPECT_EQ(game->touchText, "T"); // a fresh swipe, not the old one carried on
    EXPECT_EQ(game->wrongWordTime, 0);
}

TEST_F(BoardTest, GroupCheckBooksAWordFilledByOtherMeans) {
    ASSERT_TRUE(game->Init(0));
    swipe("CAT");
    for (std::size_t i : {4u, 5u})
        game->blocks[i]->UpdateAniState(Block::Revealed, false);
    // The result is the time the newly completed cells need to light up, one promoteAniTime each
    // for A and R; the C was already solved with CAT. A second call finds nothing new, returns 0
    // and does not book CAR again.
    EXPECT_FLOAT_EQ(game->groupCheck(false), 2 * game->promoteAniTime);
    EXPECT_EQ(game->operaAnswer, (std::vector<std::string>{"CAT", "CAR"}));
    EXPECT_FLOAT_EQ(game->groupCheck(false), 0);
    EXPECT_EQ(game->operaAnswer.size(), 2u);
}

} // namespace

namespace {

// The board with a small dictionary behind it.
struct BoardWordsTest : BoardTest {
    std::unique_ptr<ExistingDBScript> dictionary;
    // The base set-up runs first because root and control are used here. The words are written
    // before start() is called, and control gets a plain pointer while the fixture keeps
    // ownership.
    void SetUp() override {
        BoardTest::SetUp();
        std::filesystem::create_directories(root / "res");
        auto db =
            platform::sql::Database::open(root / "res/database.db", platform::sql::Open::ReadWriteCreate);
        platform::sql::ObjectMapper mapper(db);
        mapper.createTable<Word>();
        for (const char* key : {"ACT", "RAT", "ROW", "DROW"}) {
            Word word;
            word.key = key;
            mapper.insert(word);
        }
        dictionary = std::make_unique<ExistingDBScript>();
        dictionary->dataFolder = root / "data";
        dictionary->resourceFolder = root / "res";
        dictionary->start();
        control->existingDBScript = dictionary.get();
    }
};

TEST_F(BoardWordsTest, ADictionaryWordIsABonusOnceThenARepeat) {
    ASSERT_TRUE(game->Init(0));
    swipe("ACT");
    EXPECT_EQ(game->Extra, (std::vector<std::string>{"ACT"}));
    EXPECT_EQ(user().Extra, (std::vector<std::string>{"ACT"}));
    EXPECT_EQ(game->boundWordNum, 1);
    EXPECT_EQ(game->wrongWordTime, 0);
    swipe("ACT");
    // A bonus word found again has its own counter and is neither stored twice nor counted as
    // wrong. TRA can be spelled on the wheel but is not in the dictionary, so it is wrong.
    EXPECT_EQ(game->repeatExtraWord, 1);
    EXPECT_EQ(game->Extra.size(), 1u);
    swipe("TRA");
    EXPECT_EQ(game->wrongWordTime, 1);
}

TEST_F(BoardWordsTest, ThreeLetterWordsAreWrongWhereTheLevelHasNoneAndEveryWordIsWrongInAReplay) {
    // Makes level 1 the current level, so that bonus words are accepted there and ROW fails for
    // its length alone.
    user().levelProcress = 1;
    ASSERT_TRUE(game->Init(1));
    ASSERT_TRUE(game->ban3);
    swipe("ROW");
    EXPECT_TRUE(game->Extra.empty());
    EXPECT_EQ(game->wrongWordTime, 1);
    swipe("DROW");
    EXPECT_EQ(game->Extra, (std::vector<std::string>{"DROW"}));
    ASSERT_TRUE(game->Init(0)); // an earlier level
    swipe("ACT");
    // ACT is in the dictionary, so it is refused only because this is a replay. DROW from the
    // level before is gone as well, and the wrong count has started afresh: it reads 1, not 2.
    EXPECT_TRUE(game->Extra.empty());
    EXPECT_EQ(game->wrongWordTime, 1);
}

} // namespace
