/*
 * Stores the privacy choice as soon as a button is pressed, then closes and passes it to onAnswer.
 */
#include "services/ads/ui_gdpr_confirm_dialog.h"

#include "services/ads/gdpr_confirm.h"

#include <utility>

namespace VelmorSDK {

void UIGDPRConfirmDialog::AfterShow() {
    DataGDPRConfirm::Instance()->SetGDPRFirstShow(false);
}

void UIGDPRConfirmDialog::ClickDisagree() {
    Answer(false);
}

void UIGDPRConfirmDialog::ClickAgree() {
    Answer(true);
}

void UIGDPRConfirmDialog::Answer(bool agree) {
    agree_ = agree;
    DataGDPRConfirm::Instance()->SetGDPRAgreeState(agree);
    Close();
}

void UIGDPRConfirmDialog::AfterClose() {
    // Emptying onAnswer while taking it keeps the same callback from being told twice.
    auto told = std::exchange(onAnswer, nullptr);
    node().destroy();
    if (told) told(agree_);
}

} // namespace VelmorSDK
