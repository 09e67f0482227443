#include "services/ads/ad_sdk.h"

#include "foundation/game_save_data.h"
#include "foundation/message_bus.h"
#include "foundation/player/game_user.h"
#include "foundation/sdk/velmor_config.h"
#include "foundation/sdk/velmor_utils.h"
#include "foundation/sdk/watch_dog.h"
#include "platform/main_queue.h"
#include "platform/services/android_system.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_reward_board.h"
#include "services/ads/gdpr_confirm.h"
#include "services/ads/rate_controller.h"
#include "services/ads/safe_links.h"
#include "services/ads/self_ad.h"
#include "services/ads/self_ad_wrapper.h"
#include "services/ads/ui_ad_quit.h"
#include "services/ads/ui_quit_window.h"
#include "services/ads/weighted_choice.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <sstream>

namespace VelmorSDK {

namespace {
constexpr float kPollSeconds = 0.1f;
constexpr float kDefaultLoading = 1.0f;
const std::vector<int> kNotificationHours = {24, 72, 120, 360, 480, 600};

void Log(const std::string& line) {
    VelmorUtils::Log(line);
}

double MinutesBetween(const platform::DateTime& from, const platform::DateTime& to) {
    return static_cast<double>(to.localToUnixMillis() - from.localToUnixMillis()) / 60000.0;
}

// Percent-decoding of an escaped address.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex = text.substr(i + 1, 2);
            char* end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 2) {
                out += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
} // namespace

AdSdk::AdSdk() = default;
AdSdk::~AdSdk() = default;

void AdSdk::ClearRun() {
    adList.clear();
    owned_.clear();
    pending_.clear();
    adConfig.reset();
    currentBanner = nullptr;
    PopVideoTimes = 0;
    isAdInited = showSelfAd = mute = false;
    showBanner = true;
    switchMenu = 1;
    adAfterRate = 0;
    rewardedVideoFinishCallback = nullptr;
    uiQuitDialog = nullptr;
    uiQuit = nullptr;
}

bool AdSdk::OnMobileSystem() {
    return SystemLink::system && SystemLink::system->isAndroid();
}

void AdSdk::After(float seconds, std::function<void()> work) {
    pending_.push_back({seconds, std::move(work)});
}

void AdSdk::NextFrame(std::function<void()> work) {
    platform::MainQueue::post(std::move(work));
}

void AdSdk::update(float dt) {
    // Work added while running waits for the next frame.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        it->seconds -= dt;
        if (it->seconds <= 0) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due)
        p.work();
    // Paying to remove ads takes a shown banner away at once.
    if (currentBanner && AdsRemoved()) DropCurrentBanner();
}

void AdSdk::InitWidgets(engine::NodeHandle go) {
    canvasGo = go;
    if (SystemLink::system) VelmorUtils::GetAllPackages() = SystemLink::system->installedPackages();
}

void AdSdk::InitAds(engine::NodeHandle go) {
    if (isAdInited) {
        Log("AdSdk Already init ads!");
        for (auto* ad : adList)
            ad->ChangeParent(go);
        return;
    }
    canvasGo = go;
    isAdInited = true;
    pauseDT = lastDT = platform::Clock::current().now();
    if (!OnMobileSystem()) return;
    adConfig = std::make_unique<AdConfig>();
    adConfig->Init();
    Log("AdSdk begin init config");
    DelayInitAdConf();
}

void AdSdk::DelayInitAdConf() {
    if (!adConfig->isInit || !adConfig->cmpReady) {
        After(kPollSeconds, [this] { DelayInitAdConf(); });
        return;
    }
    Log("AdSdk config ready");
    if (IsForceRedirect() && !GetRedirectUrl().empty()) OpenLink(Unescape(GetRedirectUrl()));
    if (IsSkipAd()) {
        ReadAppSwitches();
        return;
    }
    if (AdConfig::hasAdmobBidding)
        WaitForBidding(0);
    else
        ConfigReady();
}

