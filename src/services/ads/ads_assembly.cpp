/*
 * Builds the ad canvas with the local services around it, and hands them to the SDK by setting
 * static fields of the SDK's classes. The services belong to Parts, while many of those fields
 * hold plain pointers or callbacks into them, so an assembly has to live as long as the run it
 * serves. The constructor sets the fields before it adds the start-up component. The destructor
 * first resets the run, then destroys the canvas and clears the pointers, and the services
 * themselves are freed last.
 */
#include "services/ads/ads_assembly.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "foundation/message_bus.h"
#include "platform/device.h"
#include "platform/local/ads_consent.h"
#include "platform/local/ads_network.h"
#include "platform/preferences.h"
#include "platform/services/local_remote_config.h"
#include "platform/settings.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_logic_manager.h"
#include "services/ads/ad_reward_board.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/interstital_controller.h"
#include "services/ads/network_adapters.h"
#include "services/ads/rate_controller.h"
#include "services/ads/remote_config_provider.h"
#include "services/ads/safe_links.h"
#include "services/ads/sdk_control.h"
#include "services/ads/self_ad.h"
#include "services/ads/ui_gdpr_confirm_dialog.h"
#include "services/ads/ui_loading_ads.h"
#include "services/dev/cheat_level.h"
#include "services/dev/dev_toolkit.h"
#include "services/notifications/notification_sender.h"
#include "services/system/android_bridge.h"
#include "services/system/local_android_system.h"
#include "services/system/local_notifications.h"

namespace {
// The package id and ".csv" complete the path: "com.example.game" gives
// /velmor/service_remote_config/com.example.game.csv on the configured host.
constexpr const char* kTablePath = "/velmor/service_remote_config/";

// The controller's wait for the announced configuration, dropped when the run ends.
unsigned long long gameOptsListener = 0;

void dropGameOptsListener() {
    // An id of 0 stands for no listener, so a call with no wait open, or a second call in a row,
    // does nothing.
    if (gameOptsListener)
        VelmorSDK::PubSub::bus().RemoveListener<VelmorSDK::AdConfig*>(VelmorSDK::AdConfig::AD_CONFIG_INITED,
                                                                      gameOptsListener);
    gameOptsListener = 0;
}
} // namespace

// Members are destroyed in reverse order, so system goes before consent, which its purposeConsents
// callback points to. root is a plain pointer because the scene holds the node.
struct AdsAssembly::Parts {
    engine::Node* root = nullptr;
    std::unique_ptr<platform::LocalAdNetwork> mediation, second;
    std::unique_ptr<platform::LocalConsent> consent;
    std::unique_ptr<LocalAndroidSystem> system;
    LocalNotifications notifications;
};

AdsAssembly::AdsAssembly(engine::Scene& scene, platform::Device& device, const Options& options)
    : parts_(std::make_unique<Parts>()) {
    auto& root = scene.create("adsCanvas");
    root.add<engine::Canvas>().sortOrder = kAdCanvasOrder;
    parts_->root = &root;
    parts_->mediation = std::make_unique<platform::LocalAdNetwork>("Mediation", root);
    parts_->second = std::make_unique<platform::LocalAdNetwork>("Second network", root);
    // The form is built only when the consent service asks for an answer, and it gets its callback
    // before it is shown so that no answer is missed.
    parts_->consent = std::make_unique<platform::LocalConsent>(
        device.preferences(), [&root](std::function<void(bool)> answer) {
            auto& form = VelmorSDK::UIGDPRConfirmDialog::Build(root);
            form.onAnswer = std::move(answer);
            form.Show();
        });
    parts_->system = std::make_unique<LocalAndroidSystem>(options.supportMail, options.launchDesktop);
    parts_->system->purposeConsents = [consent = parts_->consent.get()] {
        return consent->purposeConsents();
    };

    using namespace VelmorSDK;
    // These fields are shared by the whole process: a second assembly alive at the same time would
    // replace them, and the first destructor to run would clear them for both.
    AdNetworks::mediation = parts_->mediation.get();
    AdNetworks::second = parts_->second.get();
    AdLogicManager::consent = parts_->consent.get();
    AdLogicManager::resourceRoot = device.resourceFolder().string();
    SystemLink::system = parts_->system.get();
    ServiceRemoteConfig::service = &device.adRemoteConfig();
    // Holds the scene by reference, so the scene has to outlive this callback; the destructor
    // clears it.
    ServiceRemoteConfig::appTime = [&scene] { return static_cast<float>(scene.time().unscaledTime); };
    RemoteConfigProvider::cdnUrl =
        platform::hostUrl(options.configHost, kTablePath + options.packageId + ".csv");
    AdSdk::packageId = options.packageId;
    SelfAd::ownPackageId = options.packageId;
    SelfAd::configUrl = platform::hostUrl(options.configHost, "");
    AdSdk::appVersion = options.appVersion;
    VelmorGame::NotificationSender::scheduler = &parts_->notifications;
    AndroidBridge::callHander = parts_->system.get();
    // Once the service reports back, next runs whatever the result says, so a failed
    // initialisation does not hold up the start.
    SDKControl::awaitServicesCore = [&device](const std::function<void()>& next) {
        device.adRemoteConfig().initializeCore([next](const platform::ServiceResult&) { next(); });
    };

    // Comes after the static fields above, so the component finds its services whenever it first
    // runs.
    auto& sdkNode = scene.create("SDKControl", &root);
    sdkNode.rect.stretch();
    auto& cover = UILoadingAds::Build(sdkNode);
    auto& control = sdkNode.add<SDKControl>();
    control.uiRoot = root.handle();
    // InterstitalController reaches the loading cover through this pointer.
    control.uiLoadingAds = &cover;
    scene.create("AndroidBridge", &root).add<AndroidBridge>();
    if (options.devTools) {
        DevToolkit::Build(root);
        ShowFPS::Build(root);
        CheatLevel::dataRoot = device.dataFolder();
        CheatLevel::resourceRoot = device.resourceFolder();
        CheatLevel::Build(root);
    }
}

