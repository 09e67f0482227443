#include "foundation/sdk/sdk_dialog.h"

namespace VelmorSDK {

void UIDialog::Show() {
    if (state_ != ReadyState::READY) ChangeReadyState(ReadyState::READY, true);
}

void UIDialog::Close() {
    if (state_ != ReadyState::WILL_CLOSE) ChangeReadyState(ReadyState::WILL_CLOSE, true);
}

void UIDialog::update(float) {
    if (state_ != ReadyState::IDLE) UpdateState();
}

void UIDialog::ChangeReadyState(ReadyState st, bool isUpdate) {
    state_ = st;
    if (isUpdate) UpdateState();
}

void UIDialog::UpdateState() {
    switch (state_) {
    case ReadyState::IDLE:
        break;
    case ReadyState::READY:
        foundation::runCallback(beforeShowCallback);
        BeforeShow();
        node().setActive(true);
        state_ = ReadyState::IDLE;
        AfterShow();
        foundation::runCallback(afterShowCallback);
        break;
    case ReadyState::WILL_CLOSE:
        foundation::runCallback(beforeCloseCallback);
        BeforeClose();
        ChangeReadyState(ReadyState::HIDDEN, true);
        AfterClose();
        foundation::runCallback(afterCloseCallback);
        break;
    case ReadyState::HIDDEN:
        node().setActive(false);
        state_ = ReadyState::IDLE;
        break;
    }
}

} // namespace VelmorSDK
