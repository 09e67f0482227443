#include "services/ads/ad_logic_manager.h"

#include "foundation/local_store.h"
#include "foundation/message_bus.h"
#include "foundation/sdk/velmor_config.h"
#include "foundation/sdk/velmor_utils.h"
#include "platform/preferences.h"
#include "platform/services/ads.h"
#include "platform/services/android_system.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/network_adapters.h"
#include "services/ads/safe_links.h"
#include "services/analytics/ga_event.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

namespace VelmorSDK {

namespace {
constexpr int kAlways = 100;
constexpr int kDrawSpan = 100;
void Log(const std::string& line) {
    VelmorUtils::Log(line);
}
} // namespace

void AdLogicManager::InitAds(engine::NodeHandle canvas) {
    Log("AdLogicManager InitAds");
    canvasGo = canvas;
    AdSdk::Instance()->InitWidgets(canvas);
    try {
        Config::Init(resourceRoot);
    } catch (const std::exception& e) {
        Log(std::string{"AdLogicManager shipped configuration unreadable: "} + e.what());
    }
    AdSdk::Instance()->InitAds(canvas);
}

bool AdLogicManager::IsShowCMP() {
    Log("CMP request starting");
    const int rate = AdSdk::Instance()->GetCmpConfig();
    Log(fmt::format("CMP config rate: {}", rate));
    if (rate == 0) return false;
    if (rate == kAlways) return true;
    return GetCmpFromCache(rate);
}

bool AdLogicManager::GetCmpFromCache(int rate) {
    Log(fmt::format("CMP match cache starting: {}", rate));
    auto& prefs = foundation::LocalStore::get();
    const long long cached = prefs.getInt(kCacheRate, 0);
    Log(fmt::format("CMP get from cache: {}", cached));
    bool show = false;
    if (cached == rate) {
        show = prefs.getInt(kCacheVal, 0) == 1;
    } else {
        show = platform::Random::current().rangeExclusive(0, kDrawSpan) < rate;
        prefs.setInt(kCacheRate, rate);
        prefs.setInt(kCacheVal, show ? 1 : 0);
    }
    Log(fmt::format("CMP show {}", show));
    return show;
}

void AdLogicManager::ShowGDPRDialog() {
    Log("CMP checking");
    if (!consent) {
        InitAdRequest();
        return;
    }
    const bool required = consent->privacyOptionsRequired();
    Log(fmt::format("CMP PrivacyOptionsRequirementStatus {}", required ? "Required" : "NotRequired"));
    if (!required) {
        InitAdRequest();
        return;
    }
    consent->update({}, [this](const platform::ServiceResult& r) { OnConsentInfoUpdated(r); });
}

void AdLogicManager::SetDebugMode(const std::string& hash) {
    Log("CMP set debug " + hash);
    if (!consent) {
        InitAdRequest();
        return;
    }
    Log(fmt::format("CMP PrivacyOptionsRequirementStatus {}", consent->privacyOptionsRequired()));
    platform::Consent::Update update;
    update.debugGeographyEea = true;
    update.testDeviceHashes = {hash};
    consent->update(update, [this](const platform::ServiceResult& r) { OnConsentInfoUpdated(r); });
}

void AdLogicManager::OnConsentInfoUpdated(const platform::ServiceResult& consentError) {
    if (!consentError.ok) {
        Log("CMP error " + consentError.message);
        Log(fmt::format("CMP error {}", consentError.code));
        InitAdRequest();
        return;
    }
    consent->loadAndShowIfRequired([this](const platform::ServiceResult& r) { OnFormDismissed(r); });
}

void AdLogicManager::OnFormDismissed(const platform::ServiceResult& formError) {
    Log("CMP showing");
    if (!formError.ok) {
        InitAdRequest();
        return;
    }
    if (!consent->canRequestAds()) return; // refused: no ads in this run
    Log("CMP accept " + GetIABPurpose());
    InitAdRequest();
}

void AdLogicManager::InitAdRequest() {
    PubSub::bus().Broadcast("att_ready");
    auto* network = AdNetworks::mediation;
    const bool bidding = AdConfig::hasAdmobBidding;
    if (bidding) Log("CMP ad request");
    auto ready = [bidding](const std::map<std::string, bool>& adapters) {
        AdConfig* config = AdSdk::Instance()->adConfig.get();
        if (bidding) {
            for (const auto& [name, isReady] : adapters) {
                Log(fmt::format("AdmobBid Adapter: {}{}", name,
                                isReady ? " is initialized." : " not ready."));
                VelmorGame::GAEvent::Instance()->SendFlow(
                    isReady ? "ADAdmobBidding:Ready:{0}" : "ADAdmobBidding:NotReady:{0}", name, "", "");
            }
        }
        if (config) config->OnAdmobReady(bidding);
    };
    if (network)
        network->start(ready);
    else
        ready({});
    sdkReady = true;
    VelmorGame::PubSub::bus().Broadcast("sdk_ready");
}

std::string AdLogicManager::GetIABPurpose() const {
    if (!SystemLink::system || !SystemLink::system->isAndroid()) return {};
    return SystemLink::system->sharedPreference(kPurposeKey).value_or("");
}

bool AdLogicManager::IsPurposeAcceptAds() const {
    const std::string text = GetIABPurpose();
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
    return blank || text.front() == '1';
}

bool AdLogicManager::CanSkipCMPChecking() {
    if (!IsShowCMP() || sdkReady) return true;
    return consent && consent->canRequestAds();
}

void AdLogicManager::ResetCMP() {
    Log("CMP reset");
    if (consent) consent->reset();
}

} // namespace VelmorSDK
