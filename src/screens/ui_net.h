#pragma once

#include "foundation/ui_dialog.h"

class UINet : public VelmorGame::UIDialog {};
