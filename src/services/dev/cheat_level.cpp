/*
 * Gives developers a jump to a typed level, a check of all levels, a per-level count file and
 * helpers for dictionary text. Buttons wired in awake and the B key start the first three, and
 * levelIndex and levelCount supply the map and the valid range to them. Level indexes are 0-based
 * inside, and the checks are given index + 1. Output goes through CreatJson under dataRoot, while
 * definitions are read from resourceRoot, so the app must bind both paths first.
 */
#include "services/dev/cheat_level.h"

#include "board/game_map.h"
#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "foundation/utils.h"
#include "platform/storage/files.h"
#include "screens/ui_home.h"
#include "screens/ui_theme.h"
#include "services/dev/level_tools.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kJson = ".json";
constexpr std::string_view kCsv = ".csv";

// A word names its own file only when it is one plain name: no folder, no way up.
bool plainName(std::string_view word) {
    // Both slash kinds are refused, so the same words are accepted on every platform.
    return !word.empty() && word != "." && word != ".." &&
           word.find_first_of("/\\") == std::string_view::npos;
}

// Adds the .json ending itself, so the name constants carry a subfolder and a bare name. Without a
// valid path inside the resource root the result is empty.
std::optional<std::string> readResource(std::string_view name) {
    const auto path =
        platform::insideFolder(CheatLevel::resourceRoot, std::string{name} + std::string{kJson});
    return path ? platform::readFile(*path) : std::nullopt;
}

fs::path outputFolder() {
    return CheatLevel::dataRoot / CheatLevel::kOutputFolder;
}
} // namespace

// The buttons must be set before this runs, since a button assigned later would not be connected.
// The result of the check is not used here; its findings appear in the log.
void CheatLevel::awake() {
    if (btnJumoLevel) btnJumoLevel->onClick.connect([this] { jumpToLevel(); });
    if (btncheckLevel) btncheckLevel->onClick.connect([this] { FIndBugLevel(); });
}

void CheatLevel::update(float) {
    const engine::Input* input = engine::Input::current();
    if (input && input->keyDown(engine::InputKey::B)) CountCSV();
}

// A map set on the component wins over the controller's. With neither, the result is null and the
// callers give up.
GameMap* CheatLevel::levelIndex() const {
    if (gameMap) return gameMap;
    return UIControl::selfInstance ? UIControl::selfInstance->gameMap : nullptr;
}

int CheatLevel::levelCount() const {
    const GameMap* map = levelIndex();
    // The maxLevel of the last range is taken as the total, so the ranges must be in ascending
    // order. No map or no ranges gives 0.
    return map && !map->levelMaps.empty() ? map->levelMaps.back().maxLevel : 0;
}

bool CheatLevel::CountCSV() {
    GameMap* map = levelIndex();
    if (!map) return false;
    std::string lines;
    // Caps the file at 1000 lines: 1200 levels give 1000 lines, 300 levels give 300.
    const int count = std::min(kCountedLevels, levelCount());
    for (int index = 0; index < count; ++index) {
        // A level left out of its file counts as empty, so that line n stays level n.
        const GameLevel* level = map->GetGameLevelWithIndex(index);
        lines += level ? level_tools::CountLine(*level) : level_tools::CountLine(GameLevel{});
        lines += '\n';
    }
    return CreatJson(outputFolder() / kCountFile, lines, kCountFile);
}

