#include "services/ads/self_ad.h"

#include "foundation/message_bus.h"
#include "foundation/sdk/asset_downloader.h"
#include "foundation/sdk/velmor_config.h"
#include "foundation/sdk/velmor_utils.h"
#include "platform/clock.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_reward_board.h"
#include "services/ads/safe_links.h"
#include "services/ads/weighted_choice.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace VelmorSDK {

namespace {
constexpr int kConfRetries = 3;
constexpr int kFileRetries = 1;

void Log(const std::string& line) {
    VelmorUtils::Log(line);
}
const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string p; std::getline(in, p, ',');)
        parts.push_back(p);
    if (parts.empty()) parts.emplace_back();
    return parts;
}

// "name,weight[,id]": the weight reads 1 when absent; nothing when it is not an integer.
std::optional<int> weightOf(const std::vector<std::string>& parts) {
    if (parts.size() < 2) return 1;
    constexpr int kUnread = std::numeric_limits<int>::min();
    const int w = AdConfig::ParseInt(parts[1], kUnread);
    if (w == kUnread) return std::nullopt;
    return w;
}

int draw(int total) {
    return platform::Random::current().rangeExclusive(0, total);
}

std::string textOf(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

int numberOf(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_number() ? it->get<int>() : 0;
}
} // namespace

std::string SelfAdIconData::ToString() const {
    return fmt::format("SelfAdIconData id: {}, iconUrl: {}, isLoaded: {}, priority: {}", id, iconUrl,
                       TrueFalse(isLoaded), priority);
}

bool SelfAdUnitData::IsLoaded() const {
    for (const auto& a : assetsPortrait)
        if (a.isLoaded) return true;
    return false;
}

std::string SelfAd::EscapeDataString(const std::string& text) {
    return VelmorSDK::EscapeDataString(text);
}

bool SelfAd::IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\?#%") == std::string::npos &&
           std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

std::optional<SelfAdUnit> SelfAdUnitData::GetAdAsset(const std::string& fromAd) const {
    std::vector<int> weights;
    for (const auto& a : assetsPortrait)
        weights.push_back(a.isLoaded ? a.priority : 0);
    const int pick = WeightedChoice(weights, draw);
    if (pick < 0) return std::nullopt;
    const auto& asset = assetsPortrait[static_cast<std::size_t>(pick)];
    const std::string referrer =
        "utm_source=" + SelfAd::ownPackageId + "&utm_campaign=" + asset.assetName + "," + fromAd;
    return SelfAdUnit{asset.assetName, url + "&referrer=" + SelfAd::EscapeDataString(referrer),
                      asset.assetUrl, title};
}

void SelfAd::Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl) {
    const auto orDefault = [](const std::string& given, const char* path) {
        return !given.empty() ? given : configHost.empty() ? std::string{} : configHost + path;
    };
    mConfUrl = orDefault(confUrl, conf_path);
    mIconUrl = orDefault(iconUrl, icon_path);
    mPicUrl = orDefault(picUrl, pic_path);
    Log("SelfAd Init, this.mConfUrl: " + mConfUrl);
    Log("SelfAd Init, this.mIconUrl: " + mIconUrl);
    Log("SelfAd Init, this.mPicUrl: " + mPicUrl);
    if (mConfUrl.empty()) return; // no host: no request
    AssetDownloader::Instance()->DownloadContent(mConfUrl, 0, kConfRetries,
                                                 [this](const std::string& text) { DownloadContent(text); });
}

void SelfAd::DownloadContent(const std::string& content) {
    Log("AdSdk selfad DownloadContent content: " + content);
    const auto json = nlohmann::json::parse(content, nullptr, false);
    if (content.empty() || json.is_discarded() || !json.is_object()) {
        Log("SelfAd configuration unreadable");
        return;
    }
    selfAdIconList.clear();
    if (auto icons = json.find("icon"); icons != json.end() && icons->is_array())
        for (const auto& entry : *icons) {
            if (!entry.is_string()) continue;
            const auto parts = splitCommas(entry.get<std::string>());
            const auto weight = weightOf(parts);
            if (!weight) {
                Log("SelfAd icon weight unreadable: " + entry.get<std::string>());
                return;
            }
            if (!IsPlainFileName(parts[0])) {
                Log("SelfAd icon name refused: " + parts[0]);
                continue;
            }
            selfAdIconList.push_back(
                {parts[0], mIconUrl + parts[0], *weight, parts.size() > 2 ? parts[2] : "", false});
            FetchIcon(selfAdIconList.size() - 1);
        }
    selfAdUnitList.clear();
    const char* picKey = Config::AD_ORIENTATION == 1 ? "lanscape_pic" : "portrait_pic";
    if (auto apps = json.find("app"); apps != json.end() && apps->is_array())
        for (const auto& app : *apps) {
            if (!app.is_object()) continue;
            SelfAdUnitData unit{textOf(app, "url"),
                                numberOf(app, "priority"),
                                textOf(app, "id"),
                                textOf(app, "title"),
                                textOf(app, "desc"),
                                numberOf(app, "reward"),
                                {}};
            selfAdUnitList.push_back(unit);
            auto pics = app.find(picKey);
            if (pics == app.end() || !pics->is_array()) continue;
            for (const auto& pic : *pics) {
                if (!pic.is_string()) continue;
                const auto parts = splitCommas(pic.get<std::string>());
                const auto weight = weightOf(parts);
                if (!weight) {
                    Log("SelfAd picture weight unreadable: " + pic.get<std::string>());
                    return;
                }
                if (!IsPlainFileName(parts[0])) {
                    Log("SelfAd picture name refused: " + parts[0]);
                    continue;
                }
                selfAdUnitList.back().assetsPortrait.push_back(
                    {parts[0], mPicUrl + parts[0], *weight, false});
                FetchPicture(selfAdUnitList.size() - 1, selfAdUnitList.back().assetsPortrait.size() - 1);
            }
        }
    inited = textOf(json, "show") == "true";
    AdRewardBoard::Instance()->InitAds();
}

