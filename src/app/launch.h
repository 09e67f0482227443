#pragma once

#include <optional>
#include <string>
#include <vector>

namespace letterwing {

// What the command line asks of one run of the game.
struct LaunchOptions {
    std::string dataDir;  // empty: the XDG data folder
    std::string cloudDir; // empty: a folder beside the data folder
    std::optional<std::pair<int, int>> size;
    bool devTools = false;
    // The words these options were read from, program name first: a restart is asked for with them.
    std::vector<std::string> commandLine;
};

// Reads "WxH" with both sides positive; anything else gives nothing.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

// Sends the game's log to standard error, keeping standard output for what a driver prints.
void logToStandardError();

// Opens the window and runs the game until it quits; returns the process exit code. A game that asks
// for a restart is started again as a new run of the program with the same command line.
int runGame(const LaunchOptions& options);

} // namespace letterwing
