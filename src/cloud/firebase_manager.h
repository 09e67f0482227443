#pragma once

#include "foundation/singleton.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class CloudPlatform;
class CloudRemoteConfig;
struct ServiceResult;
} // namespace platform

// The cloud start-up: registers the remote values' defaults, fetches them and copies the active values
// into the fields below, where the rest of the game reads them; load_config_done follows, whatever the
// fetch gave.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    // The active value of a key as text, nothing when it has neither a fetched value nor a default.
    using ActiveValues = std::function<std::optional<std::string>(std::string_view key)>;

    static inline bool firebaseIsReady = false;
    bool load_config_done = false;

    bool isactivity = true;
    double AdLTV_OneDay_Top10Percent = 0;
    double AdLTV_OneDay_Top20Percent = 0;
    double AdLTV_OneDay_Top30Percent = 0;
    double AdLTV_OneDay_Top40Percent = 0;
    double AdLTV_OneDay_Top50Percent = 0;
    std::string rank_json_new;
    std::string Distribution_of_rewards;
    std::string need_Update;
    bool show_New_Leadboard = false;
    bool open_firebase_storage = false;
    bool open_spell_out_android = false;
    float get_country = 0;
    bool open_cross_tip_android = false;
    std::string FB_DeepLink;
    bool OpenBundleActivity = true;
    std::string FA_LifeTime;
    bool AF_AdRevenue = false;

    // The defaults registered before the fetch, as texts by key ("FA_LifeTime" has none).
    static std::optional<std::string> DefaultValue(std::string_view key);
    // Reads every key in table order; a value that does not read as its kind takes its default. Then
    // sets load_config_done.
    void RemoteConfigABTest(const ActiveValues& active);
    // The chain after a successful dependency check; `fetched` answers for the fetched values.
    void OnDependenciesReady(const ActiveValues& fetched);

    // The cloud platform and its remote configuration, bound by the app before the manager is made. The
    // chain starts when the manager wakes; the local services answer on later frames, before loading ends.
    static inline platform::CloudPlatform* cloud = nullptr;
    static inline platform::CloudRemoteConfig* remoteConfig = nullptr;
    void awake() override;
    // Dependency check, defaults, fetch-and-activate, a second fetch, then the reading.
    void InitializeFirebaseAndStart();

private:
    void InitializeFirebaseComponents();
    void InitializeRemoteConfig();
    void FetchDataAsync(platform::CloudRemoteConfig& config);
    void FetchComplete(platform::CloudRemoteConfig& config, const platform::ServiceResult& result);
};
