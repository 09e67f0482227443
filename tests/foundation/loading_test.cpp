/*
 * Wakes a real UIControl in a test scene and checks what start-up does: the order of the loading
 * steps, the events and flags of new and returning players, what the attribution service receives,
 * the message after a failed purchase and the level named in ad events. A test prepares the stored
 * profile or static values first and then calls start(), which builds the nodes, fills in saved
 * butterflies and activates the controller's node last. After that it steps the scene or
 * broadcasts an event, and reads the steps list and the recorded calls. Store, sink and controller
 * are reached through statics, so the fixture sets and clears them around each test.
 */
#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "foundation/app/init_script.h"
#include "foundation/app/ui_control.h"
#include "foundation/local_store.h"
#include "foundation/message_bus.h"
#include "foundation/player/game_user.h"
#include "foundation/utils.h"
#include "meta/butterfly/butterfly_art.h"
#include "meta/butterfly/tree_base.h"
#include "platform/memory_preferences.h"
#include "platform/services/analytics.h"
#include "quote/ui_quote_game.h"
#include "screens/ui_loading.h"
#include "screens/ui_net.h"
#include "services/analytics/analytics_sink.h"
#include "services/analytics/ta_event.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::LocalStore::bind(&prefs);
        GameUser::ResetForTests();
        InitScript::alreadyInited = false; // a fresh run
        analytics::setSink(&sink);
    }
    // Runs before the fixture's members are destroyed, so the statics let go of the sink and the
    // preferences while both still exist. The controller dies with the scene, so its static
    // pointer must not outlive this test.
    void TearDown() override {
        analytics::setSink(nullptr);
        foundation::LocalStore::bind(nullptr);
        UIControl::selfInstance = nullptr;
    }
    // Whatever the controller reads while waking has to be in place before the last
    // setActive(true); values set afterwards come too late for start-up. The scene owns the
    // returned controller, so the reference is good only until its node is destroyed.
    UIControl& start() {
        auto& node = scene.create("UIControl");
        // An inactive node keeps the added component from waking until its links are set.
        node.setActive(false);
        auto owned = std::make_unique<UIControl>();
        owned->attribution = &attribution; // as the scene sets it, before the controller wakes
        auto& canvas = scene.create("Canvas");
        canvas.add<engine::Canvas>().resize({540, 960});
        owned->uIloading = &UIloading::build(canvas);
        // The four butterfly places, each with one butterfly saved in the profile.
        auto& places = scene.create("Places").add<ButterflyActivityBase>();
        engine::Node& eye = scene.create("newbornCamera");
        eye.add<engine::Camera>();
        // Trees are pushed in place order, so activitiesScenes[p] is place p; the progress test
        // builds its "scene p" entries on that.
        for (int p = 0; p < butterfly_art::kPlaces; ++p) {
            TreeBase& tree = butterfly_art::BuildPlace(places.node(), p);
            tree.interfaceCamera = &eye;
            places.activitiesScenes.push_back(&tree);
        }
        owned->butterflyActivityBase = &places;
        auto& user = GameUser::Instance();
        // The id, kind, level and name lists of one place run in parallel: entry 0 of each
        // describes the same butterfly, so all of them get exactly one entry. The loops go over
        // pointers so that the profile's own lists change, not copies.
        for (auto* ids : {&user.butterflyId, &user.forestButterflyId, &user.gardenButterflyId,
                          &user.purpleGardenButterflyId})
            *ids = {1};
        for (auto* kinds : {&user.butterflyKind, &user.forestButterflyKind, &user.gardenButterflyKind,
                            &user.purpleGardenButterflyKind})
            *kinds = {0};
        for (auto* levels : {&user.butterflyLevel, &user.forestButterflyLevel, &user.gardenButterflyLevel,
                             &user.purpleGardenButterflyLevel})
            *levels = {1};
        for (auto* names : {&user.butterflyName, &user.forestButterflyName, &user.gardenButterflyName,
                            &user.purpleGardenButterflyName})
            *names = {"saved"};
        auto& control = node.add(std::move(owned));
        // Makes a callback that appends a fixed word to steps. The word is captured by copy,
        // because the parameter is gone by the time the callback runs.
        auto note = [this](std::string what) { return [this, what] { steps.push_back(what); }; };
        control.links.loadStep1 = note("chapters");
        control.links.loadStep2 = [this, &control] {
            steps.push_back("levels");
            // Stands in for the level loader's result: the progress test sees this 55 follow 49
            // and stay until its last frame.
            control.mLoadingProgress = 55;
        };
        node.setActive(true); // wakes: start-up runs
        return control;
    }
    // Looks at names only; a test that cares about parameters or counts has to go through
    // sink.calls itself.
    bool sent(const std::string& name) const {
        for (const auto& call : sink.calls)
            if (call.name == name) return true;
        return false;
    }

    // Keeps what the attribution service was started with.
    struct StartedAttribution : platform::Attribution {
        // Holds copies, so a test can check after start-up both how many starts there were and
        // what each one carried.
        std::vector<platform::AttributionSetup> starts;
        void start(const platform::AttributionSetup& setup) override { starts.push_back(setup); }
        // Dropped here, since the tests look for events in the analytics sink.
        void sendEvent(const std::string&, const platform::AnalyticsTexts&) override {}
        void adRevenue(const std::string&, double, const std::string&,
                       const platform::AnalyticsTexts&) override {}
    };

    // These come before the scene because members are destroyed in reverse order: the scene and
    // its components go first, while the objects they were given pointers to are still alive.
    platform::MemoryPreferences prefs;
    analytics::RecordingSink sink;
    StartedAttribution attribution;
    engine::Scene scene;
    std::vector<std::string> steps;
};

} // namespace

