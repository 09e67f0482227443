#include "app/assembly_parts.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "meta/ui_piggy_bank.h"
#include "screens/level_index.h"
#include "screens/ui_email.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_loading.h"
#include "screens/ui_net.h"
#include "screens/ui_options.h"
#include "screens/ui_theme.h"
#include "screens/ui_tips.h"
#include "screens/ui_top.h"

#include <optional>
#include <spdlog/spdlog.h>
#include <utility>

namespace letterwing {
namespace {

// Shows the board and starts its entry routine: the profile's level, or a replayed one.
void startBoard(UIGame& board, std::optional<int> replay) {
    board.Show(true);
    engine::Node& node = board.node();
    node.scene().routines().start(node, replay ? UIGame::InitLevelNewGame(node.handle(), *replay)
                                               : UIGame::InitNewGame(node.handle()));
}

// The dialogs other screens open by class name; a name whose screen is not in the game opens nothing.
VelmorGame::UIDialog* dialogNamed(const UIControl& control, std::string_view name) {
    const std::pair<std::string_view, VelmorGame::UIDialog*> dialogs[] = {
        {"UILevel", control.uILevel},
        {"UIOptions", control.uIOptions},
        {"UITips", control.uITips},
        {"UINet", control.uINet},
        {"UIEmail", control.uIEmail},
        {"UIProtect", control.uIProtect},
        {"UICrossTip_Poster", control.uICrossTip_Poster},
        {"UIPiggyBank", control.uIPiggyBank}};
    for (const auto& [known, dialog] : dialogs)
        if (known == name) return dialog;
    return nullptr;
}

void openDialog(const UIControl& control, std::string_view name) {
    if (auto* dialog = dialogNamed(control, name)) {
        dialog->Show(true);
    } else {
        spdlog::debug("{} is not in the game; nothing opens", name);
    }
}

void bindController(UIControl& control) {
    control.links.showLoading = [&control] { control.uIloading->Loading(); };
}

void bindHome(UIControl& control) {
    UIHome::links.open = [&control](std::string_view name) { openDialog(control, name); };
    UIHome::links.levelInfo = [&control](int level) { control.gameMap->returnLevlInfo(level); };
    UIHome::links.startProgressLevel = [&control] { startBoard(*control.uIGame, std::nullopt); };
    UIHome::links.startReplay = [&control](int level) { startBoard(*control.uIGame, level); };
}

void bindTheme(UIControl& control) {
    UITheme::links.startNextLevel = [&control] { startBoard(*control.uIGame, std::nullopt); };
}

// The level select and the theme read the board's chapter table and levels.
void bindLevelIndex(UIControl& control) {
    LevelIndex::chapters = [&control] { return &control.gameMap->levelMaps; };
    LevelIndex::level = [&control](int index) { return control.gameMap->GetGameLevelWithIndex(index); };
}

} // namespace

void bindScreenLinks(UIControl& control) {
    bindController(control);
    bindHome(control);
    bindTheme(control);
    if (control.gameMap) bindLevelIndex(control);
}

void unbindScreenLinks() {
    UIloading::links = {};
    UIHome::links = {};
    UITheme::links = {};
    UITop::links = {};
    LevelIndex::chapters = nullptr;
    LevelIndex::level = nullptr;
}

} // namespace letterwing
