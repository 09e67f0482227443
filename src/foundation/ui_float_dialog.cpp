/*
 * Closes the dialog on the back key and broadcasts its showing and hiding.
 */
#include "engine/input/input.h"
#include "foundation/message_bus.h"
#include "foundation/ui_dialog.h"

namespace VelmorGame {

void UIFloatDialog::update(float) {
    auto* input = engine::Input::current();
    // Presses repeated during the closing phase are dropped by Close itself.
    if (escape && input && input->backPressed()) Close(true);
}

void UIFloatDialog::BeforeShow() {
    PubSub::bus().Broadcast("float_dialog_show");
}

void UIFloatDialog::AfterClose() {
    PubSub::bus().Broadcast("float_dialog_hide");
}

} // namespace VelmorGame
