#include "cloud/rank_pieces.h"
#include "cloud/ui_rank.h"
#include "cloud/ui_rank_new.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "journey.h"
#include "live_game.h"
#include "meta/shop/store_item.h"
#include "meta/ui_saleing.h"
#include "screens/ui_home.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

const std::string kReturning = R"(profile {"needGuide": false})";

std::string buy(const std::string& product) {
    return "tap UIShop/" + product +
           "/btnBuy\nwait 1\ntap StoreSheet/buy\nwait 2\ntap uIPayResult/btnCalm\nwait 3\n";
}

bool isOpen(const json& dump, const std::string& dialog) {
    const auto& open = dump["open"];
    return std::find(open.begin(), open.end(), dialog) != open.end();
}

int money(const json& dump) {
    return dump["profile"]["GameMoney"].get<int>();
}

// The daily gift on three mornings: taken once a day, its button gone until the next day.
TEST(GiftsRoad, TheDailyGiftIsCollectedOnceADay) {
    Journey journey("daily-gift");
    const std::string collect =
        "tap UIHome/btnDailyGift\nwait 2\ntap UIDailyRewards/box1\nwait 2\ntap UIDailyRewards/btnGiftReward\n"
        "wait 2\ndump\n";
    ASSERT_EQ(journey.play("clock 2027-01-05T09:00:00\n" + kReturning + "\nstart\ndump\n" + collect), 0)
        << journey.errors();
    // Later the same day the button is not there to press.
    EXPECT_NE(journey.play("clock 2027-01-05T18:00:00\nstart\ndump\ntap UIHome/btnDailyGift\n"), 0);
    EXPECT_NE(journey.errors().find("btnDailyGift"), std::string::npos);
    ASSERT_EQ(journey.play("clock 2027-01-06T09:00:00\nstart\n" + collect), 0) << journey.errors();

    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(money(dumps[1]), money(dumps[0]) + 60);
    EXPECT_EQ(dumps[1]["profile"]["dailyGiftSaveDay"], 5);
    EXPECT_EQ(dumps[1]["stack"], json::array({"UIHome"}));
    EXPECT_EQ(money(dumps[2]), money(dumps[1]));
    EXPECT_EQ(money(dumps[3]), money(dumps[1]) + 60);
    EXPECT_EQ(dumps[3]["profile"]["dailyGiftSaveDay"], 6);
    EXPECT_EQ(dumps[3]["profile"]["GetDailyGiftDaysAccumStraight"], 2);
}

// The first visit of the profile page asks for a name; the rules turn down "You", a sign and a long name,
// and a closed dialog keeps nothing.
TEST(GiftsRoad, TheProfilePageTakesANameByItsRules) {
    Journey journey("profile");
    const std::string confirm = "tap UIAvatar/btnConfirm\nwait 1\ndump\n";
    const std::string reopen = "tap UIAvatar/btnClose\nwait 1\ntap UIActivityEntry/btnNameEdit\nwait 1\n";
    const std::string script =
        R"(profile {"needGuide": false, "isShowAvaterandRank": true, "Brilliance": 4820})"
        "\nstart\ntap UIHome/btnAvater\nwait 2\ntap UIAvatar/AvatarItem7\n" +
        confirm + "tap UIAvatar/nameInput\ntype !\n" + confirm + reopen +
        "tap UIAvatar/nameInput\ntype abcdefghijklmn\n" + confirm + reopen +
        "tap UIAvatar/AvatarItem7\ntap UIAvatar/nameInput\ntype Ann B\n" + confirm +
        "tap UIActivityEntry/btnButterFlyMode\nwait 1\ntap UIActivityEntry/btnAchieveMode\n"
        "wait 1\nback\nwait 1\ndump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 5u);
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(isOpen(dumps[i], "UIAvatar")); // turned down: the dialog stays
        EXPECT_EQ(dumps[i]["profile"]["userName"], "You");
        EXPECT_EQ(dumps[i]["profile"]["userPicture"], 0);
    }
    EXPECT_EQ(dumps[3]["profile"]["userName"], "YouAnn B");
    EXPECT_EQ(dumps[3]["profile"]["userPicture"], 7);
    EXPECT_EQ(dumps[3]["profile"]["isShowRename"], false);
    EXPECT_FALSE(isOpen(dumps[3], "UIAvatar"));
    EXPECT_EQ(dumps[3]["stack"].back(), "uIActivityEntry");
    EXPECT_EQ(dumps[4]["stack"], json::array({"UIHome"}));
}

