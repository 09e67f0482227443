#pragma once

#include "foundation/ui_dialog.h"

#include <functional>

class UIButterfly : public VelmorGame::UIDialog {
public:
    // Clicks, restarts the music for the screen below, closes with animation and lets the board go on.
    void btnBackClick();
    std::function<void()> backToBoard; // UIGame::ButterflyBackToContiue, bound by the board
};
