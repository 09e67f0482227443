/*
 * Sets up an ad provider from the configuration and starts its first loads. Init stores the
 * callback, resets the load state, reads priorities and unit ids, then calls OnInit, which
 * requests each format that is switched on and has a positive priority. Keys are built from the
 * provider's ToString, so a derived class picks its own settings by overriding that name. Events
 * go back through SafeCallback.
 */
#include "services/ads/ad_base.h"

#include "foundation/sdk/velmor_utils.h"
#include "services/ads/ad_config.h"

#include <array>
#include <fmt/format.h>

namespace VelmorSDK {

namespace {
// Indexed by the AdEvent value, so the order here must follow the enum.
constexpr std::array<const char*, 16> kEventNames = {
    "banner_loaded",       "banner_failed",        "interstitial_loaded", "interstitial_failed",
    "interstitial_opened", "interstitial_closed",  "rewardvideo_loaded",  "rewardvideo_failed",
    "rewardvideo_opened",  "rewardvideo_finished", "rewardvideo_closed",  "interstitial_request",
    "rewardvideo_request", "banner_request",       "ad_will_open",        "ad_closed"};

// The last value of a key in a group, skipping empty ones; `into` keeps its value without one.
void readLastNonEmpty(const AdConfig::Pairs& pairs, const std::string& key, std::string& into) {
    for (const auto& [k, v] : pairs)
        if (k == key && !v.empty()) into = v;
}

int readPriority(const AdConfig::Pairs& pairs, const std::string& key) {
    const auto value = AdConfig::Last(pairs, key);
    return value ? AdConfig::ParseInt(*value, 0) : 0;
}
} // namespace

const char* AdBase::EventName(AdEvent adEvent) {
    // The unsigned cast turns a negative value into a huge one, so a single comparison catches
    // both ends.
    const auto i = static_cast<std::size_t>(adEvent);
    return i < kEventNames.size() ? kEventNames[i] : "unknown";
}

void AdBase::Init(engine::NodeHandle go, AdConfig* conf, bool gdprState, EventCallback callback) {
    // State and callback are set before OnInit, because the requests made there already report
    // through them.
    gdprAgreeState = gdprState;
    eventCallback = std::move(callback);
    bannerFailedTimes = interstitialFailedTimes = rewardVideoFailedTimes = 0;
    bannerLoaded = interstitialLoaded = false;
    goParent = go;
    adConf = conf;
    // For a provider named "adbase" the group is "adbase_ids" and its banner unit "adbase_b".
    const std::string key = ToString();
    if (conf) {
        GetPriority(conf);
        const auto ids = conf->GetAdConfiguration(key + "_ids");
        readLastNonEmpty(ids, key + "_b", idBanner);
        readLastNonEmpty(ids, key + "_f", idInterstitail);
        readLastNonEmpty(ids, key + "_v", idVideo);
        readLastNonEmpty(ids, "app_key", appKey);
        VelmorUtils::Log(fmt::format("AdSdk Init {} banner {} interstitial {} video {}", key,
                                     conf->showBanner, conf->showInterstitial, conf->showRewardedVideo));
    }
    OnInit();
}

// A missing or malformed weight becomes 0, which keeps OnInit from requesting that format.
void AdBase::GetPriority(AdConfig* conf) {
    const std::string key = ToString();
    priorityBanner = readPriority(conf->GetBannerOpts(), key + "_b");
    priorityInterstitial = readPriority(conf->GetInterstitialOpts(), key + "_f");
    priorityVideo = readPriority(conf->GetVideoOpts(), key + "_v");
}

void AdBase::OnInit() {
    VelmorUtils::Log(fmt::format("AdSdk {} ids {} {} {} priorities {} {} {}", ToString(), idBanner,
                                 idInterstitail, idVideo, priorityBanner, priorityInterstitial,
                                 priorityVideo));
    if (!adConf) return;
    if (adConf->showBanner && priorityBanner > 0) {
        // Announced before the load starts, so the request is reported ahead of its result even if
        // the load answers at once.
        SafeCallback(banner_request);
        RequestBanner();
    }
    if (adConf->showInterstitial && priorityInterstitial > 0) {
        SafeCallback(interstitial_request);
        RequestInterstitial();
    }
    if (adConf->showRewardedVideo && priorityVideo > 0) {
        SafeCallback(rewardvideo_request);
        RequestVideo();
    }
}

void AdBase::SafeCallback(AdEvent adEvent) {
    // Calls a copy, so a handler may replace eventCallback without destroying the function that is
    // running.
    if (auto callback = eventCallback) callback(this, adEvent);
}

} // namespace VelmorSDK
