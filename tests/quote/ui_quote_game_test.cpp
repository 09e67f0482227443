/*
 * Plays the quote level screen and its tutorial on shipped levels, mostly by sending touches to
 * the wheel, and compares the screen, the profile and the nodes with what should follow.
 * InitGameField opens a level in PLAY; a solved blank, a hint or a shuffle holds it in PAUSE while
 * something moves, and stepping the scene brings back PLAY or leads to VICTORY. The profile
 * decides whether a level is a replay or the frontier, so tests fill it before opening one. Levels
 * count from zero in the code, so level 4 reads "QUOTE 5".
 */
#include "board/board_pieces.h"
#include "board/game_letter.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/fonts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/profile_fixture.h"
#include "foundation/touch_base.h"
#include "look/palette.h"
#include "meta/ui_shop.h"
#include "quote/letter_plate.h"
#include "quote/quote_level_data.h"
#include "quote/quote_pieces.h"
#include "quote/ui_quote_game.h"
#include "quote/ui_quote_top.h"
#include "quote_fixture.h"
#include "screens/ui_home.h"

#include <glm/geometric.hpp>

namespace {

constexpr glm::ivec2 kScreen{1080, 1920};

// Holds one scene with the canvas, the levels, the word pool, the letter pool and the game screen,
// rebuilt for each test. No level is open after SetUp; a test opens its own.
class QuoteScreen : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        scene.addSystem(input);
        input.setScreen(kScreen);
        engine::Node& node = scene.create("quoteCanvas");
        canvas = &node.add<engine::Canvas>();
        canvas->resize(kScreen);
        quote_test::ReadShipped(scene, node, store);
        board::registerBoardPieces(scene);
        letters = &scene.create("letterPool");
        control = &quote_test::PlaceControl(scene, *letters);
        pool = &scene.create("QuotePool", &node).add<QuoteWordPool>();
        pool->InitPool();
        game = &UIQuoteGame::build(node);
        game->levels = &store;
        game->pool = pool;
        game->Show(false);
        scene.step(1.0f / 60);
    }
    void TearDown() override {
        // The control belongs to this test's scene, while selfInstance is static and would outlive
        // it, leaving a dangling pointer for the next test.
        UIControl::selfInstance = nullptr;
        ProfileTest::TearDown();
    }
    // Calls the screen directly, without the Input system, always as finger 0. Positions are in
    // screen coordinates, as at() gives them.
    void touch(TouchBase::TouchBaseType type, glm::vec2 at) {
        game->OnTouched(0, static_cast<int>(type), {at, 0});
    }
    glm::vec2 at(const GameLetter* letter) { return canvas->screenCenterOf(letter->node()); }
    // Drags over the letters of `word` on the current wheel, each used once, and lets go.
    void swipe(const std::string& word) { swipe(word, *game); }
    void swipe(const std::string& word, UIQuoteGame& screen) {
        std::vector<GameLetter*> free = screen.WheelLetters();
        for (char c : word) {
            // Compares without regard to case, since the wheel shows "FAME" for the answer "Fame".
            // Taking a used letter out of the list lets a word with a double letter find the
            // second one.
            auto found = std::ranges::find_if(free, [&](GameLetter* l) {
                return !l->letter().empty() && std::tolower(l->letter()[0]) == std::tolower(c);
            });
            // A failed ASSERT returns from this helper only. The test goes on, but is marked as
            // failed.
            ASSERT_NE(found, free.end()) << word;
            screen.OnTouched(0, static_cast<int>(TouchBase::TouchBaseType::TouchMove), {at(*found), 0});
            free.erase(found);
        }
        screen.OnTouched(0, static_cast<int>(TouchBase::TouchBaseType::TouchFinished), {0, 0, 0});
    }
    // Runs frames until `done` holds or the seconds are up; true when it held.
    template <class Done> bool runUntil(Done done, float seconds = 5) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // again after the last. Two seconds allow 120 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i)
            scene.step(1.0f / 60);
        return done();
    }
    // Builds the first level of two blanks as the frontier, every level unlocked; gives its number.
    int openTwoBlankFrontier() {
        user().quoteUnlockLevelCount = 2004;
        int two = 4;
        while (store.Level(two)->d.size() != 2)
            ++two;
        // Progress equal to the level's number makes it the frontier, whose blanks are saved in
        // the profile. With a higher progress the same level would be a replay.
        user().quoteLevelProcess = user().curInLevel = two;
        game->InitGameField(two);
        game->SettleWheels(); // as the opening's end does: the other wheels wait gathered
        scene.step(1.0f / 60);
        return two;
    }
    int solvedShown() const {
        int shown = 0;
        // Each true comparison adds one. A blank counts only when it is both covered and fully
        // opaque.
        for (const QuoteAnswer* answer : game->_curAnswerItems)
            shown += answer->_isCovered && answer->answerTxt->alpha() == 1;
        return shown;
    }

    engine::Scene scene;
    // Built from the scene, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    engine::Input input{scene};
    engine::Canvas* canvas = nullptr;
    QuoteLevelStore store;
    QuoteWordPool* pool = nullptr;
    UIQuoteGame* game = nullptr;
    engine::Node* letters = nullptr;
    UIControl* control = nullptr;
};

