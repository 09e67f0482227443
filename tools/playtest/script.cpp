/*
 * Turns one line of a playtest script into a Command. The line is trimmed and split at its first
 * blank into a name and the rest; the name picks a row of kVerbs, and that row says how the rest
 * is read. Failures come back as message texts, empty for success, and parseLine adds the verb and
 * line number. Nothing here touches the game, so arguments are checked for form only.
 */
#include "script.h"

#include <array>
#include <charconv>
#include <cmath>

namespace playtest {
namespace {

// How the rest of a line is read; readArgument has a case for each kind.
enum class Argument { None, Text, Json, Seconds, Count, KeyAndText, OnOff, DateTime, PathAndMove };

struct VerbEntry {
    Verb verb;
    std::string_view name;
    Argument argument;
    bool beforeStart;
};

// Each Verb needs a row here, because entryOf falls back to the first one. The clock is not
// limited to the time before start, as the host can also move it in a running game.
constexpr std::array kVerbs{
    VerbEntry{Verb::Clock, "clock", Argument::DateTime, false},
    VerbEntry{Verb::Profile, "profile", Argument::Json, true},
    VerbEntry{Verb::Pref, "pref", Argument::KeyAndText, true},
    VerbEntry{Verb::Remote, "remote", Argument::Json, true},
    VerbEntry{Verb::Start, "start", Argument::None, false},
    VerbEntry{Verb::Wait, "wait", Argument::Seconds, false},
    VerbEntry{Verb::Tap, "tap", Argument::Text, false},
    VerbEntry{Verb::Type, "type", Argument::Text, false},
    VerbEntry{Verb::Back, "back", Argument::None, false},
    VerbEntry{Verb::Pause, "pause", Argument::None, false},
    VerbEntry{Verb::Resume, "resume", Argument::None, false},
    VerbEntry{Verb::Offline, "offline", Argument::OnOff, false},
    VerbEntry{Verb::Swipe, "swipe", Argument::Text, false},
    VerbEntry{Verb::Drag, "drag", Argument::PathAndMove, false},
    VerbEntry{Verb::Solve, "solve", Argument::None, false},
    VerbEntry{Verb::Dismiss, "dismiss", Argument::None, false},
    VerbEntry{Verb::Play, "play", Argument::Count, false},
    VerbEntry{Verb::Monkey, "monkey", Argument::Count, false},
    VerbEntry{Verb::Shot, "shot", Argument::Text, false},
    VerbEntry{Verb::Dump, "dump", Argument::None, false},
    VerbEntry{Verb::Kill, "kill", Argument::None, false},
};

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to keep; without this return the substr below would throw.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Checks the shape only: 2027-13-45T12:00:00 passes, since each d stands for any digit.
bool isDateTime(std::string_view text) {
    // 2027-01-05T12:00:00
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
}

std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "5s" is refused. from_chars also reads "inf" and "nan",
    // hence the isfinite test.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> readSigned(std::string_view text) {
    const bool negative = text.starts_with('-');
    // Only one minus is taken off, so "--5" leaves "-5", which readNumber refuses.
    auto value = readNumber(negative ? text.substr(1) : text);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

// "PATH DX DY": the path may hold spaces; the last two words are the move.
std::string readPathAndMove(std::string_view rest, Command& command) {
    // For "Home/Play Button 0 -120" the last blank is at 18 and the one before the 0 at 16, giving
    // the path "Home/Play Button", dx 0 and dy -120.
    const auto second = rest.find_last_of(" \t");
    if (second == std::string_view::npos) return "needs a path and a move DX DY";
    // The trim skips extra blanks between the two numbers. The index still fits rest, because
    // parseLine has already removed any leading blanks.
    const auto first = trim(rest.substr(0, second)).find_last_of(" \t");
    if (first == std::string_view::npos) return "needs a path and a move DX DY";
    const auto dx = readSigned(trim(rest.substr(first, second - first)));
    const auto dy = readSigned(trim(rest.substr(second)));
    if (!dx || !dy) return "needs a move of two numbers DX DY";
    command.text = trim(rest.substr(0, first));
    command.dx = *dx;
    command.dy = *dy;
    return "";
}

// Fills the command's argument; returns an error message, empty when the argument is good.
std::string readArgument(Argument kind, std::string_view rest, Command& command) {
    switch (kind) {
    case Argument::None:
        return rest.empty() ? "" : "takes no argument";
    case Argument::Text:
        if (rest.empty()) return "needs an argument";
        command.text = rest;
        return "";
    case Argument::Json:
        // Only the braces are looked at; the host parses the content.
        if (rest.size() < 2 || rest.front() != '{' || rest.back() != '}') return "needs a JSON object";
        command.text = rest;
        return "";
    case Argument::DateTime:
        if (!isDateTime(rest)) return "needs a time like 2027-01-05T12:00:00";
        command.text = rest;
        return "";
    case Argument::Seconds:
    case Argument::Count: {
        auto value = readNumber(rest);
        if (!value) return "needs a number that is not negative";
        // wait takes 2.5, play and monkey do not; "3.0" still counts as whole.
        if (kind == Argument::Count && *value != std::floor(*value)) return "needs a whole number";
        command.number = *value;
        return "";
    }
    case Argument::KeyAndText: {
        // Only the first blank splits, so "name Ann Lee" gives the key "name" and the text "Ann
        // Lee". As rest is trimmed, a blank always has text after it.
        const auto space = rest.find_first_of(" \t");
        if (rest.empty() || space == std::string_view::npos) return "needs a key and a text";
        command.key = rest.substr(0, space);
        command.text = trim(rest.substr(space));
        return "";
    }
    case Argument::PathAndMove:
        return readPathAndMove(rest, command);
    case Argument::OnOff:
        if (rest != "on" && rest != "off") return "needs on or off";
        command.on = rest == "on";
        return "";
    }
    // Reached only by a value outside the enum, as every case above returns.
    return "unknown argument";
}

const VerbEntry* findVerb(std::string_view name) {
    for (const auto& entry : kVerbs) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const VerbEntry& entryOf(Verb verb) {
    for (const auto& entry : kVerbs) {
        if (entry.verb == verb) return entry;
    }
    return kVerbs.front();
}

} // namespace

// An empty result means either a line to skip or a bad one. Only a bad line writes to error, so
// the caller has to pass in a fresh one to tell them apart.
std::optional<Command> parseLine(std::string_view line, int number, ParseError& error) {
    line = trim(line);
    if (line.empty() || line.front() == '#') return std::nullopt;
    const auto space = line.find_first_of(" \t");
    // For a verb without an argument space is npos, and substr then takes the whole line.
    const auto name = line.substr(0, space);
    const auto rest = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
    const VerbEntry* found = findVerb(name);
    if (!found) {
        error = {number, "unknown command \"" + std::string{name} + "\""};
        return std::nullopt;
    }
    Command command{};
    command.verb = found->verb;
    command.line = number;
    if (auto message = readArgument(found->argument, rest, command); !message.empty()) {
        // The verb leads the message, as in "wait needs a number that is not negative".
        error = {number, std::string{name} + " " + message};
        return std::nullopt;
    }
    return command;
}

std::string_view verbName(Verb verb) {
    return entryOf(verb).name;
}

bool beforeStartOnly(Verb verb) {
    return entryOf(verb).beforeStart;
}

} // namespace playtest
