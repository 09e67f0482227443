/*
 * Runs a scripted game inside the test's own process, with a hidden window and a data folder of
 * its own under the system's temporary directory. Scripts go through one driver to one host, so a
 * later script carries on from where the last one left the game, and a test can look into the host
 * in between.
 */
#pragma once

#include "driver.h"
#include "game_host.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>

// A game kept running between scripts, so that a test can read what a screen shows.
class LiveGame {
public:
    // The process id in the folder's name keeps test processes running at the same time apart.
    explicit LiveGame(const std::string& name, std::pair<int, int> size = {540, 960})
        : folder_(std::filesystem::temp_directory_path() /
                  ("letterwing-live-" + name + "-" + std::to_string(getpid()))),
          host_(options(folder_, size)), driver_(host_, {}, out_) {}
    ~LiveGame() { std::filesystem::remove_all(folder_); }

    int play(const std::string& script) {
        std::istringstream in(script);
        return driver_.runScript(in, errors_);
    }
    // Holds the errors of every script played so far, not just the last.
    std::string errors() const { return errors_.str(); }
    std::string output() const { return out_.str(); }
    playtest::GameHost& host() { return host_; }
    const playtest::GameHost& host() const { return host_; }

private:
    static letterwing::GameOptions options(const std::filesystem::path& folder, std::pair<int, int> size) {
        // Clears leftovers under the same name, so saved progress can't leak into this game.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        letterwing::GameOptions o;
        o.hiddenWindow = true;
        o.launch.dataDir = (folder / "data").string();
        o.launch.cloudDir = (folder / "cloud").string();
        o.launch.size = size;
        o.seed = 1;
        return o;
    }
    // Members are built in this order: the host's options need the folder, and the driver needs
    // the host and the output stream.
    std::filesystem::path folder_;
    std::ostringstream out_, errors_;
    playtest::GameHost host_;
    playtest::Driver driver_;
};
