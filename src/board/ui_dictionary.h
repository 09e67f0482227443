#pragma once

#include "foundation/ui_dialog.h"

class UIDictionary : public VelmorGame::UIDialog {};
