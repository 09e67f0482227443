#include "services/ads/ad_reward_board.h"

#include "foundation/game_save_data.h"
#include "foundation/message_bus.h"
#include "foundation/sdk/velmor_utils.h"
#include "platform/services/android_system.h"
#include "services/ads/safe_links.h"
#include "services/ads/self_ad.h"

#include <algorithm>
#include <fmt/format.h>

namespace VelmorSDK {

AdRewardBoard::~AdRewardBoard() {
    if (iconId_)
        PubSub::bus().RemoveListener<SelfAdIconData>(SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED, iconId_);
}

std::vector<std::string> AdRewardBoard::GatherInstalled() {
    installed_ = SystemLink::system ? SystemLink::system->installedPackages() : std::vector<std::string>{};
    return installed_;
}

bool AdRewardBoard::IsInstalled(const std::string& appId) {
    return std::find(installed_.begin(), installed_.end(), appId) != installed_.end();
}

AdRewardSave* AdRewardBoard::Find(const std::string& appId) {
    if (!adRewardSave) return nullptr;
    auto& list = *adRewardSave;
    auto found =
        std::find_if(list.begin(), list.end(), [&](const AdRewardSave& r) { return r.appId == appId; });
    return found == list.end() ? nullptr : &*found;
}

void AdRewardBoard::awake() {
    GatherInstalled();
    Load();
    if (adRewardSave) {
        UpdateStates();
        Save();
    }
    if (iconId_) return;
    iconId_ = PubSub::bus().AddListener<SelfAdIconData>(
        SelfAdIconData::AD_ICON_DOWNLOAD_COMPLETED,
        [this](const SelfAdIconData& icon) { OnAdIconDownload(icon); });
}

void AdRewardBoard::Load() {
    adRewardSave.reset();
    const std::string text = GameSaveData::Instance()->GetData(kSaveName);
    if (text.empty()) return;
    std::vector<AdRewardSave> list;
    if (!platform::fromJson(text, list)) {
        VelmorUtils::Log("AdRewardBoard load data exp: not a list of apps");
        return;
    }
    adRewardSave = std::move(list);
}

void AdRewardBoard::UpdateStates() {
    for (AdRewardSave& record : *adRewardSave)
        if (record.state == APP_STATE_NOT_INTALL && IsInstalled(record.appId))
            record.state = APP_STATE_INSTALLED;
}

AdRewardSave AdRewardBoard::MakeRecord(const SelfAdUnitData& app, const std::string& icon) {
    AdRewardSave record;
    record.appId = app.id;
    record.reward = app.reward;
    record.title = app.title;
    record.desc = app.desc;
    record.state = IsInstalled(app.id) ? APP_STATE_INSTALLED : APP_STATE_NOT_INTALL;
    record.url = app.url + "&utm_source=" + SelfAd::ownPackageId + "&utm_campaign=more";
    record.icon = icon;
    return record;
}

void AdRewardBoard::InitAds() {
    SelfAd* selfAd = SelfAd::Instance();
    if (!selfAd->inited) return;
    const bool startedEmpty = !adRewardSave;
    if (startedEmpty) adRewardSave.emplace();
    const std::vector<SelfAdUnitData> apps = selfAd->GetAvailableInstallAds();
    VelmorUtils::Log(fmt::format("InitAds allAds: {}", apps.size()));
    for (const SelfAdUnitData& app : apps) {
        const SelfAdIconData* drawn = selfAd->GetRandomIcon(app.id, false);
        const std::string icon = drawn ? drawn->iconUrl : std::string{};
        auto& list = *adRewardSave;
        AdRewardSave* found = Find(app.id);
        if (startedEmpty)
            list.push_back(MakeRecord(app, icon));
        else if (!found)
            list.insert(list.begin(), MakeRecord(app, icon));
        else
            found->icon = icon;
    }
    Save();
    inited = true;
}

void AdRewardBoard::OnAdIconDownload(const SelfAdIconData& adIcon) {
    AdRewardSave* found = Find(adIcon.id);
    if (!found) return;
    found->icon = adIcon.iconUrl;
    Save();
}

std::vector<AdRewardSave> AdRewardBoard::GetAdRewardList() const {
    std::vector<AdRewardSave> list;
    if (!inited || !adRewardSave || !SelfAd::Instance()->inited) return list;
    std::copy_if(adRewardSave->begin(), adRewardSave->end(), std::back_inserter(list),
                 [](const AdRewardSave& r) {
                     return r.state == APP_STATE_NOT_INTALL || r.state == APP_STATE_INSTALLED;
                 });
    return list;
}

void AdRewardBoard::SetRewardGot(const std::string& appId) {
    if (AdRewardSave* found = Find(appId)) found->state = APP_STATE_REWARED;
    Save();
}

void AdRewardBoard::OpenMarket(const std::string&, const std::string& url) {
    OpenLink(url);
}

void AdRewardBoard::RefreshAllState() {
    GatherInstalled();
    if (!adRewardSave) return;
    UpdateStates();
    Save();
}

void AdRewardBoard::Save() {
    if (adRewardSave) GameSaveData::Instance()->Save(kSaveName, *adRewardSave);
}

} // namespace VelmorSDK