// Files land in the download cache under the digest of their address, whatever the remote name says.
std::string FetchToCache(const std::string& url, std::function<void(const std::string& path)> arrived) {
    auto* downloader = AssetDownloader::Instance();
    if (downloader->IsAssetCached(url)) return downloader->GetCachedAssetFilePath(url);
    downloader->DownloadFile(url, 0, kFileRetries, std::move(arrived));
    return {};
}

void SelfAd::FetchIcon(std::size_t index) {
    auto& icon = selfAdIconList[index];
    const std::string remote = icon.iconUrl;
    const std::string cached = FetchToCache(remote, [this, remote](const std::string& path) {
        for (auto& i : selfAdIconList)
            if (i.iconUrl == remote && !i.isLoaded) {
                i.iconUrl = path;
                i.isLoaded = true;
                Log("FetchPicture _picture = " + remote + ", localSavePath = " + path);
                PubSub::bus().Broadcast(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED, i);
            }
    });
    if (cached.empty()) return;
    icon.iconUrl = cached;
    icon.isLoaded = true;
}

void SelfAd::FetchPicture(std::size_t unit, std::size_t asset) {
    FetchUnitAsset(selfAdUnitList, &SelfAdUnitData::assetsPortrait, unit, asset);
}

bool SelfAd::IsShowAd() const {
    if (!inited) return false;
    const bool iconReady =
        std::any_of(selfAdIconList.begin(), selfAdIconList.end(), [](auto& i) { return i.isLoaded; });
    const bool adReady =
        std::any_of(selfAdUnitList.begin(), selfAdUnitList.end(), [](auto& u) { return u.IsLoaded(); });
    Log(fmt::format("selfAd IsShowAd iconReady = {}, adReady = {}", TrueFalse(iconReady),
                    TrueFalse(adReady)));
    return iconReady && adReady;
}

const SelfAdUnitData* SelfAd::GetRandomAdUnit(const std::vector<SelfAdUnitData>& list) const {
    std::vector<int> weights;
    int total = 0;
    for (const auto& u : list) {
        const int w = u.IsLoaded() ? u.priority : 0;
        if (w > 0) total += w;
        weights.push_back(w);
        Log(fmt::format("SelfAd GetRandomAdUnit SelfAdUnitData.IsLoaded() = {}, total = {}",
                        TrueFalse(u.IsLoaded()), total));
    }
    const int pick = WeightedChoice(weights, draw);
    return pick < 0 ? nullptr : &list[static_cast<std::size_t>(pick)];
}

const SelfAdUnitData* SelfAd::GetAdUnitByBundleId(const std::string& bundleId,
                                                  const std::vector<SelfAdUnitData>& list) const {
    for (const auto& u : list)
        if (u.IsLoaded() && u.id == bundleId) return &u;
    return nullptr;
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const std::string& adType, bool) const {
    const auto* unit = GetRandomAdUnit(selfAdUnitList);
    return unit ? unit->GetAdAsset(adType) : std::nullopt;
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const SelfAdIconData& iconData, bool) const {
    const auto* unit = iconData.id.empty() ? GetRandomAdUnit(selfAdUnitList)
                                           : GetAdUnitByBundleId(iconData.id, selfAdUnitList);
    return unit ? unit->GetAdAsset(iconData.icon) : std::nullopt;
}

const SelfAdIconData* SelfAd::GetRandomIcon(const std::string& appId, bool needAdUnit) const {
    std::vector<int> weights;
    for (const auto& i : selfAdIconList) {
        const bool eligible = i.isLoaded && (appId.empty() || appId == i.id) &&
                              (i.id.empty() || !needAdUnit || GetAdUnitByBundleId(i.id, selfAdUnitList));
        weights.push_back(eligible ? i.priority : 0);
    }
    const int pick = WeightedChoice(weights, draw);
    if (pick < 0) return nullptr;
    const auto& icon = selfAdIconList[static_cast<std::size_t>(pick)];
    PubSub::bus().Broadcast(SELFAD_ICON_SHOW, icon);
    return &icon;
}

} // namespace VelmorSDK