void AdSdk::WaitForBidding(float waited) {
    if (!AdConfig::admobBiddingReady && waited < static_cast<float>(Config::BIDDING_TIMEOUT)) {
        After(kPollSeconds, [this, waited] { WaitForBidding(waited + kPollSeconds); });
        return;
    }
    ConfigReady();
}

void AdSdk::ConfigReady() {
    DoInitAds(0, DataGDPRConfirm::Instance()->GetGDPRAgreeState());
    ReadAppSwitches();
}

void AdSdk::DoInitAds(std::size_t next, bool gdprConsent) {
    if (next >= adConfig->providers.size()) return;
    const std::string key = adConfig->providers[next];
    Log("AdSdk InitAds ad = " + key);
    AdInitObject obj{key, canvasGo, adConfig.get(), gdprConsent,
                     [this](AdBase* ad, AdBase::AdEvent e) { OnAdEvent(ad, e); }};
    PubSub::bus().Broadcast(MESSAGE_ADSDK_INIT, obj);
    if (key == "own") {
        showSelfAd = true;
        auto own = std::make_unique<SelfAdWrapper>();
        own->Init(canvasGo, adConfig.get(), gdprConsent, obj.OnAdEvent);
        SetAdList(std::move(own));
    }
    NextFrame([this, next, gdprConsent] { DoInitAds(next + 1, gdprConsent); });
}

void AdSdk::ReadAppSwitches() {
    for (const auto& [key, value] : adConfig->GetAppOpts()) {
        if (key == "switch_menu") switchMenu = AdConfig::ParseInt(value, switchMenu);
        if (key == "ad_after_rate") adAfterRate = AdConfig::ParseInt(value, adAfterRate);
        if (key == "contact_email") email = value;
    }
}

void AdSdk::SetAdList(std::unique_ptr<AdBase> obj) {
    if (!obj) return;
    adList.push_back(obj.get());
    owned_.push_back(std::move(obj));
}

void AdSdk::Fire(AdBase* ad, AdBase::AdEvent adEvent) const {
    PubSub::bus().Broadcast(MESSAGE_ADSDK_EVENT, ad, adEvent);
}

void AdSdk::OnAdEvent(AdBase* ad, AdBase::AdEvent adEvent) {
    // Listeners never run inside a network's callback.
    NextFrame([this, ad, adEvent] { FireEvent(ad, adEvent); });
}

void AdSdk::FireEvent(AdBase* ad, AdBase::AdEvent adEvent) {
    Fire(ad, adEvent);
    if (adEvent != AdBase::rewardvideo_finished) return;
    if (auto callback = std::exchange(rewardedVideoFinishCallback, nullptr))
        callback();
    else
        PubSub::bus().Broadcast(MESSAGE_REWARDED_VIDEO_COMPLETE);
}

void AdSdk::Cancel() const {
    PubSub::bus().Broadcast(MESSAGE_ADSDK_CANCEL_EVENT);
}

bool AdSdk::ConfigParsed() const {
    return adConfig && adConfig->isInit;
}

bool AdSdk::RateGatePasses() const {
    return adAfterRate != 1 || RateController::Instance()->rated();
}

bool AdSdk::AdsRemoved() const {
    return GameUser::Instance().removeAD;
}

bool AdSdk::HeldByWatchDog() const {
    const WatchDog* dog = WatchDog::Instance();
    if (!dog || !dog->isDog) return false;
    Log("AdSdk WatchDog isDog");
    return true;
}

// Banner.

void AdSdk::ShowBanner() {
    showBanner = true;
    DoShowBanner();
}

void AdSdk::HideBanner() {
    showBanner = false;
    DropCurrentBanner();
}

void AdSdk::DropCurrentBanner() {
    if (currentBanner) currentBanner->HideBanner();
    currentBanner = nullptr;
}

