#pragma once

#include "foundation/ui_dialog.h"

namespace engine {
class Node;
}

// The quote canvas's backdrop: shown and closed with the quote screens.
class UIQuoteBg : public VelmorGame::UIDialog {
public:
    static UIQuoteBg& build(engine::Node& canvas);
};
