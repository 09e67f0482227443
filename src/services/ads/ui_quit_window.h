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
    void BeforeShow() override;
    void AfterClose() override;

    engine::Button* btnClose = nullptr;
    engine::Button* btnStay = nullptr;
    engine::Button* btnExit = nullptr;
};

// The quit dialogs stand on the game's screen-name stack while open, so the back key closes them
// instead of asking again.
void JoinBackKeyStack(std::string_view name);
void LeaveBackKeyStack(std::string_view name);

} // namespace VelmorSDK
