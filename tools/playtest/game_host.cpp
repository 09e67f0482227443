/*
 * Runs the real game for the playtest driver: presses and keys go into the engine's input, and
 * what shows is read back from the scene tree, the input's probe and PlayProbe. The game object is
 * made on first need, by a preference, a remote override or start, so a clock or profile given
 * earlier waits in a field. Calls that touch input or screen use that object directly and need it
 * to exist. When the game asks for a restart, the object is replaced between frames, while remote
 * values, undumped events and collected errors stay with the host.
 */
#include "game_host.h"

#include "app/play_probe.h"
#include "driver.h"
#include "engine/audio/audio.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "foundation/game_music.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_remote_config.h"

#include <cmath>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace playtest {
namespace {

glm::vec2 toVec(Point p) {
    return {p.x, p.y};
}
Point toPoint(glm::vec2 v) {
    return {v.x, v.y};
}

// Finds the active node whose full path ends with the query's whole segments.
const engine::Node* findByPath(const engine::Node& node, std::string_view query) {
    // An inactive node takes its whole subtree out of the search.
    if (!node.activeInHierarchy()) return nullptr;
    // A node is tested before its children, and children in their order, so of several matches the
    // first in tree order wins.
    if (pathNames(node.path(), query)) return &node;
    for (const auto& child : node.children()) {
        if (const auto* found = findByPath(*child, query)) return found;
    }
    return nullptr;
}

// What the game's audio mixed since the last dump: each effect or file once per play, the music once
// per clip at its loudest.
nlohmann::json heardSound() {
    using Kind = engine::Heard::Kind;
    nlohmann::json sound{{"device", false}, {"heard", nlohmann::json::array()}};
    engine::Audio* audio = VelmorGame::GameMusic::audio;
    // Without an audio object the result keeps its shape: no device and an empty list.
    if (!audio) return sound;
    sound["device"] = audio->hasDevice();
    for (const engine::Heard& heard : audio->takeHeard()) {
        const char* kind = heard.kind == Kind::Music ? "clip" : heard.kind == Kind::File ? "file" : "item";
        // Two decimals: what a listener could tell apart.
        sound["heard"].push_back(
            {{kind, heard.name}, {"volume", std::round(static_cast<double>(heard.volume) * 100) / 100}});
    }
    return sound;
}

} // namespace

// Collects what the game logs as errors: a line of playtest fails on any of them.
struct GameHost::ErrorSink : spdlog::sinks::base_sink<std::mutex> {
    // Filled while base_sink holds its mutex, emptied by takeErrors.
    std::vector<std::string> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        // The level is a threshold, so critical messages are kept as well as errors. The text is
        // copied because the payload is only a view that ends with the call.
        if (message.level >= spdlog::level::err)
            lines.emplace_back(message.payload.begin(), message.payload.end());
    }
    void flush_() override {}
};

GameHost::GameHost(letterwing::GameOptions options)
    : options_(std::move(options)), errors_(std::make_shared<ErrorSink>()) {
    // Joins whichever logger is the default at this moment, so logging has to be set up before a
    // host is made.
    spdlog::default_logger()->sinks().push_back(errors_);
}

GameHost::~GameHost() {
    // This body runs before the members are destroyed, so what the game logs while game_ goes down
    // is not collected.
    auto& sinks = spdlog::default_logger()->sinks();
    std::erase(sinks, errors_);
}

// Makes the game but does not start it. Remote values go in at once, so they are in place before
// any start, also after a restart.
void GameHost::ensureGame() {
    if (game_) return;
    game_ = std::make_unique<letterwing::Game>(options_);
    applyRemote();
}

void GameHost::applyRemote() {
    for (const auto& [key, value] : remote_) {
        game_->device().cloudRemoteConfig().source().set(key, value);
        game_->device().adRemoteConfig().source().set(key, value);
    }
}

// As the system starts the program again: the same options, the clock going on from where it was, and
// the profile as the last run left it in the data folder.
void GameHost::restart() {
    // Read while the old game still exists. Only a clock that was set is carried over; otherwise
    // the new game gets none either.
    if (options_.clock) options_.clock = platform::Clock::current().now().format("yyyy-MM-dd HH:mm:ss.fff");
    // Drained before the reset, since the analytics belong to the device of the game about to go.
    for (auto& event : game_->device().analytics().drain())
        carriedEvents_.push_back(std::move(event));
    // The old game must be gone first: ensureGame does nothing while game_ is set. The game is
    // then started directly, not through GameHost::start, so a pending profile is not merged a
    // second time over the saved one.
    game_.reset();
    ensureGame();
    game_->start();
}

std::string GameHost::setClock(std::string_view localTime) {
    options_.clock = std::string{localTime};
    // Without a game the text just waits in options_ for ensureGame; a running game has its device
    // clock moved instead.
    if (game_) {
        auto local = platform::DateTime::parse(localTime);
        if (!local) return "cannot read the time";
        game_->device().useManualClock(*local);
    }
    return {};
}

std::string GameHost::mergeProfile(std::string_view json) {
    // Only the syntax is checked here. The merge waits for start, and a second call replaces the
    // first text rather than adding to it.
    if (!nlohmann::json::accept(json)) return "the profile is not JSON";
    pendingProfile_ = std::string{json};
    return {};
}

std::string GameHost::setPreference(std::string_view key, std::string_view text) {
    // Preferences are reached through the device, so this makes the game ahead of start.
    ensureGame();
    game_->device().preferences().setString(key, text);
    return {};
}

