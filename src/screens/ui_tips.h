#pragma once

#include "engine/core/node.h"
#include "foundation/ui_dialog.h"

class UITips : public VelmorGame::UIDialog {
public:
    // Removes the tip object on show, clicks and closes with animation.
    void btnCloseShow();
    engine::NodeHandle tipObject; // the copy of a board cell the tip is showing, if any
};
