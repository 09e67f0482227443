#include "board/ui_game.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "journey.h"
#include "live_game.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// The device's clock in these journeys, and how long a full bank is for sale.
const std::string kClock = "clock 2027-01-07T12:00:00\n";
constexpr int kNow = 1799323200; // 2027-01-07 12:00:00 UTC
constexpr int kSaleTime = 259200;

bool isOpen(const json& dump, const std::string& dialog) {
    const auto& open = dump["open"];
    return std::find(open.begin(), open.end(), dialog) != open.end();
}

int money(const json& dump) {
    return dump["profile"]["GameMoney"].get<int>();
}

// A full bank whose sale ends `left` seconds after the clock above, with `more` fields of the profile.
std::string fullBank(int left, const std::string& more = "") {
    return R"(profile {"needGuide": false, "ShowPiggyBank": true, "piggyBankMoney": 1450, "StarPigCountTime": )" +
           std::to_string(kNow - kSaleTime + left) + more + "}\n";
}

// The victory card shows the bank only once the bank has been introduced, and then opens it.
TEST(EconomyRoad, TheVictoryCardShowsThePiggyBankOnlyOnceItIsUnlocked) {
    Journey early("piggy-card-early");
    EXPECT_NE(
        early.play(R"(profile {"needGuide": false})"
                   "\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 2\nsolve\nwait 5\ntap UIGame/piggyObj\n"),
        0);
    EXPECT_NE(early.errors().find("piggyObj"), std::string::npos) << early.errors();

    Journey later("piggy-card-later");
    ASSERT_EQ(later.play(R"(profile {"needGuide": false, "levelProcress": 40, "ShowPiggyBank": true})"
                         "\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 2\nsolve\nwait 5\ndismiss\n"
                         "tap UIGame/piggyObj\nwait 1\ndump\n"),
              0)
        << later.errors();
    const auto dumps = dumpsOf(later);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["stack"].back(), "UIPiggyBank");
}

// The bank's sale ends while the store's sheet is open, over home and over the victory card: the bank
// stays as it was when Buy was pressed.
TEST(EconomyRoad, ABankWhoseSaleEndsWhileTheSheetIsOpenIsPaidInFull) {
    struct Case {
        const char* name;
        std::string profile, open;
    };
    const std::string won = "dismiss\ntap UIHome/btnStarGame\nwait 2\nsolve\nwait 5\ndismiss\n";
    const Case cases[] = {
        {"home", fullBank(20), "tap UIHome/btnPiggyBank\n"},
        {"victory", fullBank(40, R"(, "levelProcress": 40)"), won + "tap UIGame/piggyObj\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journey journey(std::string{"piggy-sheet-"} + c.name);
        ASSERT_EQ(journey.play(kClock + c.profile + "start\n" + c.open +
                               "wait 1\ndump\ntap UIPiggyBank/btnBuy\nwait 45\n"
                               "tap StoreSheet/buy\nwait 2\ndump\ntap uIPayResult/btnCalm\nwait 3\ndump\n"),
                  0)
            << journey.errors();
        const auto dumps = dumpsOf(journey);
        ASSERT_EQ(dumps.size(), 3u);
        EXPECT_EQ(dumps[0]["profile"]["piggyBankMoney"], 1450);
        EXPECT_EQ(dumps[1]["stack"].back(), "uIPayResult");
        EXPECT_EQ(dumps[1]["profile"]["piggyBankMoney"], 1450);
        EXPECT_EQ(money(dumps[2]), money(dumps[0]) + 1450);
        EXPECT_EQ(dumps[2]["profile"]["piggyBankMoney"], 0);
        EXPECT_EQ(dumps[2]["profile"]["piggyBankLevel"], 2);
    }
}

// Cancelled, the sheet gives the bank back to its clock: an ended sale empties it.
TEST(EconomyRoad, ACancelledSheetLetsTheEndedSaleEmptyTheBank) {
    Journey journey("piggy-sheet-cancel");
    ASSERT_EQ(journey.play(kClock + fullBank(20) +
                           "start\ntap UIHome/btnPiggyBank\nwait 1\ntap UIPiggyBank/btnBuy\nwait 25\n"
                           "tap StoreSheet/cancel\nwait 2\ndump\n"),
              0)
        << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["profile"]["piggyBankMoney"], 0);
    EXPECT_EQ(dumps[0]["profile"]["piggyBankLevel"], 1);
    EXPECT_EQ(dumps[0]["stack"], json::array({"UIHome"}));
}

