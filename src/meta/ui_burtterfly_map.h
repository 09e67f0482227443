#pragma once

#include "foundation/ui_dialog.h"

class UIBurtterflyMap : public VelmorGame::UIDialog {};
