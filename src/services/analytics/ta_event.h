#pragma once

#include "platform/record.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/analytics_sink.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace VelmorGame {

enum class TAEventType { ONCE = 0, ADD = 1, SET = 2 };

// The allow-list of event and property names, as stored and as served.
struct TAEventConfig {
    std::string version;
    std::vector<std::string> keys;
    static constexpr auto fields() {
        return std::tuple{platform::field("version", &TAEventConfig::version),
                          platform::field("keys", &TAEventConfig::keys)};
    }
};

// Event analytics: device login, super and user properties, plain and keyed events. Until the remote
// allow-list has settled every name passes; afterwards names the list lacks are dropped.
class TAEvent : public TAEventNames {
public:
    static constexpr std::string_view PACKAGE_NAME = "wordtide.zorv.free";
    static constexpr std::string_view TA_SAVE_KEY = "thinking_data_save";
    static constexpr std::string_view TA_DOMAIN_SAVE = "thinking_domain_save";
    static constexpr std::string_view VERSION_PATH = "http://{0}/velmor/wordtide.zorv.free/ta_version.txt";
    static constexpr std::string_view CONFIG_PATH = "http://{0}/velmor/wordtide.zorv.free/ta_keys.json";
    static constexpr int kAutoEvents = 51; // start 1, end 2, crash 16, install 32
    static constexpr int kDownloadRetries = 3;

    static inline std::string defaultDomain; // the configuration host, from the settings
    static inline std::optional<TAEventConfig> eventConfig;
    static inline bool isReady = false;
    static inline std::string DeviceID;
    static inline std::string DistinctId;

    static void Init();
    static void SetUserId();
    static void LoadEventConfig(bool isUpdate);
    static bool IsEventEnabled(std::string_view key);

    static void SendUserProps(TAEventType type, std::string_view key, analytics::Value value,
                              std::string_view extra = "");
    static void SendSimpleEvent(std::string_view key, std::string_view appId = "");
    static void SendEvent(std::string_view name, analytics::Properties properties,
                          std::string_view extra = "");
    static void SendGlobalEvent(TAEventType type, std::string_view key, analytics::Properties prop,
                                std::string_view appId = "");
    static void SendDevdiceOnceEvent(std::string_view key, analytics::Properties prop,
                                     std::string_view appId = "");
    static void SendAdEvent(std::string_view key, std::string_view adType, std::string_view adName,
                            std::string_view situation);
    static void SendNewAdEvent(std::string_view key, std::string_view adType, std::string_view adName,
                               std::string_view situation);

    // Where the game stands, for ad events: bound by the board and the quote screen.
    struct Place {
        bool boardActive = false;
        bool quoteScreenExists = false;
    };
    static inline std::function<Place()> place;

    // For tests of a fresh run.
    static void ResetForTests();

private:
    static void onConfigText(const std::string& text);
    static void onVersionText(const std::string& text);
};

} // namespace VelmorGame