TEST_F(QuoteScreen, BuildsTheLevelAskedForWithinTheLevelSpace) {
    user().quoteUnlockLevelCount = 12;
    // Progress 5 is past level 4, so the level opens as a replay.
    user().quoteLevelProcess = 5;
    game->InitGameField(4);
    EXPECT_EQ(game->gameState, QuoteGameState::PLAY);
    EXPECT_TRUE(game->_isInOldLevel);
    // Level 4 is the first record of the large file, whatever the quote it holds.
    std::vector<std::string> shipped;
    for (const std::string& entry : store.Level(4)->d)
        shipped.push_back(ParseBlank(entry).answer);
    EXPECT_EQ(game->_curAnsweList, shipped);
    EXPECT_NE(game->_curAnswerQuote.find(shipped.front()), std::string::npos);
    EXPECT_EQ(game->levelText->text(), "QUOTE 5");
    EXPECT_EQ(game->nextLevelText->text(), "QUOTE 6");
    EXPECT_EQ(game->_blankIndex, 0);
    EXPECT_EQ(game->tipLetterImg->color, engine::Color::rgb(0x1A74EE));
    EXPECT_TRUE(user().quoteLevelState.empty()) << "a replay leaves the saved state alone";

    game->GotoLevel(2004);
    EXPECT_EQ(game->level, 2003);
    EXPECT_EQ(game->nextLevelText->text(), "Unlock More");
    game->ClearGameFiled();
    game->InitGameField(-1);
    EXPECT_EQ(game->gameState, QuoteGameState::NOTREADY);
    // The answer items of both levels are back in the pool, and the refused level -1 has taken
    // none.
    EXPECT_EQ(pool->quoteAnswerList.size(), static_cast<std::size_t>(QuoteWordPool::kAnswers));
}

TEST_F(QuoteScreen, AFrontierLevelResumesItsSavedBlanksAndABrokenSaveStartsAfresh) {
    user().quoteUnlockLevelCount = 12;
    user().quoteLevelProcess = user().curInLevel = 4;
    game->InitGameField(4);
    // Opening a frontier level writes one zero for each blank at once. Clearing the field without
    // a solved blank takes that entry out again.
    EXPECT_EQ(user().quoteLevelState, (std::vector<int>{0}));
    game->ClearGameFiled();
    EXPECT_TRUE(user().quoteLevelState.empty()) << "opened and left untouched";

    // A level with two blanks, the second solved and one hint on the first.
    int two = 4;
    while (store.Level(two)->d.size() != 2)
        ++two;
    user().quoteLevelProcess = two;
    // One entry for each blank: 1 means solved. The tip state below holds the number of hints
    // given on each blank.
    user().quoteLevelState = {0, 1};
    user().quoteLevelTipState = {1, 0};
    game->InitGameField(two);
    EXPECT_EQ(solvedShown(), 1);
    EXPECT_EQ(game->_filledBlankNum, 1);
    EXPECT_EQ(game->_blankIndex, 0);
    EXPECT_EQ(game->_curAnswerItems[0]->tipList.size(), 1u);
    game->ClearGameFiled();

    // Three entries cannot belong to a level of two blanks. The whole save is dropped, so even the
    // blanks marked as solved open empty.
    user().quoteLevelState = {1, 1, 0}; // of another level
    user().quoteLevelTipState = {0, 0, 0};
    game->InitGameField(two);
    EXPECT_EQ(solvedShown(), 0);
    EXPECT_EQ(user().quoteLevelState, (std::vector<int>{0, 0}));
}

TEST_F(QuoteScreen, LeavingStoresTheCountersOnceAndClosesTheField) {
    user().quoteUnlockLevelCount = 4;
    user().QuotePlayTimeCatch = 10;
    control->uIHome = &UIHome::build(canvas->node());
    for (int visit = 0; visit < 2; ++visit) {
        game->Show(false);
        game->InitGameField(0);
        // 200 frames at 1/60 are 3.33 seconds, which are booked as 3.
        for (int i = 0; i < 200; ++i) // a little over three seconds of play
            scene.step(1.0f / 60);
        EXPECT_FALSE(control->uIHome->node().activeSelf());
        game->exitBtn->onClick();
        for (int i = 0; i < 40; ++i)
            scene.step(1.0f / 60);
        EXPECT_EQ(game->gameState, QuoteGameState::NOTREADY);
        EXPECT_TRUE(control->uIHome->node().activeSelf()) << "home follows the close";
        // Home must be closed again, or the second visit would find it open from the first.
        control->uIHome->Close(false);
    }
    // Two visits of 3 seconds on top of the 10 give 16. A visit booked twice, or seconds carried
    // over into the second visit, would give more.
    EXPECT_EQ(user().QuotePlayTimeCatch, 10 + 2 * 3);
}

