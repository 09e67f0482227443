/*
 * Starts a coin flight towards the top bar, or settles the dialog directly when there is no
 * overlay to fly it. Each call looks up UIControl::selfInstance afresh and tolerates a missing
 * controller, overlay or top bar.
 */
#include "meta/reward_flight.h"

#include "engine/core/node.h"
#include "foundation/app/ui_control.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_top.h"

namespace reward_flight {

namespace {
UITop* topBar() {
    auto* c = UIControl::selfInstance;
    return c ? c->uITop : nullptr;
}

using Burst = void (UICoinEff::*)(glm::vec3);

// Maps a kind to the overlay method that start calls on it. NewGiftHand leaves the switch for the
// final return, which also gives a value outside the enum a valid method.
Burst burstOf(Kind kind) {
    switch (kind) {
    case Kind::DailyGift:
        return &UICoinEff::CreRewardFlty;
    case Kind::GiftVideo:
        return &UICoinEff::CreGiftVideoFlty;
    case Kind::Video:
        return &UICoinEff::CreVideoFlty;
    case Kind::NewGiftHand:
        break;
    }
    return &UICoinEff::CreNewGiftHand;
}
} // namespace

void start(Kind kind, engine::Node& from, const std::function<void()>& withoutOverlay) {
    auto* c = UIControl::selfInstance;
    if (UICoinEff* overlay = c ? c->uICoinEff : nullptr) {
        overlay->Init();
        (overlay->*burstOf(kind))(from.worldPosition());
        return;
    }
    refreshTopBar();
    if (withoutOverlay) withoutOverlay();
}

void topBarTo(int index) {
    if (auto* top = topBar()) top->topTodown(index);
}

void refreshTopBar() {
    if (auto* top = topBar()) top->UpdateMoney();
}

} // namespace reward_flight
