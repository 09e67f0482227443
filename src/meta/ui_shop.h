#pragma once

#include "foundation/ui_dialog.h"

#include <functional>

class UIShop : public VelmorGame::UIDialog {
public:
    // Clicks, stops the list's scrolling and closes with animation.
    void btnCloseShow();
    std::function<void()> stopListScrolling; // set by the shop's layout
};
