/*
 * Starts the cloud services and copies remote configuration values into the manager's fields. One
 * table, kRemoteKeys, drives the copying: it supplies the defaults to register, answers
 * DefaultValue and tells RemoteConfigABTest which member each text goes to. From awake the work
 * runs as a chain of callbacks, from the dependency check through the defaults and two fetches to
 * FetchComplete, which does the reading. load_config_done is set at the end of that reading, so
 * code that looks at a field earlier finds its initial value.
 */
#include "cloud/firebase_manager.h"

#include "cloud/firebase_auth_manager.h"
#include "platform/services/cloud_platform.h"
#include "platform/services/remote_config.h"

#include <algorithm>
#include <array>
#include <map>
#include <spdlog/spdlog.h>
#include <variant>

namespace {

using BoolField = bool FirebaseManager::*;
using DoubleField = double FirebaseManager::*;
using FloatField = float FirebaseManager::*;
using TextField = std::string FirebaseManager::*;
using Field = std::variant<BoolField, DoubleField, FloatField, TextField>;

// One row ties a key to a member, and the member's type picks the parser in Store. A fallback must
// itself read as that type: RemoteConfigABTest ignores the result of its second attempt, so a
// fallback that does not read would leave the member as it was.
struct RemoteKey {
    std::string_view key;
    std::optional<std::string_view> fallback; // the registered default, as text
    Field field;
};

// In the order the values are read.
const std::array<RemoteKey, 18> kRemoteKeys{{
    {"activity_state", "false", &FirebaseManager::isactivity},
    {"AdLTV_OneDay_Top10Percent", "1", &FirebaseManager::AdLTV_OneDay_Top10Percent},
    {"AdLTV_OneDay_Top20Percent", "0.64", &FirebaseManager::AdLTV_OneDay_Top20Percent},
    {"AdLTV_OneDay_Top30Percent", "0.42", &FirebaseManager::AdLTV_OneDay_Top30Percent},
    {"AdLTV_OneDay_Top40Percent", "0.34", &FirebaseManager::AdLTV_OneDay_Top40Percent},
    {"AdLTV_OneDay_Top50Percent", "0.22", &FirebaseManager::AdLTV_OneDay_Top50Percent},
    {"RANK_JSON_NEW", "", &FirebaseManager::rank_json_new},
    {"Distribution_of_rewards", "", &FirebaseManager::Distribution_of_rewards},
    {"update_version", "", &FirebaseManager::need_Update},
    {"Show_New_Leadboard", "false", &FirebaseManager::show_New_Leadboard},
    {"Open_Firebase_Storage", "false", &FirebaseManager::open_firebase_storage},
    {"Open_Spell_Out_Android", "false", &FirebaseManager::open_spell_out_android},
    {"GET_COUNTRY", "0", &FirebaseManager::get_country},
    {"Open_Cross_Tip_Android", "false", &FirebaseManager::open_cross_tip_android},
    {"FB_DeepLink", "", &FirebaseManager::FB_DeepLink},
    {"BundleTest", "true", &FirebaseManager::OpenBundleActivity},
    {"FA_LifeTime", std::nullopt, &FirebaseManager::FA_LifeTime},
    {"AF_AdRevenue", "false", &FirebaseManager::AF_AdRevenue},
}};

// Stores `text` read as the field's kind; false when it does not read.
struct Store {
    FirebaseManager& m;
    const std::string& text;
    bool operator()(BoolField f) const {
        auto v = platform::CloudRemoteConfig::asSwitch(text);
        // A text that does not read leaves the member untouched, and the false result sends
        // RemoteConfigABTest to the default.
        if (v) m.*f = *v;
        return v.has_value();
    }
    bool operator()(DoubleField f) const {
        auto v = platform::CloudRemoteConfig::asNumber(text);
        // The default "0.64" ends up near 0.639999986, so a comparison for equality with the
        // double 0.64 fails.
        if (v) m.*f = static_cast<double>(static_cast<float>(*v)); // held at single precision
        return v.has_value();
    }
    bool operator()(FloatField f) const {
        auto v = platform::CloudRemoteConfig::asNumber(text);
        if (v) m.*f = static_cast<float>(*v);
        return v.has_value();
    }
    bool operator()(TextField f) const {
        // Text takes whatever arrives, so a fetched empty string counts as read and does not bring
        // the default back.
        m.*f = text;
        return true;
    }
};

} // namespace

// Nothing comes back both for a key outside the table and for a row without a default, while a row
// whose default is "" returns an empty text.
std::optional<std::string> FirebaseManager::DefaultValue(std::string_view key) {
    for (const auto& k : kRemoteKeys) {
        if (k.key == key)
            return k.fallback ? std::optional<std::string>{std::string{*k.fallback}} : std::nullopt;
    }
    return std::nullopt;
}

