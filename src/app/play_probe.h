#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace letterwing {

// What a player can see of the game's state, read by the headless driver and the journey tests.
// Nothing here changes the game.
struct WheelKey {
    std::string letter;
    const engine::Node* node = nullptr;
};

struct PlayProbe {
    // Loading has handed over and a first screen is open.
    static bool firstScreenOpen(const engine::Scene& scene);
    // The dialog-name stack and the open dialogs by class name.
    static std::vector<std::string> stack();
    static std::vector<std::string> openDialogs(const engine::Scene& scene);
    // The letters of the wheel that takes input now, and the answers not yet found.
    static std::vector<WheelKey> wheel();
    static std::vector<std::string> missingAnswers();
    // The open level's letters and answers as JSON, or "null".
    static std::string levelJson();
    // The whole live profile as JSON, or "null" before it is read.
    static std::string profileJson();
    // Profile fields merged in before start; an error message, or empty.
    static std::string mergeProfile(const std::string& json);
    // Node paths of the closing button of the topmost pop-up, and of the button that moves play on.
    static std::string dismissButton(const engine::Scene& scene);
    static std::string advanceButton(const engine::Scene& scene);
    static int levelsWon();
};

} // namespace letterwing
