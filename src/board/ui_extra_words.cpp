#include "board/ui_extra_words.h"

#include "foundation/game_music.h"

void UIExtraWords::btnCloseShow() {
    VelmorGame::playClick();
    Close(true);
}
