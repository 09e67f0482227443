#pragma once

#include "foundation/ui_dialog.h"

class UIActivityEntry : public VelmorGame::UIDialog {};
