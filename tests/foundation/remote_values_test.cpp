/*
 * Checks how the manager turns served text into typed fields and when it reports that it is done.
 * The first tests hand OnDependenciesReady a lookup directly, so parsing and defaults are tested
 * without any platform. The later ones run the whole start-up against a fake platform and a local
 * config, pumping the main queue by hand as frames. Done must be reached with or without an
 * answer, since load_config_done is set in both cases.
 */
#include "cloud/firebase_manager.h"
#include "platform/main_queue.h"
#include "platform/services/cloud_platform.h"
#include "platform/services/local_remote_config.h"

#include <gtest/gtest.h>
#include <map>

namespace {
// The lookup keeps its own copy of the map, so it stays usable after this call. A key not in the
// map gives nullopt, which is different from a served empty text.
FirebaseManager::ActiveValues served(std::map<std::string, std::string> values) {
    return [values](std::string_view key) -> std::optional<std::string> {
        auto it = values.find(std::string{key});
        return it == values.end() ? std::nullopt : std::optional{it->second};
    };
}
} // namespace

TEST(RemoteValues, WithoutAnAnswerEveryFieldTakesItsDefault) {
    FirebaseManager m;
    m.OnDependenciesReady(nullptr);
    EXPECT_TRUE(m.load_config_done);
    EXPECT_TRUE(FirebaseManager::firebaseIsReady);
    EXPECT_FALSE(m.isactivity); // true only before the first read
    EXPECT_TRUE(m.OpenBundleActivity);
    EXPECT_FALSE(m.open_spell_out_android || m.open_firebase_storage || m.AF_AdRevenue);
    EXPECT_EQ(m.get_country, 0);
    // The default is a 32-bit 0.64, which widened to double is not equal to the double 0.64; hence
    // the cast.
    EXPECT_DOUBLE_EQ(m.AdLTV_OneDay_Top20Percent, static_cast<double>(0.64f));
    EXPECT_TRUE(m.FA_LifeTime.empty());
    // The flag is static and outlives the local manager, so it is put back by hand for the tests
    // that follow.
    FirebaseManager::firebaseIsReady = false;
}

TEST(RemoteValues, ServedValuesReadByKindAndBadOnesFallBack) {
    FirebaseManager m;
    // The served keys are not the field names: BundleTest feeds OpenBundleActivity and
    // update_version feeds need_Update. A switch takes "yes" as well as "true", and "maybe" leaves
    // it at its default.
    m.OnDependenciesReady(served({{"GET_COUNTRY", "70"},
                                  {"Open_Firebase_Storage", "true"},
                                  {"Open_Spell_Out_Android", "yes"},
                                  {"BundleTest", "maybe"},
                                  {"AdLTV_OneDay_Top10Percent", "1,5"},
                                  {"update_version", "2.0"}}));
    EXPECT_EQ(m.get_country, 70);
    EXPECT_TRUE(m.open_firebase_storage);
    EXPECT_FALSE(m.AF_AdRevenue);
    EXPECT_TRUE(m.open_spell_out_android);
    EXPECT_TRUE(m.OpenBundleActivity);         // unreadable: its default
    EXPECT_EQ(m.AdLTV_OneDay_Top10Percent, 1); // unreadable: its default
    EXPECT_EQ(m.need_Update, "2.0");
    FirebaseManager::firebaseIsReady = false;
}

namespace {
// A cloud platform whose dependencies are there, answering on the next frame.
class ReadyPlatform : public platform::CloudPlatform {
public:
    void checkDependencies(std::function<void(Dependencies)> done) override {
        // Posting the answer instead of calling done at once makes the manager wait for a later
        // frame.
        platform::MainQueue::post([done] { done(Dependencies::Available); });
    }
    void setLogLevel(LogLevel) override {}
    void signInAnonymously(std::function<void(platform::ServiceResult, std::string)>) override {}
};

int framesUntilRead(FirebaseManager& m) {
    int frames = 0;
    // The limit of 100 ends the loop when the values never arrive; the caller then gets 100 and
    // its check fails instead of hanging.
    while (!m.load_config_done && frames < 100) {
        platform::MainQueue::runPending();
        ++frames;
    }
    return frames;
}
} // namespace

class ShippedRemoteValues : public ::testing::Test {
protected:
    void TearDown() override {
        FirebaseManager::cloud = nullptr;
        FirebaseManager::remoteConfig = nullptr;
        FirebaseManager::firebaseIsReady = false;
        // Callbacks still queued could refer to the test's local manager, which is gone by now, so
        // they must not run in a later test.
        platform::MainQueue::clear();
    }
    ReadyPlatform cloud;
    // The second file does not exist, so only the shipped values are served.
    platform::LocalCloudRemoteConfig config{platform::RemoteValues{
        std::string{LETTERWING_BUILD_DATA_DIR} + "/Remote/cloud.json", "/nonexistent/remote.json"}};
};

TEST_F(ShippedRemoteValues, TurnTheEventsOnWellBeforeLoadingEnds) {
    // Both services have to be set before the start call, which uses them.
    FirebaseManager::cloud = &cloud;
    FirebaseManager::remoteConfig = &config;
    FirebaseManager m;
    m.InitializeFirebaseAndStart();
    EXPECT_LT(framesUntilRead(m), 10); // loading takes more frames than this
    EXPECT_TRUE(m.isactivity && m.open_spell_out_android && m.open_cross_tip_android);
    EXPECT_TRUE(m.open_firebase_storage && m.show_New_Leadboard);
}

TEST_F(ShippedRemoteValues, AFailedFetchStillEndsWithTheDefaults) {
    config.delivery().setFailing(true);
    FirebaseManager::cloud = &cloud;
    FirebaseManager::remoteConfig = &config;
    FirebaseManager m;
    m.InitializeFirebaseAndStart();
    framesUntilRead(m);
    EXPECT_TRUE(m.load_config_done);
    // The shipped values turn this switch on, as the test above shows, so false here means that
    // the default was used.
    EXPECT_FALSE(m.open_spell_out_android);
    EXPECT_TRUE(m.OpenBundleActivity);
}
