/*
 * Builds one game's scene and ties the process-wide hooks to it for as long as the returned
 * GameServices lives. The hooks and the singleton host come first, then the canvases, the store
 * and the controller, then the screens, and last the links between them. The controller is filled
 * in while it still stands outside the scene, and joins it as the final step. For the way down,
 * releaseScene drops what holds scene nodes, and the deleter later clears the hooks.
 */
#include "app/assembly.h"

#include "app/analytics_bridge.h"
#include "app/assembly_parts.h"
#include "app/game.h"
#include "cloud/firebase_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/message_bus.h"
#include "foundation/sdk/asset_downloader.h"
#include "foundation/singleton.h"
#include "foundation/touch_base.h"
#include "meta/shop/data_order.h"
#include "meta/shop/purchase_service.h"
#include "platform/device.h"
#include "platform/local/store.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_remote_config.h"
#include "platform/settings.h"
#include "services/analytics/ga_event.h"

namespace letterwing {

// Owns the services and sets static pointers to them, some here and the rest in assembleScene; the
// destructor clears both kinds. Those statics have room for one game, so an old game's services
// have to be gone before the next are made, or their destructor would clear the new bindings.
struct GameServices {
    GameServices(platform::Device& device) : audio(device.resourceFolder()), analytics(device.analytics()) {
        // The name before the :: can't mean a data member, so this is the namespace's function,
        // and the argument is the member. The sink keeps the member's address, which is why the
        // struct can't be copied.
        analytics::setSink(&analytics);
        VelmorGame::GameMusic::audio = &audio;
        VelmorSDK::AssetDownloader::http = &device.http();
        VelmorSDK::AssetDownloader::persistentDataPath = device.dataFolder().string();
        FirebaseManager::remoteConfig = &device.cloudRemoteConfig();
    }
    ~GameServices() {
        // A destructor's body runs before its members are destroyed, so the hooks are cleared
        // while the objects behind them still exist.
        foundation::SingletonHost::bind(nullptr);
        UIControl::lifetimeSpend = nullptr;
        unbindGiftLinks();
        unbindHomeLinks();
        FirebaseManager::remoteConfig = nullptr;
        VelmorSDK::AssetDownloader::http = nullptr;
        VelmorGame::GameMusic::audio = nullptr;
        // The board's level reader and the finger reader point into this game's scene and input.
        VelmorGame::GAEvent::boardLevel = nullptr;
        TouchBase::readPointer = nullptr;
        analytics::setSink(nullptr);
    }
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    engine::Audio audio;
    AnalyticsBridge analytics;
    // The service listens to the store, so it goes first.
    std::unique_ptr<platform::LocalStore> store;
    std::unique_ptr<Sulvaro::PurchaseService> purchases;
    // Managers are found in and placed into this game's scene.
    std::unique_ptr<foundation::SceneSingletonHost> singletons;
};

void releaseScene(GameServices& services) {
    // The purchase service was built on the store, so it goes first. The other hooks stay bound
    // until the services themselves are deleted, when resetting these two again does nothing.
    services.purchases.reset();
    services.store.reset();
}

// The header just declares GameServices, so the delete has to stand here, where the type is
// complete and its destructor is known.
void GameServicesDeleter::operator()(GameServices* services) const {
    delete services;
}

namespace {

struct CanvasPlace {
    const char* name;
    int order;
};

// The four canvases: the background stays underneath; main, quote and butterfly are switched.
constexpr CanvasPlace kBackground{"bgCanvas", engine::CanvasOrder::Background};
constexpr CanvasPlace kMain{"uiCanvas", engine::CanvasOrder::Main};
constexpr CanvasPlace kQuote{"quoteCanvas", engine::CanvasOrder::Quote};
constexpr CanvasPlace kActivity{"activityCanvas", engine::CanvasOrder::Butterfly};
// The store's sheet covers every canvas of the game.
constexpr CanvasPlace kStore{"storeCanvas", engine::CanvasOrder::Butterfly + 100};

// The group added here is what assembleScene later fetches for the main, quote and butterfly
// canvases and hands to the controller.
engine::Node& addCanvas(engine::Scene& scene, const CanvasPlace& place) {
    engine::Node& node = scene.create(place.name);
    node.add<engine::Canvas>().sortOrder = place.order;
    node.add<engine::CanvasGroup>();
    return node;
}

} // namespace

GameServicesPtr assembleScene(Game& game) {
    engine::Scene& scene = game.scene();
    platform::Device& device = game.device();
    // Held by the smart pointer from the start: if a later step throws, the deleter still clears
    // the hooks.
    GameServicesPtr services{new GameServices(device)};
    services->singletons = std::make_unique<foundation::SceneSingletonHost>(scene);
    // Comes before the placements below, so that managers looked up from there on are found in
    // this scene and not in an earlier game's.
    foundation::SingletonHost::bind(services->singletons.get());
    VelmorSDK::PubSub::PlaceHelper(scene);
    VelmorGame::PubSub::PlaceHelper(scene);
    placeSound(scene, services->audio);
    TouchBase::BindInput(game.input(), scene);

    engine::Node& background = addCanvas(scene, kBackground);
    engine::Node& main = addCanvas(scene, kMain);
    engine::Node& quote = addCanvas(scene, kQuote);
    engine::Node& activity = addCanvas(scene, kActivity);
    engine::Node& store = addCanvas(scene, kStore);

    Sulvaro::DataOrder::Instance()->Init();
    // The sum is worked out at each call, so a later purchase is counted without binding again.
    UIControl::lifetimeSpend = [] {
        return static_cast<double>(Sulvaro::DataOrder::Instance()->calculatePhurchase());
    };
    // The store draws its sheet on the canvas made above, and the purchase service takes a
    // reference to the store, so neither step can move up.
    services->store = std::make_unique<platform::LocalStore>(
        device.preferences(), store, Sulvaro::PurchaseService::CatalogueDescription());
    services->purchases = std::make_unique<Sulvaro::PurchaseService>(*services->store);

    // The controller's fields are set as the scene would set them, before it wakes and starts loading.
    auto control = std::make_unique<UIControl>();
    control->bgCanvas = background.handle();
    control->uiCanvas = main.get<engine::CanvasGroup>();
    control->quoteCanvas = quote.get<engine::CanvasGroup>();
    control->activityCanvas = activity.get<engine::CanvasGroup>();
    const glm::ivec2 pixels = game.window().pixelSize();
    control->screenSize = {pixels.x, pixels.y};
    control->ApplySettings(device.settings());
    control->attribution = &device.analytics();
    placeMainScreens(game, main, *control);
    placeQuote(game, quote, *control);
    placeMeta(game, activity, main, *control);
    placeFlights(scene, *control);
    // The links follow the screens because they read the controller's fields. bindCloudLinks, for
    // one, passes over a home, board or quote screen that is still null, so moving it up would
    // lose those links without an error.
    bindQuoteLinks(*control);
    bindMetaLinks(*control);
    bindGiftLinks(*control);
    bindCloudLinks(game, *control);
    bindHomeLinks(game);
    placeAds(game, *control);
    // The game opens on the main canvas; entering a quote or the butterflies switches.
    control->openUICanves();
    // Ownership passes to the scene and control is null afterwards, so everything that fills the
    // controller stands above.
    scene.create("UIControl").add(std::move(control));
    return services;
}

} // namespace letterwing
