#include "cloud/facebook_sdk_manager.h"
#include "cloud/firebase_storage_manager.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_rank_new.h"
#include "cloud_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "platform/local/local_cloud_file_store.h"
#include "platform/local/local_social_login.h"
#include "platform/storage/files.h"
#include "screens/ui_home.h"
#include "screens/ui_net.h"

using platform::local::LocalCloudFileStore;
using platform::local::LocalSocialLogin;

namespace {

class SocialTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        FacebookSDKManager::links = {};
        placeScreens();
        FirebaseStorageManager::fileStore = &store;
        FirebaseStorageManager::links = {};
        // Six boards, addressed by position: the tests read 2 as the friends of this month and 5
        // as the friends of all time.
        lists.assign(6, {});
        me = accounts.createAccount("Ann");
        bob = accounts.createAccount("Bob");
        cat = accounts.createAccount("Cat");
        // The chooser answers at once with whatever pick holds at that moment, so a test changes
        // the outcome by changing pick before it logs in.
        accounts.setSheet([this](auto, auto chosen) { chosen(pick); });
        pick = me;
        FacebookSDKManager::social = &accounts;
        user().userName = "Ann";
        // The player's current month in the form the saves use; a friend whose save carries
        // another month stays off the monthly board.
        user().lastLoginMonth = "2027:1";
    }
    // The statics point at members of this fixture and must be cleared before those members are
    // destroyed. The loading flag sits on an instance that outlives the test, so a load left
    // unfinished here would otherwise look like one still running in the next test.
    void TearDown() override {
        FacebookSDKManager::links = {};
        UIControl::selfInstance = nullptr;
        FacebookSDKManager::social = nullptr;
        FirebaseStorageManager::fileStore = nullptr;
        FirebaseStorageManager::links = {};
        FirebaseStorageManager::Instance()->isLoadingFriendMetaData = false;
        CloudTest::TearDown();
    }
    // Made on first use, so that a test can set links or a remembered login before the manager
    // starts.
    FacebookSDKManager& manager() {
        if (!made) {
            made = &scene.create("FacebookSDKManager").add<FacebookSDKManager>();
            made->leadBoardDatas = &lists;
        }
        return *made;
    }
    // A friend's cloud save: only its metadata matters to the boards.
    void friendSave(const LocalSocialLogin::Account& who, int month, int points,
                    const std::string& loginMonth) {
        const platform::CloudFileStore::Metadata meta{{"classicLevel", "1"},
                                                      {"quoteLevel", "0"},
                                                      {"brilliance", std::to_string(points)},
                                                      {"userPicture", "3"},
                                                      {"userName", who.name},
                                                      {"accumPerMonth", std::to_string(month)},
                                                      {"classiclevelpermonth", "0"},
                                                      {"quotelevelpermonth", "0"},
                                                      {"boundword", "0"},
                                                      {"boundwordpermonth", "0"},
                                                      {"answerword", "0"},
                                                      {"answerwordpermonth", "0"},
                                                      {"lastloginmonth", loginMonth}};
        // The content is only a placeholder, as the numbers travel in the metadata. A failed
        // ASSERT here leaves this helper, not the test that called it.
        ASSERT_TRUE(platform::writeFileAtomically(data / "f.bin", "{}"));
        store.upload("user_game_data/fb_" + who.id + ".bin", data / "f.bin", meta, {});
        frames(1);
    }
    // Two stages: the query delivers the friend list as text, and GetFriendInfoCallBack then
    // gathers each friend's metadata over several frames. Six seconds let both finish before the
    // lists are read.
    void loadFriends() {
        manager().GetFBFriendInfoInGame([this](const std::string& r) { manager().GetFriendInfoCallBack(r); });
        seconds(6);
    }
    std::vector<std::string> names(int board) const {
        std::vector<std::string> out;
        for (const auto& row : lists[static_cast<std::size_t>(board)])
            out.push_back(row.playersInfo.name);
        return out;
    }

    // The order matters: accounts is built from data.path(), so data has to be declared before it.
    TempFolder data;
    LocalCloudFileStore store{cloud.path()};
    LocalSocialLogin accounts{cloud.path(), data.path()};
    LocalSocialLogin::Account me, bob, cat;
    std::optional<LocalSocialLogin::Account> pick;
    std::vector<std::vector<LeadBoardData>> lists;
    // The controller, stopped, with the screens the login reaches: home's sign-in button, the login
    // dialog, the boards and the network message.
    void placeScreens() {
        auto& controlNode = scene.create("UIControl");
        // The node is inactive and its routines are stopped, so the controller serves only as a
        // holder of screen pointers and starts no flow of its own.
        controlNode.setActive(false);
        control = &controlNode.add<UIControl>();
        scene.routines().stopAll(controlNode);
        UIControl::selfInstance = control;
        auto& homeNode = scene.create("UIHome");
        homeNode.setActive(false);
        control->uIHome = &homeNode.add<UIHome>();
        control->uIHome->btnShowFBLogin = &homeNode.addChild("btnShowFBLogin").add<engine::Button>();
        auto& canvas = scene.create("Canvas");
        canvas.add<engine::Canvas>().resize({540, 960});
        control->uIFBLogin = &UIFBLogin::build(canvas);
        control->uIRankNew = &UIRankNew::build(canvas);
        // The same lists that manager() receives, so the screen and the loader work on one set of
        // rows.
        control->uIRankNew->leadBoardDatas = &lists;
        control->uIRankNew->node().setActive(false);
        control->uINet = &scene.create("UINet").add<UINet>();
    }
    std::string label() const {
        const auto* text = FacebookSDKManager::SignInLabel(*control->uIHome);
        return text ? text->text() : std::string{};
    }
    // The message shown since the last look, taken down.
    std::string shown() { return std::exchange(control->uINet->information, {}); }
    // The login dialog over home, waiting for a login; its first-reward flight clears the backup flag.
    UIFBLogin& openLogin() {
        control->UIStack = {"UIHome"};
        // Set to true each time, because the flag is the evidence: false afterwards means the
        // reward flight ran, true means it did not.
        user().isFirstShowCloudStorage = true;
        control->uIFBLogin->Show(false);
        frames(1);
        return *control->uIFBLogin;
    }
    UIControl* control = nullptr;
    FacebookSDKManager* made = nullptr;
};

