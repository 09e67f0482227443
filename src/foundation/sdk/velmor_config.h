#pragma once

#include <string>
#include <string_view>

namespace VelmorSDK {

// The configuration file shipped with the app, as read by the reader.
struct ConfigObject {
    int BannerPosition = 0;
    int AdOrientation = 0;
    int BiddingTimeout = 0;
};

// The SDK's version and the three settings of its shipped configuration.
class Config {
public:
    static inline const std::string VERSION = "1.6.0";
    static inline const std::string RESOURCE = "VelmorSDKConfig/config";
    static inline int BANNER_POSITION = 0; // 1: top, else bottom
    static inline int AD_ORIENTATION = 0;  // 1: landscape promotion pictures
    static inline int BIDDING_TIMEOUT = 10;

    // Reads the shipped resource under the given resource folder. A missing or unreadable file throws
    // std::runtime_error and leaves the settings as they were.
    static void Init(const std::string& resourceRoot);
    // The same from the resource's text; absent keys read as 0.
    static void InitFromText(std::string_view json);
    static void UpdateConfig(const ConfigObject& obj);
};

} // namespace VelmorSDK
