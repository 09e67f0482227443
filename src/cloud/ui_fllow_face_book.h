#pragma once

#include "foundation/ui_dialog.h"

class UIFllowFaceBook : public VelmorGame::UIDialog {};
