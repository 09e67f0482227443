/*
 * Tests the dialogs that pay coins for a watched video, the timed gift that leads to one of them,
 * and the pack given once to newcomers. No real video plays: the tests call VideoWatched
 * themselves, collect, and compare the player's coins before and after. The timed gift is checked
 * by setting the clock to exact seconds. One test follows the whole path, from a tap on the ready
 * gift through the dialog and back to a restarted count.
 */
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "meta/gift_fixture.h"
#include "meta/ready_video.h"
#include "meta/time_gift_rewad.h"
#include "meta/ui_free_coins.h"
#include "meta/ui_gift_newhand.h"
#include "screens/flight_pieces.h"
#include "services/ads/ad_sdk.h"
#include "services/analytics/ta_event.h"

namespace {

class VideoGiftTest : public GiftTest {
protected:
    void SetUp() override {
        GiftTest::SetUp();
        giftVideo = &UIGiftFreeCoins::Build(*canvas);
        freeCoins = &UIFreeCoins::Build(*canvas);
        // The developer test sets its id to this value. In the other tests no developer device is
        // set, so the dialogs pay their normal amounts.
        VelmorGame::TAEvent::DeviceID = "device-1";
    }
    void TearDown() override {
        // Both ids are static and would otherwise carry over into later tests.
        VideoCoinsDialog::developerDevice.clear();
        VelmorGame::TAEvent::DeviceID.clear();
        GiftTest::TearDown();
    }
    // Shows the dialog, lets its video end, then collects twice.
    int watchAndCollect(VideoCoinsDialog& dialog) {
        const int before = user().GameMoney;
        dialog.Show(true);
        frames();
        dialog.VideoWatched();
        dialog.btnCollect->selfBtn->click();
        // The second click checks that a payment cannot be collected twice.
        dialog.btnCollect->selfBtn->click();
        // The balance is read only after the coins have landed.
        land();
        return user().GameMoney - before;
    }
    // Widened before the multiplication, because 1,800,000,000 * 1000 does not fit in 32 bits.
    void setUtc(std::int32_t seconds) { clock.setUnixMillis(std::int64_t{seconds} * 1000); }

