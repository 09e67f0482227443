#pragma once

#include "board/game_level.h"
#include "engine/core/node.h"
#include "engine/routine/routine.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class GameMap;
namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

// The developers' level tools: a jump to any level, the level checks, the per-level counts (key B)
// and the dictionary text tools. Files go under the data folder's "StreamingAssets".
class CheatLevel : public engine::Component {
public:
    static constexpr std::string_view kOutputFolder = "StreamingAssets";
    static constexpr std::string_view kCountFile = "Dictonary";
    static constexpr std::string_view kDefinitionsFolder = "Dictonary";
    static constexpr std::string_view kShownDefinitions = "testDic/RUST";
    static constexpr std::string_view kWalkedDefinitions = "SourceDic/3";
    static constexpr int kCountedLevels = 1000;

    // Where the tools write and read; bound by the app.
    static inline std::filesystem::path dataRoot, resourceRoot;

    static CheatLevel& Build(engine::Node& parent);

    GameMap* gameMap = nullptr; // the controller's when not set
    std::vector<GameLevel> tempGameLevel;
    std::vector<std::string> textPath;
    engine::Button* btnreplaceLevel = nullptr;
    engine::Button* btncheckLevel = nullptr;
    engine::Button* btnJumoLevel = nullptr;
    engine::InputField* inputeText = nullptr;
    engine::Text* textText = nullptr;

    void awake() override;
    void update(float dt) override;

    // Writes one count line per level of the first thousand; false when the file could not be written.
    bool CountCSV();
    // From the home screen: opens the board at the typed 0-based level.
    void jumpToLevel();
    // Logs what is wrong with each level; false when a level lacks letters for a word (the walk stops).
    bool FIndBugLevel();
    // Writes the definitions of `word` without their sources; false when nothing was written.
    bool updateJson(std::string_view json, std::string_view word);
    // Replaces the file with `text`; false, with the word logged, when it cannot be created.
    static bool CreatJson(const std::filesystem::path& path, std::string_view text, std::string_view word);
    void changeToSHowText();
    // Walks the walked definitions one entry a frame.
    static engine::Routine getWord(engine::NodeHandle self);

private:
    GameMap* levelIndex() const;
    int levelCount() const;
};
