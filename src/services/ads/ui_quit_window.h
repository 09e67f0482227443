#pragma once

#include "foundation/sdk/sdk_dialog.h"

#include <string_view>

namespace engine {
class Button;
}

namespace VelmorSDK {

// Asks before leaving, without a picture.
class UIQuitWindow : public UIDialog {
public:
    static constexpr const char* kName = "UIQuitWindow";
    static UIQuitWindow& Build(engine::Node& parent);

    // Closes and sends the app to the background.
    void Exit();

    engine::Button* btnClose = nullptr;
    engine::Button* btnStay = nullptr;
    engine::Button* btnExit = nullptr;
};

} // namespace VelmorSDK
