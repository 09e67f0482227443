/*
 * Starts a Device on a temporary folder holding a copy of the repository's data folder, and checks
 * when preferences reach disk, what stops a start, and how clock, random numbers and network are
 * controlled. Each test creates DeviceFolders before any Device, so the device is destroyed first
 * and the folder object outlives it.
 */
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/services/local_remote_config.h"
#include "platform/settings.h"
#include "platform/sqlite_preferences.h"
#include "platform/storage/files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

struct DeviceFolders {
    // Must stay the first member: the initialisers of resources and data use it, and members are
    // initialised in declaration order.
    TempFolder folder;
    fs::path resources = folder / "resources";
    fs::path data = folder / "data";

    DeviceFolders() {
        // From tests/platform/device_test.cpp, the three parent_path steps give tests/platform,
        // tests and then the root that holds data.
        const fs::path committed = fs::path{__FILE__}.parent_path().parent_path().parent_path() / "data";
        fs::copy(committed, resources, fs::copy_options::recursive);
    }
    DeviceOptions options() const {
        DeviceOptions options;
        options.dataDir = data.string();
        // The first candidate does not exist, so a successful start also proves that the search
        // goes on to the second.
        options.resourceCandidates = {folder / "missing", resources};
        options.seed = 7;
        return options;
    }
};

long long storedInt(const fs::path& data, const char* key) {
    return SqlitePreferences(data / SqlitePreferences::kFileName).getInt(key, -1);
}

} // namespace

TEST(Device, FlushesAtTheEndOfAChangedFrameAndAtPause) {
    DeviceFolders folders;
    {
        // The inner scope closes the device before storedInt opens the same file again.
        Device device(folders.options());
        EXPECT_EQ(device.resourceFolder(), folders.resources);
        EXPECT_EQ(device.cloudFolder(), (folders.folder / "letterwing-cloud").lexically_normal());
        EXPECT_EQ(device.settings().text("package_id"), "wordtide.zorv.free");
        // Each value goes out through a different call: 200 by endOfFrame, 150 by pause and 120 by
        // quit. Reading 120 back therefore proves the flush in quit.
        device.preferences().setInt("coins", 200);
        EXPECT_TRUE(device.endOfFrame());
        EXPECT_FALSE(device.preferences().dirty());
        device.preferences().setInt("coins", 150);
        EXPECT_TRUE(device.pause());
        EXPECT_FALSE(device.preferences().dirty());
        device.preferences().setInt("coins", 120);
        EXPECT_TRUE(device.quit());
    }
    EXPECT_EQ(storedInt(folders.data, "coins"), 120);
}

TEST(Device, SecondCopyOnTheSameDataFolderStops) {
    DeviceFolders folders;
    Device first(folders.options());
    DeviceOptions sameFolder = folders.options();
    sameFolder.dataDir += "/"; // the same folder written another way
    EXPECT_THROW(Device second(sameFolder), AlreadyRunning);
}

TEST(Device, MissingResourcesNameWhereItLooked) {
    DeviceFolders folders;
    DeviceOptions options = folders.options();
    options.resourceCandidates = {folders.folder / "nowhere"};
    // A plain EXPECT_THROW could not look at the message, which has to name the folder that was
    // tried.
    try {
        Device device(options);
        FAIL() << "started without resources";
    } catch (const StorageError& error) {
        EXPECT_NE(std::string{error.what()}.find("nowhere"), std::string::npos) << error.what();
    }
}

TEST(Device, ManualClockSeedAndOffline) {
    DeviceFolders folders;
    Device device(folders.options());
    ManualClock& clock = device.useManualClock(DateTime::of(2027, 1, 7, 12, 0, 0));
    EXPECT_EQ(Clock::current().now(), DateTime::of(2027, 1, 7, 12, 0, 0));
    clock.advance(TimeSpan::fromSeconds(2));
    EXPECT_EQ(Clock::current().now().second(), 2);
    EXPECT_EQ(&Random::current(), &device.random());
    Random same(7);
    // Compares the first draw of two generators seeded with 7, so a draw made during start-up
    // would break the match.
    EXPECT_EQ(device.random().next(), same.next());

    device.setOffline(true);
    bool failed = false;
    device.cloudRemoteConfig().fetchAndActivate([&](ServiceResult r) { failed = !r.ok; });
    device.runCompletions();
    EXPECT_TRUE(failed);
}
