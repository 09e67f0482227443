/*
 * Plays whole levels by script and checks what surrounds the words on the board: bees, bonus
 * words, pupae, gifts, the dictionary, banners, offers and the piggy bank. Tests that need only
 * the saved profile and the open screens run a Journey and compare its dumps in order. Tests that
 * must see something in motion, or change the player's data midway, use a Session and read the
 * live screens between scripts. Profile, clock and remote lines stand before start in each script,
 * and the waits give animations time to finish.
 */
#include "board/ui_dictionary.h"
#include "board/ui_game.h"
#include "cloud/ui_side_bubble_tip.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "journey.h"
#include "live_game.h"
#include "meta/butterfly_entry.h"
#include "meta/ui_butterfly.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_tips_banner.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Level 10 spells RAW, RAN (its coin word) and WARN from W, N, A, R; WAR is a bonus word there.
// Level 6 spells UNIT, TIN and NUT; TUN is a bonus word there.
const std::string kLevel10 = "profile {\"needGuide\": false, \"levelProcress\": 9";
// levelProcress holds the number of levels already won, so 5 opens level 6. The JSON object is
// left open on purpose: each test adds its own fields, if it has some, and then the closing brace.
const std::string kLevel6 = "profile {\"needGuide\": false, \"levelProcress\": 5";
const std::string kPlay = "start\ndismiss\ntap UIHome/btnStarGame\nwait 1.5\n";
// The butterfly event runs on Tuesdays.
const std::string kTuesday = "clock 2027-01-05T12:00:00\n";

// Keeps the order of the script, so index 0 is the first dump command. Lines that do not begin
// with a brace are skipped, and a broken one becomes a discarded value rather than an exception.
std::vector<json> dumps(const Journey& journey) {
    std::vector<json> out;
    std::istringstream lines(journey.output());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{")) out.push_back(json::parse(line, nullptr, false));
    return out;
}

// One game played script by script in this process, so that its live screens can be read between.
class Session : public LiveGame {
public:
    explicit Session(const std::string& name) : LiveGame("session-" + name) {}
    // Hides the base method and turns its result code, where 0 is success, into a bool for
    // ASSERT_TRUE.
    bool play(const std::string& script) { return LiveGame::play(script) == 0; }
    // Dereferences the instance unchecked, so call it only after a script that has run start.
    static UIControl& control() { return *UIControl::selfInstance; }
};

std::size_t activeCount(const std::vector<engine::Node*>& nodes) {
    return static_cast<std::size_t>(
        std::count_if(nodes.begin(), nodes.end(), [](const engine::Node* n) { return n->activeSelf(); }));
}

// An empty stack gives an empty name, so a comparison fails cleanly instead of reading the back of
// an empty array.
std::string top(const json& dump) {
    return dump["stack"].empty() ? "" : dump["stack"].back().get<std::string>();
}

TEST(BoardExtras, BeesOpenTheFirstLettersAndCoinTheRestThenTheBoardPlaysOn) {
    Journey journey("bees");
    ASSERT_EQ(journey.play(kLevel10 + ", \"promotebEE\": 2}\n" + kPlay +
                           "dump\nwait 6\ndump\nswipe WARN\nwait 1\ndump\n"),
              0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 3u);
    // Spent as the phase starts, before a bee lands.
    EXPECT_EQ(seen[0]["profile"]["promotebEE"], 0);
    const json& after = seen[1]["profile"];
    // One saved tip for each of the two bees, on the first letters of RAW and WARN. That leaves 2
    // letters of RAW and 3 of WARN, the 5 special cells checked below.
    EXPECT_EQ(after["saveTip"].size(), 2u);
    // The rest of RAW and of WARN: RAN starts on a coin cell and gets no bee.
    EXPECT_EQ(after["special"].size(), 5u);
    // No word has been spelled yet: the opened cells alone mark the level as having progress to
    // keep.
    EXPECT_TRUE(after["haveData"].get<bool>());
    // A word whose letters were all opened or given coins still has to be spelled to count as an
    // answer.
    EXPECT_EQ(seen[2]["profile"]["saveAnswer"], json::array({"WARN"}));
}

TEST(BoardExtras, ABonusWordIsPaidOnceAtTheWinAndNextLeadsOnWithoutPayingAgain) {
    Journey journey("rewards");
    // RAN is spelled before the first dump, so solve no longer has the coin word to find when the
    // win is measured.
    ASSERT_EQ(journey.play(kLevel10 + "}\n" + kPlay +
                           "swipe WAR\nwait 0.8\nswipe RAN\nwait 1\ndump\nsolve\nwait 5\ndump\n"
                           "tap UIGame/btnNext\nwait 3\ndump\n"),
              0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0]["profile"]["Extra"], json::array({"WAR"}));
    const int before = seen[0]["profile"]["GameMoney"];
    const int won = seen[1]["profile"]["GameMoney"];
    // A lower bound, as the win may pay more than the bonus word's coin.
    EXPECT_GE(won, before + 1); // the bonus word's coin
    // Progress moves from 9 to 10 at the win itself; pressing Next afterwards must leave both it
    // and the coins alone.
    EXPECT_EQ(seen[1]["profile"]["levelProcress"], 10);
    EXPECT_EQ(seen[2]["profile"]["GameMoney"], won);
    EXPECT_EQ(seen[2]["profile"]["levelProcress"], 10);
    EXPECT_EQ(top(seen[2]), "UIGame");
}