TEST_F(QuoteScreen, TappingABlankMakesItCurrentUnlessItIsSolvedOrAWheelIsTurning) {
    control->uiQuoteGame = game;
    openTwoBlankFrontier();
    // A press on the blank as it lies in the quote.
    auto tap = [&](int blank) {
        const glm::vec2 at =
            canvas->screenCenterOf(game->_curAnswerItems[static_cast<std::size_t>(blank)]->node());
        input.pointerDown(at);
        input.pointerUp(at);
        scene.step(1.0f / 60);
    };
    ASSERT_EQ(game->_blankIndex, 0);
    tap(0);
    EXPECT_EQ(game->gameState, QuoteGameState::PLAY) << "the current blank stays";
    tap(1);
    EXPECT_EQ(game->gameState, QuoteGameState::PAUSE);
    tap(0); // while the wheels turn
    ASSERT_TRUE(runUntil([&] { return game->gameState == QuoteGameState::PLAY; }, 2));
    // The press on blank 0 during the turn had no effect, or the screen would have ended there.
    EXPECT_EQ(game->_blankIndex, 1);
    EXPECT_TRUE(game->letterPlates[1]->node().activeSelf());
    EXPECT_FALSE(game->letterPlates[0]->node().activeSelf());

    swipe(game->_curAnsweList[1]);
    // With blank 1 solved out of order, the wheel turns back to blank 0, the one still open.
    ASSERT_TRUE(
        runUntil([&] { return game->gameState == QuoteGameState::PLAY && game->_blankIndex == 0; }, 3));
    tap(1); // solved
    EXPECT_EQ(game->gameState, QuoteGameState::PLAY);
    EXPECT_EQ(game->_blankIndex, 0);
}

// The victory type follows the quote's characters: a dash or an accent counts once.
TEST_F(QuoteScreen, TheVictoryTypeCountsCharactersNotBytes) {
    std::string accents;
    // Each round adds two characters but three bytes, as the accented letter takes two in UTF-8.
    for (int i = 0; i < 50; ++i)
        accents += "\u00e9 ";
    game->TextAnalysis("&0& " + accents, {"A,B,ab"}, "Someone");
    // The answer "ab", a space and 150 bytes make 153 bytes, but only 103 characters. The type
    // size has to follow the smaller number.
    EXPECT_EQ(game->_curAnswerQuote.size(), 153u);
    EXPECT_FLOAT_EQ(game->victoryQuoteText->settings.size, 70);
    EXPECT_FLOAT_EQ(game->victoryAuthorText->settings.size, 70);
    game->ClearGameFiled();
}

TEST_F(QuoteScreen, SpellingOnTheWheelSolvesItsBlankAndTheLastWinsTheLevel) {
    const int two = openTwoBlankFrontier();
    const auto answers = game->_curAnsweList;
    ASSERT_EQ(game->WheelLetters().size(), game->_curPartList[0].size());
    auto marked = [&](std::size_t k) {
        // The current blank is recognised by the coral colour of its underline.
        return game->_underLines[k]->line->get<engine::Shape>()->color == look::palette::coral;
    };
    EXPECT_TRUE(marked(0) && !marked(1));

    const std::string backwards(answers[0].rbegin(), answers[0].rend());
    // A palindrome would solve the blank instead of counting as a wrong word.
    ASSERT_NE(backwards, answers[0]);
    swipe(backwards);
    EXPECT_EQ(game->quoteWrong, 1);
    EXPECT_EQ(game->MissingAnswers().size(), 2u);

    swipe(answers[0]);
    EXPECT_EQ(game->MissingAnswers(), (std::vector<std::string>{answers[1]}));
    // The profile has the solved blank as soon as the finger lifts. The blank itself is covered
    // only when its letters arrive, so the two differ during the flight.
    EXPECT_EQ(user().quoteLevelState, (std::vector<int>{1, 0}));
    EXPECT_EQ(game->gameState, QuoteGameState::PAUSE) << "the letters fly in, the wheels change";
    EXPECT_FALSE(game->_curAnswerItems[0]->_isCovered) << "until its letters land";
    ASSERT_TRUE(runUntil([&] { return game->gameState == QuoteGameState::PLAY; }, 2));
    EXPECT_TRUE(game->_curAnswerItems[0]->_isCovered);
    EXPECT_TRUE(marked(1) && !marked(0)) << "the line of the blank being spelled stands out";
    EXPECT_TRUE(game->flyTextItemList.empty()) << "the flying letters went back";
    EXPECT_EQ(game->_blankIndex, 1);
    const auto second = game->WheelLetters();
    ASSERT_EQ(second.size(), game->_curPartList[1].size());
    // Spread on their ring, not left gathered at the centre.
    for (std::size_t i = 1; i < second.size(); ++i)
        EXPECT_GT(glm::distance(second[i]->node().localPosition, second[0]->node().localPosition), 50) << i;

    const int coins = user().GameMoney;
    const int points = user().Brilliance;
    swipe(answers[1]);
    EXPECT_EQ(user().quoteLevelProcess, two + 1) << "booked at once";
    ASSERT_TRUE(runUntil([&] { return game->gameState == QuoteGameState::VICTORY; }, 2));
    EXPECT_TRUE(user().quoteLevelState.empty());
    EXPECT_FALSE(game->VictoryObj->activeSelf()) << "the coins go first";
    // Called too early on purpose. A trigger left pending here would fire later and close the
    // victory view as soon as it opened.
    game->GoNextLevel();
    EXPECT_FALSE(game->anim->triggerPending("Victory_Out")) << "next waits for the victory view";

    // The coins are compared only after the view is up, because they are paid on the way to it and
    // not with the last word.
    ASSERT_TRUE(runUntil([&] { return game->VictoryObj->activeInHierarchy(); }));
    EXPECT_EQ(user().GameMoney, coins + 2) << "one coin a blank";
    EXPECT_FALSE(game->GameFieldObj->activeSelf());
    // The shown number is still on its way to the profile's value, so the test waits for the two
    // to meet.
    ASSERT_TRUE(runUntil([&] { return game->brillianceText->text() == std::to_string(user().Brilliance); }));
    EXPECT_GT(user().Brilliance, points);

    game->GoNextLevel();
    scene.step(1.0f / 60);
    game->GoNextLevel(); // a double tap builds the next level once and leaves nothing pending
    EXPECT_FALSE(game->anim->triggerPending("Victory_Out"));
    ASSERT_TRUE(runUntil([&] { return game->gameState == QuoteGameState::PLAY; }));
    // A second tap that counted would have gone on to two + 2.
    EXPECT_EQ(game->level, two + 1);
    EXPECT_EQ(user().quoteLevelProcess, two + 1);
    EXPECT_FALSE(game->VictoryObj->activeSelf());
    EXPECT_FALSE(game->anim->triggerPending("Victory_Out"));
}

