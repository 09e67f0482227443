/*
 * Runs the local versions of the remote config, ad config and analytics services, and the settings
 * reader, on files in temporary folders. The config services answer through MainQueue, so a
 * callback runs only once the test plays a frame, with framesUntil or runPending. Analytics calls
 * need no frame: each record goes to a file and to a list in memory that drain hands over and
 * empties.
 */
#include "platform/clock.h"
#include "platform/services/ads.h"
#include "platform/services/android_system.h"
#include "platform/services/cloud_database.h"
#include "platform/services/cloud_file_store.h"
#include "platform/services/cloud_platform.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_remote_config.h"
#include "platform/services/notifications.h"
#include "platform/services/social_login.h"
#include "platform/services/store.h"
#include "platform/settings.h"
#include "platform/storage/files.h"
#include "temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using namespace platform;
using nlohmann::json;

namespace {

// Plays frames until done is set and returns the number of the frame that set it, counted from 1,
// or -1 when the limit runs out. A frame is played before the first check, so a flag that is
// already set still gives 1. The parameter is a reference because the callbacks change the
// caller's flag while the loop runs.
int framesUntil(const bool& done, int limit = 20) {
    for (int frame = 1; frame <= limit; ++frame) {
        MainQueue::runPending();
        if (done) return frame;
    }
    return -1;
}

// The shipped file and the player's overrides for one service.
struct RemoteFiles {
    // Declared first because both paths below are built from it.
    TempFolder folder;
    fs::path shipped = folder / "cloud.json";
    fs::path overrides = folder / RemoteValues::kOverrideFile;

    RemoteFiles() {
        std::ofstream(shipped) << R"({"GET_COUNTRY": "70", "BundleTest": "true", "bare": 5})";
        std::ofstream(overrides) << R"({"BundleTest": "false"})";
    }
};

} // namespace

TEST(RemoteValues, OverridesKeyByKeyInOrder) {
    RemoteFiles files;
    RemoteValues values(files.shipped, files.overrides);
    auto read = values.read();
    EXPECT_EQ(read["GET_COUNTRY"], "70");
    EXPECT_EQ(read["BundleTest"], "false");
    // The shipped file has a bare number here; it is read as text.
    EXPECT_EQ(read["bare"], "5");

    ASSERT_TRUE(RemoteValues::writeOverrides(files.folder.path(), {{"GET_COUNTRY", "40"}}));
    values.set("extra", "yes");
    // The same object sees the new override, so read goes back to the files and does not repeat
    // its first answer.
    read = values.read();
    EXPECT_EQ(read["GET_COUNTRY"], "40");
    EXPECT_EQ(read["BundleTest"], "false"); // the earlier override stays
    EXPECT_EQ(read["extra"], "yes");

    std::ofstream(files.overrides, std::ios::trunc) << "{broken";
    // An override file that does not parse is ignored as a whole, and the shipped value shows
    // again.
    EXPECT_EQ(RemoteValues(files.shipped, files.overrides).read()["BundleTest"], "true");
}

TEST(LocalCloudRemoteConfig, DefaultsUntilActivatedAndAfterAFailedFetch) {
    RemoteFiles files;
    LocalCloudRemoteConfig config(RemoteValues(files.shipped, files.overrides));
    bool done = false;
    config.setDefaults({{"GET_COUNTRY", "0"}, {"Open_Firebase_Storage", "false"}},
                       [&](const ServiceResult& r) { done = r.ok; });
    EXPECT_FALSE(done) << "answered inside the request";
    EXPECT_EQ(framesUntil(done), 1);

    done = false;
    config.fetch(std::chrono::seconds{0}, [&](const ServiceResult& r) { done = r.ok; });
    framesUntil(done);
    EXPECT_EQ(config.info().lastStatus, CloudRemoteConfig::FetchStatus::Success);
    EXPECT_EQ(config.value("GET_COUNTRY"), "0"); // fetched, not yet active
    // Cleared before each request, or the previous answer would end the wait at once.
    done = false;
    config.activate([&](const ServiceResult&) { done = true; });
    framesUntil(done);
    EXPECT_EQ(config.value("GET_COUNTRY"), "70");
    // The shipped file lacks this key, so its default survives activation. The next key is in
    // neither place and gives no value.
    EXPECT_EQ(config.value("Open_Firebase_Storage"), "false");
    EXPECT_FALSE(config.value("FA_LifeTime"));

    LocalCloudRemoteConfig offline(RemoteValues(files.shipped, files.overrides));
    offline.delivery().setFailing(true);
    // With a lag of 3 the answer skips three frames and arrives in the fourth, as checked below.
    offline.delivery().setLag(3);
    offline.setDefaults({{"GET_COUNTRY", "0"}}, [](const ServiceResult&) {});
    bool failed = false;
    offline.fetchAndActivate([&](const ServiceResult& r) { failed = !r.ok; });
    EXPECT_EQ(framesUntil(failed), 4);
    EXPECT_EQ(offline.info().lastStatus, CloudRemoteConfig::FetchStatus::Failure);
    // The defaults stay readable after the failed fetch.
    EXPECT_EQ(offline.value("GET_COUNTRY"), "0");
}