// Every product of the shop, bought from the top bar's plus, is paid once with its goods.
TEST(GiftsRoad, EveryShopProductIsBoughtAndPaidOnce) {
    Journey journey("shop-all");
    std::string script = kReturning + "\nstart\ntap UITop/btnShop\nwait 2\ndump\n";
    int coins = 0, hints = 0, bees = 0;
    const auto& catalogue = Sulvaro::Catalogue();
    for (std::size_t i = 0; i < 14; ++i) {
        const auto& product = catalogue[i];
        script += buy(product.storeId);
        coins += product.coinValue;
        if (product.items.size() == 4) hints += product.items[0];
        if (product.items.size() == 4) bees += product.items[3];
        if (product.items.size() == 1) bees += product.items[0];
    }
    script += "dump\ntap UIShop/btnClose\nwait 2\ndump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 3u);
    const json& before = dumps[0]["profile"];
    const json& after = dumps[1]["profile"];
    EXPECT_EQ(dumps[0]["stack"].back(), "UIShop");
    EXPECT_EQ(dumps[1]["stack"].back(), "UIShop"); // the shop stays open behind each result
    EXPECT_EQ(after["GameMoney"].get<int>(), before["GameMoney"].get<int>() + coins);
    EXPECT_EQ(after["promoteTip"].get<int>(), before["promoteTip"].get<int>() + hints);
    EXPECT_EQ(after["promotebEE"].get<int>(), before["promotebEE"].get<int>() + bees);
    EXPECT_EQ(after["removeAD"], true);
    // A purchase was collected during the visit: closing offers no free coins.
    EXPECT_EQ(dumps[2]["stack"], json::array({"UIHome"}));
}

// A live starter offer has its row in the shop; bought there, it is paid once.
TEST(GiftsRoad, TheLiveOfferIsBoughtFromItsShopRow) {
    Journey journey("shop-offer");
    const std::string profile =
        R"(profile {"needGuide": false, "testStartPack": true, "Str_EndStartPackTime": "2027-01-09 12:00:00"})";
    ASSERT_EQ(journey.play(profile + "\nstart\ntap UITop/btnShop\nwait 2\ndump\n" +
                           buy("word_zorv_bundle_0006") + "dump\n"),
              0)
        << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(money(dumps[1]), money(dumps[0]) + 480);
    EXPECT_EQ(dumps[1]["profile"]["promoteTip"].get<int>(), dumps[0]["profile"]["promoteTip"].get<int>() + 1);
}