// The letters leave the bubble one a frame and each lands in its blank 0.4 s after it left.
TEST_F(QuoteScreen, ARightWordsLastLetterLandsFourTenthsOfASecondAfterItLeaves) {
    openTwoBlankFrontier();
    const std::string answer = game->_curAnsweList[0];
    swipe(answer);
    int frames = 0;
    while (!game->_curAnswerItems[0]->_isCovered && frames < 120) {
        scene.step(1.0f / 60);
        ++frames;
    }
    const int launches = static_cast<int>(answer.size()); // the last leaves at the end of this frame
    // 0.4 seconds are 24 frames; two frames of play are allowed on either side. A word of four
    // letters has to be covered after 26 to 30 frames.
    EXPECT_GE(frames, launches + 22);
    EXPECT_LE(frames, launches + 26);
}

TEST_F(QuoteScreen, DraggingBackGivesUpTheLastLetterAndLettersGoBackUpright) {
    user().quoteUnlockLevelCount = 4;
    game->InitGameField(0);
    const auto wheel = game->WheelLetters();
    ASSERT_GE(wheel.size(), 3u);
    touch(TouchBase::TouchBaseType::TouchMove, at(wheel[0]));
    touch(TouchBase::TouchBaseType::TouchMove, at(wheel[1]));
    touch(TouchBase::TouchBaseType::TouchMove, at(wheel[2]));
    // Only the letter just before the last takes the selection back. Letter 0 lies two steps
    // behind, so touching it changes nothing, while letter 1 below drops letter 2.
    touch(TouchBase::TouchBaseType::TouchMove, at(wheel[0])); // an earlier letter: nothing
    EXPECT_EQ(game->_selectIndex, (std::vector<int>{0, 1, 2}));
    touch(TouchBase::TouchBaseType::TouchMove, at(wheel[1]));
    EXPECT_EQ(game->_selectIndex, (std::vector<int>{0, 1}));
    EXPECT_EQ(game->_selectTxt, wheel[0]->letter() + wheel[1]->letter());
    touch(TouchBase::TouchBaseType::TouchFinished, {0, 0});
    EXPECT_TRUE(game->_selectTxt.empty());

    wheel[1]->node().localEuler = {0, 0, -90}; // as a wheel that turns its letters leaves them
    wheel[1]->node().localScale = {0.5f, 0.5f, 1};
    game->ClearGameFiled();
    // The pointers are still good after the clearing, because the letters are handed back to the
    // letter pool's node and not destroyed. They must come back upright and in full size, as a
    // later wheel takes them from there.
    for (const GameLetter* letter : wheel) {
        EXPECT_EQ(letter->node().parent(), letters);
        EXPECT_EQ(letter->node().localEuler, glm::vec3(0));
        EXPECT_EQ(letter->node().localScale, glm::vec3(1));
    }
}

