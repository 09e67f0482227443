#include "meta/ui_butterfly.h"

#include "foundation/game_music.h"

void UIButterfly::btnBackClick() {
    VelmorGame::playClick();
    if (auto* music = VelmorGame::GameMusic::instance) music->backToGame();
    Close(true);
    if (backToBoard) backToBoard();
}