// Paid, then killed before Collect; the next start comes after the sale's end and home refreshes the
// bank before the re-announced result is collected.
TEST(EconomyRoad, APaidBankCollectedAfterItsSaleEndedIsPaidInFull) {
    Journey journey("piggy-restart");
    ASSERT_EQ(journey.playUntilKilled(kClock + fullBank(60) +
                                      "start\ntap UIHome/btnPiggyBank\nwait 1\ndump\ntap UIPiggyBank/btnBuy\n"
                                      "wait 1\ntap StoreSheet/buy\nwait 2\nkill\n"),
              0)
        << journey.errors();
    ASSERT_EQ(journey.play("clock 2027-01-07T13:00:00\nstart\nwait 2\ndump\ntap uIPayResult/btnCalm\nwait 3\n"
                           "dump\n"),
              0)
        << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(isOpen(dumps[1], "uIPayResult"));
    EXPECT_EQ(dumps[1]["profile"]["piggyBankMoney"], 1450);
    EXPECT_EQ(money(dumps[2]), money(dumps[0]) + 1450);
    EXPECT_EQ(dumps[2]["profile"]["piggyBankMoney"], 0);
    EXPECT_EQ(dumps[2]["profile"]["piggyBankLevel"], 2);
    // Delivered, the bank is back on its own clock.
    ASSERT_EQ(journey.play("start\nwait 2\ndump\n"), 0) << journey.errors();
    EXPECT_EQ(dumpsOf(journey).back()["stack"], json::array({"UIHome"}));
}

// The last offer, armed by the pop-up at a level's entry, keeps its end through a restart, and the
// pop-up does not come again.
TEST(EconomyRoad, TheOfferPopUpsScheduleSurvivesARestart) {
    Journey journey("offer-restart");
    const std::string profile =
        R"(profile {"needGuide": false, "levelProcress": 30, "testStartPack": false, "testPassPack": true, )"
        R"("Str_EndStartPackTime": "2027-01-03 12:00:00", "Str_EndStartPackTime_2": "2027-01-05 12:00:00", )"
        R"("isShowActivityBundle": true})";
    ASSERT_EQ(
        journey.playUntilKilled(kClock + profile + "\nstart\ntap UIHome/btnStarGame\nwait 3\ndump\nkill\n"),
        0)
        << journey.errors();
    ASSERT_EQ(journey.play("clock 2027-01-07T12:10:00\nstart\ndump\ntap UIHome/btnStarGame\nwait 3\ndump\n"),
              0)
        << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(isOpen(dumps[0], "UISaleing"));
    const json armed = dumps[0]["profile"]["Str_EndPassPackTime"];
    EXPECT_NE(armed, "0");
    EXPECT_EQ(dumps[1]["profile"]["Str_EndPassPackTime"], armed);
    EXPECT_EQ(dumps[1]["profile"]["isShowActivityBundle"], false);
    EXPECT_FALSE(isOpen(dumps[2], "UISaleing"));
    EXPECT_EQ(dumps[2]["profile"]["Str_EndPassPackTime"], armed);
}

