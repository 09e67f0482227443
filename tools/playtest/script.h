#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

// What one line of a script asks for.
enum class Verb {
    Clock,
    Profile,
    Pref,
    Remote,
    Start,
    Wait,
    Tap,
    Type,
    Back,
    Pause,
    Resume,
    Offline,
    Swipe,
    Drag,
    Solve,
    Dismiss,
    Play,
    Monkey,
    Shot,
    Dump,
    Kill,
};

struct Command {
    Verb verb = Verb::Start;
    std::string text;      // the argument as written: a path, word, JSON object, file name or date-time
    std::string key;       // pref: the key
    double number = 0;     // wait: seconds; play and monkey: a count
    double dx = 0, dy = 0; // drag: the finger's move in window pixels, y down
    bool on = false;       // offline
    int line = 0;
};

struct ParseError {
    int line = 0;
    std::string message;
};

// Reads one line; blank lines and lines starting with '#' give nothing.
std::optional<Command> parseLine(std::string_view line, int number, ParseError& error);

// The verb's name as scripts write it.
std::string_view verbName(Verb verb);

// Commands that only make sense before the game has started.
bool beforeStartOnly(Verb verb);

} // namespace playtest