// Cancelling the store's sheet pays nothing and leaves no order to deliver later.
TEST(GiftsRoad, ACancelledPurchasePaysNothing) {
    Journey journey("shop-cancel");
    ASSERT_EQ(journey.play(kReturning +
                           "\nstart\ntap UITop/btnShop\nwait 2\ndump\n"
                           "tap UIShop/word_zorv_0003/btnBuy\nwait 1\ntap StoreSheet/cancel\nwait 2\n"
                           "tap UIShop/btnClose\nwait 2\ndump\n"),
              0)
        << journey.errors();
    ASSERT_EQ(journey.play("start\nwait 2\ndump\n"), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(money(dumps[1]), money(dumps[0]));
    EXPECT_EQ(money(dumps[2]), money(dumps[0]));
    EXPECT_EQ(dumps[2]["stack"], json::array({"UIHome"}));
}

// A purchase cut off by a kill at each step is paid exactly once over the following starts.
TEST(GiftsRoad, AKilledPurchaseIsPaidExactlyOnce) {
    const std::string product = "word_zorv_bundle_0002";
    const std::string shop =
        kReturning + "\nstart\ntap UITop/btnShop\nwait 2\ndump\ntap UIShop/" + product + "/btnBuy\nwait 1\n";
    struct Step {
        const char* name;
        std::string beforeKill;
        int paidAfterKill; // bundles paid at the kill
    };
    const Step steps[] = {
        {"sheet", "", 0},
        {"result", "tap StoreSheet/buy\nwait 2\n", 0},
        {"collected", "tap StoreSheet/buy\nwait 2\ntap uIPayResult/btnCalm\nwait 3\n", 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Journey journey(std::string{"shop-kill-"} + step.name);
        ASSERT_EQ(journey.playUntilKilled(shop + step.beforeKill + "dump\nkill\n"), 0) << journey.errors();
        // The next start shows a paid order that was not delivered; collecting it pays.
        ASSERT_EQ(journey.play("start\nwait 2\ndump\ndismiss\nwait 3\ndump\n"), 0) << journey.errors();
        ASSERT_EQ(journey.play("start\nwait 2\ndump\n"), 0) << journey.errors();
        const auto dumps = dumpsOf(journey);
        ASSERT_EQ(dumps.size(), 5u);
        const int start = money(dumps[0]);
        EXPECT_EQ(money(dumps[1]), start + step.paidAfterKill * 2940);
        const int paid = step.name == std::string{"sheet"} ? 0 : 2940;
        EXPECT_EQ(money(dumps[3]), start + paid);
        EXPECT_EQ(money(dumps[4]), start + paid);
        EXPECT_EQ(dumps[4]["stack"], json::array({"UIHome"}));
    }
}

} // namespace

namespace {

// On the board: the newcomer pack at its level, paid once; the time gift, whose video has no ad network
// to come from here, answers with the video-server message.
TEST(GiftsRoad, TheNewcomerPackIsPaidOnceAndTheTimeGiftNeedsAVideo) {
    Journey journey("board-gifts");
    const std::string profile = R"(profile {"needGuide": false, "levelProcress": 20, "lastPlayTime": 0})";
    ASSERT_EQ(
        journey.play(profile +
                     "\nstart\ntap UIHome/btnStarGame\nwait 3\ndump\ntap UIGiftNewhand/btnCollect\nwait 3\n"
                     "dump\ntap TimeGiftContent/btnCollect\nwait 2\ndump\n"),
        0)
        << journey.errors();
    ASSERT_EQ(journey.play("start\ntap UIHome/btnStarGame\nwait 3\ndump\n"), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["stack"].back(), "UIGiftNewhand");
    EXPECT_EQ(money(dumps[1]), money(dumps[0]) + 200);
    EXPECT_EQ(dumps[1]["profile"]["promoteTip"].get<int>(), dumps[0]["profile"]["promoteTip"].get<int>() + 5);
    EXPECT_EQ(dumps[1]["stack"].back(), "UIGame");
    EXPECT_EQ(dumps[2]["stack"].back(), "UIGiftFreeCoins"); // the video that pays it is offered
    EXPECT_EQ(money(dumps[2]), money(dumps[1]));
    EXPECT_EQ(dumps[3]["stack"].back(), "UIGame"); // the pack does not come again
    EXPECT_EQ(money(dumps[3]), money(dumps[1]));
}

// At a level's entry the live offer pops up; bought there, it is paid once and the pop-up goes.
TEST(GiftsRoad, TheOfferPopUpSellsTheLiveOffer) {
    Journey journey("offer-popup");
    const std::string profile =
        R"(profile {"needGuide": false, "levelProcress": 30, "testStartPack": true, )"
        R"("Str_EndStartPackTime": "2027-01-09 12:00:00", "isShowActivityBundle": true})";
    ASSERT_EQ(journey.play(profile +
                           "\nstart\ntap UIHome/btnStarGame\nwait 3\ndump\n"
                           "tap UISaleing/word_zorv_bundle_0006/btnBuy\nwait 1\ntap StoreSheet/buy\nwait 2\n"
                           "tap uIPayResult/btnCalm\nwait 3\ndump\n"),
              0)
        << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(isOpen(dumps[0], "UISaleing"));
    EXPECT_EQ(dumps[0]["profile"]["isShowActivityBundle"], false);
    EXPECT_EQ(money(dumps[1]), money(dumps[0]) + 480);
    EXPECT_FALSE(isOpen(dumps[1], "UISaleing"));
}

} // namespace

namespace {

std::string selfName(const rank_pieces::SelfRankItem* row) {
    return row && row->selfNameTxt ? row->selfNameTxt->text() : std::string{};
}

// A first visit of either board asks for a name; the confirmed name shows at once on that board's own row.
TEST(GiftsRoad, ANameGivenFromEitherBoardShowsOnItsOwnRow) {
    LiveGame game("rename");
    const std::string name = "tap UIAvatar/nameInput\ntype Zed\ntap UIAvatar/btnConfirm\nwait 1\n";
    ASSERT_EQ(game.play(R"(remote {"Show_New_Leadboard": "true"})"
                        "\n"
                        R"(profile {"needGuide": false, "isShowAvaterandRank": true, "isShowRename": true})"
                        "\nstart\ndismiss\ntap UIHome/btnRank\nwait 2\n" +
                        name + "shot /tmp/meta2-rank-renamed.png\n"),
              0)
        << game.errors();
    UIControl* control = UIControl::selfInstance;
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GameUser::Instance().userName, "YouZed");
    EXPECT_EQ(selfName(control->uIRank->allTimeSelfRank), "YouZed");
    EXPECT_FALSE(GameUser::Instance().isShowRename);

    GameUser::Instance().isShowRename = true; // as if the player had not named themselves yet
    ASSERT_EQ(game.play("tap UIRank/btnNewBoard\nwait 2\ntap UIAvatar/nameInput\ntype Q\n"
                        "tap UIAvatar/btnConfirm\nwait 3\n"),
              0)
        << game.errors();
    EXPECT_EQ(GameUser::Instance().userName, "YouZedQ");
    EXPECT_EQ(selfName(control->uIRankNew->selfRankItem), "YouZedQ");
}

} // namespace

