/*
 * Opens the board before starting its entry routine on the board's own node; the routine receives
 * a handle, which can be tested after the node is gone.
 */
#include "screens/board_entry.h"

#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"

void StartBoard(std::optional<int> replay) {
    UIControl* control = UIControl::selfInstance;
    if (!control || !control->uIGame) return;
    UIGame& board = *control->uIGame;
    board.Show(true);
    engine::Node& node = board.node();
    node.scene().routines().start(node, replay ? UIGame::InitLevelNewGame(node.handle(), *replay)
                                               : UIGame::InitNewGame(node.handle()));
}
