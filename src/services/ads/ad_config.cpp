/*
 * Turns remote configuration text into the ad switches, pacing numbers and provider list. Init
 * resets the fields and starts the remote source; OnAdConfigReady then parses what arrived and
 * broadcasts that the configuration is ready. Values are lists such as "a=1;b=0", which
 * ParserParams splits into pairs in their written order, keeping duplicates. First and Last decide
 * which duplicate counts.
 */
#include "services/ads/ad_config.h"

#include "foundation/message_bus.h"
#include "foundation/sdk/velmor_utils.h"
#include "services/ads/remote_config_provider.h"

#include <charconv>
#include <fmt/format.h>

namespace VelmorSDK {

namespace {
constexpr const char* kOn = "1";

// A pacing pair of "full_opts_extra": its field and the value a malformed number takes.
struct PacingKey {
    // Joins a key to the member it fills, so a new setting needs just another row.
    const char* key;
    int AdConfig::*field;
    int fallback;
};
constexpr PacingKey kPacing[] = {
    {"times", &AdConfig::showInterval, 3},
    {"video_cap", &AdConfig::showVideoTimes, 100},
    {"video_menu", &AdConfig::menuVideoInterval, 10},
    {"delay", &AdConfig::delay, 0},
    {"rewardedvideo", &AdConfig::resumeVideo, 0},
};

struct SwitchKey {
    const char* key;
    bool AdConfig::*field;
};
constexpr SwitchKey kSwitches[] = {{"banner_on", &AdConfig::showBanner},
                                   {"full_on", &AdConfig::showInterstitial},
                                   {"rewardedvideo_on", &AdConfig::showRewardedVideo}};

// Keeps empty pieces: "a;;b" gives three parts, and empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char sign) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(sign, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}
} // namespace

AdConfig::AdConfig() = default;
AdConfig::~AdConfig() = default;

void AdConfig::SetDefaultValue() {
    showBanner = showInterstitial = showRewardedVideo = false;
    showInterval = showVideoTimes = menuVideoInterval = resumeVideo = delay = 0;
    isInit = false;
}

void AdConfig::Init() {
    SetDefaultValue();
    // Stored before its own Init runs, so GetValue can already reach it during that call.
    remoteConfig = std::make_unique<ServiceRemoteConfig>(this);
    remoteConfig->Init();
}

void AdConfig::OnAdmobReady(bool isBid) {
    VelmorUtils::Log("CMP accept and admob ready");
    cmpReady = true;
    admobBiddingReady = isBid;
}

std::string AdConfig::GetValue(const std::string& key) const {
    return remoteConfig ? remoteConfig->GetValue(key) : std::string{};
}

AdConfig::Pairs AdConfig::ParserParams(const std::string& paramStr) {
    Pairs pairs;
    if (paramStr.empty()) return pairs;
    for (const auto& piece : split(paramStr, ';')) {
        auto parts = split(piece, '=');
        // Drops pieces without exactly one equals sign: from "a=1;b;c=2=3" only a survives. "a="
        // is kept with an empty value.
        if (parts.size() != 2) continue;
        VelmorUtils::Log(fmt::format("ParserParams key {}, val = {}", parts[0], parts[1]));
        pairs.emplace_back(std::move(parts[0]), std::move(parts[1]));
    }
    return pairs;
}

// The whole text has to be a number that fits an int. "+5" gives 5, while "12x", empty text and an
// overflowing number give the fallback.
int AdConfig::ParseInt(const std::string& value, int fallback) {
    int parsed = 0;
    const char* begin = value.data();
    const char* end = begin + value.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, parsed);
    return ec == std::errc{} && ptr == end && begin != end ? parsed : fallback;
}

// The later duplicate wins: "a=1;a=2" gives 2, where First gives 1.
std::optional<std::string> AdConfig::Last(const Pairs& pairs, const std::string& key) {
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
        if (it->first == key) return it->second;
    return std::nullopt;
}

std::optional<std::string> AdConfig::First(const Pairs& pairs, const std::string& key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return v;
    return std::nullopt;
}

void AdConfig::OnAdConfigReady() {
    // Comes first because ParseProvider chooses its key by this flag. Without an "admob" entry the
    // flag keeps its value.
    if (const auto bid = Last(GetBiddingOpts(), "admob")) hasAdmobBidding = *bid == kOn;
    ParseProvider();
    ParseAdOpts();
    PubSub::bus().Broadcast(AD_CONFIG_INITED, this);
}

void AdConfig::ParseProvider() {
    std::string value = GetValue(hasAdmobBidding ? "ad_provider_abid" : "ad_provider");
    // An empty value leaves isInit false and the provider list untouched.
    if (value.empty()) return;
    // Keeps the configured order: "a=1;b=0;c=1" adds a and then c.
    for (const auto& [key, on] : ParserParams(value))
        if (on == kOn) providers.push_back(key);
    isInit = true;
}

void AdConfig::ParseAdOpts() {
    const Pairs opts = GetOpts("ad_opts");
    // An empty group leaves the switches alone, but once it has any pair, a switch it does not
    // mention is turned off.
    if (!opts.empty()) {
        for (const auto& s : kSwitches) {
            const auto v = Last(opts, s.key);
            this->*s.field = v && *v == kOn;
        }
    }
    const Pairs extra = GetOpts("full_opts_extra");
    // A missing key keeps the field's current value, and only a malformed number takes the
    // fallback: "times=abc" sets showInterval to 3, while no "times" at all leaves the 0 from
    // SetDefaultValue.
    for (const auto& p : kPacing)
        if (const auto v = Last(extra, p.key)) this->*p.field = ParseInt(*v, p.fallback);
}

} // namespace VelmorSDK
