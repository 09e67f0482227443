#pragma once

#include "foundation/ui_dialog.h"

class UIOptions : public VelmorGame::UIDialog {
public:
    void btnCloseClick();
};