    UIGiftFreeCoins* giftVideo = nullptr;
    UIFreeCoins* freeCoins = nullptr;
};

TEST_F(VideoGiftTest, AWatchedVideoPaysItsAmountOnceAndClosesAfterTheFlight) {
    giftVideo->InitAdsInfo(100);
    EXPECT_EQ(watchAndCollect(*giftVideo), 100);
    EXPECT_EQ(watchAndCollect(*freeCoins), 25);
    // Four clicks were made on the two collect buttons, but only one on each may start a flight.
    EXPECT_EQ(bursts, 2); // each closed its own dialog
    EXPECT_FALSE(giftVideo->GetDialogActiveSelf());
    EXPECT_FALSE(freeCoins->GetDialogActiveSelf());
}

TEST_F(VideoGiftTest, TheDeveloperDeviceGets500AndAnUnsetIdMatchesNobody) {
    VideoCoinsDialog::developerDevice = "device-1";
    // The developer amount replaces each dialog's own, whether that is the fixed 25 or the sum
    // chosen through InitAdsInfo.
    EXPECT_EQ(watchAndCollect(*freeCoins), 500);
    EXPECT_EQ(watchAndCollect(*giftVideo), 500);
    // An unset id and a device that reports no id of its own.
    VideoCoinsDialog::developerDevice.clear();
    VelmorGame::TAEvent::DeviceID.clear();
    EXPECT_EQ(watchAndCollect(*freeCoins), 25);
}

TEST_F(VideoGiftTest, AWatchedVideoSwapsTheWatchButtonForCollect) {
    engine::Window window({"video coins", {540, 960}, true, false});
    engine::Painter painter(scene, window.renderer());
    giftVideo->InitAdsInfo(100);
    giftVideo->Show(true);
    frames();
    EXPECT_TRUE(giftVideo->btnWatchVideo->node().activeSelf());
    EXPECT_FALSE(giftVideo->btnCollect->node().activeSelf());
    // The scene has to be painted before saving, or the picture would not show the state just
    // checked. The test requires only that the file is written; it does not compare the image.
    painter.paint();
    ASSERT_TRUE(window.renderer().savePng(::testing::TempDir() + "gift_video_offer.png"));
    giftVideo->VideoWatched();
    frames();
    EXPECT_FALSE(giftVideo->btnWatchVideo->node().activeSelf());
    EXPECT_TRUE(giftVideo->btnCollect->node().activeSelf());
    painter.paint();
    ASSERT_TRUE(window.renderer().savePng(::testing::TempDir() + "gift_video_collect.png"));
}

TEST_F(VideoGiftTest, TheAmountPicksItsPicturesAndOtherAmountsChangeNothing) {
    giftVideo->InitAdsInfo(100);
    EXPECT_TRUE(giftVideo->Coin_100->activeSelf());
    EXPECT_FALSE(giftVideo->Coin_50->activeSelf());
    EXPECT_EQ(giftVideo->DescInfo->text(), "Watch a video to completion to earn 100 coin");
    // There is no offer of 70, so the previous amount of 100 stays in place.
    giftVideo->InitAdsInfo(70);
    EXPECT_EQ(giftVideo->CoinNum, 100);
    giftVideo->InitAdsInfo(50);
    EXPECT_TRUE(giftVideo->Coin_50->activeSelf());
    EXPECT_EQ(giftVideo->DescInfo->text(), "Watch a video to completion to earn 50 coin");
}

TEST_F(VideoGiftTest, TheCompletionRunsOnceAndClosingBeforeTheVideoKeepsItAndPaysNothing) {
    int restarts = 0;
    giftVideo->CompleteCallback = [&restarts] { ++restarts; };
    const int before = user().GameMoney;
    giftVideo->Show(true);
    frames();
    // Closed before VideoWatched, the dialog pays nothing and keeps its callback for a later
    // showing.
    giftVideo->btnCloseClick();
    frames();
    EXPECT_EQ(user().GameMoney, before);
    EXPECT_TRUE(giftVideo->CompleteCallback);
    watchAndCollect(*giftVideo);
    giftVideo->VideoWatched(); // a late second completion
    // The callback survived the early close, ran for the full watch, and must not run again for
    // the late completion.
    EXPECT_EQ(restarts, 1);
}

TEST_F(VideoGiftTest, TheTimeGiftCountsDownFromTheLastGiftTaken) {
    // Minutes are not padded but seconds are: 140 = 2 * 60 + 20 gives 2:20, and 5 gives 0:05.
    EXPECT_EQ(TimeGiftRewad::FormatTime(140), "2:20");
    EXPECT_EQ(TimeGiftRewad::FormatTime(5), "0:05");
    setUtc(1'800'000'000);
    user().lastPlayTime = 0; // never set: ready at once
    auto& widget = TimeGiftRewad::Build(*canvas);
    EXPECT_TRUE(widget.canclick);
    EXPECT_TRUE(widget.FreeObj->activeSelf());
    EXPECT_EQ(widget.RewardText->text(), "50");

    // Restart stores the present second as the start of a wait of 140 seconds.
    widget.Restart();
    EXPECT_EQ(user().lastPlayTime, 1'800'000'000);
    EXPECT_FALSE(widget.canclick);
    widget.Open();
    // 139 seconds after the restart one second is left, so the gift is still locked; at 140 it
    // opens.
    setUtc(1'800'000'139);
    // The frames let the widget read the new time, since setting the clock alone does not refresh
    // it.
    frames(2);
    EXPECT_EQ(widget.uiTime->text(), "0:01");
    EXPECT_FALSE(widget.canclick);
    setUtc(1'800'000'140);
    frames(2);
    EXPECT_TRUE(widget.canclick);
    EXPECT_TRUE(widget.FreeObj->activeSelf());
    EXPECT_FALSE(widget.TimeObj->activeSelf());
    EXPECT_TRUE(widget.CanCollect());
}

TEST_F(VideoGiftTest, ATapOnAReadyGiftOffersTheStreakVideoAndItsWatchRestartsTheCount) {
    engine::Node& holder = scene.create("Control");
    holder.setActive(false); // a controller that only names the screens
    // Within this test the name hides the fixture's own control.
    auto& control = holder.add<UIControl>();
    control.uIGiftFreeCoins = giftVideo;
    UIControl::selfInstance = &control;
    auto& ads = *VelmorSDK::AdSdk::Instance();
    ads.ClearRun();
    ads.SetAdList(std::make_unique<ReadyVideo>());
    setUtc(1'800'000'000);
    user().lastPlayTime = 0;
    user().specialVideoModel = true;
    // Starts above zero so that the reset to 0 after the offer can be seen.
    user().specialVideoCombo = 3;
    auto& widget = TimeGiftRewad::Build(*canvas);
    widget.Open();
    widget.btnCollect->click();
    frames();
    EXPECT_TRUE(giftVideo->GetDialogActiveSelf());
    EXPECT_EQ(giftVideo->CoinNum, 100);
    EXPECT_EQ(user().specialVideoCombo, 0); // the run of videos is spent on this one
    EXPECT_EQ(watchAndCollect(*giftVideo), 100);
    // The stored time was 0 before, so this value shows that the watched video restarted the count
    // at the clock's present second.
    EXPECT_EQ(user().lastPlayTime, 1'800'000'000);
    EXPECT_FALSE(widget.canclick);
    widget.btnCollect->click(); // counting again: the tap offers nothing
    frames();
    EXPECT_FALSE(giftVideo->GetDialogActiveSelf());
    // The ad service and selfInstance outlast this test, while the controller belongs to the
    // fixture's scene, so both are reset here.
    ads.ClearRun();
    UIControl::selfInstance = nullptr;
}

TEST_F(VideoGiftTest, ARunOfVideosOffers100) {
    user().specialVideoModel = true;
    // The flag alone decides between 100 and 50; no widget has to be built to ask.
    EXPECT_EQ(TimeGiftRewad::OfferedCoins(), 100);
    user().specialVideoModel = false;
    EXPECT_EQ(TimeGiftRewad::OfferedCoins(), 50);
}

TEST_F(VideoGiftTest, TheNewcomerPackIsDueOnceAtItsLevelAndPaysOnce) {
    auto& pack = UIGiftNewhand::Build(*canvas);
    // The level at which the pack is due comes from the user record: 19 is too early, 20 is right.
    user().firstShowNewGiftHand = 20;
    EXPECT_FALSE(UIGiftNewhand::DueAt(19));
    EXPECT_TRUE(UIGiftNewhand::DueAt(20));
    control->uIGiftNewhand = &pack;
    const int coins = user().GameMoney, hints = user().promoteTip;
    pack.Show(true);
    frames();
    pack.btnCollect->selfBtn->click();
    pack.btnCollect->selfBtn->click();
    // A third attempt that bypasses the button. All three together must give one burst, 200 coins,
    // 5 hints and one analytics event.
    pack.btnCollectShow();
    land();
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(user().GameMoney, coins + 200);
    EXPECT_EQ(user().promoteTip, hints + 5);
    // The level is unchanged, so it is the collected pack that makes this false.
    EXPECT_FALSE(UIGiftNewhand::DueAt(20));
    EXPECT_FALSE(pack.GetDialogActiveSelf());
    EXPECT_EQ(count("fa_rookie_bag"), 1);
}

} // namespace