TEST_F(SocialTest, TheFirstLoginPaysOnceAndTheIdOutlivesALogout) {
    const int money = user().GameMoney;
    auto& login = openLogin();
    manager().CallFBLogin();
    frames(20);
    EXPECT_TRUE(manager().isLogin);
    EXPECT_EQ(label(), "SIGN OUT");
    EXPECT_TRUE(control->uIHome->btnShowFBLogin->node().activeSelf());
    EXPECT_EQ(user().GameMoney, money + 300);
    EXPECT_FALSE(user().isFirstShowCloudStorage) << "the coins flew and landed";
    EXPECT_FALSE(login.node().activeSelf());
    EXPECT_EQ(user().facebookUserID, me.id);

    manager().FBLogOut();
    EXPECT_EQ(label(), "SIGN IN");
    EXPECT_EQ(user().facebookUserID, me.id);
    // Opens the dialog again with the flag raised, so that the second login is judged from the
    // same starting point as the first.
    openLogin();
    manager().CallFBLogin();
    frames(20);
    EXPECT_EQ(user().GameMoney, money + 300) << "paid once per profile";
    EXPECT_FALSE(login.node().activeSelf()) << "a later login closes the login dialog";
    EXPECT_TRUE(user().isFirstShowCloudStorage) << "with no coins flying";
}

TEST_F(SocialTest, ACancelledLoginSaysSoAndTheRestoreIsSilent) {
    // An empty pick is the chooser closed without an account.
    pick.reset();
    manager().CallFBLogin();
    frames(2);
    EXPECT_FALSE(manager().isLogin);
    EXPECT_EQ(shown(), "Login Failed");
    EXPECT_EQ(label(), "SIGN IN");

    // Going to the background and back triggers the restore. The failure message was already taken
    // by shown(), so the empty text below speaks for the restore alone.
    manager().OnPause(true);
    manager().OnPause(false);
    frames(2);
    EXPECT_FALSE(manager().isLogin) << "nothing remembered on this device";
    EXPECT_EQ(shown(), "");
}