std::string GameHost::overrideRemote(std::string_view json) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the next test.
    auto values = nlohmann::json::parse(json, nullptr, false);
    if (!values.is_object()) return "remote values must be a JSON object";
    // Values are gathered here first, so one bad value changes nothing: {"a":"1","b":2} is refused
    // whole and "a" is not set either.
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : values.items()) {
        if (!value.is_string()) return "remote value " + key + " must be a text";
        texts[key] = value.get<std::string>();
    }
    for (auto& [key, value] : texts)
        remote_[key] = std::move(value);
    // An existing game gets the values here; a new one gets them inside ensureGame, which returns
    // early when there is a game.
    if (game_) applyRemote();
    ensureGame();
    return {};
}

void GameHost::start() {
    ensureGame();
    if (!pendingProfile_.empty()) {
        if (auto error = letterwing::PlayProbe::mergeProfile(pendingProfile_); !error.empty()) {
            // There is no return value to carry the failure, so it goes to the log, where
            // ErrorSink picks it up for takeErrors. The game starts all the same.
            spdlog::error("profile: {}", error);
        }
    }
    game_->start();
}

bool GameHost::started() const {
    return game_ && game_->started() && letterwing::PlayProbe::firstScreenOpen(game_->scene());
}

void GameHost::frame(bool draw) {
    game_->frame(1.0f / 60, draw);
    // Checked after the frame has returned, so the game is not destroyed inside its own call.
    // Pointers into the old scene are invalid from here on.
    if (game_->restartRequested()) restart();
}

bool GameHost::ended() const {
    return game_ && game_->ended();
}

Point GameHost::screenSize() const {
    const glm::ivec2 size = game_->window().pixelSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void GameHost::pointerDown(Point at) {
    game_->input().pointerDown(toVec(at));
}
void GameHost::pointerMove(Point at) {
    game_->input().pointerMove(toVec(at));
}
void GameHost::pointerUp(Point at) {
    game_->input().pointerUp(toVec(at));
}
void GameHost::back() {
    game_->input().key(engine::InputKey::Back);
}
void GameHost::type(std::string_view text) {
    game_->input().text(std::string{text});
}
void GameHost::pause(bool paused) {
    game_->pause(paused);
}
void GameHost::offline(bool offline) {
    game_->device().setOffline(offline);
}

std::optional<Point> GameHost::centreOf(std::string_view path) const {
    const engine::Node* node = findByPath(game_->scene().root(), path);
    if (!node) return std::nullopt;
    const engine::Canvas* canvas = engine::Canvas::of(*node);
    // A node outside a canvas has no screen position, so it is reported just like a missing one.
    if (!canvas) return std::nullopt;
    return toPoint(canvas->screenCenterOf(*node));
}

std::optional<std::string> GameHost::nodeAt(Point at) const {
    const auto probe = game_->input().probe(toVec(at));
    // The target comes first; a hit without a target still names the node at that point.
    const engine::Node* node = probe.target ? probe.target : probe.hit;
    if (!node) return std::nullopt;
    return node->path();
}

std::vector<std::string> GameHost::pressable() const {
    std::vector<std::string> paths;
    for (const engine::Node* node : game_->input().pressableNodes())
        paths.push_back(node->path());
    return paths;
}

std::vector<WheelLetter> GameHost::wheel() const {
    std::vector<WheelLetter> letters;
    for (const auto& key : letterwing::PlayProbe::wheel()) {
        const engine::Canvas* canvas = key.node ? engine::Canvas::of(*key.node) : nullptr;
        // Letters without a node or canvas are left out, as there is no point on screen to press.
        if (canvas) letters.push_back({key.letter, toPoint(canvas->screenCenterOf(*key.node))});
    }
    return letters;
}

std::vector<std::string> GameHost::missingAnswers() const {
    return letterwing::PlayProbe::missingAnswers();
}

std::optional<std::string> GameHost::dismissButton() const {
    auto path = letterwing::PlayProbe::dismissButton(game_->scene());
    // The probe gives an empty path for no button; the driver expects nullopt.
    return path.empty() ? std::nullopt : std::optional{path};
}

std::optional<std::string> GameHost::advanceButton() const {
    auto path = letterwing::PlayProbe::advanceButton(game_->scene());
    return path.empty() ? std::nullopt : std::optional{path};
}

int GameHost::levelsWon() const {
    return letterwing::PlayProbe::levelsWon();
}

bool GameHost::screenshot(const std::string& file) {
    return game_->screenshot(file);
}

std::string GameHost::dump() {
    using nlohmann::json;
    json line;
    line["stack"] = letterwing::PlayProbe::stack();
    line["open"] = letterwing::PlayProbe::openDialogs(game_->scene());
    line["level"] = json::parse(letterwing::PlayProbe::levelJson(), nullptr, false);
    line["profile"] = json::parse(letterwing::PlayProbe::profileJson(), nullptr, false);
    json events = json::array();
    // Events from before a restart come first, so the list stays in the order of the runs. Both
    // sources are emptied, so an event appears in one dump only.
    for (const auto& record : std::exchange(carriedEvents_, {}))
        events.push_back(json::parse(record, nullptr, false));
    for (const auto& record : game_->device().analytics().drain()) {
        events.push_back(json::parse(record, nullptr, false));
    }
    line["events"] = std::move(events);
    line["sound"] = heardSound();
    return line.dump();
}

std::vector<std::string> GameHost::takeErrors() {
    // The exchange leaves the list empty, so an error is handed over once.
    return std::exchange(errors_->lines, {});
}

} // namespace playtest
