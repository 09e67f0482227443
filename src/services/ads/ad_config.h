#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VelmorSDK {

class RemoteConfigProvider;

// The ad settings steered remotely: providers, switches, pacing and the option groups read on demand.
class AdConfig {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* AD_CONFIG_INITED = "ad_config_inited";
    static inline bool hasAdmobBidding = false;
    static inline bool admobBiddingReady = false;
    static inline bool hasFbBidding = false;

    std::vector<std::string> providers;
    bool showBanner = false;
    bool showInterstitial = false;
    bool showRewardedVideo = false;
    int showInterval = 0;
    int showVideoTimes = 0;
    int menuVideoInterval = 0;
    int resumeVideo = 0;
    int delay = 0;
    bool isInit = false;
    bool cmpReady = false;
    std::unique_ptr<RemoteConfigProvider> remoteConfig;

    AdConfig();
    ~AdConfig();

    void Init();
    void SetDefaultValue();
    void OnAdConfigReady();
    void OnAdmobReady(bool isBid);

    std::string GetValue(const std::string& key) const;
    Pairs GetOpts(const std::string& key) const { return ParserParams(GetValue(key)); }
    Pairs GetBiddingOpts() const { return GetOpts("bidding_opts"); }
    Pairs GetBannerOpts() const { return GetOpts(PriorityKey(kBannerKeys)); }
    Pairs GetInterstitialOpts() const { return GetOpts(PriorityKey(kFullKeys)); }
    Pairs GetVideoOpts() const { return GetOpts(PriorityKey(kVideoKeys)); }
    Pairs GetAdConfiguration(const std::string& key) const { return GetOpts(key); }
    Pairs GetAppOpts() const { return GetOpts("app_opts"); }
    Pairs GetOwnOpts() const { return GetOpts("own_opts"); }
    Pairs GetPlacementOpts() const { return GetOpts("own_n_opts"); }
    Pairs GetNotification() const { return GetOpts("notification"); }
    Pairs GetFBShareOpts() const { return GetOpts("fb_share"); }
    Pairs GetIpFilterOpts() const { return GetOpts("ip_filter"); }
    Pairs GetGameOpts() const { return GetOpts("in_game_opts"); }
    Pairs GetAdBuildOpts() const { return GetOpts("ad_build"); }

    // "k=v;k=v": pieces split at ";" untrimmed; a piece that is not exactly two parts at "=" is dropped.
    static Pairs ParserParams(const std::string& paramStr);
    // The integer of a value, `fallback` when it does not read as one.
    static int ParseInt(const std::string& value, int fallback);
    // The last (or first) value of a key, nothing when absent.
    // Copies, so that reading the pairs of a temporary option list is safe.
    static std::optional<std::string> Last(const Pairs& pairs, const std::string& key);
    static std::optional<std::string> First(const Pairs& pairs, const std::string& key);

private:
    // A priority group's key without bidding and in bidding mode.
    struct PriorityKeys {
        const char* plain;
        const char* bidding;
    };
    static constexpr PriorityKeys kBannerKeys{"banner_opts", "banner_opts_abid"};
    static constexpr PriorityKeys kFullKeys{"full_opts", "full_opts_abid"};
    static constexpr PriorityKeys kVideoKeys{"video_opts", "video_opts_abid"};
    static std::string PriorityKey(PriorityKeys keys) { return hasAdmobBidding ? keys.bidding : keys.plain; }
    void ParseProvider();
    void ParseAdOpts();
};

} // namespace VelmorSDK
