#include "meta/ui_butterfly.h"

#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"

void UIButterfly::btnBackClick() {
    VelmorGame::playClick();
    if (auto* music = VelmorGame::GameMusic::instance) {
        const bool onBoard = UIControl::selfInstance && UIControl::selfInstance->InStack("UIGame");
        music->PlayMusic(onBoard);
    }
    Close(true);
    if (backToBoard) backToBoard();
}
