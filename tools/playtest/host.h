#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

// A point in window pixels, y down, as the mouse gives it.
struct Point {
    float x = 0;
    float y = 0;
};

struct WheelLetter {
    std::string letter; // one character, as UTF-8
    Point at;
};

// The game as the driver sees it: only what a player could do, plus what a player could see.
// The real game implements it; tests of the driver use a small fake.
class Host {
public:
    virtual ~Host() = default;

    // Before start. Each returns an error message, empty when it worked.
    virtual std::string setClock(std::string_view localTime) = 0;
    virtual std::string mergeProfile(std::string_view json) = 0;
    virtual std::string setPreference(std::string_view key, std::string_view text) = 0;
    virtual std::string overrideRemote(std::string_view json) = 0;

    virtual void start() = 0;
    // Loading has handed over and the first screen is open.
    virtual bool started() const = 0;
    // Runs one frame of 1/60 s; draws it when asked.
    virtual void frame(bool draw) = 0;
    // The game has quit by itself (as after deleting the player's data) and runs no more frames.
    virtual bool ended() const = 0;
    virtual Point screenSize() const = 0;

    // Device events.
    virtual void pointerDown(Point at) = 0;
    virtual void pointerMove(Point at) = 0;
    virtual void pointerUp(Point at) = 0;
    virtual void back() = 0;
    virtual void type(std::string_view text) = 0;
    virtual void pause(bool paused) = 0;
    virtual void offline(bool offline) = 0;

    // What is on screen. Paths are node names joined by '/'; a query path matches a node whose full
    // path ends with it.
    virtual std::optional<Point> centreOf(std::string_view path) const = 0;
    virtual std::optional<std::string> nodeAt(Point at) const = 0; // what a press there would reach
    virtual std::vector<std::string> pressable() const = 0;        // full paths of widgets that take a press

    // The wheel that takes input now, if any, and the answers still missing on the open board, guide or
    // quote.
    virtual std::vector<WheelLetter> wheel() const = 0;
    virtual std::vector<std::string> missingAnswers() const = 0;
    // The closing button of the topmost pop-up, ad or form, if one is open.
    virtual std::optional<std::string> dismissButton() const = 0;
    // The button that moves play on towards the next board (Next on a victory, play on home), if shown.
    virtual std::optional<std::string> advanceButton() const = 0;
    virtual int levelsWon() const = 0;

    virtual bool screenshot(const std::string& file) = 0;
    // The game's part of a dump line as a JSON object text: stack, open, level, profile, events.
    virtual std::string dump() = 0;
    // Exceptions and missing resources logged since the last call.
    virtual std::vector<std::string> takeErrors() = 0;
};

} // namespace playtest
