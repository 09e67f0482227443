#pragma once

#include "foundation/ui_dialog.h"

class UIActivityMapInfo : public VelmorGame::UIDialog {};
