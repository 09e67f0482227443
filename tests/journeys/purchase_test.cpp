/*
 * Plays the piggy bank purchase from the home screen through the store's sheet, once bought and
 * once cancelled. Each test runs one script in a fresh journey, then compares the profile and the
 * screen stack between its dumps, the first of which is taken with the sheet open and nothing yet
 * charged.
 */
#include "journey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A full piggy bank is bought through the store's sheet; the result pays out and empties the bank.
TEST(PurchaseRoad, AFullPiggyBankIsBoughtAndCollected) {
    Journey journey("piggy");
    const std::string profile =
        R"(profile {"needGuide": false, "ShowPiggyBank": true, "piggyBankMoney": 1450})";
    ASSERT_EQ(journey.play(profile + "\nstart\ntap btnPiggyBank\nwait 1\ntap btnBuy\nwait 1\ndump\n"
                                     "tap StoreSheet/buy\nwait 2\ndump\ndismiss\nwait 2\ndump\n"),
              0)
        << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    // The checks below index the dumps, so a wrong count has to end the test here.
    ASSERT_EQ(dumps.size(), 3u);
    // The sheet is open at this dump, yet the bank is still the top of the stack.
    EXPECT_EQ(dumps[0]["stack"].back(), "UIPiggyBank");
    EXPECT_EQ(dumps[1]["stack"].back(), "uIPayResult");
    const json& before = dumps[0]["profile"];
    const json& after = dumps[2]["profile"];
    // The profile sets no coins, so the payout is measured against the first dump: a start of 200
    // would have to end at 1650.
    EXPECT_EQ(after["GameMoney"].get<int>(), before["GameMoney"].get<int>() + 1450);
    EXPECT_EQ(after["piggyBankMoney"], 0);
    EXPECT_EQ(dumps[2]["stack"], json::array({"UIHome"}));
}

// Dismissing cancels the sheet, then closes the bank: nothing is charged or paid.
TEST(PurchaseRoad, ACancelledSheetPaysNothing) {
    Journey journey("piggy-cancel");
    const std::string profile =
        R"(profile {"needGuide": false, "ShowPiggyBank": true, "piggyBankMoney": 1450})";
    ASSERT_EQ(
        journey.play(profile +
                     "\nstart\ntap btnPiggyBank\nwait 1\ntap btnBuy\nwait 1\ndump\ndismiss\nwait 2\ndump\n"),
        0)
        << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[1]["stack"], json::array({"UIHome"}));
    EXPECT_EQ(dumps[1]["profile"]["GameMoney"], dumps[0]["profile"]["GameMoney"]);
    // The bank keeps its full 1450, so it can still be bought later.
    EXPECT_EQ(dumps[1]["profile"]["piggyBankMoney"], 1450);
}

} // namespace