// The bubble keeps a wrong word while it shakes and empties at once for a right one; both then fit
// it to nothing, and the next drag stands it back in full.
TEST_F(QuoteScreen, AWrongWordShakesTheBubbleARightOneFadesIt) {
    user().quoteUnlockLevelCount = 4;
    game->InitGameField(0); // "Fame"
    const std::string answer = game->_curAnsweList[0];
    engine::Node& bubble = *game->tipLetterRect;
    // Read through the bubble's CanvasGroup each time, so it gives the value of the current frame.
    auto alpha = [&] { return bubble.get<engine::CanvasGroup>()->alpha; };
    const std::string wrong(answer.rbegin(), answer.rend());
    swipe(wrong);
    EXPECT_EQ(game->tipLetterText->text().size(), wrong.size()) << "the wrong word stays while it shakes";
    scene.step(1.0f / 60);
    EXPECT_TRUE(game->tipLetterAnim->currentState().is("Wrong"));
    EXPECT_TRUE(runUntil([&] { return bubble.localPosition.x != 0; }, 0.3f)) << "it shakes";
    // A width of 0 marks the end of the shake, when the bubble is fitted to nothing.
    ASSERT_TRUE(runUntil([&] { return bubble.rect.sizeDelta.x == 0; }, 1));
    EXPECT_LT(alpha(), 0.1f);

    const auto wheel = game->WheelLetters();
    touch(TouchBase::TouchBaseType::TouchMove, at(wheel[0]));
    scene.step(1.0f / 60);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_EQ(bubble.localPosition.x, 0);
    EXPECT_GT(bubble.rect.sizeDelta.x, 0);
    touch(TouchBase::TouchBaseType::TouchFinished, {0, 0});

    // Lets the bubble of the one-letter drag empty first, so that the width checked after the next
    // swipe belongs to the right word. The result is not needed.
    runUntil([&] { return bubble.rect.sizeDelta.x == 0; }, 1);
    swipe(answer);
    EXPECT_EQ(game->tipLetterText->text(), "") << "its letters fly from it";
    EXPECT_GT(bubble.rect.sizeDelta.x, 0) << "the bubble fades first";
    scene.step(1.0f / 60);
    EXPECT_TRUE(game->tipLetterAnim->currentState().is("Fade"));
    EXPECT_TRUE(runUntil([&] { return bubble.rect.sizeDelta.x == 0; }, 0.5f));
}

// A line follows the finger from the last chosen letter and joins each chosen letter to the next.
TEST_F(QuoteScreen, LinesFollowTheFingerAndJoinTheChosenLetters) {
    user().quoteUnlockLevelCount = 4;
    game->InitGameField(0);
    const auto wheel = game->WheelLetters();
    ASSERT_GE(wheel.size(), 3u);
    // The thickness comes from a table by the number of letters on the wheel: 46 for four letters,
    // 42 for five.
    const float thick = LetterPlate::SizesFor(static_cast<int>(wheel.size())).line;
    // A line's length is the width of its rect and its thickness the height. A width of 0 means no
    // line.
    auto length = [](const GameLetter* l) { return l->Line->rect.sizeDelta.x; };
    auto apart = [](const GameLetter* a, const GameLetter* b) {
        return glm::distance(glm::vec2(a->node().localPosition), glm::vec2(b->node().localPosition));
    };
    touch(TouchBase::TouchBaseType::TouchMove, at(wheel[0]));
    touch(TouchBase::TouchBaseType::TouchMove, canvas->screenCenterOf(*game->letterPlateFather));
    // Letter positions are measured from the wheel's centre, so with the finger there the line is
    // as long as the letter's own position vector.
    EXPECT_NEAR(length(wheel[0]), glm::length(wheel[0]->node().localPosition), 2)
        << "to the finger at the wheel's centre";
    EXPECT_FLOAT_EQ(wheel[0]->Line->rect.sizeDelta.y, thick);
    touch(TouchBase::TouchBaseType::TouchMove, at(wheel[1]));
    touch(TouchBase::TouchBaseType::TouchMove, at(wheel[2]));
    // Once the next letter is chosen, the line no longer follows the finger but ends at that
    // letter.
    EXPECT_NEAR(length(wheel[0]), apart(wheel[0], wheel[1]), 2);
    EXPECT_NEAR(length(wheel[1]), apart(wheel[1], wheel[2]), 2);
    touch(TouchBase::TouchBaseType::TouchMove, canvas->screenCenterOf(*game->letterPlateFather));
    EXPECT_GT(length(wheel[2]), 50) << "the last one follows the finger";
    touch(TouchBase::TouchBaseType::TouchMove, at(wheel[1])); // gives the last up
    EXPECT_EQ(length(wheel[2]), 0);
    touch(TouchBase::TouchBaseType::TouchFinished, {0, 0});
    EXPECT_EQ(length(wheel[1]), 0) << "the finger's line goes at once";
}

