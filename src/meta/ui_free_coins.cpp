/*
 * Carries a rewarded-video dialog from offer to payment to coin flight, and adds the time gift's
 * switch between two amounts. The base class owns the sequence and asks its virtual hooks for the
 * stack name, the amount, the kind of flight and any work before paying. Both the video and the
 * flight finish through callbacks, so control returns to the dialog later and only if its node
 * still exists. The shop, where there is one, supplies the game mode and the situation text for
 * analytics.
 */
#include "meta/ui_free_coins.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/ui_shop.h"
#include "screens/flight_pieces.h"
#include "services/ads/ad_sdk.h"
#include "services/analytics/ga_event.h"
#include "services/analytics/ta_event.h"

#include <fmt/format.h>

namespace {

using VelmorGame::TAEvent;
constexpr std::string_view kAdSource = "admobbid";
constexpr std::string_view kQuoteMode = "QUOTE";

const UIShop* shop() {
    auto* c = UIControl::selfInstance;
    return c ? c->uIShop : nullptr;
}
std::string situation() {
    // Without a control object or a shop, events carry an empty situation.
    const UIShop* s = shop();
    return s ? s->situation : std::string{};
}
void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}
void showButton(engine::Button* button, bool on) {
    if (button) button->node().setActive(on);
}
void design(std::string_view name) {
    VelmorGame::GAEvent::Instance()->SendCustom(name);
}

} // namespace

bool VideoCoinsDialog::isDeveloperDevice() {
    // The test for an unset id comes first; otherwise it would equal a device id that is itself
    // still empty.
    return !developerDevice.empty() && developerDevice == TAEvent::DeviceID;
}

int VideoCoinsDialog::payment() const {
    return isDeveloperDevice() ? kDeveloperCoins : amount();
}

void VideoCoinsDialog::wire() {
    // Buttons missing at this moment get no handler, so wire has to run after they have been
    // built.
    if (btnWatchVideo) btnWatchVideo->onClick.connect([this] { btnWatchVideoClick(); });
    if (btnClose) btnClose->onClick.connect([this] { btnCloseClick(); });
    if (btnCollect) btnCollect->RegistEvent([this] { btnbtnCollectShowClick(); });
}

void VideoCoinsDialog::BeforeShow() {
    if (shapes) {
        shapes->color = TestA_Color_1;
        shapes->color2 = TestA_Color_2;
    }
    reward_flight::topBarTo(reward_flight::kTopOverGift);
    design("Flow_Video:Popup:Level_{0:00000}");
    if (auto* c = UIControl::selfInstance) c->PushStack(stackName());
    showButton(btnWatchVideo, true);
    if (btnCollect) {
        // A dialog shown again after collecting still has watch hidden and collect visible, so
        // both are put back to the offer state here. ShowSelf is the counterpart of the HideSelf
        // made on collecting.
        btnCollect->node().setActive(false);
        btnCollect->ShowSelf();
    }
    const auto& user = GameUser::Instance();
    const UIShop* s = shop();
    analytics::Properties props;
    // Quote mode reports its own progress under its own key; anything else, including no shop,
    // reports the normal level. Level 42 is sent as n000042.
    if (s && s->gameMode == kQuoteMode) {
        props.emplace_back("cur_quote_levels_process", fmt::format("n{:06}", user.quoteLevelProcess));
    } else {
        props.emplace_back("game_id", fmt::format("n{:06}", user.levelProcress));
    }
    props.emplace_back(std::string{TAEvent::AD_SITUATION}, situation());
    TAEvent::SendEvent(TAEvent::AD_SHOW, std::move(props));
}

void VideoCoinsDialog::btnWatchVideoClick() {
    design("Flow_Video:WatchClick:Level_{0:00000}");
    canCollect = false;
    auto& ads = *VelmorSDK::AdSdk::Instance();
    // With no video loaded the offer stays as it is and the player can tap again. The click has
    // already been recorded.
    if (!ads.IsVideoReady()) return;
    TAEvent::SendNewAdEvent(TAEvent::AD_OPENED_NEW, TAEvent::AD_REWARDED, kAdSource, situation());
    ads.ShowRewardedVideo([handle = node().handle(), this] {
        if (handle) VideoWatched();
    });
}

void VideoCoinsDialog::VideoWatched() {
    // The hook runs before the amount is read, so a CoinNum changed by the completion callback
    // counts for this payment.
    beforePay();
    const std::string why = situation();
    TAEvent::SendNewAdEvent(TAEvent::AD_FINISHED_NEW, TAEvent::AD_REWARDED, kAdSource, why);
    auto& user = GameUser::Instance();
    user.checkD0_ADS_20();
    user.addMoney(payment(), why);
    user.addVideoTimes();
    user.addSpecialVideo();
    SetAnimTrigger("Collet");
    showButton(btnWatchVideo, false);
    if (btnCollect) btnCollect->node().setActive(true);
    TAEvent::SendUserProps(VelmorGame::TAEventType::ADD, TAEvent::REWARDAD_TIMES, 1LL);
}

// The coins were paid when the video ended; collecting only flies them.
void VideoCoinsDialog::btnbtnCollectShowClick() {
    design("Flow_Video:Complete:Level_{0:00000}");
    showButton(btnWatchVideo, false);
    if (btnCollect) btnCollect->HideSelf();
    canCollect = true;
    // Without a Coin node the flight starts from the dialog itself.
    engine::Node& from = Coin ? *Coin : node();
    reward_flight::start(flight(), from, [handle = node().handle(), this] {
        if (handle) Close(true);
    });
}

void VideoCoinsDialog::btnCloseClick() {
    VelmorGame::playClick();
    Close(true);
}

void VideoCoinsDialog::BeforeClose() {
    // The bar returns to rest before closing, whereas the stack entry is removed and the bar
    // refreshed after it.
    reward_flight::topBarTo(reward_flight::kTopAtRest);
}

void VideoCoinsDialog::AfterClose() {
    if (auto* c = UIControl::selfInstance) c->PopStack(stackName());
    reward_flight::refreshTopBar();
}

void VideoCoinsDialog::InitState() {
    canCollect = true;
    showButton(btnWatchVideo, true);
    if (btnCollect) btnCollect->node().setActive(false);
}

void UIGiftFreeCoins::InitAdsInfo(int num) {
    // Other amounts are ignored: a call with 75 keeps the former CoinNum and texts, so the amount
    // paid and the amount shown stay in step.
    if (num != kCoins && num != kStreakCoins) return;
    CoinNum = num;
    const bool streak = num == kStreakCoins;
    if (DescInfo)
        DescInfo->setText(streak ? "Watch a video to completion to earn 100 coin"
                                 : "Watch a video to completion to earn 50 coin");
    // One node of each pair is on at a time. For 100, Coin_100 and Collect_100 show and both 50
    // nodes are hidden.
    show(Coin_100, streak);
    show(Collect_100, streak);
    show(Coin_50, !streak);
    show(Collect_50, !streak);
}

void UIGiftFreeCoins::beforePay() {
    // The callback is moved out and the member cleared before the call, so it cannot run twice and
    // may itself set a new callback without losing it. The explicit null is needed because a
    // moved-from std::function is left in an unspecified state.
    auto done = std::move(CompleteCallback);
    CompleteCallback = nullptr;
    if (done) done();
}