TEST(CloudRemoteConfig, TypedReadings) {
    for (const char* yes : {"1", "true", "T", "yes", "y", "ON"})
        EXPECT_EQ(CloudRemoteConfig::asSwitch(yes), true) << yes;
    for (const char* no : {"0", "false", "f", "No", "n", "off", ""})
        EXPECT_EQ(CloudRemoteConfig::asSwitch(no), false) << no;
    // None of these reads as on: 2 is not taken for 1, and the blank before true is not trimmed.
    for (const char* odd : {"maybe", "2", " true"})
        EXPECT_FALSE(CloudRemoteConfig::asSwitch(odd)) << odd;
    EXPECT_EQ(CloudRemoteConfig::asNumber("70"), 70.0);
    EXPECT_EQ(CloudRemoteConfig::asNumber("0.64"), 0.64);
    EXPECT_EQ(CloudRemoteConfig::asNumber("-1e2"), -100.0);
    // The whole text must be a number. "7O" ends in a letter, not a zero, and must not give 7;
    // "1.5x" must not give 1.5.
    for (const char* odd : {"", "0,64", "7O", "1.5x"})
        EXPECT_FALSE(CloudRemoteConfig::asNumber(odd)) << odd;
}

TEST(LocalAdRemoteConfig, TextsAfterOneFetch) {
    RemoteFiles files;
    LocalAdRemoteConfig config(RemoteValues(files.shipped, files.overrides));
    // Before a fetch there are no texts, so the caller's fallback comes back.
    EXPECT_EQ(config.text("GET_COUNTRY", "none"), "none");
    bool started = false;
    config.initializeCore([&](const ServiceResult& r) { started = r.ok; });
    EXPECT_FALSE(started);
    MainQueue::runPending();
    EXPECT_TRUE(started);
    // Empty until the callback runs, which tells no answer yet from an answer of either status.
    std::optional<AdRemoteConfig::Fetched> fetched;
    config.fetch([&](const AdRemoteConfig::Fetched& f) { fetched = f; });
    EXPECT_FALSE(fetched);
    MainQueue::runPending();
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, AdRemoteConfig::Status::Success);
    EXPECT_EQ(json::parse(fetched->body)["GET_COUNTRY"], "70");
    EXPECT_EQ(config.text("GET_COUNTRY", "none"), "70");
    EXPECT_EQ(config.text("absent", "fallback"), "fallback");

    LocalAdRemoteConfig failing(RemoteValues(files.shipped, files.overrides));
    failing.delivery().setFailing(true);
    // Without this reset the earlier success would pass for the answer of the failing service.
    fetched.reset();
    failing.fetch([&](const AdRemoteConfig::Fetched& f) { fetched = f; });
    MainQueue::runPending();
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, AdRemoteConfig::Status::Failure);
    EXPECT_EQ(failing.text("GET_COUNTRY", "none"), "none");
}

TEST(LocalAnalytics, OneLinePerRecordDrainedForTheDump) {
    TempFolder folder;
    LocalAnalytics analytics(folder / LocalAnalytics::kFileName);
    analytics.track("game_start", {{"now_money", 200LL}, {"mode", std::string{"classic"}}});
    analytics.userProperty(EventAnalytics::PropertyWrite::Set, "spell_final_rank", 3LL);
    analytics.design("Game_Start:S0:Level_00001");
    analytics.logEvent("fa_lv1", {{"level", "1"}});
    analytics.sendEvent("af_star_game", {});

    const auto lines = analytics.drain();
    ASSERT_EQ(lines.size(), 5u);
    // Records come out in call order, and the service field tells which kind of call made each:
    // event, user, game, app, attribution.
    const json first = json::parse(lines[0]);
    EXPECT_EQ(first["service"], "event");
    EXPECT_EQ(first["name"], "game_start");
    EXPECT_EQ(first["params"]["now_money"], 200);
    const json user = json::parse(lines[1]);
    EXPECT_EQ(user["service"], "user");
    EXPECT_EQ(user["params"]["value"], 3);
    EXPECT_EQ(json::parse(lines[2])["service"], "game");
    EXPECT_EQ(json::parse(lines[3])["service"], "app");
    EXPECT_EQ(json::parse(lines[4])["service"], "attribution");
    EXPECT_TRUE(analytics.drain().empty());

    // The file holds the same lines.
    std::ifstream in(analytics.file());
    std::string line;
    int count = 0;
    while (std::getline(in, line))
        EXPECT_EQ(line, lines[count++]);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(analytics.deviceId().size(), 32u);
    // Another file name in the same folder gives the same id, so the id does not hang on the name
    // of the record file.
    EXPECT_EQ(LocalAnalytics(folder / "again.jsonl").deviceId(), analytics.deviceId());
}

