/*
 * Counts down recoverTime seconds from the profile's last play time and, once they have passed,
 * lets a tap open the rewarded video dialog. update redraws the clock through GetTimeText, which
 * also flips the widget to its ready state; btnRewardShow hands Restart to the dialog as its
 * completion callback, and Restart begins the next count. canclick and isStoped change together:
 * both true means a gift is waiting and update has nothing to do.
 */
#include "meta/time_gift_rewad.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "foundation/utils.h"
#include "meta/ui_free_coins.h"
#include "screens/ui_net.h"
#include "services/ads/ad_sdk.h"
#include "services/analytics/ga_event.h"

#include <fmt/format.h>

namespace {

std::int32_t nowSeconds() {
    return VelmorGame::Utils::GetTimeStamp(true);
}
void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}
constexpr int kNoVideoMessage = 0; // "Cannot Connect to Video Server"

} // namespace

void TimeGiftRewad::Init() {
    if (btnCollect) btnCollect->onClick.connect([this] { btnRewardShow(); });
    startTime = lastTime = GameUser::Instance().lastPlayTime;
    isStoped = canclick = ready();
    drawState();
}

bool TimeGiftRewad::ready() const {
    return nowSeconds() - startTime >= recoverTime;
}

int TimeGiftRewad::OfferedCoins() {
    return GameUser::Instance().specialVideoModel ? UIGiftFreeCoins::kStreakCoins : UIGiftFreeCoins::kCoins;
}

void TimeGiftRewad::drawState() {
    show(FreeObj, canclick);
    show(TimeObj, !canclick);
    if (canclick && RewardText) RewardText->setText(std::to_string(OfferedCoins()));
}

void TimeGiftRewad::update(float) {
    if (!Content || !Content->activeInHierarchy() || isStoped) return;
    const std::int32_t now = nowSeconds();
    if (now <= lastTime) return;
    lastTime = now;
    // Called even without a label, because this call is what notices the end of the count.
    const std::string text = GetTimeText();
    if (uiTime) uiTime->setText(text);
}

std::string TimeGiftRewad::GetTimeText() {
    const int elapsed = nowSeconds() - startTime;
    if (elapsed >= recoverTime) {
        canclick = isStoped = true;
        drawState();
        return FormatTime(0);
    }
    // With startTime 1000 and a clock of 1075, 65 seconds are left and the text is "1:05"; from
    // 1140 on the gift is ready.
    return FormatTime(recoverTime - elapsed);
}

std::string TimeGiftRewad::FormatTime(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

bool TimeGiftRewad::CanCollect() {
    startTime = GameUser::Instance().lastPlayTime;
    return ready();
}

void TimeGiftRewad::btnRewardShow() {
    if (!canclick) return;
    VelmorGame::playClick();
    VelmorGame::GAEvent::Instance()->SendCustom("Flow_Video:WatchClick_Time_Reward:Level_{0:00000}");
    auto* c = UIControl::selfInstance;
    // Without a video the flags stay untouched, so the gift remains ready for another tap.
    if (!VelmorSDK::AdSdk::Instance()->IsVideoReady()) {
        if (c && c->uINet) {
            c->uINet->setInformation(kNoVideoMessage);
            c->uINet->Show(true);
        }
        return;
    }
    if (!c || !c->uIGiftFreeCoins) return;
    auto& user = GameUser::Instance();
    // Read before the reset, so the amount below does not depend on what the reset leaves in the
    // flag.
    const bool streak = user.specialVideoModel;
    if (streak) user.ResetSpecialVideo();
    UIGiftFreeCoins& dialog = *c->uIGiftFreeCoins;
    dialog.Show(true);
    dialog.InitAdsInfo(streak ? UIGiftFreeCoins::kStreakCoins : UIGiftFreeCoins::kCoins);
    // The dialog may finish after this widget is gone, so the node's handle is tested before
    // Restart touches it.
    dialog.CompleteCallback = [handle = node().handle(), this] {
        if (handle) Restart();
    };
}

void TimeGiftRewad::Restart() {
    canclick = false;
    auto& user = GameUser::Instance();
    // The profile's time is set first, since the new count starts from the value read back.
    user.SetPlayTime(false);
    startTime = lastTime = user.lastPlayTime;
    isStoped = canclick = ready();
    if (uiTime) uiTime->setText(FormatTime(recoverTime));
    drawState();
}

void TimeGiftRewad::Open() {
    show(Content, true);
}