TEST(BoardExtras, PupaeGoWithTheirWordsAndTheWinHandsThemToTheEvent) {
    Journey journey("pupae");
    ASSERT_EQ(journey.play(kTuesday + kLevel6 + ", \"butterflyLockIndex\": 0}\n" + kPlay +
                           "dump\nswipe UNIT\nwait 1\ndump\nsolve\nwait 5\ndump\n"),
              0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 3u);
    // One pupa for each of UNIT, TIN and NUT. Spelling UNIT takes one away, and solve clears the
    // other two.
    EXPECT_EQ(seen[0]["profile"]["pupaList"].size(), 3u);
    EXPECT_EQ(seen[1]["profile"]["pupaList"].size(), 2u);
    EXPECT_TRUE(seen[2]["profile"]["pupaList"].empty());
    // Compared as a difference, so the count the profile started with does not matter.
    EXPECT_EQ(seen[2]["profile"]["pupaCount"].get<int>() - seen[0]["profile"]["pupaCount"].get<int>(), 3);
}

TEST(BoardExtras, AFoundPupaFliesToTheBadgeAndTheCounterRisesWhenItLands) {
    Session session("pupa-flight");
    ASSERT_TRUE(session.play(kTuesday + kLevel6 + ", \"butterflyLockIndex\": 0}\n" + kPlay))
        << session.errors();
    // These references are read again after each later script, so they show the live state and not
    // a copy.
    UIGame& board = *Session::control().uIGame;
    UICoinEff& flights = *Session::control().uICoinEff;
    ASSERT_NE(board.activityText, nullptr);
    EXPECT_EQ(board.activityText->text(), "0/3");
    ASSERT_TRUE(session.play("swipe UNIT\n")) << session.errors();
    bool flew = false;
    // Advances in steps of 0.05 seconds, at most 40 of them or 2 seconds, because a single long
    // wait would miss the flight. The counter must still read 0/3 while the pupa is in the air; if
    // it never changes, the check after the loop fails.
    for (int i = 0; i < 40 && board.activityText->text() == "0/3"; ++i) {
        flew = flew || activeCount(flights.pupas) > 0;
        ASSERT_TRUE(session.play("wait 0.05\n"));
    }
    EXPECT_TRUE(flew);
    EXPECT_EQ(board.activityText->text(), "1/3");
    EXPECT_FALSE(activeCount(flights.pupas) > 0);
    // Two words in a row: the second pupa takes off without grounding the first.
    ASSERT_TRUE(session.play("swipe TIN\nswipe NUT\n")) << session.errors();
    std::size_t most = 0;
    // Up to 3 seconds this time. The largest number seen in one sample is kept, and it reaches 2
    // only if both pupae are in the air together.
    for (int i = 0; i < 60 && board.activityText->text() != "3/3"; ++i) {
        most = std::max(most, activeCount(flights.pupas));
        ASSERT_TRUE(session.play("wait 0.05\n"));
    }
    EXPECT_EQ(most, 2u);
    EXPECT_EQ(board.activityText->text(), "3/3");
}

