#pragma once

#include "foundation/ui_dialog.h"

class UIAcademicTitle : public VelmorGame::UIDialog {};
