#pragma once

#include "foundation/ui_dialog.h"

#include <functional>

class UILevel : public VelmorGame::UIDialog {
public:
    // Stops the list, leaves the name stack, clicks and closes with animation.
    void btnCloseClick();
    std::function<void()> stopListScrolling; // set by the level list's layout
};
