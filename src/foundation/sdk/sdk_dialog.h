#pragma once

#include "engine/core/node.h"
#include "foundation/dialog_base.h"

#include <string_view>

namespace VelmorSDK {

// Base of the SDK's own dialogs: the same hooks and callbacks as the game's, without animation, so
// Show and Close complete inside the call.
class UIDialog : public foundation::DialogBase<foundation::SdkDialogState> {
public:
    void Show() { request(ReadyState::READY); }
    void Close() { request(ReadyState::WILL_CLOSE); }

    void update(float dt) override;

protected:
    // For subclasses that move the machine themselves; the next frame steps it.
    void setState(ReadyState st) { state_ = st; }

private:
    void UpdateState() override;
};

} // namespace VelmorSDK
