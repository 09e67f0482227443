#include "screens/ui_level.h"

#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"

void UILevel::btnCloseClick() {
    if (stopListScrolling) stopListScrolling();
    if (auto* control = UIControl::selfInstance) control->PopStack("UILevel");
    VelmorGame::playClick();
    Close(true);
}
