#include "app/assembly_parts.h"
#include "app/game.h"
#include "engine/core/scene.h"
#include "engine/render/window.h"
#include "foundation/app/ui_control.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/ads/ads_assembly.h"
#include "services/ads/ui_rate.h"
#include "services/system/local_android_system.h"

#include <memory>

namespace letterwing {
namespace {

// Keeps the ad services as long as their canvas: they go while the scene's nodes still exist.
class AdsKeeper final : public engine::Component {
public:
    explicit AdsKeeper(std::unique_ptr<AdsAssembly> ads) : ads_(std::move(ads)) {}
    void onDestroy() override { ads_.reset(); }

private:
    std::unique_ptr<AdsAssembly> ads_;
};

} // namespace

void placeAds(Game& game, UIControl& control) {
    platform::Device& device = game.device();
    const platform::Settings& settings = device.settings();
    AdsAssembly::Options options;
    options.packageId = settings.text("package_id");
    options.appVersion = LETTERWING_VERSION;
    options.supportMail = settings.text("support_mail");
    options.configHost = settings.text("config_host");
    options.devTools = game.options().launch.devTools;
    // Without a window nobody is there to see a browser: links are only recorded.
    options.launchDesktop = !game.options().hiddenWindow;
    auto ads = std::make_unique<AdsAssembly>(game.scene(), device, options);
    // Leaving by a quit dialog puts the window away, as the task goes behind the others on a phone.
    if (!game.options().hiddenWindow) ads->system().onMoveTaskToBack = [&game] { game.window().minimize(); };
    // The developer tools quit after clearing the consent.
    ads->system().onQuit = [&game] { game.quit(); };
    ads->system().onRestart = [&game] { game.restart(); };
    engine::Node* canvas = game.scene().root().find("adsCanvas");
    canvas->add<AdsKeeper>(std::move(ads));
    control.uIRate = &VelmorSDK::UIRate::Build(*canvas);
}

} // namespace letterwing
