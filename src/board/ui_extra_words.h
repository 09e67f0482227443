#pragma once

#include "foundation/ui_dialog.h"

class UIExtraWords : public VelmorGame::UIDialog {
public:
    void btnCloseShow();
};
