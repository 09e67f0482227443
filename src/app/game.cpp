/*
 * Owns one running game: the device, the window, the scene and the systems that the scene steps.
 * Construction prepares them and binds the saved preferences, start() fills the scene once, and
 * each frame() then fits the screen, moves a manual clock, steps the scene and presents. Quitting
 * is a flag that stops further frames, while the objects themselves live until the destructor.
 * Some state is shared by the whole process, so it is reset or unbound here to let one game follow
 * another.
 */
#include "app/game.h"

#include "app/assembly.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "foundation/app/init_script.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "foundation/utils.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/storage/files.h"

#include <spdlog/spdlog.h>

#ifndef LETTERWING_BUILD_DATA_DIR
#define LETTERWING_BUILD_DATA_DIR ""
#endif

namespace letterwing {
namespace {

// Hands the device its places in the frame: service answers before update, the flush after it.
class DeviceFrames : public engine::FrameSystem {
public:
    // Keeps only a reference, so the device must outlive the scene that calls this system.
    explicit DeviceFrames(platform::Device& device) : device_(device) {}
    void completions() override { device_.runCompletions(); }
    void endOfFrame() override { device_.endOfFrame(); }

private:
    platform::Device& device_;
};

// The scene draws from the device's source, so that the whole game has one chance, seeded at launch.
class DeviceChance final : public engine::RandomSource {
public:
    explicit DeviceChance(platform::Random& random) : random_(random) {}
    // Takes the upper half of the 64-bit draw: 0x0000000500000009 gives 5. Each call uses up one
    // draw of the device's sequence, so extra calls shift all later results for the same seed.
    uint32_t nextU32() override { return static_cast<uint32_t>(random_.next() >> 32); }

private:
    platform::Random& random_;
};

platform::DeviceOptions deviceOptions(const GameOptions& options) {
    platform::DeviceOptions device;
    device.dataDir = options.launch.dataDir;
    device.cloudDir = options.launch.cloudDir;
    device.resourceCandidates =
        platform::resourceCandidates(platform::executablePath(), LETTERWING_BUILD_DATA_DIR);
    device.seed = options.seed;
    return device;
}

engine::WindowOptions windowOptions(const GameOptions& options) {
    engine::WindowOptions window;
    if (options.launch.size) window.size = {options.launch.size->first, options.launch.size->second};
    window.hidden = options.hiddenWindow;
    // A hidden window does not wait for the display, so its frames run as fast as they are asked
    // for.
    window.vsync = !options.hiddenWindow;
    return window;
}

} // namespace

// The order of the members matters. They are built from top to bottom and destroyed in reverse, so
// the systems go before the scene they refer to, the scene before its services, and the window and
// device last.
struct Game::Impl {
    explicit Impl(const GameOptions& options)
        : device(deviceOptions(options)), window(windowOptions(options)), input(scene),
          painter(scene, window.renderer()), deviceFrames(device) {
        window.renderer().textures().setRoot(device.resourceFolder().string());
        scene.setRandom(std::make_unique<DeviceChance>(device.random()));
        scene.addSystem(input);
        scene.addSystem(deviceFrames);
        scene.addSystem(painter);
        if (options.clock) {
            if (auto local = platform::DateTime::parse(*options.clock)) {
                clock = &device.useManualClock(*local);
            } else {
                // Thrown before LocalStore is bound: the destructor does not run for an object
                // whose constructor throws, so nothing would unbind it.
                throw std::runtime_error("cannot read the clock " + *options.clock);
            }
        }
        foundation::LocalStore::bind(&device.preferences());
        // Each game reads its own folder's profile, also when it follows another in the same process.
        InitScript::alreadyInited = false;
        GameUser::ResetForTests();
        fitScreen();
    }
    ~Impl() {
        // Runs while the scene and all other members are still alive; services is empty if start()
        // was never called.
        if (services) releaseScene(*services);
        foundation::LocalStore::bind(nullptr);
    }

    void fitScreen() {
        const glm::ivec2 pixels = window.pixelSize();
        // Makes the call cheap enough for each frame. It also means that canvases created later
        // are not resized until the size changes: at an unchanged 1080 x 1920 start() would get no
        // layout, which is why it zeroes the stored size first.
        if (pixels == screen) return;
        screen = pixels;
        input.setScreen(pixels, window.pixelsPerPoint());
        VelmorGame::Utils::SetScreenSize(pixels.x, pixels.y);
        for (engine::Canvas* canvas : engine::Canvas::all(scene))
            canvas->resize(pixels);
    }

    platform::Device device;
    engine::Window window;
    GameServicesPtr services; // outlives the scene, whose managers use it
    engine::Scene scene;
    engine::Input input;
    engine::Painter painter;
    DeviceFrames deviceFrames;
    platform::ManualClock* clock = nullptr;
    glm::ivec2 screen{0, 0};
    bool quitting = false;
};

Game::Game(const GameOptions& options) : impl_(std::make_unique<Impl>(options)), options_(options) {}

Game::~Game() {
    if (impl_) quit();
}

void Game::start() {
    if (started_) return;
    started_ = true;
    impl_->services = assembleScene(*this);
    impl_->screen = {0, 0}; // lay the new canvases out for the window
    impl_->fitScreen();
}

void Game::frame(float seconds, bool draw) {
    if (impl_->quitting) return;
    impl_->fitScreen();
    // The clock moves before the step, by the same amount, so that updates in this frame already
    // read the new time. It is null unless the options gave a starting time.
    if (impl_->clock) impl_->clock->advance(platform::TimeSpan::fromSeconds(seconds));
    const bool visible = draw && !impl_->window.minimized();
    impl_->painter.enabled = visible;
    // The scene steps even when nothing is drawn, so a minimized game goes on unless it is paused.
    impl_->scene.step(seconds);
    if (visible) impl_->window.present();
}

bool Game::screenshot(const std::string& file) {
    impl_->fitScreen();
    // Painted here without a step, so the picture shows the present state and neither the clock
    // nor the scene moves on.
    impl_->painter.paint();
    return impl_->window.renderer().savePng(file);
}

bool Game::pumpWindow() {
    const engine::WindowEvents events = impl_->window.pumpEvents(&impl_->input);
    if (events.focusLost || events.minimized) pause(true);
    // Checked after the losses: if focus is lost and regained within one pump, the game ends up
    // running.
    if (events.focusGained || events.restored) pause(false);
    if (events.quit) {
        pause(true); // closing the window is a pause, then a quit
        // False tells the caller to stop its loop. The quitting flag is not set here; the
        // destructor calls quit() if nobody has before.
        return false;
    }
    return !impl_->quitting;
}

void Game::pause(bool paused) {
    impl_->scene.setPaused(paused);
    if (paused) impl_->device.pause();
}

void Game::quit() {
    if (impl_->quitting) return;
    // Set before the device is told, so that a quit() called from within device.quit() returns at
    // once.
    impl_->quitting = true;
    impl_->device.quit();
}

void Game::restart() {
    // A restart asked for after quitting has begun is ignored and leaves no request behind.
    if (impl_->quitting) return;
    restartRequested_ = true;
    quit();
}

bool Game::ended() const {
    return impl_->quitting;
}

engine::Scene& Game::scene() {
    return impl_->scene;
}
engine::Input& Game::input() {
    return impl_->input;
}
engine::Window& Game::window() {
    return impl_->window;
}
platform::Device& Game::device() {
    return impl_->device;
}

} // namespace letterwing