void AdSdk::DoShowBanner() {
    if (!ConfigParsed() || !adConfig->showBanner || !RateGatePasses() || !showBanner || HeldByWatchDog())
        return;
    if (AdsRemoved()) {
        DropCurrentBanner();
        return;
    }
    AdBase* chosen = nullptr;
    for (auto* ad : adList) {
        if (!ad->IsBannerLoaded()) {
            Log("AdSdk " + ad->ToString() + " banner not loaded, LoadBannerAgain!");
            continue;
        }
        if (!chosen || ad->priorityBanner > chosen->priorityBanner) chosen = ad;
    }
    if (!chosen) return;
    Log("AdSdk Refresh banner!");
    if (!currentBanner || currentBanner->ToString() != chosen->ToString()) {
        Log("AdSdk Hide Current banner!");
        DropCurrentBanner();
    }
    currentBanner = chosen;
    chosen->ShowBanner();
}

// Interstitials.

bool AdSdk::InterstitialsOn() const {
    if (ConfigParsed() && adConfig->showInterstitial && !AdsRemoved() && !HeldByWatchDog()) return true;
    Log("AdSdk IsAdConfInited false");
    Cancel();
    return false;
}

bool AdSdk::RateGateOpen() const {
    if (RateGatePasses()) return true;
    Log("AdSdk RateController false");
    Cancel();
    return false;
}

bool AdSdk::HasAdapters() const {
    if (!adList.empty()) return true;
    Log("AdSdk adList.Count is zero");
    Cancel();
    return false;
}

bool AdSdk::CanShowInterstitial(int times) {
    if (!InterstitialsOn()) return false;
    if (adConfig->showInterval < 1 || times % adConfig->showInterval != 0) {
        Log("AdSdk times not match");
        return false;
    }
    return RateGateOpen() && HasAdapters();
}

void AdSdk::ShowSmartInterstitial(int times) {
    Log("AdSdk ShowSmartInterstitial");
    if (!CanShowInterstitial(times)) {
        Cancel();
        return;
    }
    Log("AdSdk CanShowInterstitial");
    ShowInterstitial();
}

AdBase* AdSdk::Choose(bool (AdBase::*loaded)(), int AdBase::*priority, const char* kind) {
    std::vector<int> weights;
    int running = 0;
    for (auto* ad : adList) {
        const bool isLoaded = (ad->*loaded)();
        const int weight = isLoaded ? ad->*priority : 0;
        if (weight > 0) running += weight;
        weights.push_back(weight);
        Log(fmt::format("AdSdk {} {} loaded {} priority {} total {}", kind, ad->ToString(), isLoaded,
                        ad->*priority, running));
    }
    const int pick = WeightedChoice(
        weights, [](int total) { return platform::Random::current().rangeExclusive(0, total); });
    return pick < 0 ? nullptr : adList[static_cast<std::size_t>(pick)];
}

void AdSdk::ShowInterstitial() {
    if (!InterstitialsOn() || !RateGateOpen() || !HasAdapters()) return;
    AdBase* ad = Choose(&AdBase::IsInterstitalLoaded, &AdBase::priorityInterstitial, "interstitial");
    if (!ad) {
        Cancel();
        return;
    }
    Log("AdSdk ShowInterstitial");
    DelayShowInterstitial(ad);
}

void AdSdk::DelayShowInterstitial(AdBase* ad) {
    const float wait =
        adConfig->delay <= 0
            ? 0.0f
            : platform::Random::current().rangeInclusive(0.0f, static_cast<float>(adConfig->delay));
    auto show = [this, ad] {
        if (mute) ad->SetMute();
        Fire(ad, AdBase::interstitial_opened);
        ad->ShowInterstitial();
    };
    if (wait <= 0)
        NextFrame(show);
    else
        After(wait, show);
}

// Rewarded videos.

void AdSdk::ShowRewardedVideo(std::function<void()> videoFinishCallback) {
    if (!ConfigParsed() || !adConfig->showRewardedVideo || adConfig->showVideoTimes < PopVideoTimes ||
        HeldByWatchDog()) {
        Cancel();
        return;
    }
    if (!HasAdapters()) return;
    AdBase* ad = Choose(&AdBase::IsVideoLoaded, &AdBase::priorityVideo, "video");
    if (!ad) {
        Cancel();
        return;
    }
    if (mute) ad->SetMute();
    rewardedVideoFinishCallback = std::move(videoFinishCallback);
    ad->ShowRewardedVideo();
    ++PopVideoTimes;
    Fire(ad, AdBase::rewardvideo_opened);
}

