/*
 * Starts the ad system and connects it to the rest of the game over the message bus. StartUp reads
 * the developer switches, subscribes and starts the ads; the config message then leads to consent
 * or the ad request, and each init message creates one network adapter. Ad events come back over
 * the same bus and are passed on to analytics and attribution. The switches and the bidding flag
 * must be set before adapters are created, as they decide which adapter and which units are used.
 */
#include "services/ads/sdk_control.h"

#include "foundation/app/ui_control.h"
#include "foundation/local_store.h"
#include "foundation/message_bus.h"
#include "foundation/sdk/velmor_utils.h"
#include "foundation/utils.h"
#include "meta/ui_shop.h"
#include "platform/preferences.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_logic_manager.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/interstital_controller.h"
#include "services/ads/network_adapters.h"
#include "services/analytics/attribution_event.h"
#include "services/analytics/firebase_event.h"
#include "services/analytics/ga_event.h"
#include "services/analytics/ta_event.h"
#include "services/notifications/notification_sender.h"

#include <array>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

using VelmorSDK::AdBase;
using VelmorSDK::AdSdk;

namespace {
// Design event per ad event, and the event-analytics key sent before it with the ad's type.
struct EventRow {
    AdBase::AdEvent event;
    const char* design;
    const char* taKey;
    std::string_view adType = {};
};
using Names = VelmorGame::TAEvent;
// Rows without a taKey send the design event only, and their adType is not read. Events that are
// not listed, such as ad_closed, reach nothing but the debug log.
constexpr std::array<EventRow, 12> kEventRows = {{
    {AdBase::banner_loaded, "ADBanner:Loaded:{0}", nullptr},
    {AdBase::banner_failed, "ADBanner:Fail:{0}", nullptr},
    {AdBase::banner_request, "ADBanner:Request:{0}", nullptr},
    {AdBase::interstitial_loaded, "ADInterstitial:Loaded:{0}", nullptr},
    {AdBase::interstitial_failed, "ADInterstitial:Fail:{0}", nullptr},
    {AdBase::interstitial_request, "ADInterstitial:Request:{0}", nullptr},
    {AdBase::interstitial_opened, "ADInterstitial:Open:{0}", "ad_opened", Names::AD_FULL},
    {AdBase::rewardvideo_loaded, "ADRewardVideo:Loaded:{0}", nullptr},
    {AdBase::rewardvideo_failed, "ADRewardVideo:Fail:{0}", nullptr},
    {AdBase::rewardvideo_request, "ADRewardVideo:Request:{0}", nullptr},
    {AdBase::rewardvideo_opened, "ADRewardVideo:Open:{0}", "ad_opened", Names::AD_REWARDED},
    {AdBase::rewardvideo_finished, "ADRewardVideo:Finish:{0}", "ad_finished", Names::AD_REWARDED},
}};

// Ad-view events by adapter family: attribution event and its parameter value.
struct ViewRow {
    const char* key;
    const char* attribution;
    const char* value;
};
// Variants are reported under one family name: "admob2" and "admobbid" both send af_admob_ad_view
// with the value "admob".
constexpr std::array<ViewRow, 5> kViewRows = {{
    {"fb", "af_fb_ad_view", "fb"},
    {"fb2", "af_fb_ad_view", "fb"},
    {"admob", "af_admob_ad_view", "admob"},
    {"admob2", "af_admob_ad_view", "admob"},
    {"admobbid", "af_admob_ad_view", "admob"},
}};

// A missing key reads as 0, so a switch is off unless it was stored as exactly 1.
bool readSwitch(const char* key) {
    return foundation::LocalStore::get().getInt(key, 0) == 1;
}

// Why the shop last asked for a video, for the ad events.
std::string shopSituation() {
    const UIControl* control = UIControl::selfInstance;
    return control && control->uIShop ? control->uIShop->situation : std::string{};
}
} // namespace

SDKControl::~SDKControl() {
    // A newer control may have taken over instance in its awake, and then it must stay.
    if (instance == this) instance = nullptr;
    auto& bus = VelmorSDK::PubSub::bus();
    // The listeners capture this and must not outlive it. An id of zero means that subscription
    // was not made, for example because StartUp did not run or stopped early.
    if (eventId_) bus.RemoveListener<AdBase*, AdBase::AdEvent>(AdSdk::MESSAGE_ADSDK_EVENT, eventId_);
    if (viewId_) bus.RemoveListener<AdBase*, AdBase::AdEvent>(AdSdk::MESSAGE_ADSDK_EVENT, viewId_);
    if (initId_) bus.RemoveListener<VelmorSDK::AdInitObject>(AdSdk::MESSAGE_ADSDK_INIT, initId_);
    if (configId_) bus.RemoveListener<VelmorSDK::AdConfig*>(VelmorSDK::AdConfig::AD_CONFIG_INITED, configId_);
}

void SDKControl::awake() {
    instance = this;
    // With the hook bound, StartUp runs only when the hook calls back, so nothing here may assume
    // that it has finished by the time awake returns.
    if (awaitServicesCore)
        awaitServicesCore([this] { StartUp(); });
    else
        StartUp();
}

void SDKControl::ReadDeveloperSwitches() {
    testDeviceHash = foundation::LocalStore::get().getString(kTestDeviceHash).value_or("");
    forTest = readSwitch(kTestAd);
    testAdmobBiding = readSwitch(kTestBidding);
    if ((forTest || testAdmobBiding) && !testDeviceHash.empty()) {
        // The second network takes the hash as a test device once its adapters exist.
        VelmorSDK::VelmorUtils::Log("SDKControl test device " + testDeviceHash);
    }
}

