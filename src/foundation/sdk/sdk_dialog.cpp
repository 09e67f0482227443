#include "foundation/sdk/sdk_dialog.h"

namespace VelmorSDK {

namespace {
void run(const UIDialog::Callback& cb) {
    if (!cb) return;
    UIDialog::Callback copy = cb;
    copy();
}
} // namespace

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
        run(beforeShowCallback);
        BeforeShow();
        node().setActive(true);
        state_ = ReadyState::IDLE;
        AfterShow();
        run(afterShowCallback);
        break;
    case ReadyState::WILL_CLOSE:
        run(beforeCloseCallback);
        BeforeClose();
        ChangeReadyState(ReadyState::HIDDEN, true);
        AfterClose();
        run(afterCloseCallback);
        break;
    case ReadyState::HIDDEN:
        node().setActive(false);
        state_ = ReadyState::IDLE;
        break;
    }
}

} // namespace VelmorSDK
