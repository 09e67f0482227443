/*
 * Turns the command line into a game and a driver, runs one script and gives its result as the
 * exit code. Options are checked before anything is built; the host and driver then live in an
 * inner block, so the game has shut down before the signal check and before a temporary folder is
 * removed. The code is 2 for unusable settings, 1 for a failed script or an exception, and 128
 * plus the number for a signal.
 */
#include "app/launch.h"
#include "app/stop_signals.h"
#include "driver.h"
#include "game_host.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// A run without --data-dir plays in a folder of its own, its local cloud beside its data, and leaves
// nothing behind when it ends normally.
class TemporaryFolder {
public:
    bool make() {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char name[] = "/tmp/letterwing-playtest-XXXXXX";
        if (!mkdtemp(name)) return false;
        path_ = name;
        return true;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // An empty path means make was not called or failed, so there is nothing to remove. The
        // error_code form keeps the destructor from throwing.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Plays the real game without a window, one command a line, from a script or standard input.
int play(int argc, char** argv) {
    CLI::App cli{"Plays Letterwing headless, by pointer and key events"};
    letterwing::GameOptions options;
    options.hiddenWindow = true;
    std::string size = "540x960";
    std::uint64_t seed = 1;
    bool draw = false;
    bool realTime = false;
    std::string script;
    cli.add_option("--data-dir", options.launch.dataDir, "Data folder (default: a fresh temporary folder)");
    cli.add_option("--cloud-dir", options.launch.cloudDir, "Folder shared by local cloud services");
    cli.add_option("--size", size, "Window size as WxH");
    cli.add_option("--seed", seed, "Seed of the game's random source");
    cli.add_flag("--draw", draw, "Draw every frame, not only for shot");
    cli.add_flag("--real-time", realTime, "Run frames at 60 a second, to listen to the game's sound");
    cli.add_flag("--dev-tools", options.launch.devTools, "Place the developer tools in the scene");
    cli.add_option("SCRIPT", script, "Commands, one a line (default: standard input)");
    // Returns from play by itself on a bad option or on --help.
    CLI11_PARSE(cli, argc, argv);

    options.launch.size = letterwing::parseWindowSize(size);
    if (!options.launch.size) {
        std::cerr << "--size: expected WxH\n";
        return 2;
    }
    // The game and the driver's own random choices share this seed.
    options.seed = seed;
    // Declared before the host, so it is destroyed after it and the folder is still there when the
    // game saves.
    TemporaryFolder temporary;
    if (options.launch.dataDir.empty()) {
        if (!temporary.make()) {
            std::cerr << "cannot make a temporary data folder\n";
            return 2;
        }
        options.launch.dataDir = (temporary.path() / "data").string();
    }
    // Headless: an offscreen window with real drawing, and no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument 0 keeps a value already in the environment, so a caller can choose a real
    // sound driver for --real-time.
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::cerr << "cannot read " << script << '\n';
            return 2;
        }
    }
    letterwing::logToStandardError();
    letterwing::catchStopSignals();
    int result = 0;
    {
        playtest::GameHost host(options);
        playtest::DriverOptions driverOptions;
        driverOptions.drawEveryFrame = draw;
        driverOptions.realTime = realTime;
        driverOptions.seed = seed;
        // The driver asks this after every frame, so a signal ends the script by the normal path
        // and the host is still destroyed in order.
        driverOptions.stopRequested = [] { return letterwing::stopSignal() != 0; };
        playtest::Driver driver(host, driverOptions, std::cout);
        result = driver.runScript(script.empty() ? std::cin : file, std::cerr);
    } // the game quits and saves here
    // A signal overrides the script's own result: SIGINT, number 2, gives 130.
    if (const int signal = letterwing::stopSignal()) {
        std::cerr << "playtest: stopped by signal " << signal << '\n';
        return 128 + signal;
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return play(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "playtest: stopped by an unknown error\n";
    }
    return 1;
}
