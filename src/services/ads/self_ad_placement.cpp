#include "services/ads/self_ad_placement.h"

#include "foundation/message_bus.h"
#include "foundation/sdk/asset_downloader.h"
#include "foundation/sdk/velmor_utils.h"
#include "platform/clock.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_reward_board.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/weighted_choice.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VelmorSDK {

namespace {
constexpr int kConfRetries = 3;
constexpr std::array<const char*, 4> kSizeKeys{"720x1280", "1280x720", "550x300", "400x400"};

int draw(int total) {
    return platform::Random::current().rangeExclusive(0, total);
}

std::string textOf(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

std::map<std::string, std::vector<std::string>> picsOf(const nlohmann::json& obj) {
    std::map<std::string, std::vector<std::string>> pics;
    auto it = obj.find("pics");
    if (it == obj.end() || !it->is_object()) return pics;
    for (const auto& [size, names] : it->items()) {
        if (!names.is_array()) continue;
        for (const auto& name : names)
            if (name.is_string()) pics[size].push_back(name.get<std::string>());
    }
    return pics;
}
} // namespace

std::optional<SelfAdPlacement::JsonSelfAd> SelfAdPlacement::JsonSelfAd::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (text.empty() || json.is_discarded() || !json.is_object()) return std::nullopt;
    JsonSelfAd conf{textOf(json, "show"), {}};
    auto units = json.find("adunits");
    if (units == json.end() || !units->is_array()) return conf;
    for (const auto& entry : *units) {
        if (!entry.is_object()) continue;
        auto priority = entry.find("priority");
        conf.adunits.push_back(
            {picsOf(entry), textOf(entry, "url"),
             priority != entry.end() && priority->is_number_integer() ? priority->get<int>() : 0,
             textOf(entry, "id"), textOf(entry, "title"), textOf(entry, "desc")});
    }
    return conf;
}

bool SelfAdPlacementUnitData::IsLoaded() const {
    return std::any_of(assets.begin(), assets.end(), [](const auto& a) { return a.isLoaded; });
}

std::string SelfAdPlacement::GetKeyBySize(int size) {
    return size >= 0 && size < static_cast<int>(kSizeKeys.size()) ? kSizeKeys[static_cast<std::size_t>(size)]
                                                                  : "";
}

void SelfAdPlacement::Init() {
    const AdConfig* config = AdSdk::Instance()->adConfig.get();
    if (!config) return;
    std::string confUrl;
    for (const auto& [key, value] : config->GetPlacementOpts()) {
        if (key == "exe" && value == "1") isEnabled = true;
        if (key == "conf") confUrl = value;
        if (key == "card_index" && !value.empty()) cardIndex = AdConfig::ParseInt(value, cardIndex);
        if (key == "item_step" && !value.empty()) itemStep = AdConfig::ParseInt(value, itemStep);
    }
    if (!isEnabled) return;
    mConfUrl = !confUrl.empty() ? confUrl : conf_url();
    VelmorUtils::Log("SelfAdPlacement Init, this.mConfUrl: " + mConfUrl);
    if (mConfUrl.empty()) return; // no host: no request
    AssetDownloader::Instance()->DownloadContent(mConfUrl, 0, kConfRetries,
                                                 [this](const std::string& text) { DownloadContent(text); });
}

void SelfAdPlacement::DownloadContent(const std::string& content) {
    VelmorUtils::Log("AdSdk SelfAdPlacement DownloadContent content: " + content);
    const auto conf = JsonSelfAd::Parse(content);
    if (!conf) {
        VelmorUtils::Log("SelfAdPlacement configuration unreadable");
        return;
    }
    for (const auto& entry : conf->adunits)
        ReadUnit(entry);
    VelmorUtils::Log(fmt::format("SelfAdPlacement Fetch count: {}", selfAdPlacementUnitList.size()));
    if (selfAdPlacementUnitList.empty()) return;
    inited = conf->show == "true";
    VelmorGame::PubSub::bus().Broadcast(AD_PLACEMENT_READY);
}

void SelfAdPlacement::ReadUnit(const JsonSelfAdJsonApp& entry) {
    if (entry.id == SelfAd::ownPackageId || AdRewardBoard::IsInstalled(entry.id)) return;
    // The id names a folder on the host: it may only be a plain name.
    if (!SelfAd::IsPlainFileName(entry.id)) {
        VelmorUtils::Log("SelfAdPlacement unit refused: " + entry.id);
        return;
    }
    SelfAdPlacementUnitData unit{entry.url, entry.priority, entry.id, entry.title, entry.desc, {}, {}};
    const std::string base = base_url();
    for (const auto& [size, names] : entry.pics) {
        for (const auto& name : names) {
            if (!SelfAd::IsPlainFileName(name)) continue;
            unit.pics[size].push_back(name);
            unit.assets.push_back({name, fmt::format("{}/{}/{}", base, unit.id, name), size});
        }
    }
    selfAdPlacementUnitList.push_back(std::move(unit));
    for (std::size_t a = 0; a < selfAdPlacementUnitList.back().assets.size(); ++a)
        FetchPicture(selfAdPlacementUnitList.size() - 1, a);
}

void SelfAdPlacement::FetchPicture(std::size_t unit, std::size_t asset) {
    FetchUnitAsset(selfAdPlacementUnitList, &SelfAdPlacementUnitData::assets, unit, asset);
}

std::optional<SelfAdUnit> SelfAdPlacement::GetAvaiableAd(const std::string& adType, int size) const {
    std::vector<int> weights;
    int total = 0;
    for (const auto& u : selfAdPlacementUnitList) {
        const int w = u.IsLoaded() ? u.priority : 0;
        if (w > 0) total += w;
        weights.push_back(w);
        VelmorUtils::Log(
            fmt::format("SelfAdPlacement GetRandomAdUnit SelfAdPlacementUnitData.IsLoaded() = {}, total = {}",
                        u.IsLoaded() ? "True" : "False", total));
    }
    const int pick = WeightedChoice(weights, draw);
    if (pick < 0) return std::nullopt;
    const auto& unit = selfAdPlacementUnitList[static_cast<std::size_t>(pick)];
    const std::string key = GetKeyBySize(size);
    std::vector<int> pictures;
    for (const auto& a : unit.assets)
        pictures.push_back(a.isLoaded && !key.empty() && a.size == key ? a.priority : 0);
    const int chosen = WeightedChoice(pictures, draw);
    if (chosen < 0) return std::nullopt;
    const auto& asset = unit.assets[static_cast<std::size_t>(chosen)];
    const std::string referrer = "utm_source=" + SelfAd::ownPackageId + "&utm_campaign=native," + adType;
    return SelfAdUnit{asset.assetName, unit.url + "&referrer=" + SelfAd::EscapeDataString(referrer),
                      asset.assetUrl, unit.title};
}

} // namespace VelmorSDK