void FirebaseManager::RemoteConfigABTest(const ActiveValues& active) {
    for (const auto& k : kRemoteKeys) {
        // An empty `active` makes each key use its fallback, and a row without one reads as "".
        const std::string text =
            (active ? active(k.key) : std::nullopt).value_or(std::string{k.fallback.value_or("")});
        if (std::visit(Store{*this, text}, k.field)) continue;
        spdlog::warn("remote value {} does not read: {}", k.key, text);
        // If the text for GET_COUNTRY does not read as a number, this second pass stores its "0".
        // The temporary string lives until the visit returns, which is as long as Store's
        // reference needs it.
        std::visit(Store{*this, std::string{k.fallback.value_or("")}}, k.field);
    }
    // Set after the loop, so that code waiting for the flag, such as the daily upload, finds all
    // the fields filled.
    load_config_done = true;
}

// Runs the reading with a lookup given by the caller in place of the remote configuration, and
// does not start the sign-in. Capturing `fetched` by reference is enough because
// RemoteConfigABTest finishes with the lookup before it returns.
void FirebaseManager::OnDependenciesReady(const ActiveValues& fetched) {
    firebaseIsReady = true;
    // Active values: what was fetched, else the registered default.
    RemoteConfigABTest([&fetched](std::string_view key) -> std::optional<std::string> {
        if (fetched) {
            if (auto v = fetched(key)) return v;
        }
        return DefaultValue(key);
    });
}

void FirebaseManager::awake() {
    InitializeFirebaseAndStart();
}

namespace {
std::map<std::string, std::string> registeredDefaults() {
    std::map<std::string, std::string> defaults;
    for (const auto& k : kRemoteKeys) {
        // A row without a default is left out rather than registered as an empty text, which keeps
        // the two cases apart as in DefaultValue.
        if (k.fallback) defaults.emplace(k.key, *k.fallback);
    }
    return defaults;
}
} // namespace

void FirebaseManager::InitializeFirebaseAndStart() {
    // With either service unbound the chain does not start, and load_config_done is not set from
    // here.
    if (!cloud || !remoteConfig) return;
    cloud->checkDependencies([this](platform::CloudPlatform::Dependencies status) {
        if (status != platform::CloudPlatform::Dependencies::Available) {
            spdlog::error("Could not resolve all cloud dependencies: {}", static_cast<int>(status));
            return;
        }
        InitializeFirebaseComponents();
    });
}

void FirebaseManager::InitializeFirebaseComponents() {
    firebaseIsReady = true;
    InitializeRemoteConfig();
    cloud->setLogLevel(platform::CloudPlatform::LogLevel::Debug);
    // The sign-in is set up without a test for the remote values, so it must not count on them
    // being loaded.
    FirebaseAuthManager::Instance()->InitializeFirebaseAuth(cloud);
}

// The callbacks hold the configuration by plain pointer or reference, so it has to outlive both
// fetches.
void FirebaseManager::InitializeRemoteConfig() {
    auto* config = remoteConfig;
    config->setDefaults(registeredDefaults(), [this, config](const platform::ServiceResult&) {
        // Whatever the first fetch brought, a second one follows.
        config->fetchAndActivate([this, config](const platform::ServiceResult&) { FetchDataAsync(*config); });
    });
}

void FirebaseManager::FetchDataAsync(platform::CloudRemoteConfig& config) {
    spdlog::debug("Fetching data...");
    config.fetch(std::chrono::seconds{0},
                 [this, &config](const platform::ServiceResult& result) { FetchComplete(config, result); });
}

void FirebaseManager::FetchComplete(platform::CloudRemoteConfig& config,
                                    const platform::ServiceResult& result) {
    using Status = platform::CloudRemoteConfig::FetchStatus;
    spdlog::debug(result.ok ? "Fetch completed successfully!" : "Fetch encountered an error.");
    const auto info = config.info();
    // None of the cases returns: after a failed or pending fetch the values are still read below,
    // and load_config_done is still set.
    switch (info.lastStatus) {
    case Status::Success:
        // The time is copied into the callback because `info` is a local that may be gone when the
        // activation answers.
        config.activate([fetched = info.lastFetchTime](const platform::ServiceResult&) {
            spdlog::debug("Remote data loaded and ready (last fetch time {0}).", fetched.format());
        });
        break;
    case Status::Failure:
        if (info.reason == platform::CloudRemoteConfig::FailureReason::Throttled) {
            spdlog::debug("Fetch throttled until {}", info.throttledUntil.format());
        } else {
            spdlog::debug("Fetch failed for unknown reason");
        }
        break;
    case Status::Pending:
        spdlog::debug("Latest Fetch call still pending.");
        break;
    }
    // The values active now, without waiting for that activation.
    RemoteConfigABTest([&config](std::string_view key) { return config.value(key); });
}