TEST(QuoteWheel, LettersSitOnACircleFromTheTopClockwiseTurnedOutward) {
    engine::Scene scene;
    engine::Node& wheel = scene.create("wheel");
    for (int i = 0; i < 4; ++i)
        scene.create("letter", &wheel);
    auto& cycle = wheel.add<CycleLayout>();
    // Four letters stand 90 degrees apart on a radius of 275: the first at (0, 275), the second at
    // (275, 0). The second is turned by -90, so its top points away from the centre.
    cycle.SetCycleLayout();
    const auto& c = wheel.children();
    EXPECT_NEAR(c[0]->localPosition.y, 275, 1e-3);
    EXPECT_NEAR(c[1]->localPosition.x, 275, 1e-3); // clockwise: the second on the right
    EXPECT_NEAR(c[0]->localEuler.z, 0, 1e-3);
    EXPECT_NEAR(c[1]->localEuler.z, -90, 1e-3);
    // The more letters on the wheel, the thinner the line and the shorter the distance at which a
    // finger reaches a letter.
    for (const auto& [letters, line, reach] :
         {std::tuple{4, 46.0f, 0.28f}, {5, 42.0f, 0.245f}, {10, 28.0f, 0.07f}}) {
        EXPECT_FLOAT_EQ(LetterPlate::SizesFor(letters).line, line) << letters;
        EXPECT_NEAR(LetterPlate::FingerDistance(letters), reach, 1e-6) << letters;
    }
    EXPECT_FLOAT_EQ(LetterPlate::SizesFor(12).scale, 0.22f); // untabled counts take the default
}

TEST_F(QuoteScreen, HintsAreFreeThenPaidThenTheShopAndTheLastLetterSolvesTheBlank) {
    user().quoteUnlockLevelCount = 4;
    // One coin short of two paid hints at 100 each: the first leaves 99, and the next has to open
    // the shop.
    user().GameMoney = 199;
    control->uIShop = &UIShop::Build(canvas->node());
    game->quoteTop = &UIQuoteTop::build(canvas->node());
    game->quoteTop->UpdateMoney();
    game->InitGameField(0); // "Fame": four letters, one blank
    ASSERT_EQ(game->_curAnsweList, (std::vector<std::string>{"Fame"}));
    // Each hint's sparkle flies to its letter, which shows when it lands.
    auto hint = [&] {
        game->HintClick();
        // Waits for PAUSE to end and not for PLAY to begin, because the last hint ends in VICTORY.
        runUntil([&] { return game->gameState != QuoteGameState::PAUSE; }, 2);
    };
    game->HintClick();
    EXPECT_EQ(game->gameState, QuoteGameState::PAUSE);
    EXPECT_TRUE(game->HintParticle->activeSelf());
    EXPECT_TRUE(game->_curAnswerItems[0]->tipList.empty()) << "until the sparkle lands";
    // Taken before any frame has run, so the distance measured after 0.3 seconds shows that the
    // sparkle has set out.
    const glm::vec3 start = game->HintParticle->worldPosition();
    scene.step(0.3f);
    const glm::vec3 target = game->answerCharPosList[0][0];
    EXPECT_GT(glm::distance(game->HintParticle->worldPosition(), start), 0.05f);
    ASSERT_TRUE(runUntil([&] { return game->gameState == QuoteGameState::PLAY; }, 1));
    EXPECT_FALSE(game->HintParticle->activeSelf());
    EXPECT_LT(glm::distance(game->HintParticle->worldPosition(), target), 1e-3f);
    EXPECT_EQ(game->_curAnswerItems[0]->tipList.size(), 1u);
    hint();
    // The two free hints are used up with the coins untouched, and the button now shows its price.
    EXPECT_EQ(user().quoteTips, 0);
    EXPECT_EQ(user().GameMoney, 199);
    EXPECT_TRUE(game->objQuoteTipCost->activeSelf());
    hint();
    EXPECT_EQ(user().GameMoney, 99);
    EXPECT_EQ(game->quoteTop->moneyText->text(), "99") << "the bar shows what the hint cost";
    EXPECT_EQ(user().quoteLevelTipState, (std::vector<int>{3}));
    EXPECT_EQ(game->_curAnswerItems[0]->tipList.size(), 3u);
    EXPECT_EQ(game->_curAnswerItems[0]->tipList[2]->text(), "m");
    // Emptied so that the count below covers this click alone.
    sink.calls.clear();
    game->HintClick();
    EXPECT_TRUE(control->uIShop->node().activeSelf());
    EXPECT_EQ(control->uIShop->situation, UIShop::kFromGame);
    EXPECT_EQ(std::ranges::count(sink.calls, std::string{"into_shop_passive"}, &analytics::Call::name), 1);
    control->uIShop->Close(false);
    EXPECT_EQ(game->gameState, QuoteGameState::PLAY) << "no coins: the shop, and play goes on";
    EXPECT_EQ(user().quoteLevelTipState, (std::vector<int>{3}));
    // The screen's quoteTips counts up the hints used in this level, while the profile's quoteTips
    // counts down the free ones. The click that opened the shop is not counted.
    EXPECT_EQ(game->quoteTips, 3) << "hints used in the level";

    user().GameMoney = 100;
    hint();
    EXPECT_EQ(game->gameState, QuoteGameState::VICTORY);
    EXPECT_EQ(user().quoteLevelProcess, 1);
    // The won coin lands on the bar, which swells with it.
    ASSERT_TRUE(runUntil([&] { return user().GameMoney == 1; }, 1));
    scene.step(0.1f);
    EXPECT_GT(game->quoteTop->CoinBar->localScale.x, 1.05f);
}

