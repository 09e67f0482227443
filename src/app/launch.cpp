/*
 * Runs one game from its start to the process exit code, beside two helpers for the window size
 * and the log. runGame installs the signal handlers, lets playUntilEnd drive the frame loop, and
 * acts on a restart request only once the Game object is destroyed. An exception from the game
 * becomes a message and exit code 1.
 */
#include "app/launch.h"

#include "app/game.h"
#include "app/stop_signals.h"
#include "engine/render/window.h"
#include "platform/process.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace letterwing {

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* end = text.data() + text.size();
    auto [wEnd, wErr] = std::from_chars(text.data(), text.data() + x, w);
    auto [hEnd, hErr] = std::from_chars(text.data() + x + 1, end, h);
    // Both numbers must fill their side exactly. from_chars stops at the first character that is
    // no digit, so "640x480" passes, "640x480px" stops short of the end, and "640x" has nothing to
    // read after the x.
    if (wErr != std::errc{} || hErr != std::errc{} || wEnd != text.data() + x || hEnd != end)
        return std::nullopt;
    if (w <= 0 || h <= 0) return std::nullopt;
    return std::pair{w, h};
}

void logToStandardError() {
    spdlog::set_default_logger(spdlog::stderr_color_mt("letterwing"));
}

namespace {

// Runs one game until it ends; true when it asked to be started again.
bool playUntilEnd(const LaunchOptions& options) {
    GameOptions gameOptions;
    gameOptions.launch = options;
    Game game(gameOptions);
    game.start();
    // Taken after start(), so the first frame's time leaves out the time spent building the scene.
    auto last = std::chrono::steady_clock::now();
    while (game.pumpWindow() && stopSignal() == 0) {
        const auto now = std::chrono::steady_clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        game.frame(seconds, true);
        game.window().waitForNextFrame(Game::kFramesPerSecond);
    }
    if (stopSignal() != 0) game.pause(true); // as closing the window does
    game.quit();
    return game.restartRequested();
}

} // namespace

int runGame(const LaunchOptions& options) {
    catchStopSignals();
    bool restart = false;
    try {
        restart = playUntilEnd(options);
    } catch (const std::exception& error) {
        spdlog::error("{}", error.what());
        std::fprintf(stderr, "Letterwing cannot start: %s\n", error.what());
        return 1;
    }
    // The game is gone and its data folder free: the next run reads what it saved.
    if (restart) {
        // If control comes back from this call, the new run has not taken over, hence the exit
        // code of 1.
        platform::reexecute(options.commandLine);
        return 1;
    }
    return 0;
}

} // namespace letterwing
