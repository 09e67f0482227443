#pragma once

#include "foundation/sdk/sdk_dialog.h"

#include <functional>

namespace engine {
class Button;
}

namespace VelmorSDK {

// Asks whether ads may be personalised and keeps the answer in the local consent record, which every
// ad network is started with.
class UIGDPRConfirmDialog : public UIDialog {
public:
    static UIGDPRConfirmDialog& Build(engine::Node& parent);

    void AfterShow() override;
    void ClickDisagree();
    void ClickAgree();
    // Goes with its object; the answer is told once it has closed.
    void AfterClose() override;

    engine::Button* mDisagreeBtn = nullptr;
    engine::Button* mAgreeBtn = nullptr;
    std::function<void(bool agree)> onAnswer;

private:
    void Answer(bool agree);
    bool agree_ = true;
};

// The consent dialog under its other name; it adds nothing.
class UIGdpr : public UIGDPRConfirmDialog {};

} // namespace VelmorSDK