TEST_F(LoadingTest, ProgressStepsOneAFrameInOrder) {
    auto& control = start();
    EXPECT_EQ(UIControl::selfInstance, &control);
    std::vector<float> progress;
    std::array<bool, butterfly_art::kPlaces> built{};
    for (int frame = 0; frame < 12; ++frame) {
        scene.step(1 / 60.0f);
        progress.push_back(control.mLoadingProgress);
        // Noted only while steps is empty, so the loading screen must be up no later than the
        // frame in which the first loader step runs. Otherwise "chapters" would come first and the
        // comparison below would fail.
        if (control.uIloading->GetDialogActiveSelf() && steps.empty()) steps.emplace_back("loading screen");
        // A place is built once its saved butterfly is back.
        for (std::size_t p = 0; p < built.size(); ++p) {
            const TreeBase* tree = control.butterflyActivityBase->activitiesScenes[p];
            // The tree and its butterflies appear some frames in, so null and empty mean "not
            // yet". The built flag keeps each place to one entry.
            if (built[p] || !tree->_currentTree || tree->_currentTree->butterFlies.empty()) continue;
            built[p] = true;
            steps.push_back("scene " + std::to_string(p));
        }
    }
    // One value per frame, twelve in all. The second 47 is a frame without progress, and 55 comes
    // from the loadStep2 callback in start(). Exact comparison works because small whole numbers
    // have exact float values.
    EXPECT_EQ(progress, (std::vector<float>{0, 10, 20, 30, 40, 43, 47, 47, 49, 55, 55, 55}));
    EXPECT_EQ(steps, (std::vector<std::string>{"loading screen", "chapters", "scene 0", "scene 1", "scene 2",
                                               "scene 3", "levels"}));
}

TEST_F(LoadingTest, ANewPlayerGetsTheTestFlagsAndTheFirstStartProperties) {
    // Nothing was saved to the preferences beforehand, which is what makes this a new player.
    start();
    const auto& user = GameUser::Instance();
    EXPECT_TRUE(user.testPiggyBank && user.testPiggyTime && user.comboTestMode && user.newerThan146 &&
                user.testStartPack);
    EXPECT_TRUE(user.TAFirstStarTime);
    EXPECT_TRUE(sent("first_game_start_time"));
    EXPECT_TRUE(sent("game_combo_player"));
    EXPECT_FALSE(sent("game_video_img"));
    EXPECT_FALSE(sent("quote_player"));
}

