/*
 * Tests how the reward mail screen picks, pays and records the mails set in the remote
 * configuration, and how the update notice shares that screen. A test fills the fixture's
 * `rewards`, `update` and `device` strings; check() copies them into the cloud manager singleton
 * and the analytics device id, then runs the mail check. visit() adds the frame in which a pop-up
 * appears and, if one did, the press that takes the reward. The singletons and static hooks
 * outlive a test, so TearDown clears them.
 */
#include "cloud/firebase_manager.h"
#include "engine/ui/button.h"
#include "screen_fixture.h"
#include "screens/ui_email.h"
#include "services/ad_fakes.h"
#include "services/ads/ad_sdk.h"
#include "services/analytics/ta_event.h"

namespace {

class RewardMail : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mail = &UIEmail::build(canvas->node());
        control->uIEmail = mail;
        VelmorSDK::SystemLink::system = &system;
        VelmorSDK::AdSdk::packageId = "pkg";
        UIEmail::quitGame = [this] { ++quits; };
    }
    void TearDown() override {
        // The hook captures this fixture and `system` is one of its members, so both pointers are
        // dropped before the fixture is destroyed.
        UIEmail::quitGame = nullptr;
        VelmorSDK::SystemLink::system = nullptr;
        VelmorSDK::AdSdk::packageId.clear();
        VelmorGame::TAEvent::DeviceID.clear();
        FirebaseManager::Instance()->Distribution_of_rewards.clear();
        FirebaseManager::Instance()->need_Update.clear();
        ScreenTest::TearDown();
    }
    // The check over what the cloud start-up copied from the remote settings, and this device's id.
    void check() {
        FirebaseManager::Instance()->Distribution_of_rewards = rewards;
        FirebaseManager::Instance()->need_Update = update;
        VelmorGame::TAEvent::DeviceID = device;
        mail->checkFirebaseRemoteConfig();
    }
    // Gives one member of the JSON object without the outer braces, so that a test can join
    // several with commas.
    static std::string bundle(int n, int order, const std::string& user, int coin, bool removeAd = false) {
        return "\"Bundle_" + std::to_string(n) + "\":{\"order_id\":" + std::to_string(order) +
               ",\"user_id\":\"" + user + "\",\"coin\":" + std::to_string(coin) +
               ",\"hint\":1,\"hummer\":0,\"rocket\":2,\"removeAd\":" + (removeAd ? "true" : "false") + "}";
    }
    // A home visit's mail check, then the mail taken.
    bool visit() {
        check();
        frame();
        const bool shown = mail->node().activeSelf();
        if (shown) {
            mail->btnGotClick();
            frame(30);
        }
        return shown;
    }

    UIEmail* mail = nullptr;
    std::string rewards, update, device = "me";
    FakeSystem system;
    int quits = 0;
};

} // namespace

TEST_F(RewardMail, MailsForThisDeviceOpenOnePerVisitInOrderAndOnce) {
    // Order 9 appears twice. Bundle_1 belongs to another device, so the 9 recorded on the second
    // visit comes from Bundle_3, and the coins stay at +50 instead of reaching +550.
    rewards =
        "{" + bundle(1, 9, "other", 500) + "," + bundle(2, 7, "me", 50) + "," + bundle(3, 9, "me", 0) + "}";
    const int coins = user().GameMoney;
    EXPECT_TRUE(visit());
    EXPECT_EQ(user().Distribution_of_rewards, (std::vector<int>{7}));
    EXPECT_EQ(user().GameMoney, coins + 50);
    EXPECT_TRUE(visit()); // order 9 for this device, all coins 0: still opens
    EXPECT_EQ(user().Distribution_of_rewards, (std::vector<int>{7, 9}));
    EXPECT_FALSE(visit());
    EXPECT_EQ(user().GameMoney, coins + 50);
    EXPECT_EQ(control->showPopUpIndex, -1);
}

TEST_F(RewardMail, AnEmptyDeviceIdMatchesNoMail) {
    rewards = "{" + bundle(1, 3, "", 50) + "}";
    // Both ids are now empty and would compare equal, so a plain comparison would pay this mail.
    device = "";
    EXPECT_FALSE(visit());
    EXPECT_TRUE(user().Distribution_of_rewards.empty());
}

TEST_F(RewardMail, ATakenTokenLeavesTheMailUnpaidForALaterVisit) {
    rewards = "{" + bundle(1, 3, "me", 50) + "}";
    // An update is due besides the mail, and the taken token holds back both. Once it is free the
    // mail goes first: order 3 is recorded on that visit.
    update = R"({"Update":{"need":true,"version":"999999999"}})";
    control->showPopUpIndex = 2;
    EXPECT_FALSE(visit());
    EXPECT_TRUE(user().Distribution_of_rewards.empty());
    control->showPopUpIndex = -1;
    EXPECT_TRUE(visit());
    EXPECT_EQ(user().Distribution_of_rewards, (std::vector<int>{3}));
}

TEST_F(RewardMail, RemovedAdsAreStoredWithTheRewardAndNeverUndone) {
    rewards = "{" + bundle(1, 3, "me", 50, true) + "}";
    EXPECT_TRUE(visit());
    GameUser::ResetForTests();
    GameUser::ReadFromLocal(); // what the store holds
    EXPECT_TRUE(user().removeAD);
    EXPECT_EQ(user().Distribution_of_rewards, (std::vector<int>{3}));
    // A new order id, because order 3 is already recorded and would not open again.
    rewards = "{" + bundle(1, 4, "me", 50, false) + "}";
    EXPECT_TRUE(visit());
    EXPECT_TRUE(user().removeAD);
}

TEST_F(RewardMail, TheUpdateNoticeOpensBelowTheVersionAndLeadsOnlyToTheStore) {
    const int build = user().version;
    // The same version keeps the notice shut and one higher opens it: for build 12, "12" does
    // nothing and "13" shows it.
    update = R"({"Update":{"need":true,"version":")" + std::to_string(build) + "\"}}";
    EXPECT_FALSE(visit());
    update = R"({"Update":{"need":true,"version":")" + std::to_string(build + 1) + "\"}}";
    check();
    frame();
    EXPECT_EQ(mail->type, UIEmail::Update);
    EXPECT_EQ(control->showPopUpIndex, 1);
    mail->btnUpdateClose->onClick();
    EXPECT_EQ(system.opened, (std::vector<std::string>{"market://details?id=pkg"}));
    EXPECT_EQ(quits, 1);
}

TEST_F(RewardMail, TextsThatDoNotReadAreSkipped) {
    // In turn: broken JSON, an array where an object is expected, an order id that is not a
    // number, and a bare letter.
    for (const char* text : {"{oops", "[1,2]", R"({"Bundle_1":{"order_id":"x","user_id":"me"}})", "x"}) {
        rewards = text;
        update = R"({"Update":{"version":"12a"}})";
        EXPECT_FALSE(visit()) << text;
    }
    rewards = "{oops";
    // `need` is left out here, and the notice still opens on the version.
    update = R"({"Update":{"version":"999999999"}})";
    check();
    EXPECT_EQ(mail->type, UIEmail::Update); // a broken mail does not keep the notice away
    EXPECT_TRUE(user().Distribution_of_rewards.empty());
}
