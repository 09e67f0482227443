#include "cloud/cloud_managers.h"
#include "cloud/facebook_sdk_manager.h"
#include "cloud/firebase_database_manager.h"
#include "cloud/rank_pieces.h"
#include "cloud/screen_kit.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_fllow_face_book.h"
#include "cloud/ui_pvp.h"
#include "cloud/ui_rank_new.h"
#include "cloud/ui_side_bubble_tip.h"
#include "cloud_fixture.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/list_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "platform/local/local_cloud_database.h"
#include "platform/local/local_social_login.h"
#include "screens/flight_pieces.h"
#include "screens/ui_options.h"
#include "services/analytics/ta_event.h"

#include <cmath>

namespace {

using platform::local::LocalCloudDatabase;
using platform::local::LocalSocialLogin;

// The cloud's managers in this test's scene, and a canvas for the screens.
class CloudScreens : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        PlaceCloudManagers();
        auto& node = scene.create("Canvas");
        node.add<engine::Canvas>().resize({540, 960});
        canvas = &node;
    }
    void TearDown() override {
        FirebaseDatabaseManager::database = nullptr;
        CloudTest::TearDown();
    }
    // The cloud boards on `db`, shown to a player who is already named, as "me".
    UIRankNew& showBoards(LocalCloudDatabase& db) {
        FirebaseDatabaseManager::database = &db;
        FirebaseManager::Instance()->show_New_Leadboard = true;
        VelmorGame::TAEvent::DeviceID = "me";
        auto* manager = FirebaseDatabaseManager::Instance();
        manager->InitializeFirebaseDatabase();
        manager->leadBoardDatas = &lists;
        user().isShowRename = false;
        auto& rank = UIRankNew::build(*canvas);
        rank.leadBoardDatas = &lists;
        rank.Show(false);
        return rank;
    }
    engine::Node* canvas = nullptr;
    std::vector<std::vector<LeadBoardData>> lists = std::vector<std::vector<LeadBoardData>>(6);
};

TEST(RankRows, MedalsRanksAndOtherPlayersPictures) {
    engine::Scene scene;
    auto& row = rank_pieces::buildRow(scene.create("list"), "row", false);
    struct Case {
        long long rank;
        bool medal;
        std::string text;
    };
    for (const Case& c :
         {Case{1, true, ""}, Case{3, true, ""}, Case{4, false, "4"}, Case{12345, false, "12345"}}) {
        row.RefreshData(c.rank, 99, "<b>Zed</b>", "1,000");
        EXPECT_EQ(row.titleImg->node().activeSelf(), c.medal) << c.rank;
        EXPECT_EQ(row.rankTxt->node().activeSelf(), !c.medal) << c.rank;
        if (!c.medal) {
            EXPECT_EQ(row.rankTxt->text(), c.text);
        }
    }
    // A picture index this game has not got shows the first avatar; a name's markup is shown as typed.
    auto& first = rank_pieces::buildAvatar(scene.create("a"), "first", 100);
    first.Set(0);
    EXPECT_EQ(row.headIconImg->face->text(), first.face->text());
    EXPECT_FALSE(row.nameTxt->settings.richText);
    // The own row before any load knows no rank: neither a medal nor a number.
    auto& self = rank_pieces::buildSelfRow(scene.create("self"), "self");
    self.InitSelfNew(700, 2, "Ann");
    self.SetSelfIndex(0);
    EXPECT_FALSE(self.selfTitleImg->node().activeSelf());
    EXPECT_FALSE(self.selfRankTxt->node().activeSelf());
    self.SetSelfIndex(2);
    EXPECT_TRUE(self.selfTitleImg->node().activeSelf());
}