TEST_F(QuoteScreen, AReplayForgetsItsHintsAndAShuffleMovesLettersAmongTheirPlaces) {
    user().quoteUnlockLevelCount = 4;
    user().quoteLevelProcess = user().curInLevel = 2;
    game->InitGameField(0);
    game->HintClick();
    ASSERT_TRUE(runUntil([&] { return game->gameState == QuoteGameState::PLAY; }, 2));
    // Level 0 lies behind progress 2, so its hints are kept in the screen's temporary list and the
    // profile's state stays empty.
    EXPECT_TRUE(user().quoteLevelTipState.empty());
    EXPECT_EQ(game->_tempQuoteLevelTipList, (std::vector<int>{1}));

    const auto wheel = game->WheelLetters();
    std::vector<glm::vec3> before;
    for (const GameLetter* l : wheel)
        before.push_back(l->node().localPosition);
    game->ChangeLetterPosClick();
    EXPECT_EQ(game->quoteChange, 1);
    EXPECT_EQ(game->gameState, QuoteGameState::PAUSE) << "while the letters fly";
    // Twelve frames are 0.2 seconds, in the middle of the flight, when at least one letter is at
    // none of the old places.
    for (int i = 0; i < 12; ++i)
        scene.step(1.0f / 60);
    EXPECT_TRUE(std::ranges::any_of(wheel, [&](const GameLetter* l) {
        return std::ranges::find(before, l->node().localPosition) == before.end();
    })) << "on their way through the middle";
    ASSERT_TRUE(runUntil([&] { return game->gameState == QuoteGameState::PLAY; }, 1));
    EXPECT_EQ(game->WheelLetters(), wheel) << "letters keep their wheel indices";
    int moved = 0;
    for (std::size_t i = 0; i < wheel.size(); ++i) {
        const glm::vec3 now = wheel[i]->node().localPosition;
        // Compared exactly, so a letter has to end on the very position another one held, not
        // merely close to it.
        EXPECT_NE(std::ranges::find(before, now), before.end()) << "a letter lands on another's place";
        EXPECT_EQ(wheel[i]->Pos, wheel[i]->node().worldPosition()) << "its new home";
        moved += now != before[i];
    }
    // When letters trade places, one cannot move alone: any change moves two or more. A shuffle
    // that left them all in place would fail here.
    EXPECT_GE(moved, 2);
}

