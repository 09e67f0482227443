#include "app/assembly_parts.h"
#include "board/block.h"
#include "board/ui_combo.h"
#include "board/ui_game.h"
#include "board/ui_game_guide.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "screens/ui_home.h"
#include "screens/ui_theme.h"
#include "screens/ui_top.h"

namespace letterwing {
namespace {

// Over the guide's victory panel and the screens below the pop-ups.
constexpr int kTopOverVictory = 7;

void startBoard(UIGame& board) {
    board.Show(true);
    engine::Node& node = board.node();
    node.scene().routines().start(node, UIGame::InitNewGame(node.handle()));
}

// The board's sounds and its cells', through the game's sound player.
void bindBoardSounds(UIGame& board) {
    auto play = [](std::string_view name) {
        if (VelmorGame::GameMusic::instance) VelmorGame::GameMusic::instance->playMusicSound(name);
    };
    board.links.playSound = play;
    Block::links().playSound = play;
}

void bindGuide(UIControl& control, UIGameGuide& guide) {
    UIGameGuide::Links& links = guide.links;
    // The pools, the theme and the hand-over links are the board's own.
    static_cast<board::ScreenLinks&>(links) = control.uIGame->links;
    links.raiseTop = [&control] { control.uITop->topTotop(kTopOverVictory); };
    links.startBoard = [&control] { startBoard(*control.uIGame); };
    links.toHome = [&control] {
        control.uITheme->Close(true);
        control.uIHome->Show(true);
    };
}

} // namespace

void placeGuide(engine::Node& main, UIControl& control) {
    control.uIGameGuide = &UIGameGuide::build(main);
}

void placePraise(engine::Node& main, UIControl& control) {
    control.uICombo = &UICombo::build(main);
}

void bindGuideLinks(UIControl& control) {
    if (!control.uIGame) return;
    bindBoardSounds(*control.uIGame);
    if (!control.uIGameGuide) return;
    bindGuide(control, *control.uIGameGuide);
}

} // namespace letterwing