TEST_F(CloudScreens, CountdownsOfTheMonthAndTheWeekend) {
    setNow(2027, 1, 10, 18, 55, 51); // 21 days and 5 hours before February
    EXPECT_EQ(cloud_kit::MonthCountdown(), std::pair(std::string{"Time remaining: 21Days05h"}, false));
    setNow(2027, 1, 31, 16, 55, 51);
    EXPECT_EQ(cloud_kit::MonthCountdown(), std::pair(std::string{"Time remaining: 07:04:09"}, true));
    setNow(2027, 1, 9, 10); // Saturday: the weekend closes on Monday's midnight
    EXPECT_EQ(pvp::Countdown(false), "38:00:00");
    EXPECT_EQ(pvp::Countdown(true), "38h00m");
    setNow(2027, 1, 10, 23, 30);
    EXPECT_EQ(pvp::Countdown(false), "00:30:00");
}

// The cloud boards: uploads first, then each board loads the first time it is chosen.
TEST_F(CloudScreens, TheBoardsLoadOncePerShowingAndEmptyOnClose) {
    LocalCloudDatabase db(cloud.path());
    for (const auto& [key, score] : {std::pair{"other-1", 900}, std::pair{"other-2", 100}})
        for (const char* child : {"name", "picture", "score"}) {
            const platform::CloudDatabase::Value value =
                std::string{child} == "name" ? platform::CloudDatabase::Value{std::string{key}}
                                             : platform::CloudDatabase::Value{std::int64_t{score}};
            db.setValueNow({"LEADERBOARD", "ALLTIMELIST", "World", key, child}, value);
        }
    user().Brilliance = 500;
    auto& rank = showBoards(db);
    frames(3);
    EXPECT_TRUE(rank.loadingObj->activeSelf()); // twelve uploads come first
    seconds(3);
    ASSERT_EQ(lists[UIRankNew::AlltimeWorld].size(), 3u);
    EXPECT_EQ(lists[UIRankNew::AlltimeWorld][1].key, "me");
    EXPECT_EQ(rank.myindex(UIRankNew::AlltimeWorld), 2);
    EXPECT_FALSE(rank.loadingObj->activeSelf());
    EXPECT_TRUE(rank.mLoopListViews[UIRankNew::AlltimeWorld]->node().activeSelf());
    EXPECT_EQ(rank.mLoopListViews[UIRankNew::AlltimeWorld]->itemCount(), 3);

    // Seeing the month's world board answers a pending world rise.
    user().shouldShowLevelUpNotice = true;
    user().noticeTag = 3;
    rank.BoardClick(UIRankNew::MonthRegion);
    EXPECT_TRUE(user().shouldShowLevelUpNotice);
    rank.BoardClick(UIRankNew::MonthWorld);
    EXPECT_FALSE(user().shouldShowLevelUpNotice);
    EXPECT_EQ(user().noticeTag, -1);
    // Logged out, a friends board invites a login instead of loading.
    rank.BoardClick(UIRankNew::AlltimeFriend);
    EXPECT_TRUE(rank.loginObj[1]->activeSelf());
    EXPECT_FALSE(rank.loadingObj->activeSelf());

    rank.Close(false);
    frames(2);
    for (const auto& board : lists)
        EXPECT_TRUE(board.empty());
}

// Offline, the board stops waiting instead of spinning for ever.
TEST_F(CloudScreens, AFailedLoadEndsTheWait) {
    LocalCloudDatabase db(cloud.path());
    db.delivery().setFailing(true);
    auto& rank = showBoards(db);
    seconds(3);
    EXPECT_TRUE(rank.results.loadFailed);
    EXPECT_FALSE(rank.loadingObj->activeSelf());
}

// Rows take their place's look and slide at 1200 units a second.
TEST_F(CloudScreens, ContestRowsMoveToTheirNewPlace) {
    auto& ranking = UIPVP_Rank::build(*canvas);
    frames(1);
    UIPVP_RankItem& row = *ranking.rankItems[5];
    row.Init(7, 5, 3, "Robo", 100, true);
    EXPECT_FALSE(row.giftBoxIcon->activeSelf());
    EXPECT_EQ(row.coinText->text(), "100");
    row.CheckIndexChange(4, 250);
    EXPECT_TRUE(row.giftBoxIcon->activeSelf()); // 5th place wins a chest
    frames(6);                                  // 0.1 s of a 0.15 s move
    const float y = row.node().rect.anchoredPosition.y;
    EXPECT_GT(y, UIPVP_Rank::itemPositionY(5));
    EXPECT_LT(y, UIPVP_Rank::itemPositionY(4));
    frames(6);
    EXPECT_FLOAT_EQ(row.node().rect.anchoredPosition.y, UIPVP_Rank::itemPositionY(4));
    EXPECT_EQ(row.scoreText->text(), "250");
    row.CheckIndexChange(9, 250);
    EXPECT_EQ(row.coinText->text(), "50");
}

