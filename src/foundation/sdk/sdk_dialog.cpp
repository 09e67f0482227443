#include "foundation/sdk/sdk_dialog.h"

namespace VelmorSDK {

void UIDialog::update(float) {
    if (state_ != ReadyState::IDLE) UpdateState();
}

void UIDialog::UpdateState() {
    switch (state_) {
    case ReadyState::IDLE:
        break;
    case ReadyState::READY:
        runBeforeShow();
        node().setActive(true);
        state_ = ReadyState::IDLE;
        runAfterShow();
        break;
    case ReadyState::WILL_CLOSE:
        runBeforeClose();
        ChangeReadyState(ReadyState::HIDDEN, true);
        runAfterClose();
        break;
    case ReadyState::HIDDEN:
        node().setActive(false);
        state_ = ReadyState::IDLE;
        break;
    }
}

} // namespace VelmorSDK