void CheatLevel::jumpToLevel() {
    UIControl* control = UIControl::selfInstance;
    // The fallback of -1 makes a missing field or unreadable input fail the range test below,
    // since 0 is a valid level.
    const int level = VelmorGame::Utils::ParserInt(inputeText ? inputeText->text() : std::string{}, -1);
    // With 1200 levels, 0 to 1199 are accepted and 1200 is refused.
    if (!control || !control->uIGame || level < 0 || level >= levelCount()) {
        spdlog::warn("jump to level: no level {}", inputeText ? inputeText->text() : std::string{});
        return;
    }
    // The jump starts the board afresh, which only the home screen hands over to.
    if (!control->uIHome || !control->uIHome->node().activeInHierarchy()) {
        spdlog::warn("jump to level: only from the home screen");
        return;
    }
    GameUser& user = GameUser::Instance();
    if (level != user.levelProcress) user.haveData = false; // the saved board belongs to another level
    control->uIHome->Close(false);
    if (control->gameMap) control->gameMap->returnLevlInfo(user.levelProcress);
    if (control->uITheme) {
        control->uITheme->Show(true);
        control->uITheme->Init(control->useImagePath, control->useImageNextPath, control->useParticcaleName);
    }
    UIGame& board = *control->uIGame;
    board.Show(true);
    engine::Node& node = board.node();
    // Started after the board is shown, on the board's own node. The routine gets a handle, not a
    // reference, because it can outlive this call.
    node.scene().routines().start(node, UIGame::InitLevelNewGame(node.handle(), level));
}

// Other findings are logged and the walk goes on; only LetterShort ends it. Levels the map does
// not return are skipped, and a missing map also gives false.
bool CheatLevel::FIndBugLevel() {
    GameMap* map = levelIndex();
    if (!map) return false;
    const int count = levelCount();
    for (int index = 0; index < count; ++index) {
        const GameLevel* level = map->GetGameLevelWithIndex(index);
        if (!level) continue;
        // Reports carry the level number players see, so index 0 is named as level 1.
        for (const auto& report : level_tools::FindBugs(*level, index + 1)) {
            spdlog::error("{}", report.text);
            if (report.finding == level_tools::Finding::LetterShort) return false;
        }
    }
    spdlog::info("FIND COMPLETE");
    return true;
}

bool CheatLevel::updateJson(std::string_view json, std::string_view word) {
    const auto text = level_tools::StripDefinitions(json);
    // The word is tested before it becomes part of a path. The word "apple" ends up as apple.csv
    // in the definitions folder.
    if (!text || !plainName(word)) {
        spdlog::error("HAVE A ERROR____{}", word);
        return false;
    }
    return CreatJson(outputFolder() / kDefinitionsFolder / (std::string{word} + std::string{kCsv}), *text,
                     word);
}

// The word serves only the error message; the path alone decides where the text goes.
bool CheatLevel::CreatJson(const fs::path& path, std::string_view text, std::string_view word) {
    // The error code keeps the two calls below from throwing, for example when there is no old
    // file to remove. Their outcome is not examined: the write alone decides the result.
    std::error_code ec;
    fs::remove(path, ec);
    fs::create_directories(path.parent_path(), ec);
    if (platform::writeFileAtomically(path, text)) return true;
    spdlog::error("HAVE A ERROR____{}", word);
    return false;
}

void CheatLevel::changeToSHowText() {
    const auto json = readResource(kShownDefinitions);
    const auto lines = json ? level_tools::DefinitionLines(*json) : std::nullopt;
    // An unreadable file and text that yields no lines object end here alike, and the shown text
    // stays as it was.
    if (!lines) {
        spdlog::error("no definitions in {}", kShownDefinitions);
        return;
    }
    if (textText) textText->setText(fmt::format("{}", fmt::join(*lines, "\n")));
}

engine::Routine CheatLevel::getWord(engine::NodeHandle self) {
    const auto json = readResource(kWalkedDefinitions);
    // With exceptions switched off, bad JSON gives a discarded value instead of a throw. That
    // value is not an array, so the routine ends at the next test.
    const nlohmann::json entries = json ? nlohmann::json::parse(*json, nullptr, false) : nlohmann::json();
    if (!entries.is_array()) co_return;
    // The handle is tested again after each frame, so the walk stops once the node is gone.
    for (std::size_t i = 0; i < entries.size() && self; ++i) {
        engine::NextFrame next;
        co_await next;
    }
}
