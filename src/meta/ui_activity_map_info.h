#pragma once

#include "meta/dialog_frame.h"

namespace engine {
class Button;
}

// How the tree grows: the explanation opened from the butterfly screen.
class UIActivityMapInfo : public StackedDialog {
public:
    UIActivityMapInfo() : StackedDialog("uIActivityMapInfo") {}
    static UIActivityMapInfo& Build(engine::Node& parent);
    engine::Button* btnGet = nullptr;
};