TEST_F(QuoteScreen, TheTutorialGuidesLevelZeroAndOpensTheScreenOnLevelOne) {
    user().quoteUnlockLevelCount = 4;
    auto& tutorial = UIQuoteTutorial::build(canvas->node());
    tutorial.levels = &store;
    tutorial.pool = pool;
    tutorial.quoteGame = game;
    // Closed so that the end of the test can show the tutorial opening it again.
    game->Close(false);
    scene.step(1.0f / 60);
    tutorial.Show(false);
    scene.routines().start(tutorial.node(), UIQuoteTutorial::DoInitTutorail(&tutorial));
    ASSERT_TRUE(runUntil([&] { return tutorial.gameState == QuoteGameState::PLAY; }));
    EXPECT_EQ(tutorial.levelText->text(), "TUTORIAL");
    ASSERT_EQ(tutorial._curAnsweList, (std::vector<std::string>{"Fame"}));
    std::string guided;
    for (const GameLetter* letter : tutorial.guideLetters)
        guided += letter->letter();
    // The guide letters stand in spelling order, which is also the order of the finger's way.
    EXPECT_EQ(guided, "FAME");
    // The finger sets out from the first letter and reaches the fourth, twice over.
    ASSERT_TRUE(runUntil([&] { return tutorial.finger->activeInHierarchy(); }));
    const glm::vec3 fourth = tutorial.guideLetters[3]->node().worldPosition();
    EXPECT_LT(
        glm::distance(tutorial.finger->worldPosition(), tutorial.guideLetters[0]->node().worldPosition()),
        0.01f);
    ASSERT_TRUE(runUntil([&] { return glm::distance(tutorial.finger->worldPosition(), fourth) < 0.01f; }));
    // The third guide line runs from the third letter to the fourth, so it has to have length once
    // the finger arrives.
    EXPECT_GT(tutorial.lineGuideFill[2]->rect.sizeDelta.x, 0);
    ASSERT_TRUE(runUntil([&] { return !tutorial.finger->activeInHierarchy(); }));
    ASSERT_TRUE(runUntil([&] { return tutorial.finger->activeInHierarchy(); })) << "a new pass";
    const auto* hand = tutorial.finger->find("hand/glyph")->get<engine::Text>();
    // A character that the icon face lacks would leave the guide without a visible hand, although
    // its node is active.
    EXPECT_TRUE(engine::Fonts::shared()
                    .get(engine::FontFamily::Icons, engine::FontStyle::Normal, 48)
                    ->hasGlyph(engine::decodeUtf8(hand->text()).front()));

    quote_test::Shoot(scene, kScreen, "ui_quote_tutorial.png");

    const int coins = user().GameMoney;
    swipe("Emaf", tutorial);
    EXPECT_EQ(tutorial.quoteWrong, 0) << "the tutorial counts no wrong words";
    // The tutorial's bubble carries a component of its own; the shake has to end on it and not on
    // the game screen's bubble.
    ASSERT_NE(tutorial.tipLetterRect->get<UIQuoteTutorial_TipLetter>(), nullptr);
    EXPECT_GT(tutorial.tipLetterRect->rect.sizeDelta.x, 0);
    EXPECT_TRUE(runUntil([&] { return tutorial.tipLetterRect->rect.sizeDelta.x == 0; }, 1))
        << "the shake ends by fitting the tutorial's bubble";
    swipe("fame", tutorial);
    ASSERT_TRUE(runUntil([&] { return tutorial.gameState == QuoteGameState::VICTORY; }, 2));
    EXPECT_FALSE(tutorial.finger->activeInHierarchy());
    // Progress moves to level 1 although nothing is paid, so the game screen opens there
    // afterwards and reads "QUOTE 2".
    EXPECT_EQ(user().quoteLevelProcess, 1);
    EXPECT_EQ(user().curInLevel, 1);
    EXPECT_EQ(user().GameMoney, coins);
    EXPECT_EQ(user().curIntervalAccum, 0);
    EXPECT_TRUE(user().quoteLevelState.empty());

    EXPECT_FALSE(tutorial.guiding());
    ASSERT_TRUE(runUntil([&] { return tutorial.VictoryObj->activeInHierarchy(); }));
    EXPECT_EQ(user().GameMoney, coins) << "the tutorial pays nothing";
    tutorial.GoNextLevel();
    ASSERT_TRUE(runUntil([&] { return game->gameState == QuoteGameState::PLAY; }));
    EXPECT_FALSE(tutorial.node().activeSelf());
    EXPECT_EQ(game->gameState, QuoteGameState::PLAY);
    EXPECT_EQ(game->levelText->text(), "QUOTE 2");
}

// The coin bar stays over the victory view; the longest title keeps clear of a wide balance.
TEST_F(QuoteScreen, TheVictoryTitleKeepsClearOfTheCoinBar) {
    UIQuoteTop& top = UIQuoteTop::build(canvas->node());
    user().GameMoney = 99999;
    top.UpdateMoney();
    user().quoteUnlockLevelCount = 2004;
    // The last level has four digits, as wide as the title's number gets.
    game->SetLevelTxt(2003);
    game->VictoryObj->setActive(true);
    // Lays the canvas out at once, without running a frame, so that the rects read below are up to
    // date.
    canvas->layoutNow();
    const engine::Text& title = *game->victoryLevelText;
    const engine::TextLayout& laid = title.layout();
    ASSERT_TRUE(laid.fits);
    ASSERT_FALSE(laid.chars.empty());
    float end = laid.chars.front().quadMax.x;
    // Looks through all characters, since the last one need not reach furthest to the right.
    for (const engine::LaidChar& c : laid.chars)
        end = std::max(end, c.quadMax.x);
    // The title and the bar are different nodes, so both edges are turned into screen coordinates
    // before they are compared.
    const float titleRight = canvas->toScreen(title.node(), {end, 0}).x;
    const float barLeft = canvas->toScreen(*top.CoinBar, {top.CoinBar->localRect().min.x, 0}).x;
    EXPECT_LT(titleRight, barLeft);
}

TEST_F(QuoteScreen, LooksLikeTheGame) {
    user().quoteUnlockLevelCount = 12;
    user().quoteLevelProcess = 20;
    user().Brilliance = 4820;
    int longest = 4;
    for (int n = 4; n < store.LevelCount(); ++n) {
        // Compares bytes, which is close enough for picking a long quote. On a tie the earlier
        // level stays.
        if (store.Level(n)->b.size() > store.Level(longest)->b.size()) longest = n;
    }
    game->InitGameField(longest);
    // Mid-word: two letters joined and the bubble over the wheel.
    const std::vector<GameLetter*> wheel = game->WheelLetters();
    ASSERT_GE(wheel.size(), 2u);
    // The finger is not lifted, so the word stays open and the picture shows the line and the
    // bubble.
    for (const GameLetter* letter : {wheel[0], wheel[1]})
        touch(TouchBase::TouchBaseType::TouchMove, at(letter));
    EXPECT_EQ(game->_selectIndex.size(), 2u);
    quote_test::Shoot(scene, kScreen, "ui_quote_game.png");
}

} // namespace