TEST(LocalAnalytics, AttributionStartKeepsItsKeyOutOfTheRecord) {
    TempFolder folder;
    LocalAnalytics analytics(folder / LocalAnalytics::kFileName);
    analytics.start({"dev-key-of-the-build", "", "device-7", {{"ta_distinct_id", "d-1"}}});
    const auto lines = analytics.drain();
    ASSERT_EQ(lines.size(), 1u);
    // Searches the raw line and not one field, so the key cannot slip through under another name.
    EXPECT_EQ(lines[0].find("dev-key-of-the-build"), std::string::npos);
    const json start = json::parse(lines[0]);
    EXPECT_EQ(start["service"], "attribution");
    EXPECT_EQ(start["params"]["customer_user_id"], "device-7");
    EXPECT_EQ(start["params"]["ta_distinct_id"], "d-1");
}

TEST(LocalAnalytics, FileStaysWithinItsCap) {
    TempFolder folder;
    // The cap holds for the current file and the .old file separately. The name word_found alone
    // takes 10 bytes, so 200 records pass 2000 bytes and force a change of file; file_size would
    // throw if there were no .old file. The list in memory is not bound by this cap, and drain
    // still returns all 200.
    constexpr std::uintmax_t kCap = 2000;
    LocalAnalytics analytics(folder / LocalAnalytics::kFileName, kCap);
    for (int i = 0; i < 200; ++i)
        analytics.track("word_found", {{"index", static_cast<long long>(i)}});
    EXPECT_LE(fs::file_size(analytics.file()), kCap);
    fs::path old = analytics.file();
    // Appends to the file name itself; the / operator would add a path component.
    old += ".old";
    EXPECT_LE(fs::file_size(old), kCap);
    EXPECT_EQ(analytics.drain().size(), 200u);
}

TEST(LocalAnalytics, AGameThatNeverDrainsKeepsOnlyTheLatestRecords) {
    TempFolder folder;
    LocalAnalytics analytics(folder / LocalAnalytics::kFileName);
    // Ten more than the list keeps, so indexes 0 to 9 drop out: the first line left has index 10
    // and the last has records - 1.
    const long long records = LocalAnalytics::kKeptRecords + 10;
    for (long long i = 0; i < records; ++i)
        analytics.track("word_found", {{"index", i}});
    const auto lines = analytics.drain();
    ASSERT_EQ(lines.size(), LocalAnalytics::kKeptRecords);
    EXPECT_EQ(json::parse(lines.front())["params"]["index"], 10);
    EXPECT_EQ(json::parse(lines.back())["params"]["index"], records - 1);
}

TEST(Settings, CommittedFileReadsAndEmptyHostsBuildNoAddress) {
    // Climbs from this source file through its folder and tests to the root, so moving the file to
    // another depth breaks the path.
    const fs::path committed =
        fs::path{__FILE__}.parent_path().parent_path().parent_path() / "data" / Settings::kFileName;
    const Settings settings = Settings::load(committed);
    EXPECT_EQ(settings.text("storage_salt").size(), 17u);
    EXPECT_EQ(settings.url("config_host", "/velmor/x.csv"), "");
    EXPECT_EQ(settings.text("absent"), "");

    const Settings filled = Settings::parse(R"({"config_host": "cdn.example.org"})");
    EXPECT_EQ(filled.url("config_host", "/a.txt"), "http://cdn.example.org/a.txt");
    // A value of the wrong type, a text that is not an object and a missing file all throw,
    // whereas an absent name simply reads as empty text.
    EXPECT_THROW(Settings::parse(R"({"config_host": 5})"), StorageError);
    EXPECT_THROW(Settings::parse("[]"), StorageError);
    EXPECT_THROW(Settings::load(committed.parent_path() / "missing.json"), StorageError);
}
