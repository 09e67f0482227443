#pragma once

#include "app/launch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Input;
class Scene;
class Window;
} // namespace engine

namespace platform {
class Device;
}

namespace letterwing {

struct GameOptions {
    LaunchOptions launch;
    bool hiddenWindow = false;         // playtest and tests draw offscreen
    std::optional<std::uint64_t> seed; // empty: seeded from the clock
    std::optional<std::string> clock;  // a local time to start from; it then runs with the frames
};

// The whole game on one machine: the device, the window, the scene and the frame loop's order.
// The window's own loop and playtest both drive it one frame at a time.
class Game {
public:
    static constexpr float kFramesPerSecond = 60.0f;

    explicit Game(const GameOptions& options); // throws with a message for the player when it cannot start
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Builds the one scene; loading starts with it.
    void start();
    bool started() const { return started_; }

    // Runs one frame of `seconds`; draws it when asked and the window is not minimised.
    void frame(float seconds, bool draw);
    // Draws the current frame now and writes it as a PNG.
    bool screenshot(const std::string& file);

    // Reads the window's events; false once the player has closed it or the game has quit.
    bool pumpWindow();
    void pause(bool paused);
    // Saves and ends the game: no frame runs after it.
    void quit();
    bool ended() const;
    // Ends the game as quit() does and asks whoever runs it to start it again with the same options,
    // as the system's restart would.
    void restart();
    bool restartRequested() const { return restartRequested_; }

    engine::Scene& scene();
    engine::Input& input();
    engine::Window& window();
    platform::Device& device();
    const GameOptions& options() const { return options_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool started_ = false;
    bool restartRequested_ = false;
    GameOptions options_;
};

} // namespace letterwing
