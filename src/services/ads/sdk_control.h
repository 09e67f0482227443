#pragma once

#include "engine/core/node.h"
#include "services/ads/ad_base.h"

#include <functional>
#include <string>

namespace VelmorSDK {
class AdConfig;
class UIDialog;
struct AdInitObject;
} // namespace VelmorSDK

// The game's glue to the ad SDK: starts it, decides on the consent step, creates the network adapters
// by provider key, turns ad events into analytics and forwards pause and resume.
class SDKControl : public engine::Component {
public:
    static constexpr const char* kTestAd = "testAd";
    static constexpr const char* kTestBidding = "testAdmobBidding";
    static constexpr const char* kTestDeviceHash = "testDeviceHash";

    engine::NodeHandle uiRoot;
    static inline SDKControl* instance = nullptr;
    bool isNotification = false;
    VelmorSDK::UIDialog* uiLoadingAds = nullptr;
    std::string currentLevelId;
    bool isEnabled = false;
    static inline bool forTest = false;
    static inline bool testAdmobBiding = false;
    static inline std::string testDeviceHash;
    std::string FBMAIN;

    // Where the start-up goes on once the remote service's core is up; bound by the app.
    static inline std::function<void(std::function<void()>)> awaitServicesCore;

    ~SDKControl() override;
    void awake() override;
    void start() override;
    void onPause(bool pauseStatus) override;

    void OnAdConfigReady(VelmorSDK::AdConfig* config);
    void OnAdInit(const VelmorSDK::AdInitObject& obj);
    void OnAdSdkEventFire(VelmorSDK::AdBase* ad, VelmorSDK::AdBase::AdEvent e);
    void OnAdView(VelmorSDK::AdBase* ad, VelmorSDK::AdBase::AdEvent e);

private:
    void StartUp();
    static void ReadDeveloperSwitches();
    unsigned long long eventId_ = 0, initId_ = 0, configId_ = 0, viewId_ = 0;
};
