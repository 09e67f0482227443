/*
 * Shows the newcomer pack and hands its payment to the profile; the top bar and the dialog stack
 * are changed on showing and put back on closing.
 */
#include "meta/ui_gift_newhand.h"

#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "meta/reward_flight.h"
#include "screens/flight_pieces.h"

bool UIGiftNewhand::DueAt(int level) {
    const auto& user = GameUser::Instance();
    // The level must match exactly, so a later level does not make the pack due.
    return user.firShowNewGiftHandBool && level == user.firstShowNewGiftHand;
}

void UIGiftNewhand::BeforeShow() {
    reward_flight::topBarTo(reward_flight::kTopOverGift);
    if (auto* c = UIControl::selfInstance) c->PushStack(kStackName);
    canClick = true;
    if (btnCollect) btnCollect->ShowSelf();
}

// The profile pays and starts the flight, whose end closes the dialog.
void UIGiftNewhand::btnCollectShow() {
    if (!canClick) return;
    // Cleared before paying, so further taps during the flight do nothing until the dialog is
    // shown again.
    canClick = false;
    auto& user = GameUser::Instance();
    user.getNewgiftHand();
    user.SendAppsflyerRookie();
}

void UIGiftNewhand::BeforeClose() {
    reward_flight::topBarTo(reward_flight::kTopAtRest);
}

void UIGiftNewhand::AfterClose() {
    if (auto* c = UIControl::selfInstance) c->PopStack(kStackName);
    reward_flight::refreshTopBar();
}
