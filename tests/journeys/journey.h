#pragma once

#include "driver.h"
#include "game_host.h"

#include <filesystem>
#include <sstream>
#include <string>

// Plays a script on the real game, offscreen, with its own data folder.
class Journey {
public:
    explicit Journey(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / ("letterwing-journey-" + name)) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~Journey() { std::filesystem::remove_all(folder_); }

    // 0 when every line was carried out; otherwise errors() names the line.
    int play(const std::string& script) {
        letterwing::GameOptions options;
        options.hiddenWindow = true;
        options.launch.dataDir = (folder_ / "data").string();
        options.launch.cloudDir = (folder_ / "cloud").string();
        options.launch.size = std::pair{540, 960};
        options.seed = 1;
        playtest::GameHost host(options);
        playtest::DriverOptions driverOptions;
        driverOptions.kill = [] {};
        playtest::Driver driver(host, driverOptions, out_);
        std::istringstream in(script);
        return driver.runScript(in, errors_);
    }

    std::string output() const { return out_.str(); }
    std::string errors() const { return errors_.str(); }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::ostringstream out_;
    std::ostringstream errors_;
};
