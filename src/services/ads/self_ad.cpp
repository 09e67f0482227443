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

// An icon or picture entry "name[,weight...]": reading stops at a weight that does not read, and a
// name that would leave its folder is skipped.
struct Entry {
    std::vector<std::string> parts;
    int weight = 1;
    bool use = false, stop = false;
};

Entry ReadEntry(const std::string& text, const char* kind) {
    Entry entry{splitCommas(text)};
    const auto weight = weightOf(entry.parts);
    if (!weight) {
        Log(fmt::format("SelfAd {} weight unreadable: {}", kind, text));
        entry.stop = true;
    } else if (!SelfAd::IsPlainFileName(entry.parts[0])) {
        Log(fmt::format("SelfAd {} name refused: {}", kind, entry.parts[0]));
    } else {
        entry.weight = *weight;
        entry.use = true;
    }
    return entry;
}

int draw(int total) {
    return platform::Random::current().rangeExclusive(0, total);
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
    mConfUrl = !confUrl.empty() ? confUrl : conf_url();
    mIconUrl = !iconUrl.empty() ? iconUrl : icon_url();
    mPicUrl = !picUrl.empty() ? picUrl : pic_url();
    Log("SelfAd Init, this.mConfUrl: " + mConfUrl);
    Log("SelfAd Init, this.mIconUrl: " + mIconUrl);
    Log("SelfAd Init, this.mPicUrl: " + mPicUrl);
    if (mConfUrl.empty()) return; // no host: no request
    AssetDownloader::Instance()->DownloadContent(mConfUrl, 0, kConfRetries,
                                                 [this](const std::string& text) { DownloadContent(text); });
}

void SelfAd::DownloadContent(const std::string& content) {
    Log("AdSdk selfad DownloadContent content: " + content);
    JsonSelfAd conf;
    if (content.empty() || !platform::fromJson(content, conf)) {
        Log("SelfAd configuration unreadable");
        return;
    }
    selfAdIconList.clear();
    selfAdUnitList.clear();
    for (const auto& entry : conf.icon)
        if (!ReadIcon(entry)) return;
    for (const auto& app : conf.app)
        if (!ReadApp(app)) return;
    inited = conf.show == "true";
    AdRewardBoard::Instance()->InitAds();
}

bool SelfAd::ReadIcon(const std::string& entry) {
    const Entry read = ReadEntry(entry, "icon");
    if (read.stop) return false;
    if (!read.use) return true;
    selfAdIconList.push_back({read.parts[0], mIconUrl + read.parts[0], read.weight,
                              read.parts.size() > 2 ? read.parts[2] : "", false});
    FetchIcon(selfAdIconList.size() - 1);
    return true;
}

bool SelfAd::ReadApp(const JsonSelfAdJsonApp& app) {
    selfAdUnitList.push_back({app.url, app.priority, app.id, app.title, app.desc, app.reward, {}});
    const auto& pictures = Config::AD_ORIENTATION == 1 ? app.lanscape_pic : app.portrait_pic;
    for (const auto& pic : pictures) {
        const Entry read = ReadEntry(pic, "picture");
        if (read.stop) return false;
        if (!read.use) continue;
        selfAdUnitList.back().assetsPortrait.push_back(
            {read.parts[0], mPicUrl + read.parts[0], read.weight, false});
        FetchPicture(selfAdUnitList.size() - 1, selfAdUnitList.back().assetsPortrait.size() - 1);
    }
    return true;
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
        for (auto& i : selfAdIconList) {
            if (i.iconUrl == remote && !i.isLoaded) {
                i.iconUrl = path;
                i.isLoaded = true;
                Log(fmt::format("FetchPicture _picture = {}, localSavePath = {}", remote, path));
                PubSub::bus().Broadcast(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED, i);
            }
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
