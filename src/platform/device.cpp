/*
 * Puts together everything the game runs on and takes it down again. The constructor builds Impl,
 * whose members open the folders, stores and services one after another, and then publishes the
 * random source through Random::install. After that the frame loop drives it: completions go
 * through MainQueue, and the pause and quit paths end in endOfFrame, which writes the preferences
 * only when they are dirty. The accessors hand out references into Impl, so they are good only
 * while the Device lives.
 */
#include "platform/device.h"

#include "platform/main_queue.h"
#include "platform/net/http.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_remote_config.h"
#include "platform/settings.h"
#include "platform/sqlite_preferences.h"
#include "platform/storage/files.h"
#include "platform/storage/save_file.h"

#include <spdlog/spdlog.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCloudFolder = "letterwing-cloud";
constexpr const char* kRemoteFolder = "Remote";

// A failure lists each candidate in the message, or "nothing" when the list was empty, so the
// player can see where the game looked.
fs::path findResources(const DeviceOptions& options) {
    auto found = findFolder(options.resourceCandidates);
    if (found) return *found;
    std::string tried;
    for (const fs::path& candidate : options.resourceCandidates)
        tried += " " + candidate.string();
    throw StorageError("cannot find the game's resources; looked in:" + (tried.empty() ? " nothing" : tried));
}

// With no explicit folder, /home/p/games/data gives /home/p/games/letterwing-cloud. The ".." is
// resolved on the text of the path alone, so a symbolic link is not followed.
fs::path cloudFolderFor(const DeviceOptions& options, const fs::path& data) {
    if (!options.cloudDir.empty()) return options.cloudDir;
    return (data / "..").lexically_normal() / kCloudFolder;
}

RemoteValues remoteValues(const fs::path& resources, const fs::path& data, const char* service) {
    return RemoteValues(resources / kRemoteFolder / (std::string{service} + ".json"),
                        data / RemoteValues::kOverrideFile);
}

} // namespace

// Member order matters here: members are built top to bottom and destroyed in reverse. The data
// folder is prepared before it is locked, and the lock is taken before the preferences and save
// file are built and released after they are gone.
struct Device::Impl {
    fs::path data;
    FolderLock lock;
    fs::path resources;
    fs::path cloud;
    Settings settings;
    SqlitePreferences preferences;
    SaveFile saveFile;
    HttpClient http;
    LocalAnalytics analytics;
    LocalCloudRemoteConfig cloudRemote;
    LocalAdRemoteConfig adRemote;
    Random random;
    std::unique_ptr<ManualClock> manualClock;
    bool quitted = false;

    // Returns its argument so that a folder can be prepared inside the initialiser list, before
    // the members that need it.
    static fs::path prepared(const fs::path& folder) {
        prepareDataFolder(folder);
        return folder;
    }

    Impl(const DeviceOptions& options, fs::path dataFolder)
        : data(prepared(dataFolder)), lock(data), resources(findResources(options)),
          cloud(prepared(cloudFolderFor(options, data))),
          settings(Settings::load(resources / Settings::kFileName)),
          preferences(data / SqlitePreferences::kFileName), saveFile(data / SaveFile::kDefaultName),
          analytics(data / LocalAnalytics::kFileName), cloudRemote(remoteValues(resources, data, "cloud")),
          adRemote(remoteValues(resources, data, "ads")),
          random(options.seed.value_or(static_cast<std::uint64_t>(SystemClock{}.unixMillis()))) {}
};

// The install comes after Impl is complete, so a constructor that throws leaves the current random
// source as it was.
Device::Device(const DeviceOptions& options)
    : impl_(std::make_unique<Impl>(options, platform::dataFolder(options.dataDir))) {
    Random::install(&impl_->random);
    spdlog::info("data folder {}, resources {}", impl_->data.string(), impl_->resources.string());
}

// Flushes while the preferences still exist, then withdraws the global random source and clock,
// because both point into Impl.
Device::~Device() {
    if (!impl_->quitted) quit();
    Random::install(nullptr);
    if (impl_->manualClock) Clock::install(nullptr);
    // Pending completions point into the services about to go.
    impl_.reset();
    MainQueue::clear();
}

const fs::path& Device::dataFolder() const {
    return impl_->data;
}
const fs::path& Device::resourceFolder() const {
    return impl_->resources;
}
const fs::path& Device::cloudFolder() const {
    return impl_->cloud;
}
Preferences& Device::preferences() {
    return impl_->preferences;
}
SaveFile& Device::saveFile() {
    return impl_->saveFile;
}
HttpClient& Device::http() {
    return impl_->http;
}
const Settings& Device::settings() const {
    return impl_->settings;
}
LocalAnalytics& Device::analytics() {
    return impl_->analytics;
}
LocalCloudRemoteConfig& Device::cloudRemoteConfig() {
    return impl_->cloudRemote;
}
LocalAdRemoteConfig& Device::adRemoteConfig() {
    return impl_->adRemote;
}
Random& Device::random() {
    return impl_->random;
}

ManualClock& Device::useManualClock(DateTime local) {
    // A second call sets the same clock again, so references returned earlier stay valid.
    if (!impl_->manualClock) impl_->manualClock = std::make_unique<ManualClock>();
    impl_->manualClock->setLocal(local);
    Clock::install(impl_->manualClock.get());
    return *impl_->manualClock;
}

int Device::runCompletions() {
    return MainQueue::runPending();
}

bool Device::endOfFrame() {
    return !impl_->preferences.dirty() || impl_->preferences.flush();
}
bool Device::pause() {
    return endOfFrame();
}

bool Device::quit() {
    // Set so that the destructor does not quit a second time.
    impl_->quitted = true;
    return endOfFrame();
}

void Device::setOffline(bool offline) {
    impl_->http.setOffline(offline);
    impl_->cloudRemote.delivery().setFailing(offline, "offline");
    impl_->adRemote.delivery().setFailing(offline, "offline");
}

} // namespace platform