// The attribution service starts once, under the event analytics' ids, before its first event.
TEST_F(LoadingTest, AttributionStartsUnderTheEventAnalyticsIds) {
    // The key is static: it must be set before start() wakes the controller, and it is cleared at
    // the end so that later tests do not inherit it.
    UIControl::attributionKey = "k";
    start();
    // An assertion that stops the test, because starts[0] below needs an element.
    ASSERT_EQ(attribution.starts.size(), 1u);
    const platform::AttributionSetup& setup = attribution.starts[0];
    EXPECT_EQ(setup.devKey, "k");
    EXPECT_TRUE(setup.appId.empty());
    // Without this check the next comparison would also pass with two empty ids.
    EXPECT_FALSE(VelmorGame::TAEvent::DeviceID.empty());
    EXPECT_EQ(setup.customerUserId, VelmorGame::TAEvent::DeviceID);
    EXPECT_EQ(setup.additionalData,
              (platform::AnalyticsTexts{{"ta_distinct_id", VelmorGame::TAEvent::DistinctId},
                                        {"ta_account_id", VelmorGame::TAEvent::DeviceID}}));
    EXPECT_TRUE(sent("af_star_game"));
    UIControl::attributionKey.clear();
}

TEST_F(LoadingTest, AFailedPurchaseShowsTheStoreMessage) {
    auto& control = start();
    auto& net = scene.create("UINet").add<UINet>();
    // Closed beforehand, so that finding it active later proves the broadcast opened it.
    net.node().setActive(false);
    control.uINet = &net;
    VelmorGame::PubSub::bus().Broadcast(VelmorGame::EventDefine::PURCHASE_FAIL);
    EXPECT_EQ(net.information, UINet::kStoreMessage);
    EXPECT_TRUE(net.GetDialogActiveSelf());
    // The frame after destroy() lets the scene finish the removal. The broadcast that follows has
    // no expectation of its own; it must simply not reach into the destroyed controller.
    control.node().destroy();
    scene.step(1 / 60.0f);
    VelmorGame::PubSub::bus().Broadcast(VelmorGame::EventDefine::PURCHASE_FAIL); // no listener left
}

TEST_F(LoadingTest, AReturningPlayerReportsItsGroupsAndNotTheFirstStart) {
    GameUser::ReadFromLocal();
    auto& user = GameUser::Instance();
    user.ABTEXT = "BTEXT";
    user.TAFirstStarTime = true;
    user.testPiggyBank = false;
    user.isVideoPlanA = true;
    user.needGuide = false;
    GameUser::Save();
    // Drops the copy in memory, so that the values seen by start() have to come from the store.
    GameUser::ResetForTests();
    start();
    EXPECT_FALSE(sent("first_game_start_time"));
    for (const auto& call : sink.calls) {
        if (call.name == "game_piggy_img") {
            EXPECT_EQ(std::get<long long>(call.params.front().second), 3);
        }
        if (call.name == "game_video_img") {
            EXPECT_EQ(std::get<long long>(call.params.front().second), 6);
        }
    }
    EXPECT_FALSE(GameUser::Instance().isNewUser);
}

// An interstitial's "ad_opened_new" names the level of the screen in play.
TEST_F(LoadingTest, NewAdEventsNameTheLevelOfTheScreenInPlay) {
    auto& control = start();
    auto& user = GameUser::Instance();
    // Two different numbers, so the result shows which mode's level was taken as well as which key
    // was used.
    user.levelProcress = 41;
    user.quoteLevelProcess = 7;
    engine::Node& board = scene.create("UIGame");
    board.setActive(false);
    control.uIGame = &board.add<UIGame>();
    // Sends one ad event and returns its last parameter as "key=value". The sink is cleared first,
    // so back() can only be an event from this call. Level 41 comes out as "game_id=n000041",
    // padded to six digits.
    const auto levelPair = [this] {
        sink.calls.clear();
        VelmorGame::TAEvent::SendNewAdEvent("ad_opened_new", "interstitial", "interstitial", "GamePassIns");
        const auto& last = sink.calls.back().params.back();
        return last.first + "=" + std::get<std::string>(last.second);
    };
    EXPECT_EQ(levelPair(), "game_id=n000041") << "no quote screen";
    engine::Node& quote = scene.create("UIQuoteGame");
    quote.setActive(false);
    // Nothing here activates the quote node: the answer changes because the controller now has a
    // quote screen while the board is inactive.
    control.uiQuoteGame = &quote.add<UIQuoteGame>();
    EXPECT_EQ(levelPair(), "quote_game_id=n000007") << "the board closed, the quote mode in play";
    board.setActive(true);
    EXPECT_EQ(levelPair(), "game_id=n000041") << "the board open";
}
