#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Preferences;
class SqlitePreferences;
class HttpClient;
class Settings;
class SaveFile;
class LocalAnalytics;
class LocalCloudRemoteConfig;
class LocalAdRemoteConfig;

struct DeviceOptions {
    std::string dataDir;  // empty: the XDG data folder
    std::string cloudDir; // empty: "letterwing-cloud" beside the data folder
    // Where resources may be; the first that exists is used (see resourceCandidates()).
    std::vector<std::filesystem::path> resourceCandidates;
    std::optional<std::uint64_t> seed; // empty: seeded from the clock
};

// The machine the game runs on: folders, preferences, clock, chance, HTTP, settings and the local
// services. One per process; it holds the data folder's lock for its lifetime. The frame loop calls
// runCompletions() before the frame's update and endOfFrame() after it, and pause() and quit() when the
// window says so.
class Device {
public:
    // Throws AlreadyRunning when another copy holds the data folder, StorageError when a folder or the
    // preferences cannot be used, each with a message for the player.
    explicit Device(const DeviceOptions& options);
    ~Device(); // quits if quit() was not called
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    const std::filesystem::path& dataFolder() const;
    const std::filesystem::path& resourceFolder() const;
    const std::filesystem::path& cloudFolder() const;

    Preferences& preferences();
    SaveFile& saveFile();
    HttpClient& http();
    const Settings& settings() const;
    LocalAnalytics& analytics();
    LocalCloudRemoteConfig& cloudRemoteConfig();
    LocalAdRemoteConfig& adRemoteConfig();
    Random& random();

    // Replaces the system clock by one set to a local time, which then moves only when advanced.
    ManualClock& useManualClock(DateTime local);

    // Delivers service completions posted since the last frame.
    int runCompletions();
    // Writes the preferences when the frame changed them; false when the disk refused.
    bool endOfFrame();
    bool pause();
    bool quit();
    // Playtest's offline switch: HTTP and the remote fetches fail while it is on.
    void setOffline(bool offline);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
