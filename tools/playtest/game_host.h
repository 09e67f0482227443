/*
 * Declares the host that lets the driver play the real game. Settings can come before the game
 * exists; the private fields hold what must wait for it or outlast it, because a restart destroys
 * one game object and makes another.
 */
#pragma once

#include "app/game.h"
#include "host.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace playtest {

// The real game behind the driver: events go in through the engine's input, as the window's would.
class GameHost : public Host {
public:
    explicit GameHost(letterwing::GameOptions options);
    ~GameHost() override;

    std::string setClock(std::string_view localTime) override;
    std::string mergeProfile(std::string_view json) override;
    std::string setPreference(std::string_view key, std::string_view text) override;
    std::string overrideRemote(std::string_view json) override;

    void start() override;
    bool started() const override;
    void frame(bool draw) override;
    bool ended() const override;
    Point screenSize() const override;

    void pointerDown(Point at) override;
    void pointerMove(Point at) override;
    void pointerUp(Point at) override;
    void back() override;
    void type(std::string_view text) override;
    void pause(bool paused) override;
    void offline(bool offline) override;

    std::optional<Point> centreOf(std::string_view path) const override;
    std::optional<std::string> nodeAt(Point at) const override;
    std::vector<std::string> pressable() const override;
    std::vector<WheelLetter> wheel() const override;
    std::vector<std::string> missingAnswers() const override;
    std::optional<std::string> dismissButton() const override;
    std::optional<std::string> advanceButton() const override;
    int levelsWon() const override;

    bool screenshot(const std::string& file) override;
    std::string dump() override;
    std::vector<std::string> takeErrors() override;

private:
    void ensureGame();
    void applyRemote();
    void restart();

    // Used for each game made, so the clock in it is updated by setClock and again just before a
    // restart.
    letterwing::GameOptions options_;
    // Checked JSON text that start merges; empty means there is nothing to merge.
    std::string pendingProfile_;
    std::map<std::string, std::string> remote_; // stands for the remote services, so it outlives a run
    std::vector<std::string> carriedEvents_;    // sent by a run that restarted, not yet dumped
    // Null until ensureGame; a restart replaces it, so don't keep references into it across
    // frames.
    std::unique_ptr<letterwing::Game> game_;
    struct ErrorSink;
    // Shared with the default logger, which holds it as a sink until the destructor takes it out.
    std::shared_ptr<ErrorSink> errors_;
};

} // namespace playtest