// The shop opens the second offer; its end is kept through a restart.
TEST(EconomyRoad, TheShopsOfferScheduleSurvivesARestart) {
    Journey journey("shop-offer-restart");
    const std::string profile = R"(profile {"needGuide": false, "testStartPack": true, )"
                                R"("Str_EndStartPackTime": "2027-01-05 12:00:00"})";
    ASSERT_EQ(journey.playUntilKilled(kClock + profile + "\nstart\ntap UITop/btnShop\nwait 2\ndump\nkill\n"),
              0)
        << journey.errors();
    ASSERT_EQ(journey.play("clock 2027-01-07T15:00:00\nstart\ndump\n"), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    const json& first = dumps[0]["profile"];
    EXPECT_EQ(first["testStartPack_2"], true);
    const std::string armed = first["Str_EndStartPackTime_2"];
    EXPECT_TRUE(armed.starts_with("2027-01-08 12:00")) << armed; // a day from the shop's opening
    const json& restarted = dumps[1]["profile"];
    EXPECT_EQ(restarted["testStartPack"], false);
    EXPECT_EQ(restarted["Str_EndStartPackTime_2"], armed);
}

// A box opened and left: the dialog opens again on that box, through a restart too, and its one draw is
// what is collected.
TEST(EconomyRoad, TheDailyGiftDrawsOnceADay) {
    Journey journey("daily-once");
    const std::string open = "tap UIHome/btnDailyGift\nwait 2\n";
    ASSERT_EQ(journey.playUntilKilled(
                  kClock + R"(profile {"needGuide": false, "levelProcress": 120})" +
                  "\nstart\ndismiss\ndump\n" + open +
                  "tap UIDailyRewards/box0\nwait 2\ndump\ntap UIDailyRewards/btnClose\nwait 1\n" + open +
                  "dump\nkill\n"),
              0)
        << journey.errors();
    // The boxes stay closed to a second draw: only the reward waits.
    EXPECT_NE(
        journey.play("clock 2027-01-07T13:00:00\nstart\ndismiss\n" + open + "tap UIDailyRewards/box1\n"), 0);
    EXPECT_NE(journey.errors().find("box1"), std::string::npos) << journey.errors();
    ASSERT_EQ(journey.play("clock 2027-01-07T14:00:00\nstart\ndismiss\n" + open +
                           "dump\ntap UIDailyRewards/btnGiftReward\nwait 3\ndump\n"),
              0)
        << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 5u);
    for (std::size_t i = 1; i < dumps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dumps[i]["profile"]["GetDailyGiftDaysAccum"], 1);
        EXPECT_EQ(dumps[i]["profile"]["GetDailyGiftDaysAccumStraight"], 1);
    }
    // One reward is paid: sixty coins, or two hints or two hammers.
    const json& before = dumps[0]["profile"];
    const json& after = dumps[4]["profile"];
    const int gained = (money(dumps[4]) - money(dumps[0])) +
                       (after["promoteTip"].get<int>() - before["promoteTip"].get<int>()) +
                       (after["promoteHummer"].get<int>() - before["promoteHummer"].get<int>());
    EXPECT_TRUE(gained == 60 || gained == 2) << gained;
    EXPECT_EQ(after["dailyGiftSaveDay"], 7);
    EXPECT_EQ(dumps[4]["stack"], json::array({"UIHome"}));
}

// On a Monday the event is over, and its place's book still opens from the profile page.
TEST(EconomyRoad, TheCollectionBookOpensOnAMonday) {
    Journey journey("book-monday");
    ASSERT_EQ(
        journey.play("clock 2027-01-04T12:00:00\n"
                     R"(profile {"needGuide": false, "levelProcress": 80, "isShowAvaterandRank": true, )"
                     R"("isShowRename": false})"
                     "\nstart\ndismiss\ntap UIHome/btnAvater\nwait 2\n"
                     "tap UIActivityEntry/btnButterFlyMode\nwait 1\ntap UIActivityEntry/btnActivity_1\n"
                     "wait 2\ntap UIButterfly/btnButterflyMap\nwait 2\ndump\n"),
        0)
        << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["stack"].back(), "uIBurtterflyMap");
}

// Winning the last level offers the way home, which ends there with nothing of the board left on the
// name stack; home's button then opens the level select, which closes back onto home.
TEST(EconomyRoad, TheLastLevelEndsOnHome) {
    LiveGame game("last-level");
    ASSERT_EQ(game.play(R"(profile {"needGuide": false, "levelProcress": 20895})"
                        "\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 2\nsolve\nwait 5\ndismiss\n"),
              0)
        << game.errors();
    UIGame& board = *UIControl::selfInstance->uIGame;
    ASSERT_NE(board.btnNextText, nullptr);
    EXPECT_EQ(board.btnNextText->text(), "HOME");
    ASSERT_EQ(game.play("tap UIGame/btnNext\nwait 5\ndismiss\nwait 1\n"), 0) << game.errors();
    EXPECT_EQ(UIControl::selfInstance->UIStack, std::vector<std::string>{"UIHome"});
    ASSERT_EQ(game.play("tap UIHome/btnStarGame\nwait 4\ndismiss\nwait 1\n"), 0) << game.errors();
    EXPECT_EQ(UIControl::selfInstance->UIStack, std::vector<std::string>{"UIHome"});
}

} // namespace