void SDKControl::StartUp() {
    try {
        // Comes first because OnAdConfigReady, OnAdInit and the adapters' unit choice all read
        // these switches.
        ReadDeveloperSwitches();
        auto& bus = VelmorSDK::PubSub::bus();
        eventId_ = bus.AddListener<AdBase*, AdBase::AdEvent>(
            AdSdk::MESSAGE_ADSDK_EVENT, [this](AdBase* ad, AdBase::AdEvent e) { OnAdSdkEventFire(ad, e); });
        initId_ = bus.AddListener<VelmorSDK::AdInitObject>(
            AdSdk::MESSAGE_ADSDK_INIT, [this](const VelmorSDK::AdInitObject& obj) { OnAdInit(obj); });
        configId_ = bus.AddListener<VelmorSDK::AdConfig*>(
            VelmorSDK::AdConfig::AD_CONFIG_INITED,
            [this](VelmorSDK::AdConfig* config) { OnAdConfigReady(config); });
        // The three subscriptions above have to exist by now, so that init and config messages
        // sent during InitAds are heard.
        VelmorSDK::AdLogicManager::Instance()->InitAds(uiRoot);
        viewId_ = bus.AddListener<AdBase*, AdBase::AdEvent>(
            AdSdk::MESSAGE_ADSDK_EVENT, [this](AdBase* ad, AdBase::AdEvent e) { OnAdView(ad, e); });
    } catch (const std::exception& e) {
        // Ids stored before the exception remain set, so the destructor still removes those
        // listeners.
        spdlog::error("SDK start-up stopped: {}", e.what());
    }
}

void SDKControl::start() {
    InterstitalController::Instance()->Init();
    VelmorGame::NotificationSender::Instance()->Init();
    // Set after Init, so an onPause that comes before start leaves the notification sender alone.
    isNotification = true;
}

void SDKControl::onPause(bool pauseStatus) {
    if (isNotification) VelmorGame::NotificationSender::Instance()->ClearInvalidNotifications();
    if (pauseStatus)
        AdSdk::Instance()->OnPause();
    else
        AdSdk::Instance()->OnResume();
}

void SDKControl::OnAdConfigReady(VelmorSDK::AdConfig* config) {
    if (!config || !config->isInit) return;
    auto* consent = VelmorSDK::AdLogicManager::Instance();
    // In normal running the consent dialog comes first where it is required; otherwise ads are
    // requested directly. Bidding tests skip both calls and go on below with a provider list of
    // their own.
    if (!testAdmobBiding) {
        if (consent->IsShowCMP())
            consent->ShowGDPRDialog();
        else
            consent->InitAdRequest();
        return;
    }
    // OnAdInit passes this flag to MakeNetworkAdapter; without it "admobbid" would get no adapter.
    VelmorSDK::AdConfig::hasAdmobBidding = true;
    config->providers.clear();
    // Only options set to exactly "1" are kept: with admobbid at "1" and fb at "0", the list holds
    // admobbid alone.
    for (const auto& [key, on] : config->GetOpts("ad_provider_abid")) {
        if (on != "1") continue;
        VelmorSDK::VelmorUtils::Log("AdmobBid provider " + key);
        config->providers.push_back(key);
    }
    consent->SetDebugMode(foundation::LocalStore::get().getString(kTestDeviceHash).value_or(""));
}

void SDKControl::OnAdInit(const VelmorSDK::AdInitObject& obj) {
    auto ad = VelmorSDK::MakeNetworkAdapter(obj.adName, VelmorSDK::AdConfig::hasAdmobBidding);
    if (!ad) return;
    ad->Init(obj.canvasGo, obj.adConfig, obj.gdprConsent, obj.OnAdEvent);
    // The cast also matches AdFacebook2, which derives from AdFacebook. The device is added before
    // the adapter is handed over, so requests made after that carry it.
    if ((forTest || testAdmobBiding) && !testDeviceHash.empty() &&
        dynamic_cast<VelmorSDK::AdFacebook*>(ad.get()))
        ad->AddTestDevice(testDeviceHash);
    // Ownership moves to AdSdk here, and ad is empty afterwards.
    AdSdk::Instance()->SetAdList(std::move(ad));
}

void SDKControl::OnAdSdkEventFire(AdBase* ad, AdBase::AdEvent e) {
    // An event without an adapter is still reported, under an empty name.
    const std::string key = ad ? ad->ToString() : std::string{};
    VelmorGame::Utils::DebugLog(VelmorGame::EventDefine::DebugType::STAT_INFO,
                                fmt::format("ad event stat name={};event={}", key, AdBase::EventName(e)));
    for (const auto& row : kEventRows) {
        if (row.event != e) continue;
        if (row.taKey) VelmorGame::TAEvent::SendAdEvent(row.taKey, row.adType, key, shopSituation());
        VelmorGame::GAEvent::Instance()->SendFlow(row.design, key, "", "");
    }
}

void SDKControl::OnAdView(AdBase* ad, AdBase::AdEvent e) {
    // The adapters raise ad_will_open just before showing an interstitial or a rewarded video, but
    // not for banners, so banners are not counted as views here.
    if (e != AdBase::ad_will_open || !ad) return;
    const std::string key = ad->ToString();
    for (const auto& row : kViewRows) {
        if (key != row.key) continue;
        AttributionEvent::Send(row.attribution, {{"af_ad_view", std::string{row.value}}});
        FirebaseEvent::OnEvent("fa_ad_view", {{"fa_ad_view", std::string{row.value}}});
    }
}
