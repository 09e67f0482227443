#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine
namespace platform {
class Device;
class LocalAdNetwork;
class LocalConsent;
} // namespace platform
class LocalAndroidSystem;
class LocalNotifications;

// The ad SDK and the platform services around it, put into the scene over the device: an ad canvas
// above the game's, both local ad networks, the consent form, the system and the notification
// scheduler, the start-up component and the loading cover. The SDK's managers are single instances
// placed in the scene, whose frames alone move their timers.
class AdsAssembly {
public:
    struct Options {
        std::string packageId, appVersion, supportMail;
        std::string configHost;    // the setting "config_host": a bare host, empty for none
        bool launchDesktop = true; // false: links are recorded, never opened
        bool devTools = false;     // the ad test switches and the frame rate in the scene
    };

    AdsAssembly(engine::Scene& scene, platform::Device& device, const Options& options);
    ~AdsAssembly();
    AdsAssembly(const AdsAssembly&) = delete;
    AdsAssembly& operator=(const AdsAssembly&) = delete;

    // Hands the configuration's game options ("init_gift", "error_word") to `ready`: at once when the
    // configuration is parsed, else when it is announced. One wait at a time; the run's end drops it.
    using GameOpts = std::vector<std::pair<std::string, std::string>>; // as the controller reads them
    static void WhenConfigReady(std::function<void(const GameOpts&)> ready);

    platform::LocalAdNetwork& mediation();
    platform::LocalAdNetwork& second();
    platform::LocalConsent& consent();
    LocalAndroidSystem& system();
    LocalNotifications& notifications();

    static constexpr int kAdCanvasOrder = 900;

private:
    static void EndRun();
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