bool AdSdk::IsVideoReady() {
    for (auto* ad : adList)
        if (ad->IsVideoLoaded()) return true;
    return false;
}

bool AdSdk::canWatchVideo() {
    return ConfigParsed() && adConfig->showRewardedVideo && adConfig->showVideoTimes >= PopVideoTimes &&
           IsVideoReady();
}

void AdSdk::SaveLastDT() {
    GameSaveData::Instance()->Save(kLastDTName, lastDT.format());
}

void AdSdk::LoadLastDT() {
    auto text = GameSaveData::Instance()->Load<std::string>(kLastDTName);
    if (!text) return;
    if (auto parsed = platform::DateTime::parse(*text)) lastDT = *parsed;
}

void AdSdk::ShowSwitchMenuVideo() {
    if (!ConfigParsed() || !adConfig->showRewardedVideo || !RateGatePasses()) return;
    LoadLastDT();
    const auto now = platform::Clock::current().now();
    if (MinutesBetween(lastDT, now) > adConfig->menuVideoInterval && IsVideoReady()) {
        lastDT = now;
        SaveLastDT();
        ShowRewardedVideo(nullptr);
    }
}

// Pause and resume.

void AdSdk::OnPause() {
    pauseDT = platform::Clock::current().now();
    DropCurrentBanner();
}

void AdSdk::OnResume() {
    DoShowBanner();
    if (!adConfig) return;
    const auto now = platform::Clock::current().now();
    const double minutes = MinutesBetween(pauseDT, now);
    if (minutes < adConfig->menuVideoInterval) return;
    Log(fmt::format("AdSdk OnResume ts.TotalMinutes: {}, ready to play video!", minutes));
    if (adConfig->resumeVideo == 1 && IsVideoReady()) {
        lastDT = now;
        SaveLastDT();
    }
    PubSub::bus().Broadcast(MESSAGE_ADSDK_OPEN_ADS_LOADED, adConfig->resumeVideo);
}

// Remote values.

float AdSdk::GetAdLoadingDuration() const {
    if (!adConfig) return kDefaultLoading;
    const auto v = AdConfig::First(adConfig->GetAppOpts(), "ad_loading");
    return v ? static_cast<float>(AdConfig::ParseInt(*v, 1)) : kDefaultLoading;
}

int AdSdk::GetRatePopTimes() const {
    if (!adConfig) return 0;
    const auto v = AdConfig::First(adConfig->GetAppOpts(), "rate_pop");
    return v ? AdConfig::ParseInt(*v, 0) : 0;
}

int AdSdk::GetCmpConfig() const {
    if (!adConfig) return 0;
    for (const auto& [key, value] : adConfig->GetAppOpts())
        if (key == "show_cmp" && !value.empty()) return AdConfig::ParseInt(value, 0);
    return 0;
}

void AdSdk::SentToBack() {
    if (OnMobileSystem()) SystemLink::system->moveTaskToBack(true);
}

bool AdSdk::IsAdConfInited() const {
    return ConfigParsed();
}

bool AdSdk::IsShowProvider(const std::string& provider) const {
    if (!ConfigParsed()) return false;
    const auto& p = adConfig->providers;
    return std::find(p.begin(), p.end(), provider) != p.end();
}

std::string AdSdk::GetOnlineParam(const std::string& key) const {
    return ConfigParsed() ? adConfig->GetValue(key) : std::string{};
}

std::vector<std::pair<std::string, std::string>> AdSdk::GetRemoteConfig(const std::string& key) const {
    return AdConfig::ParserParams(GetOnlineParam(key));
}

bool AdSdk::IsForceRedirect() {
    return GetRedirectType() > 0 && adConfig;
}

