#pragma once

#include "host.h"
#include "script.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <random>
#include <string>
#include <vector>

namespace playtest {

struct DriverOptions {
    bool drawEveryFrame = false;
    uint64_t seed = 1;
    // What `kill` does; by default the process ends at once, with no shutdown.
    std::function<void()> kill;
    // Asked after every frame: true ends the command under way, and the script, as a failure.
    std::function<bool()> stopRequested;
    // Frames at the game's own pace rather than as fast as they run, so that its sound can be listened to.
    bool realTime = false;
};

// Carries out script commands on a host as a player would, by pointer and key events only.
// Frame times in buckets 1% wide: however long a run, the record keeps one size, and its figures are
// within 1% of the exact ones (the longest is exact).
class FrameTimes {
public:
    FrameTimes();
    void add(double millis);
    void clear();
    std::size_t count() const { return count_; }
    double longest() const { return longest_; }
    // The time that `fraction` of the frames stay within; 0 without frames.
    double percentile(double fraction) const;

private:
    std::vector<std::uint32_t> buckets_;
    std::size_t count_ = 0;
    double longest_ = 0;
};

class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr int kPatienceFrames = 600; // how long tap and swipe wait for their target

    Driver(Host& host, DriverOptions options, std::ostream& out);

    // Empty on success, otherwise what went wrong.
    std::string run(const Command& command);
    // Runs every line; returns 0, or 1 after naming the line that could not be carried out.
    int runScript(std::istream& script, std::ostream& errors);

    long long framesRun() const { return totalFrames_; }

private:
    // Why the command cannot run in the game's present state; empty when it can.
    std::string refusal(Verb verb) const;
    std::string start();
    std::string frames(int count);
    std::string frame();
    std::string tap(const std::string& path);
    std::string pressAt(Point at);
    std::string swipe(const std::string& word, bool whileMissing = false);
    std::string drag(const std::string& path, Point move);
    std::string solve();
    std::string dismiss();
    std::string play(int levels);
    std::string monkey(int inputs);
    std::string monkeyStep();
    std::string dump();
    bool reaches(const std::string& path) const;

    Host& host_;
    DriverOptions options_;
    std::ostream& out_;
    std::mt19937_64 random_;
    bool started_ = false;
    bool paused_ = false;
    long long totalFrames_ = 0;
    long long monkeyInputs_ = 0;
    FrameTimes frameMillis_; // since the last dump
    std::chrono::steady_clock::time_point nextFrame_{};
};

// Whether a node's full path is one that `query` names: the query's names appear in the path in order,
// the last one being the node's own.
bool pathNames(std::string_view full, std::string_view query);
// Whether a hit on `hit` (a full path) is a press on the node that `query` names or below it.
bool pathReaches(std::string_view hit, std::string_view query);

} // namespace playtest
