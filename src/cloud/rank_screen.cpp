/*
 * Writes the month countdown to a board's text, at once and then every frame while it ticks, and
 * handles the profile's first-visit flag and the offer to choose a name.
 */
#include "cloud/rank_screen.h"

#include "cloud/screen_kit.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "meta/ui_avatar.h"

void RankScreen::update(float) {
    if (countDownState && countdownText_) countdownText_->setText(cloud_kit::MonthCountdown().first);
}

// Whether to tick is decided only here: a text started with over a day left stays still until the
// next call.
void RankScreen::StartMonthCountdown() {
    const auto [text, ticking] = cloud_kit::MonthCountdown();
    if (countdownText_) countdownText_->setText(text);
    countDownState = ticking;
}

void RankScreen::MarkSeen() {
    GameUser::Instance().firstIntoRank = false;
    GameUser::Save();
}

bool RankScreen::OfferFirstName() {
    auto* control = UIControl::selfInstance;
    if (!GameUser::Instance().isShowRename || !control || !control->uIAvatar) return false;
    control->uIAvatar->Show(true);
    return true;
}
