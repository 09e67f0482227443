#pragma once

#include "foundation/singleton.h"
#include "platform/services/delivery.h"

#include <string>

namespace platform {
class Consent;
}

namespace VelmorSDK {

// The consent step: who is offered the mediation network's form, the form itself, and the start of
// that network, after which the facade creates adapters.
class AdLogicManager : public Singleton<AdLogicManager> {
public:
    static constexpr const char* kCacheRate = "cmp_cache_rate";
    static constexpr const char* kCacheVal = "cmp_cache_val";
    static constexpr const char* kPurposeKey = "IABTCF_PurposeConsents";

    engine::NodeHandle canvasGo;
    bool sdkReady = false;

    // Bound by the app: the consent library of the mediation network, and where the SDK's shipped
    // configuration is read from.
    static inline platform::Consent* consent = nullptr;
    static inline std::string resourceRoot;

    void InitAds(engine::NodeHandle canvas);
    bool IsShowCMP();
    void ShowGDPRDialog();
    void SetDebugMode(const std::string& hash);
    void InitAdRequest();
    std::string GetIABPurpose() const;
    bool IsPurposeAcceptAds() const;
    bool CanSkipCMPChecking();
    void ResetCMP();
    void OnConsentInfoUpdated(const platform::ServiceResult& consentError);

private:
    bool GetCmpFromCache(int rate);
    void OnFormDismissed(const platform::ServiceResult& formError);
};

} // namespace VelmorSDK