TEST(BoardExtras, TheWonPupaeFillTheVictoryButterflyWhichThenOpensTheEvent) {
    Session session("victory-butterfly");
    ASSERT_TRUE(
        session.play(kTuesday + kLevel6 + ", \"butterflyLockIndex\": 0}\n" + kPlay + "solve\nwait 6\n"))
        << session.errors();
    UIGame& board = *Session::control().uIGame;
    Butterfly* widget = board.victoryButterflyWidget();
    // The widget may be null, and everything after this line dereferences it.
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(board.activityBtnMask->activeSelf());
    EXPECT_TRUE(widget->tipsParticale->activeSelf());
    // The cast keeps the division from being done in whole numbers, where a part of a butterfly
    // would come out as 0. The count is read after the win, so it includes the pupae just handed
    // over.
    const float share =
        static_cast<float>(GameUser::Instance().InActivityCollectPupa) / Butterfly::kPupaePerButterfly;
    EXPECT_GT(share, 0);
    EXPECT_FLOAT_EQ(widget->fiilAmoutBkg->fillAmount, share);
    ASSERT_TRUE(session.play("tap UIGame/victoryButterfly/btnButterfly\nwait 1\n")) << session.errors();
    EXPECT_TRUE(Session::control().uIButterfly->node().activeSelf());
    // The hint effect goes off while the event screen is open and must return once the back key
    // closes it.
    EXPECT_FALSE(widget->tipsParticale->activeSelf());
    ASSERT_TRUE(session.play("back\nwait 1\n")) << session.errors();
    EXPECT_FALSE(Session::control().uIButterfly->node().activeSelf());
    EXPECT_TRUE(widget->tipsParticale->activeSelf());
}

TEST(BoardExtras, ARankRiseWaitsOnItsLevelForTheChosenWordThenShowsOnce) {
    Session session("rank-notice");
    // 7 January 2027 is a Thursday, so the butterfly event of Tuesdays stays out of this test. The
    // noticeLevel of 5 equals levelProcress, and a noticeState of -1 means that no word has been
    // chosen yet.
    ASSERT_TRUE(session.play("clock 2027-01-07T12:00:00\nremote {\"Show_New_Leadboard\": \"true\"}\n" +
                             kLevel6 +
                             ", \"shouldShowLevelUpNotice\": true, \"noticeLevel\": 5, \"noticeState\": -1, "
                             "\"noticeTag\": 3, \"lastLoginMonth\": \"2027:1\", \"lastIndex_MonthWorld\": "
                             "2150, \"targetIndex_MonthWorld\": 150}\n" +
                             kPlay))
        << session.errors();
    GameUser& user = GameUser::Instance();
    UIGame& board = *Session::control().uIGame;
    const auto& words = *board.cheatAnswer;
    // Armed as the level opened: a word's index, or the word count for the win.
    EXPECT_GE(user.noticeState, 0);
    // With three words the range is 0 to 3, where 3 stands for the win.
    EXPECT_LE(user.noticeState, static_cast<int>(words.size()));
    // Replaces whatever was chosen with TIN, so the test does not depend on the choice. If TIN
    // were not among the words, find would return the end and this would become the word count,
    // meaning the win.
    user.noticeState = static_cast<int>(std::find(words.begin(), words.end(), "TIN") - words.begin());
    const engine::Node& bubble = Session::control().uISideBubbleTip->node();
    ASSERT_TRUE(session.play("swipe NUT\nwait 1\n")) << session.errors();
    // NUT is not the chosen word, so the notice must stay armed and hidden.
    EXPECT_FALSE(bubble.activeSelf());
    EXPECT_TRUE(user.shouldShowLevelUpNotice);
    ASSERT_TRUE(session.play("swipe TIN\nwait 0.5\n")) << session.errors();
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_FALSE(user.shouldShowLevelUpNotice);
    // With the flag cleared and the state back at -1, nothing is left to show the notice again.
    EXPECT_EQ(user.noticeState, -1);
}

