#pragma once

#include "foundation/ui_dialog.h"

class UIPiggyBank : public VelmorGame::UIDialog {};