int AdSdk::GetRedirectType() {
    if (!adConfig) return redirectType;
    if (const auto v = AdConfig::First(adConfig->GetAppOpts(), "force_redirect"))
        redirectType = AdConfig::ParseInt(*v, 0);
    else
        return redirectType;
    return redirectType;
}

std::string AdSdk::GetRedirectUrl() const {
    if (!adConfig) return {};
    const auto v = AdConfig::First(adConfig->GetAppOpts(), "redirect_url");
    return v ? *v : std::string{};
}

bool AdSdk::IsSkipAd() const {
    if (!adConfig) return false;
    const auto v = AdConfig::First(adConfig->GetAppOpts(), "skip_ad");
    return v && *v == appVersion;
}

std::string AdSdk::GetFbShareUrl() const {
    if (!adConfig) return defaultShareUrl;
    const auto v = AdConfig::Last(adConfig->GetFBShareOpts(), "url");
    return v ? *v : defaultShareUrl;
}

std::vector<int> AdSdk::GetNotificationContent() const {
    std::vector<int> hours = kNotificationHours;
    if (!adConfig) return hours;
    bool on = false;
    for (const auto& [key, value] : adConfig->GetNotification()) {
        if (key == "exe") on = value == "1";
        if (key != "timespan" || !on) continue;
        hours.clear();
        std::stringstream list(value);
        for (std::string item; std::getline(list, item, ',');)
            if (int h = AdConfig::ParseInt(item, -1); h >= 0) hours.push_back(h);
    }
    return hours;
}

bool AdSdk::IsFilterIp() const {
    if (!adConfig) return true;
    const auto v = AdConfig::Last(adConfig->GetIpFilterOpts(), "exe");
    return !v || *v == "1";
}

std::string AdSdk::GetCheckUrl() const {
    if (!adConfig) return {};
    const auto v = AdConfig::Last(adConfig->GetIpFilterOpts(), "check");
    return v ? *v : std::string{};
}

bool AdSdk::IsShowSelfAd() const {
    return ConfigParsed() && SelfAd::Instance()->IsShowAd() && IsShowProvider("own");
}

bool AdSdk::IsShowRewardBoard() const {
    return SelfAd::Instance()->inited && IsShowProvider("own") && AdRewardBoard::Instance()->inited;
}

void AdSdk::ShowSelfAd(const SelfAdIconData& iconData, bool portrait) {
    if (HeldByWatchDog()) return;
    const auto unit = SelfAd::Instance()->GetAvaiableAd(iconData, portrait);
    if (!unit) return;
    for (auto* ad : adList) {
        if (ad->ToString() == "own") {
            static_cast<SelfAdWrapper*>(ad)->ShowInterstitial(unit);
            return;
        }
    }
}

void AdSdk::ShowQuit() {
    engine::Node* canvas = canvasGo.get();
    const SelfAd& selfAd = *SelfAd::Instance();
    const auto unit = showSelfAd && selfAd.inited ? selfAd.GetAvaiableAd("quit", true) : std::nullopt;
    if (canvas && unit) {
        if (!uiQuitDialog) uiQuitDialog = &SelfAdQuitDialog::Build(*canvas);
        uiQuitDialog->SetAd(*unit);
        uiQuitDialog->ShowQuitDialog();
        return;
    }
    if (!canvas) {
        SentToBack();
        return;
    }
    if (!uiQuit) uiQuit = &UIQuitWindow::Build(*canvas);
    uiQuit->Show();
}

bool AdSdk::IsShowingQuitDialog() const {
    return uiQuitDialog && uiQuitDialog->node().activeSelf();
}

void AdSdk::ShowRate() {
    RateController::ShowRate();
}

void AdSdk::DebugFunction() const {
    for (auto* ad : adList)
        Log(fmt::format("AdSdk {} banner {} interstitial {} video {}", ad->ToString(), ad->IsBannerLoaded(),
                        ad->IsInterstitalLoaded(), ad->IsVideoLoaded()));
}

} // namespace VelmorSDK