// A chest in the ranking lifts while its prize shows; a press elsewhere in the list sets it down.
TEST_F(CloudScreens, AChestShowsItsPrizeUntilThePressGoesElsewhere) {
    auto& ranking = UIPVP_Rank::build(*canvas);
    ranking.node().setActive(true);
    frames(1);
    for (int place = 0; place < 8; ++place)
        ranking.rankItems[static_cast<std::size_t>(place)]->Init(place, place, 1, "R", 10, true);
    const auto state = [&](int place) {
        return ranking.rankItems[static_cast<std::size_t>(place)]->giftAnim->currentState().name;
    };
    const auto shownForm = [&] {
        for (std::size_t i = 0; i < ranking.giftForms.size(); ++i)
            if (ranking.giftForms[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(ranking.rankItems[3]->giftBoxBody->color, ranking.rankItems[4]->giftBoxBody->color);
    EXPECT_NE(ranking.rankItems[0]->giftBoxBody->color, ranking.rankItems[3]->giftBoxBody->color);
    EXPECT_FALSE(ranking.rankItems[5]->giftBtn->node().activeSelf()) << "6th place wins coins";

    ranking.StartTouch(ranking.rankItems[0]);
    frames(12);
    EXPECT_EQ(state(0), "In");
    EXPECT_TRUE(ranking.Gift_Form_Obj->activeSelf());
    EXPECT_EQ(shownForm(), 0);
    EXPECT_EQ(ranking.showGiftGormID, 0);
    EXPECT_TRUE(ranking.hideFormOutside->node().activeSelf()) << "a press beside the list closes it too";

    ranking.StartTouch(ranking.rankItems[4]); // 4th and 5th share the fourth prize
    frames(12);
    EXPECT_EQ(state(0), "Out");
    EXPECT_EQ(state(4), "In");
    EXPECT_EQ(shownForm(), 3);

    ranking.StartTouch();
    frames(12);
    EXPECT_EQ(state(4), "Out");
    EXPECT_EQ(state(1), "Idle");
    EXPECT_FALSE(ranking.Gift_Form_Obj->activeSelf());
    EXPECT_FALSE(ranking.hideFormOutside->node().activeSelf());
    EXPECT_EQ(ranking.showGiftGormID, -1);
}

// The prize chest drops in, rocks twice and opens; coins alone skip the chest.
TEST_F(CloudScreens, ThePrizeChestOpensOnItsSecondRock) {
    auto& prize = UIPVP_Reawards::build(*canvas);
    const auto state = [&] { return prize.chestAnim->currentState().name; };
    user().lastSpellIndex = 2;
    user().coinGiftNum = 200;
    prize.Show(false);
    frames(2);
    EXPECT_EQ(prize.giftBoxImg->color, prize.giftBoxSprites[2]);
    EXPECT_EQ(state(), "Enter");
    seconds(0.4f);
    EXPECT_EQ(state(), "Loop");
    EXPECT_EQ(prize.loopTime, 0);
    seconds(0.5f);
    EXPECT_EQ(prize.loopTime, 1);
    EXPECT_EQ(state(), "Loop");
    seconds(0.5f);
    EXPECT_EQ(prize.loopTime, 2);
    EXPECT_EQ(state(), "GiftOpen");
    seconds(0.5f);
    const auto lid = prize.giftLidImg->node().localPosition;
    EXPECT_GT(std::hypot(lid.x, lid.y), 50) << "the lid is off";
    EXPECT_FLOAT_EQ(prize.bundleCoin->localScale.x, 1);
    prize.Close(false);
    frames(3);

    user().lastSpellIndex = 9;
    prize.Show(false);
    frames(2);
    EXPECT_FALSE(prize.boxObj->activeSelf());
    EXPECT_EQ(state(), "CoinOpen");
    EXPECT_FLOAT_EQ(prize.giftLidImg->node().localPosition.y, 0) << "a new showing starts closed";
    seconds(0.5f);
    EXPECT_FLOAT_EQ(prize.coinObj->localScale.x, 1);
}

// The end poster: a medal and the place's colours for the first three, the place number below them.
TEST_F(CloudScreens, TheEndPosterShowsTheFinalPlace) {
    auto& poster = UIPVP_PostEnd::build(*canvas);
    struct Case {
        int place;
        std::uint32_t title;
    };
    for (const Case& c : {Case{0, 0xFFC651}, Case{1, 0xB9F6FF}, Case{2, 0xFFB16C}}) {
        user().lastSpellIndex = c.place;
        poster.Init();
        EXPECT_TRUE(poster.Top3_Obj->activeSelf()) << c.place;
        EXPECT_TRUE(poster.top3Objs[static_cast<std::size_t>(c.place)]->activeSelf()) << c.place;
        EXPECT_EQ(poster.Title_Text->color, engine::Color::rgb(c.title)) << c.place;
        EXPECT_FALSE(poster.Last_Rank_Text->node().activeSelf()) << c.place;
    }
    user().lastSpellIndex = 3;
    poster.Init();
    EXPECT_FALSE(poster.Top3_Obj->activeSelf());
    EXPECT_FALSE(poster.Light_Img->activeSelf());
    EXPECT_EQ(poster.Last_Rank_Text->text(), "4");
}

TEST_F(CloudScreens, TheChestPaysEveryPendingRewardOnce) {
    auto& chest = UIPVP_Reawards::build(*canvas);
    user().lastSpellIndex = 1;
    user().hammerGiftNum = 2;
    user().hintGiftNum = 3;
    user().beeGiftNum = 5;
    user().coinGiftNum = 300;
    const int coins = user().GameMoney, hammers = user().promoteHummer;
    chest.Show(false);
    frames(2);
    EXPECT_FALSE(chest.rocketObj->activeSelf()); // second place wins no rocket
    EXPECT_TRUE(chest.hammerObj->activeSelf());
    EXPECT_EQ(chest.bundleCoinText->text(), "x300");
    chest.collectBtn->SelfClick();
    chest.collectBtn->SelfClick(); // the button hides itself: one payment
    frames(30);
    EXPECT_EQ(user().GameMoney, coins + 300);
    EXPECT_EQ(user().promoteHummer, hammers + 2);
    EXPECT_EQ(user().coinGiftNum, 0);
    EXPECT_FALSE(chest.node().activeSelf());
}

TEST_F(CloudScreens, TheSideBubbleCountsARiseDownAndCloses) {
    auto& tip = UISideBubbleTip::build(*canvas);
    bool& boardsOn = FirebaseManager::Instance()->show_New_Leadboard;
    boardsOn = false;
    user().shouldShowLevelUpNotice = true;
    user().noticeLevel = 30;
    UISideBubbleTip::ArmNotice(30, 6);
    ASSERT_GE(user().noticeState, 0);
    ASSERT_LE(user().noticeState, 6);
    user().noticeTag = 3;
    user().lastIndex_MonthWorld = 2150;
    user().targetIndex_MonthWorld = 150;
    tip.CheckRankUpShow(user().noticeState);
    EXPECT_FALSE(tip.node().activeSelf()); // the cloud boards are off
    boardsOn = true;
    tip.CheckRankUpShow(user().noticeState + 1);
    EXPECT_FALSE(tip.node().activeSelf()); // not the chosen word
    tip.CheckRankUpShow(user().noticeState);
    EXPECT_TRUE(tip.node().activeSelf());
    EXPECT_FALSE(user().shouldShowLevelUpNotice);
    EXPECT_EQ(tip.rankTitleText->text(), "World");
    EXPECT_EQ(tip.rankText->text(), "2,150");
    seconds(0.9f);
    EXPECT_TRUE(tip.zoomAnim->currentState().is("Rest")) << tip.zoomAnim->currentState().name;
    seconds(0.45f);
    EXPECT_TRUE(tip.zoomAnim->currentState().is("Zoom")) << "the rank swells as its count begins";
    seconds(1.1f);
    EXPECT_EQ(tip.rankText->text(), "150");
    EXPECT_TRUE(tip.node().activeSelf());
    seconds(2.6f);
    EXPECT_FALSE(tip.node().activeSelf());
}

} // namespace

namespace {

// The login dialog: inert while logged in; once the first reward has landed the options open over
// home, or wait for home when another screen is above it.
TEST_F(CloudScreens, TheLoginDialogLeadsToTheBackupOnlyOverHome) {
    auto& controlNode = scene.create("UIControl");
    controlNode.setActive(false);
    auto& control = controlNode.add<UIControl>();
    UIControl::selfInstance = &control;
    auto& login = UIFBLogin::build(*canvas);
    control.uIOptions = &UIOptions::build(*canvas);
    control.uIOptions->node().setActive(false);
    // Every login asks the account sheet, which is dismissed here.
    TempFolder data;
    LocalSocialLogin accounts{cloud.path(), data.path()};
    int logins = 0;
    accounts.setSheet([&](auto, auto chosen) {
        ++logins;
        chosen(std::nullopt);
    });
    FacebookSDKManager::social = &accounts;
    auto& social = *FacebookSDKManager::Instance();
    social.isInitialized = true;
    social.isLogin = true;
    login.FBLoginClick();
    frames(2);
    EXPECT_EQ(logins, 0);
    social.isLogin = false;
    login.FBLoginClick();
    frames(2);
    EXPECT_EQ(logins, 1);

    for (const bool overHome : {true, false}) {
        control.UIStack = overHome ? std::vector<std::string>{"UIHome"}
                                   : std::vector<std::string>{"UIHome", "UIRank", "UIRankNew"};
        user().isFirstShowCloudStorage = true;
        control.uIOptions->node().setActive(false);
        social.isShouldShowOption = false;
        login.Show(false);
        frames(1);
        login.CoinFly(); // no top bar here: the coins land at once
        frames(20);
        EXPECT_FALSE(login.node().activeSelf());
        EXPECT_FALSE(user().isFirstShowCloudStorage);
        EXPECT_EQ(control.uIOptions->node().activeSelf(), overHome);
        EXPECT_EQ(social.isShouldShowOption, !overHome);
    }
    FacebookSDKManager::social = nullptr;
    UIControl::selfInstance = nullptr;
}

} // namespace

namespace {

// The follow dialog opens the default page unless given an address, and pays once per showing.
TEST_F(CloudScreens, FollowingThePagePaysOncePerShowing) {
    auto& follow = UIFllowFaceBook::build(*canvas);
    std::vector<std::string> opened;
    UIFllowFaceBook::links.defaultPage = "https://page.test/default";
    UIFllowFaceBook::links.openUrl = [&](const std::string& url) { opened.push_back(url); };
    int callbacks = 0;
    follow.Init(nullptr, "");
    EXPECT_EQ(follow.path, "https://page.test/default");
    follow.Init([&] { ++callbacks; }, "https://page.test/news");
    EXPECT_EQ(follow.path, "https://page.test/news");
    const int coins = user().GameMoney;
    follow.Show(false);
    frames(1);
    follow.btnFlowClick();
    follow.btnFlowClick();
    follow.btnCloseClick(); // no closing mid-flight: the flight closes it
    EXPECT_EQ(user().GameMoney, coins + UIFllowFaceBook::kReward);
    EXPECT_TRUE(user().FlowFB);
    EXPECT_EQ(opened, std::vector<std::string>{"https://page.test/news"});
    EXPECT_EQ(callbacks, 1);
    frames(20);
    EXPECT_FALSE(follow.node().activeSelf());
    follow.Init(nullptr, ""); // back to the default; the used callback is not run again
    follow.Show(false);
    frames(1);
    follow.btnFlowClick();
    EXPECT_EQ(opened.back(), "https://page.test/default");
    EXPECT_EQ(callbacks, 1);
    UIFllowFaceBook::links = {};
}

} // namespace