// Started without the network, the SDK stays down until the app comes back from the background;
// then it starts and the login remembered on the device comes back without asking.
TEST_F(SocialTest, AReturnFromTheBackgroundStartsTheSdkAndRestoresTheLogin) {
    // Logs in on the service directly, before any manager exists, which leaves a remembered login
    // but nothing in the game's own state.
    accounts.logIn({"public_profile"}, [](const auto&) {});
    frames(1);
    bool online = false;
    // Captured by reference, so setting online to true later changes what the manager sees at its
    // next check.
    FacebookSDKManager::links.internetReachable = [&online] { return online; };
    manager();
    frames(1);
    EXPECT_FALSE(manager().isInitialized);
    EXPECT_FALSE(manager().isLogin);
    online = true;
    // Pausing the scene, rather than calling OnPause, also checks that the manager is reached by
    // the engine's own pause signal.
    scene.setPaused(true);
    scene.setPaused(false);
    frames(2);
    EXPECT_TRUE(manager().isInitialized);
    EXPECT_TRUE(manager().isLogin);
    EXPECT_EQ(label(), "SIGN OUT");
    EXPECT_EQ(user().facebookUserID, me.id);
}

TEST_F(SocialTest, FriendsOfThisMonthAreOnBothBoardsOthersOnTheAllTimeOne) {
    manager().CallFBLogin();
    frames(2);
    friendSave(bob, 300, 5000, "2027:1");
    // Cat has the most monthly points, 900, but last logged in during 2026:12, so those points
    // belong to an old month and must not count.
    friendSave(cat, 900, 100, "2026:12");
    user().accumPerMonth = 200;
    user().Brilliance = 700;
    loadFriends();
    EXPECT_EQ(names(2), (std::vector<std::string>{"Bob", "Ann"}));
    EXPECT_EQ(names(5), (std::vector<std::string>{"Bob", "Ann", "Cat"}));
    // Places here count from one: Ann is second on both boards, with 200 behind 300 this month and
    // 700 behind 5000 overall.
    EXPECT_EQ(manager().myindex_Month_Friend, 2);
    EXPECT_EQ(manager().myindex_Alltime_Friend, 2);
    EXPECT_FALSE(FirebaseStorageManager::Instance()->isLoadingFriendMetaData);

    loadFriends();
    EXPECT_EQ(names(5).size(), 3u) << "a second load replaces the rows";
}

TEST_F(SocialTest, WithoutFriendsSavesOnlyTheOwnRowAndAFailedQueryEndsTheWait) {
    manager().CallFBLogin();
    frames(2);
    // Bob and Cat have accounts but no uploaded save, so they give no rows.
    loadFriends();
    EXPECT_EQ(names(2), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(names(5), (std::vector<std::string>{"Ann"}));

    accounts.delivery().setFailing(true);
    control->uIRankNew->curLeadBoardIndex = UIRankNew::MonthFriend;
    // Takes down whatever the login left, so that only a message from the failing query could show
    // up below.
    shown();
    bool failed = false;
    manager().GetFBFriendInfoInGame([](const std::string&) {}, [&failed] { failed = true; });
    seconds(2);
    EXPECT_TRUE(failed) << "the asker hears of the failure";
    EXPECT_EQ(shown(), "") << "the query itself says nothing";
}

TEST_F(SocialTest, AStoppedLoadLeavesTheNextOneFree) {
    manager().CallFBLogin();
    frames(2);
    friendSave(bob, 300, 5000, "2027:1");
    manager().GetFBFriendInfoInGame([this](const std::string& r) { manager().GetFriendInfoCallBack(r); });
    // Far shorter than a full load. The ASSERT that follows makes sure the stop really hits a
    // running load; if the timing shifts, the test fails there instead of passing for nothing.
    frames(4); // inside the metadata loop
    ASSERT_TRUE(FirebaseStorageManager::Instance()->isLoadingFriendMetaData);
    manager().StopFriendLoadRoutine();
    EXPECT_FALSE(FirebaseStorageManager::Instance()->isLoadingFriendMetaData);
    // This load can only fill the boards if the stop released the loading flag.
    loadFriends();
    EXPECT_EQ(names(2), (std::vector<std::string>{"Bob", "Ann"}));
}

} // namespace
