// The game's smoothness in figures: launch, frame times with and without drawing, memory over many
// levels. Each figure runs in a process of its own, so that memory is its own:
//   ./benchmarks/game_figures launch | undrawn [LEVELS] | drawn [LEVELS]
#include "app/game.h"
#include "app/play_probe.h"
#include "driver.h"
#include "engine/render/fonts.h"
#include "game_host.h"
#include "script.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The clock is steady, so a change of the system time can't distort a figure.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Resident memory of this process in MB: "VmRSS" now, "VmHWM" at its peak.
double residentMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The file gives kB, as in "VmRSS:  204800 kB": atof skips the blanks and stops at the
        // unit, and the division makes 200 of it. A missing field ends in the 0 below.
        if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    }
    return 0;
}

// mkdtemp replaces the X's in place, so the name sits in a writable array. A new folder per call
// keeps one run's saved data out of the next; a failure gives an empty path.
std::string freshFolder() {
    char folder[] = "/tmp/letterwing-figures-XXXXXX";
    return mkdtemp(folder) ? folder : "";
}

// The fixed seed and size keep runs comparable. drawn() has 540x960 as plain text in its report,
// so the two change together.
letterwing::GameOptions optionsFor(const std::string& folder) {
    letterwing::GameOptions options;
    options.hiddenWindow = true;
    options.launch.dataDir = folder;
    options.launch.size = std::pair{540, 960};
    options.seed = 1;
    return options;
}

// The real loop's way: frames of the time that really passed, each drawn.
void launch() {
    // Taken before the Game is constructed, so construction and start() count towards both times.
    const auto start = Clock::now();
    letterwing::Game game(optionsFor(freshFolder()));
    game.start();
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto last = Clock::now();
    double firstFrame = -1;
    // A launch that never reaches its first screen still ends, and then prints a first-screen time
    // of 30 s or a little more.
    while (!letterwing::PlayProbe::firstScreenOpen(game.scene()) && secondsSince(start) < 30) {
        const auto now = Clock::now();
        game.frame(std::chrono::duration<float>(now - last).count(), true);
        last = now;
        if (firstFrame < 0) firstFrame = secondsSince(start);
        // Paced from the frame's start: a frame of 5 ms is followed by about 11.7 ms of sleep, one
        // longer than 16.667 ms by none.
        std::this_thread::sleep_until(now + kFrame);
    }
    std::cout << "launch: first frame " << firstFrame << " s, first screen " << secondsSince(start) << " s\n";
}

// Runs a game by the playtest's text commands. Members are built in the order of their declaration
// and driver_ is given host_ and out_, so it stays last.
class Session {
public:
    explicit Session(bool draw) : host_(optionsFor(freshFolder())), driver_(host_, options(draw), out_) {}

    // Throws when the line doesn't parse or the driver returns a failure text, where empty means
    // success. main turns that into exit code 1, so a figure stops at the first command that goes
    // wrong.
    void run(const std::string& line) {
        playtest::ParseError error;
        auto command = playtest::parseLine(line, 0, error);
        if (!command) throw std::runtime_error(line + ": " + error.message);
        if (auto failure = driver_.run(*command); !failure.empty())
            throw std::runtime_error(line + ": " + failure);
    }

    // The frame figures since the last call.
    nlohmann::json frames() {
        // Text left by earlier commands would spoil the JSON, so the buffer is emptied right
        // before the dump.
        out_.str({});
        run("dump");
        return nlohmann::json::parse(out_.str())["frames"];
    }

private:
    static playtest::DriverOptions options(bool draw) {
        playtest::DriverOptions options;
        options.drawEveryFrame = draw;
        return options;
    }

    playtest::GameHost host_;
    std::ostringstream out_;
    playtest::Driver driver_;
};

void report(const std::string& what, const nlohmann::json& frames, double seconds) {
    std::cout << what << ": " << frames["count"] << " frames in " << seconds << " s, p50 " << frames["p50_ms"]
              << " ms, p99 " << frames["p99_ms"] << " ms, max " << frames["max_ms"] << " ms\n";
}

void undrawn(int levels) {
    Session session(false);
    session.run(R"(profile {"needGuide": false})");
    session.run("start");
    // The result is dropped on purpose: the call closes the loading's frame figures, so that the
    // report covers play alone.
    session.frames();
    const auto start = Clock::now();
    // 500 levels are played as 100 and 400 with a memory reading between; 60 are played in one go,
    // and both readings then follow level 60.
    const int first = std::min(levels, 100);
    session.run("play " + std::to_string(first));
    const double at100 = residentMb("VmRSS");
    if (levels > first) session.run("play " + std::to_string(levels - first));
    // Read before the frame report: its dump of the whole game is memory the game itself never takes.
    const double atEnd = residentMb("VmRSS");
    report("play " + std::to_string(levels) + " without drawing", session.frames(), secondsSince(start));
    std::cout << "resident: " << at100 << " MB after " << first << " levels, " << atEnd << " MB after "
              << levels << "\n";
    std::cout << "font faces open: " << engine::Fonts::shared().openFaces() << "\n";
}

void drawn(int levels) {
    Session session(true);
    session.run(R"(profile {"needGuide": false})");
    session.run("start");
    // Loading isn't timed, hence the 0 seconds.
    report("loading, drawn", session.frames(), 0);
    const auto start = Clock::now();
    session.run("play " + std::to_string(levels));
    const double atEnd = residentMb("VmRSS");
    report("play " + std::to_string(levels) + " drawn at 540x960", session.frames(), secondsSince(start));
    std::cout << "peak resident with drawing: " << residentMb("VmHWM") << " MB, " << atEnd << " MB after "
              << levels << " levels\n";
    std::cout << "font faces open: " << engine::Fonts::shared().openFaces() << "\n";
}

} // namespace

int main(int argc, char** argv) {
    const std::string figure = argc > 1 ? argv[1] : "";
    // atoi gives 0 for text that isn't a number, and 0 or less picks the figure's default.
    const int levels = argc > 2 ? std::atoi(argv[2]) : 0;
    // The final 0 keeps a driver already set in the environment. Both are set before a Game exists
    // to read them.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        if (figure == "launch") {
            launch();
        } else if (figure == "undrawn") {
            undrawn(levels > 0 ? levels : 500);
        } else if (figure == "drawn") {
            drawn(levels > 0 ? levels : 20);
        } else {
            std::cerr << "usage: game_figures launch | undrawn [LEVELS] | drawn [LEVELS]\n";
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
