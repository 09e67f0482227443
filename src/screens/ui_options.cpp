#include "screens/ui_options.h"

#include "foundation/game_music.h"

void UIOptions::btnCloseClick() {
    VelmorGame::playClick();
    Close(true);
}
