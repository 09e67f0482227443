/*
 * Keeps a live countdown on the event's poster and remembers how it was left. btnStarClick sets
 * isshow before closing, and AfterClose acts on it once the dialog is down, so the move into the
 * event waits for the poster to go.
 */
#include "meta/ui_activity1_poster.h"

#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "meta/ui_butterfly.h"
#include "screens/ui_home.h"

void UIActivity1_Poster::BeforeShow() {
    // The flag outlives a showing; without the reset, a later close with btnBack would act on an
    // old choice to play.
    isshow = false;
    StackedDialog::BeforeShow();
}

void UIActivity1_Poster::update(float) {
    if (timeText) timeText->setText(UIButterfly::countdown(EndDay, platform::Clock::current().now()));
}

void UIActivity1_Poster::btnStarClick() {
    VelmorGame::playClick();
    isshow = true;
    Close(true);
}

void UIActivity1_Poster::btnBackClick() {
    VelmorGame::playClick();
    Close(true);
}

void UIActivity1_Poster::AfterClose() {
    StackedDialog::AfterClose();
    if (auto* control = UIControl::selfInstance) control->showPopUpIndex = -1;
    isShowGame();
}

void UIActivity1_Poster::isShowGame() {
    if (!isshow) return;
    if (auto* control = UIControl::selfInstance; control && control->uIHome)
        control->uIHome->activityToStar();
}
