#pragma once

#include "driver.h"
#include "game_host.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Plays a script on the real game, offscreen, with its own data folder.
class Journey {
public:
    explicit Journey(const std::string& name)
        // The process id keeps runs of the same journey apart, from other builds or worktrees alike.
        : folder_(std::filesystem::temp_directory_path() /
                  ("letterwing-journey-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~Journey() { std::filesystem::remove_all(folder_); }

    // 0 when every line was carried out; otherwise errors() names the line.
    int play(const std::string& script) {
        return run(script, [] {});
    }

    // Plays in a child process that `kill` ends at once, with no shutdown, as a player's device would;
    // what it printed up to there is kept. 0 when every line up to `kill` was carried out.
    int playUntilKilled(const std::string& script) {
        int channel[2];
        if (pipe(channel) != 0) return -1;
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            // The child hands back only what it printed itself; the parent keeps what came before.
            out_.str("");
            errors_.str("");
            const int result = run(script, [this, channel] {
                report(channel[1], 0);
                std::_Exit(0);
            });
            report(channel[1], result == 0 ? kNoKill : result);
            std::_Exit(0);
        }
        close(channel[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // The child's first line is its result; then its output and errors, split by a NUL.
        const auto newline = text.find('\n');
        const auto split = text.find('\0');
        if (newline == std::string::npos || split == std::string::npos) {
            errors_ << "the game died before the kill"
                    << (WIFSIGNALED(status) ? " of signal " + std::to_string(WTERMSIG(status))
                                            : std::string{})
                    << '\n';
            return -1;
        }
        out_ << text.substr(newline + 1, split - newline - 1);
        errors_ << text.substr(split + 1);
        return std::atoi(text.substr(0, newline).c_str());
    }

    std::string output() const { return out_.str(); }
    std::string errors() const { return errors_.str(); }
    const std::filesystem::path& folder() const { return folder_; }

    static constexpr int kNoKill = 99; // the script ended without being killed

    bool devTools = false;  // the developer tools in the scene, as with --dev-tools
    std::uint64_t seed = 1; // of the game's chance, as with --seed

private:
    int run(const std::string& script, std::function<void()> kill) {
        letterwing::GameOptions options;
        options.hiddenWindow = true;
        options.launch.dataDir = (folder_ / "data").string();
        options.launch.cloudDir = (folder_ / "cloud").string();
        options.launch.size = std::pair{540, 960};
        options.seed = seed;
        options.launch.devTools = devTools;
        playtest::GameHost host(options);
        playtest::DriverOptions driverOptions;
        driverOptions.kill = std::move(kill);
        playtest::Driver driver(host, driverOptions, out_);
        std::istringstream in(script);
        return driver.runScript(in, errors_);
    }

    void report(int fd, int result) {
        const std::string text = std::to_string(result) + "\n" + out_.str() + '\0' + errors_.str();
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        close(fd);
    }

    std::filesystem::path folder_;
    std::ostringstream out_;
    std::ostringstream errors_;
};

// The dump lines a journey, or a game kept running, printed in order.
template <class Played> std::vector<nlohmann::json> dumpsOf(const Played& played) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(played.output());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{")) dumps.push_back(nlohmann::json::parse(line, nullptr, false));
    return dumps;
}