TEST(BoardExtras, ALevelWithABeeRunHoldsBackTheOfferWhichComesWithTheNextLevel) {
    Journey journey("bees-hold-offer");
    // Closes the JSON object that kLevel10 leaves open. The single bee is for level 10.
    const std::string offer = R"(, "testStartPack": true, "Str_EndStartPackTime": "2027-01-09 12:00:00", )"
                              R"("isShowActivityBundle": true, "promotebEE": 1})";
    ASSERT_EQ(journey.play(kLevel10 + offer + "\n" + kPlay +
                           "wait 4\ndump\nsolve\nwait 5\n"
                           "tap UIGame/btnNext\nwait 3\ndump\n"),
              0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 2u);
    // Looks through the whole list of open screens, not just the top of the stack, so a covered
    // window is found too.
    const auto open = [](const json& dump, const char* name) {
        const auto& list = dump["open"];
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    EXPECT_FALSE(open(seen[0], "UISaleing"));
    // The flag is still set, so the offer is only postponed and can come with the next level.
    EXPECT_TRUE(seen[0]["profile"]["isShowActivityBundle"].get<bool>());
    EXPECT_TRUE(open(seen[1], "UISaleing"));
}

TEST(BoardExtras, AnOpenedLevelGiftShowsWhatItHeldAndTheNextBoardShowsTheBoxAgain) {
    Session session("level-gift");
    ASSERT_TRUE(session.play("profile {\"needGuide\": false}\nstart\ndismiss\n")) << session.errors();
    UIGame& board = *Session::control().uIGame;
    // Counts the gift pictures switched on: exactly 1 for an opened gift and 0 for a closed box,
    // whichever kind it is.
    const auto shown = [](const std::array<engine::Node*, UIGame::kGiftKinds>& pictures) {
        return std::count_if(pictures.begin(), pictures.end(),
                             [](const engine::Node* p) { return p->activeSelf(); });
    };
    ASSERT_TRUE(session.play("tap UIHome/btnStarGame\nwait 1.5\n")) << session.errors();
    // The level that brings the gift is not fixed here, so up to 12 are won in turn. Each win
    // without a gift must leave the box closed. The break comes before Next is pressed, so the
    // victory with the open gift is still on screen for the checks below.
    for (int level = 1; level <= 12; ++level) {
        ASSERT_TRUE(session.play("dismiss\nsolve\nwait 3\n")) << session.errors();
        if (board.giftOpen) break;
        EXPECT_TRUE(board.giftBox->activeSelf()) << "level " << level;
        ASSERT_TRUE(session.play("dismiss\ntap UIGame/btnNext\nwait 2\n")) << session.errors();
    }
    ASSERT_TRUE(board.giftOpen);
    EXPECT_FALSE(board.giftBox->activeSelf());
    EXPECT_EQ(shown(board.giftIcon), 1);
    EXPECT_FALSE(board.GiftBox_Text->text().empty());
    // Compares the two flags with each other, so it holds for a gift of coins as well as for the
    // other kinds.
    EXPECT_EQ(board.GoftBox_mIcon->activeSelf(), board.giftIcon[0]->activeSelf()) << "a coin beside coins";
    ASSERT_TRUE(session.play("tap UIGame/btnNext\nwait 3\ndismiss\n")) << session.errors();
    EXPECT_EQ(board.gameState, UIGame::GameState::Play);
    EXPECT_TRUE(board.giftBox->activeSelf());
    EXPECT_EQ(shown(board.giftIcon), 0);
}

TEST(BoardExtras, TheVictoryCardLooksUpEveryAnswerOfTheWonLevel) {
    Session session("victory-dictionary");
    // TIN is spelled by hand and solve finds the rest; the card must list both sorts of answer.
    ASSERT_TRUE(session.play(kLevel6 + "}\n" + kPlay +
                             "swipe TIN\nwait 1\nsolve\nwait 6\n"
                             "tap UIGame/btnDictionary2\nwait 0.6\n"))
        << session.errors();
    const UIDictionary& dictionary = *Session::control().uIDictionary;
    EXPECT_TRUE(dictionary.node().activeSelf());
    EXPECT_EQ(dictionary.ScenceType, 1);
    EXPECT_EQ(dictionary.childCount, 3); // UNIT, TIN and NUT
    ASSERT_TRUE(session.play("tap UIDictionary/btnClose\nwait 0.6\n")) << session.errors();
    EXPECT_FALSE(dictionary.node().activeSelf());
}

TEST(BoardExtras, ThePraiseBannerIsOpenOnlyWhileItPlays) {
    Journey journey("praise");
    // UNIT is the level's longest word, which always earns a banner.
    ASSERT_EQ(journey.play(kLevel6 + "}\n" + kPlay + "dump\nswipe UNIT\nwait 1\ndump\nwait 2\ndump\n"), 0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 3u);
    // The dumps are taken before the swipe, 1 second after it and 3 seconds after it, so the
    // banner has to appear and be gone again within that time.
    const auto open = [](const json& dump) {
        const auto& list = dump["open"];
        return std::find(list.begin(), list.end(), "UICombo") != list.end();
    };
    EXPECT_FALSE(open(seen[0]));
    EXPECT_TRUE(open(seen[1]));
    EXPECT_FALSE(open(seen[2]));
}

TEST(BoardExtras, TheDictionaryOpensFromTheBoardAndFromTheBonusWordList) {
    Journey journey("dictionary");
    // TUN is spelled first so that the bonus list has an item to tap. The two back presses then
    // close the dictionary and the list, one each.
    ASSERT_EQ(
        journey.play(kLevel6 + "}\n" + kPlay +
                     "swipe TIN\nwait 0.8\nswipe TUN\nwait 1\n"
                     "tap UIGame/btnDictionary\nwait 0.6\ndump\ntap UIDictionary/btnClose\nwait 0.6\n"
                     "tap UIGame/btnExtraWord\nwait 0.6\ndump\ntap UIExtraWords/ExtraItem\nwait 0.6\ndump\n"
                     "back\nwait 0.5\nback\nwait 0.5\ndump\n"),
        0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 4u);
    // The stack spells this screen with a small first letter, unlike the node path used by the
    // taps.
    EXPECT_EQ(top(seen[0]), "uIDictionary");
    EXPECT_EQ(top(seen[1]), "UIExtraWords");
    EXPECT_EQ(top(seen[2]), "uIDictionary");
    EXPECT_EQ(top(seen[3]), "UIGame");
}

// A bonus word spelled again only shakes the first time; from the second repeat the banner says so.
TEST(BoardExtras, TheBannerTellsOfABonusWordSpelledAgainFromItsSecondRepeat) {
    Session session("repeat-banner");
    // The first TUN finds the word, so the second is its first repeat and the one in the next
    // script its second.
    ASSERT_TRUE(session.play(kLevel6 + "}\n" + kPlay + "swipe TUN\nwait 1\nswipe TUN\nwait 0.2\n"))
        << session.errors();
    const UITipsBanner& banner = *Session::control().uITipsBanner;
    // isEnd is true while no banner is playing.
    EXPECT_TRUE(banner.isEnd) << "the first repeat";
    ASSERT_TRUE(session.play("wait 2\nswipe TUN\nwait 0.2\n")) << session.errors();
    EXPECT_FALSE(banner.isEnd);
    EXPECT_TRUE(banner.iformationRepeat->activeSelf());
    EXPECT_FALSE(banner.informationNo3Word->activeSelf());
    ASSERT_TRUE(session.play("wait 3\n")) << session.errors();
    EXPECT_TRUE(banner.isEnd) << "the banner ends by itself";
}

// Level 31 has no three-letter words: one spelled there is told too short.
TEST(BoardExtras, TheBannerTellsOfAThreeLetterWordOnABoardWithoutThem) {
    Session session("short-banner");
    ASSERT_TRUE(session.play("profile {\"needGuide\": false, \"levelProcress\": 30}\n" + kPlay +
                             "dismiss\nswipe LID\nwait 0.2\n"))
        << session.errors();
    const UITipsBanner& banner = *Session::control().uITipsBanner;
    // The banner is one screen with two messages, so each banner test also checks that the other
    // message is off.
    EXPECT_FALSE(banner.isEnd);
    EXPECT_TRUE(banner.informationNo3Word->activeSelf());
    EXPECT_FALSE(banner.iformationRepeat->activeSelf());
}

// A player short of coins on one of the first levels is given four hints, once; one with coins, or past
// those levels, is not.
TEST(BoardExtras, TheProtectionGiftComesOnceToAPlayerShortOfCoinsOnAFirstLevel) {
    struct Case {
        const char* name;
        int level, coins;
        bool offered;
    };
    const std::string play = "tap UIHome/btnStarGame\nwait 1.5\ndump\n";
    // The second and third cases each change one condition of the first: enough coins, then a
    // later level.
    for (const Case& c : {Case{"short", 2, 50, true}, Case{"with coins", 2, 100, false},
                          Case{"past the first levels", 4, 50, false}}) {
        SCOPED_TRACE(c.name);
        Journey journey("protect");
        const json profile = {
            {"needGuide", false}, {"levelProcress", c.level}, {"GameMoney", c.coins}, {"promoteTip", 0}};
        // Without an offer there is no collect button, and a tap on it would have nothing to
        // press.
        const std::string take = c.offered ? "tap UIProtect/btnCollect\nwait 1\n" : "";
        ASSERT_EQ(journey.play("profile " + profile.dump() + "\nstart\n" + play + take +
                               "tap UIGame/btnBack\nwait 1\n" + play),
                  0)
            << journey.errors();
        const auto seen = dumps(journey);
        ASSERT_EQ(seen.size(), 2u);
        // Comparing with the bool checks both that the gift comes and that it stays away.
        EXPECT_EQ(top(seen[0]) == "uIProtect", c.offered);
        EXPECT_EQ(top(seen[1]), "UIGame") << "it does not come again";
        // The count starts at 0, so one gift leaves 4; a second one would show up as more.
        EXPECT_EQ(seen[1]["profile"]["promoteTip"], c.offered ? 4 : 0);
    }
}

TEST(BoardExtras, TheFirstPiggyBankHoldsTheVictoryUntilClosedThenItsCoinsDropIn) {
    Journey journey("piggy");
    // Winning level 32 brings in the piggy bank.
    ASSERT_EQ(journey.play("profile {\"needGuide\": false, \"levelProcress\": 31}\n" + kPlay +
                           "solve\nwait 3\ndump\ndismiss\nwait 3\ndump\ntap UIGame/btnNext\nwait 4\ndump\n"),
              0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(top(seen[0]), "UIPiggyBank");
    // Already cleared while the bank is still open for the first time.
    EXPECT_FALSE(seen[0]["profile"]["IntroducePiggyBank"].get<bool>());
    EXPECT_EQ(top(seen[1]), "UIGame");
    // The saved amount is the same with the bank open, after it closes and on the next board, so
    // nothing is added to it after the first dump.
    EXPECT_EQ(seen[1]["profile"]["piggyBankMoney"], seen[0]["profile"]["piggyBankMoney"]);
    EXPECT_EQ(seen[2]["profile"]["levelProcress"], 32);
    EXPECT_EQ(seen[2]["profile"]["piggyBankMoney"], seen[0]["profile"]["piggyBankMoney"]);
}

} // namespace