// The SDK's managers outlive one game; a game that follows in the same process starts its own run.
void AdsAssembly::EndRun() {
    using namespace VelmorSDK;
    // Goes first, so a callback from the ended game cannot receive the next game's configuration.
    dropGameOptsListener();
    AdSdk::Instance()->ClearRun();
    InterstitalController::Instance()->ClearRun();
    RateController::Instance()->ClearRun();
    // From here the managers are reset field by field; a new field that belongs to one run has to
    // be added to this list.
    AdLogicManager::Instance()->sdkReady = false;
    AdLogicManager::Instance()->canvasGo = {};
    SelfAd& selfAd = *SelfAd::Instance();
    selfAd.inited = false;
    selfAd.selfAdIconList.clear();
    selfAd.selfAdUnitList.clear();
    AdRewardBoard::Instance()->adRewardSave.reset();
    AdRewardBoard::Instance()->inited = false;
    AdNetworks::Reset();
    RemoteConfigProvider::Reset();
}

AdsAssembly::~AdsAssembly() {
    using namespace VelmorSDK;
    // Runs while the static pointers still lead to live services, in case a reset uses them.
    EndRun();
    // Its canvas goes with it; when the scene itself is ending this changes nothing.
    parts_->root->destroy();
    // parts_ frees the services only after this body ends, so a pointer left set here would dangle
    // from then on.
    AdNetworks::mediation = AdNetworks::second = nullptr;
    AdLogicManager::consent = nullptr;
    SystemLink::system = nullptr;
    ServiceRemoteConfig::service = nullptr;
    ServiceRemoteConfig::appTime = nullptr;
    SelfAd::ownPackageId.clear();
    SelfAd::configUrl.clear();
    VelmorGame::NotificationSender::scheduler = nullptr;
    AndroidBridge::callHander = nullptr;
    SDKControl::awaitServicesCore = nullptr;
    CheatLevel::dataRoot.clear();
    CheatLevel::resourceRoot.clear();
}

// ready can run before this call returns, so whatever it touches must be set up first. A null or
// unparsed configuration takes the listening path.
void AdsAssembly::WhenConfigReady(std::function<void(const GameOpts&)> ready) {
    const VelmorSDK::AdConfig* config = VelmorSDK::AdSdk::Instance()->adConfig.get();
    if (config && config->isInit) {
        ready(config->GetGameOpts());
        return;
    }
    // A second call made before the announcement replaces the first, whose callback then never
    // runs.
    dropGameOptsListener();
    gameOptsListener = VelmorSDK::PubSub::bus().AddListener<VelmorSDK::AdConfig*>(
        VelmorSDK::AdConfig::AD_CONFIG_INITED,
        [ready = std::move(ready)](VelmorSDK::AdConfig* announced) { ready(announced->GetGameOpts()); });
}

// This and the accessors below return references into parts_, valid only while the assembly lives.
platform::LocalAdNetwork& AdsAssembly::mediation() {
    return *parts_->mediation;
}
platform::LocalAdNetwork& AdsAssembly::second() {
    return *parts_->second;
}
platform::LocalConsent& AdsAssembly::consent() {
    return *parts_->consent;
}
LocalAndroidSystem& AdsAssembly::system() {
    return *parts_->system;
}
LocalNotifications& AdsAssembly::notifications() {
    return parts_->notifications;
}
