#pragma once

#include <optional>
#include <string>

namespace letterwing {

// What the command line asks of one run of the game.
struct LaunchOptions {
    std::string dataDir;  // empty: the XDG data folder
    std::string cloudDir; // empty: a folder beside the data folder
    std::optional<std::pair<int, int>> size;
    bool devTools = false;
};

// Reads "WxH" with both sides positive; anything else gives nothing.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

// Sends the game's log to standard error, keeping standard output for what a driver prints.
void logToStandardError();

// Opens the window and runs the game until it quits; returns the process exit code.
int runGame(const LaunchOptions& options);

} // namespace letterwing
