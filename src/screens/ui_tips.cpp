#include "screens/ui_tips.h"

#include "foundation/game_music.h"

void UITips::btnCloseShow() {
    if (auto* shown = tipObject.get()) shown->destroy();
    tipObject = {};
    VelmorGame::playClick();
    Close(true);
}