namespace {

const std::string kVideosOn =
    R"(remote {"app_opts": "show_cmp=0;rate_pop=0;ad_loading=1", "ad_opts": "banner_on=0;full_on=0;rewardedvideo_on=1", )"
    R"("full_opts_extra": "times=0;video_cap=3"})";

// Plays the dialog's video: skipped first, which pays nothing and leaves the offer; then watched to its
// end and closed, which pays once, and collected, which only flies the coins.
std::string skipThenWatch(const std::string& dialog) {
    const std::string watch = "tap " + dialog + "/btnWatchVideo\nwait 1\n";
    return watch + "tap LocalVideo/btnClose\nwait 1\ndump\n" + watch +
           "wait 4\ntap LocalVideo/btnClose\nwait 1\n" + "dump\ntap " + dialog +
           "/btnCollect\nwait 3\ndump\n";
}

// Each video-coins offer pays its coins for a watched video, once, and nothing for a skipped one.
TEST(GiftsRoad, AWatchedVideoPaysItsCoinsOnceAndASkippedOneNothing) {
    struct Offer {
        const char* name;
        std::string reach; // from the board
        std::string dialog;
        int coins;
    };
    const Offer offers[] = {
        {"time-gift", "tap TimeGiftContent/btnCollect\nwait 2\n", "UIGiftFreeCoins", 50},
        {"shop", "tap UITop/btnShop\nwait 2\ntap UIShop/btnClose\nwait 2\n", "UIFreeCoins", 25},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.name);
        Journey journey(std::string{"video-"} + offer.name);
        ASSERT_EQ(journey.play(kVideosOn + "\n" +
                               R"(profile {"needGuide": false, "levelProcress": 30, "lastPlayTime": 0})" +
                               "\nstart\ntap UIHome/btnStarGame\nwait 3\n" + offer.reach + "dump\n" +
                               skipThenWatch(offer.dialog)),
                  0)
            << journey.errors();
        const auto dumps = dumpsOf(journey);
        ASSERT_EQ(dumps.size(), 4u);
        const int before = money(dumps[0]);
        EXPECT_EQ(dumps[0]["stack"].back(), offer.dialog);
        EXPECT_EQ(money(dumps[1]), before) << "a skipped video pays nothing";
        EXPECT_EQ(dumps[1]["stack"].back(), offer.dialog);
        EXPECT_EQ(money(dumps[2]), before + offer.coins);
        EXPECT_EQ(money(dumps[3]), before + offer.coins) << "collecting pays no second time";
        EXPECT_EQ(dumps[3]["stack"].back(), "UIGame");
    }
}

} // namespace

