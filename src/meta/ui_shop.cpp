#include "meta/ui_shop.h"

#include "foundation/game_music.h"

void UIShop::btnCloseShow() {
    VelmorGame::playClick();
    if (stopListScrolling) stopListScrolling();
    Close(true);
}
