/*
 * Checks when the rating prompt appears and what a rating does, how notifications are scheduled
 * and reported, and what the contact mail link holds. The notification sender and the Android
 * bridge reach the platform through static pointers. A test aims them at its own recording object
 * and has to set them back to null before that object goes.
 */
#include "ad_fakes.h"
#include "foundation/data_setting.h"
#include "foundation/game_save_data.h"
#include "services/ads/sdk_control.h"
#include "services/notifications/notification_sender.h"
#include "services/system/android_bridge.h"
#include "services/system/local_android_system.h"
#include "services/system/local_notifications.h"

using VelmorGame::NotificationSender;

// With a pace of 3, asks 3 and 6 show the prompt, and the count of 6 is saved. After the rating
// three more asks follow, a whole round, so one of them would have shown it.
TEST_F(AdSdkTest, RatePromptShowsEveryThirdAskAndNeverAfterRating) {
    start(); // "rate_pop" 3
    auto* rate = VelmorSDK::RateController::Instance();
    std::vector<bool> shown;
    for (int ask = 1; ask <= 6; ++ask)
        shown.push_back(rate->IsShowRate());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
    auto stored = VelmorSDK::GameSaveData::Instance()->Load<VelmorSDK::RateCtrlSaveDate>("RateCtrlSaveDate");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->askedRateTime, 6);
    rate->Rate(3);
    EXPECT_TRUE(system.opened.empty()) << "three stars open no store page";
    for (int ask = 0; ask < 3; ++ask)
        EXPECT_FALSE(rate->IsShowRate());
}

TEST_F(AdSdkTest, GoodRatingOpensTheStorePageAndNoPaceNeverShows) {
    remote.values["app_opts"] = "rate_pop=0";
    VelmorSDK::AdSdk::packageId = "test.package";
    start();
    auto* rate = VelmorSDK::RateController::Instance();
    EXPECT_FALSE(rate->IsShowRate());
    // With a pace of 0 an ask is not even counted.
    EXPECT_EQ(rate->saveData.askedRateTime, 0);
    rate->Rate(4);
    EXPECT_EQ(system.opened, std::vector<std::string>{"market://details?id=test.package"});
    EXPECT_TRUE(rate->rated());
}

// A refusal is also announced on the bus as one cancel. The rating alone opens the gate, with no
// restart of the SDK.
TEST_F(AdSdkTest, RatingGateHoldsInterstitialsBackUntilRated) {
    remote.values["app_opts"] = "ad_after_rate=1";
    start();
    BusLog log;
    EXPECT_FALSE(sdk.CanShowInterstitial(1));
    EXPECT_EQ(log.cancels, 1);
    VelmorSDK::RateController::Instance()->SetIsRated(true);
    EXPECT_TRUE(sdk.CanShowInterstitial(1));
}

namespace {
class NotificationTest : public ProfileTest {
protected:
    LocalNotifications scheduler;
    NotificationSender sender;
    void SetUp() override {
        ProfileTest::SetUp();
        NotificationSender::scheduler = &scheduler;
    }
    void TearDown() override {
        NotificationSender::scheduler = nullptr;
        ProfileTest::TearDown();
    }
};
} // namespace

// Init only prepares: the four channels appear with the first update. Earlier events are cleared
// from the sink before ClearInvalidNotifications, so the single report counted comes from that
// call.
TEST_F(NotificationTest, ChannelsAtTheEndOfTheFirstFrameAndPauseEmptiesTheSchedule) {
    sender.Init();
    EXPECT_TRUE(scheduler.channels.empty());
    sender.update(0);
    ASSERT_EQ(scheduler.channels.size(), 4u);
    EXPECT_EQ(scheduler.channels[3].id, "BUTTERFLY");
    sender.SendMessage();
    EXPECT_EQ(scheduler.scheduled.size(), DataSetting::Instance()->GetNotification() ? 3u : 0u);
    scheduler.launchedFrom({10003, "COMEBACK"});
    sink.calls.clear();
    sender.ClearInvalidNotifications();
    EXPECT_TRUE(scheduler.scheduled.empty());
    EXPECT_EQ(count("back_from_notification"), 1);
}

// The flag is set by hand because the control is never woken. Pause and resume report once each,
// which makes 2.
TEST_F(NotificationTest, ALaunchFromANotificationIsReportedAtEveryPauseAndResume) {
    scheduler.launchedFrom({10004, "SHARPENMIND"});
    SDKControl control; // not woken: only its pause handler runs
    control.isNotification = true;
    control.onPause(true);
    control.onPause(false);
    EXPECT_EQ(count("back_from_notification"), 2);
}

TEST_F(NotificationTest, ButterflyAnnouncementFallsOnTheNextTuesdayMidnight) {
    using D = platform::DayOfWeek;
    const std::pair<D, int> cases[] = {{D::Sunday, 2},   {D::Monday, 1}, {D::Tuesday, 1}, {D::Wednesday, 6},
                                       {D::Thursday, 5}, {D::Friday, 4}, {D::Saturday, 3}};
    for (const auto& [day, days] : cases)
        EXPECT_EQ(NotificationSender::DaysToAnnouncement(day), days);
    sender.SendNotice("COMEBACK", "t", "b", 60, 0, NotificationSender::ICON_NAME_SMALL, 5);
    // Differs from the notice above only in -4 for 0. It replaces that one, and the repeat left in
    // the schedule is 0, not negative.
    sender.SendNotice("COMEBACK", "t", "b", 60, -4, NotificationSender::ICON_NAME_SMALL, 5);
    ASSERT_EQ(scheduler.scheduled.size(), 1u); // one id, one notification
    EXPECT_EQ(scheduler.scheduled[0].repeatSeconds, 0);
}

// The @ in the address and the space in the user id show that both parts are percent-encoded: %40
// and %20. The body starts with four line breaks, before the diagnostic lines. A file address is
// refused by openUrl.
TEST_F(ProfileTest, ContactMailCarriesTheDiagnosticBodyWithoutAShell) {
    LocalAndroidSystem system("support@example.org", false);
    AndroidBridge::callHander = &system;
    user().facebookUserID = "fb 1";
    AndroidBridge bridge;
    bridge.GotoEmail();
    // Cleared before the ASSERT below, which could leave the test early with the pointer still
    // aimed at a local object.
    AndroidBridge::callHander = nullptr;
    ASSERT_EQ(system.opened.size(), 1u);
    const std::string& link = system.opened[0];
    EXPECT_EQ(link.rfind("mailto:support%40example.org?body=%0A%0A%0A%0AVERSION%3A%20", 0), 0u) << link;
    EXPECT_NE(link.find("FbId%3A%20fb%201"), std::string::npos);
    EXPECT_EQ(count("af_contact"), 1);
    EXPECT_FALSE(system.openUrl("file:///etc/passwd"));
}