namespace {

// From a quote, a hint without coins and the coin bar both open the shop over the quote, where its rows
// take the presses; the free coins after it also show over the quote, and a pack bought there is paid.
TEST(GiftsRoad, TheShopOpenedFromAQuoteShowsAndSellsOverIt) {
    Journey journey("quote-shop");
    const std::string profile =
        R"(profile {"needGuide": false, "levelProcress": 30, "quoteNeedGuide": false, "quoteLevelProcess": 4, )"
        R"("quoteUnlockLevelCount": 8, "GameMoney": 10, "quoteTips": 0})";
    ASSERT_EQ(journey.play(kVideosOn + "\n" + profile + "\nstart\ntap btnShowQuote\nwait 2\n" +
                           "tap UIQuoteGame/hintBtn\nwait 2\ndump\ntap UIShop/btnClose\nwait 2\ndump\n"
                           "tap UIFreeCoins/btnClose\nwait 2\ndump\ntap UIQuoteTop/CoinBar\nwait 2\n" +
                           buy("word_zorv_0003") + "dump\n"),
              0)
        << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["stack"], json::array({"UIQuoteGame", "UIShop"}));
    EXPECT_EQ(dumps[1]["stack"], json::array({"UIQuoteGame", "UIFreeCoins"}));
    EXPECT_EQ(dumps[2]["stack"], json::array({"UIQuoteGame"}));
    EXPECT_TRUE(isOpen(dumps[2], "UIQuoteTop")) << "the quote's coin bar is back";
    EXPECT_GT(money(dumps[3]), money(dumps[2])) << "the pack bought over the quote is paid";
}

} // namespace

namespace {

// The daily gift's tip, at each screen shape, leaves the brilliance circle and the gift button to
// themselves: a press on any of their parts reaches them, and one on the tip's close reaches the tip.
TEST(GiftsRoad, TheDailyGiftTipCoversNeitherTheCircleNorTheGiftButton) {
    for (const auto& size : {std::pair{540, 960}, std::pair{540, 1170}, std::pair{768, 1024}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        LiveGame game("daily-tip-" + std::to_string(size.second), size);
        ASSERT_EQ(game.play("clock 2027-01-05T09:00:00\n" + kReturning + "\nstart\nwait 2\n"), 0)
            << game.errors();
        const UIControl* control = UIControl::selfInstance;
        ASSERT_TRUE(control && control->uIHome->DailyTips->activeInHierarchy());
        playtest::GameHost& host = game.host();
        const auto reaches = [&host](const std::string& part, const std::string& owner) {
            const auto centre = host.centreOf(part);
            ASSERT_TRUE(centre.has_value()) << part;
            EXPECT_NE(host.nodeAt(*centre).value_or("").find(owner), std::string::npos)
                << part << " is covered by " << host.nodeAt(*centre).value_or("");
        };
        for (const char* part : {"btnAcademicTitle/star", "btnAcademicTitle/upper", "btnAcademicTitle/number",
                                 "btnAcademicTitle/lower"})
            reaches(std::string{"UIHome/"} + part, "btnAcademicTitle");
        reaches("UIHome/btnDailyGift", "btnDailyGift");
        reaches("UIHome/DailyTips/btnCloseDailyTips", "btnCloseDailyTips");
    }
}

} // namespace

// The starter offer starts at its level and its pop-up opens with the next board; a player closes it
// by the cross on its row and plays on.
TEST(GiftsRoad, PlayGoesOnPastTheLimitedOffer) {
    Journey journey("offer-pop-up");
    ASSERT_EQ(journey.play(kReturning + "\nstart\nplay 14\ndump\n"), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 1u);
    const json& profile = dumps[0]["profile"];
    EXPECT_NE(profile["Str_EndStartPackTime"].get<std::string>(), "");
    EXPECT_FALSE(profile["isShowActivityBundle"].get<bool>()); // shown
    EXPECT_FALSE(isOpen(dumps[0], "UISaleing"));
}

// The offer keeps off the name stack, yet while it covers the board no swipe reaches the wheel.
TEST(GiftsRoad, TheWheelTakesNoSwipeUnderTheLimitedOffer) {
    LiveGame game("offer-cover");
    ASSERT_EQ(game.play(kReturning + "\nstart\nplay 12\n"), 0) << game.errors();
    ASSERT_FALSE(game.host().missingAnswers().empty());
    const std::string word = game.host().missingAnswers().front();
    UIControl::selfInstance->uISaleing->CheckShowItem();
    ASSERT_EQ(game.play("wait 1\n"), 0) << game.errors();
    ASSERT_TRUE(UIControl::selfInstance->uISaleing->GetDialogActiveSelf()) << "the offer is live";
    EXPECT_TRUE(game.host().wheel().empty());
    EXPECT_NE(game.play("swipe " + word + "\n"), 0);
    ASSERT_EQ(game.play("dismiss\nswipe " + word + "\nwait 1\n"), 0) << game.errors();
    const auto missing = game.host().missingAnswers();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), word), missing.end());
}
