/*
 * Fills the profile page from the player's saved data and handles its tabs, scene buttons and
 * avatar link. BeforeShow sets the scene bars and event marks, then calls RefreshData for the
 * texts; AfterShow turns scrolling on and may open the avatar dialog. The stack entry and the home
 * particles changed in BeforeShow are restored in AfterClose. btnState holds the current tab and
 * must change together with the Animator's trigger, because the tab handlers use it to ignore
 * repeated presses.
 */
#include "meta/ui_activity_entry.h"

#include "engine/anim/animator.h"
#include "engine/core/node.h"
#include "engine/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/profile_art.h"
#include "meta/ui_avatar.h"
#include "meta/ui_butterfly.h"
#include "platform/clock.h"
#include "screens/ui_home.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTuesday = 2, kWednesday = 3;

void setText(engine::Text* text, std::string value) {
    if (text) text->setText(std::move(value));
}
void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}
// May be null, so callers test the result before using it.
UIControl* control() {
    return UIControl::selfInstance;
}
// The next butterfly id of each scene, in scene order.
std::array<int, UIActivityEntry::kScenes> nextIds(const GameUser& user) {
    // The index here is the scene number shared by bars, barInfos, openingMarks and OpenScene.
    return {user.nextButterId, user.forestNextButterId, user.gardenNextButterId,
            user.purpleGardenNextButterId};
}

} // namespace

float UIActivityEntry::Progress(int nextButterflyId) {
    // Id 10 gives 10 / 50 = 0.2; ids of 50 and above stay at 1, negative ones at 0.
    return std::clamp(static_cast<float>(nextButterflyId) / kButterfliesToFullTree, 0.0f, 1.0f);
}

float UIActivityEntry::BarWidth(float progress) {
    // Progress 0.02 gives 9.6 and is raised to 40, 0.5 gives 240, and exactly 0 stays 0 so that an
    // untouched scene has no bar.
    const float width = kBarWidth * progress;
    return width > 0 && width <= kBarMinWidth ? kBarMinWidth : width;
}

std::string UIActivityEntry::Percent(float progress) {
    // Rounded because a float product just below a whole number would lose a point if cut off.
    return std::to_string(static_cast<int>(std::lround(progress * 100))) + "%";
}

bool UIActivityEntry::EventDay(int weekday) {
    return weekday == kTuesday || weekday == kWednesday;
}

float UIActivityEntry::CalculateLengthOfText(std::string_view message, const engine::Text& text) {
    return engine::glyphAdvances(message, text.settings.family, text.settings.style,
                                 static_cast<int>(text.settings.size));
}

void UIActivityEntry::BeforeShow() {
    btnState = "Ava";
    // Scrolling stays off until AfterShow, and BeforeClose turns it off again.
    if (ButterflyScrollRect) ButterflyScrollRect->setEnabled(false);
    if (auto* c = control()) c->closeHomeParticale();
    const auto ids = nextIds(GameUser::Instance());
    for (int s = 0; s < kScenes; ++s) {
        const auto at = static_cast<std::size_t>(s);
        const float f = Progress(ids[at]);
        setText(barInfos[at], Percent(f));
        if (bars[at]) bars[at]->rect.sizeDelta = {BarWidth(f), kBarHeight};
    }
    if (auto* c = control()) c->PushStack(kStackName);
    RefreshData();
    // Clears marks left from an earlier showing, as the day or the event may have changed since.
    for (auto* mark : openingMarks)
        show(mark, false);
    // Used as a scene number: 0 to 3 marks that scene, anything else marks none.
    const int event = GameUser::Instance().butterActicity;
    if (EventDay(static_cast<int>(platform::Clock::current().now().dayOfWeek())) && event >= 0 &&
        event < kScenes)
        show(openingMarks[static_cast<std::size_t>(event)], true);
}

void UIActivityEntry::RefreshData() {
    trigger("Switch_Idle");
    btnState = "Ava";
    const auto& user = GameUser::Instance();
    setText(titleNameTxt, user.userName);
    // Must follow setText, since the width is measured from the label's current text.
    fitName(0);
    if (avatarImg) profile_art::drawAvatar(*avatarImg, user.userPicture);
    setText(scoreTxt, UIHome::thousands(user.Brilliance));
    setText(levelTxt, std::to_string(user.levelProcress));
    setText(answerWordTxt, std::to_string(user.answerWord));
    // Shows a sum, not the wrong words alone: 30 in boundWord and 70 in answerWord read 100.
    setText(wrongWordTxt, std::to_string(user.boundWord + user.answerWord));
    setText(starCollectTxt, std::to_string(user.pupaCount));
    setText(cocoonsTxt, std::to_string(user.quoteLevelProcess));
    setText(lastMonthAccumTxt, std::to_string(user.lastMonthAccum));
    setText(bestMonthAccumTxt, std::to_string(user.monthlyBestAccum));
    show(TitleContent, user.firstShowTitle);
    // Without a UIControl the title falls back to -1, which shows "No title yet".
    const int title = control() ? control()->returnUserTitleName(user.Brilliance) : -1;
    if (titleAvatarImg) profile_art::drawTitleBadge(*titleAvatarImg, title);
    setText(description,
            title < 0 ? std::string{"No title yet"} : std::string{profile_art::TitleName(title)});
}

void UIActivityEntry::UpdateAvatarAndName() {
    const auto& user = GameUser::Instance();
    setText(titleNameTxt, user.userName);
    fitName(kNameEditMargin);
    if (avatarImg) profile_art::drawAvatar(*avatarImg, user.userPicture);
}

// The name's label takes its text's width, so that the edit button sits right after it.
void UIActivityEntry::fitName(float extra) {
    if (!titleNameTxt) return;
    // Resizes the label's parent rather than the label: a text 240 wide with the edit margin of 10
    // makes the box 250.
    engine::Node& box = *titleNameTxt->node().parent();
    box.rect.sizeDelta = {CalculateLengthOfText(titleNameTxt->text(), *titleNameTxt) + extra, kNameHeight};
}

void UIActivityEntry::trigger(std::string_view name) {
    if (tabs) tabs->setTrigger(name);
}

void UIActivityEntry::SwitchToAchieveMode() {
    if (btnState == "Ava") return;
    btnState = "Ava";
    VelmorGame::playClick();
    trigger("Switch_Ava");
}

void UIActivityEntry::SwitchToButterFlyMode() {
    if (btnState == "butter") return;
    btnState = "butter";
    VelmorGame::playClick();
    trigger("Switch_Butter");
}

void UIActivityEntry::OpenScene(int scene) {
    VelmorGame::playClick();
    UIButterfly::OpenPlace(scene);
}

void UIActivityEntry::AfterShow() {
    if (ButterflyScrollRect) ButterflyScrollRect->setEnabled(true);
    auto& user = GameUser::Instance();
    // Clearing and saving the flag makes this a one-time prompt that does not return at the next
    // opening.
    if (user.isShowRename) {
        AvatarClick();
        user.isShowRename = false;
        GameUser::Save();
    }
}

void UIActivityEntry::AvatarClick() {
    if (auto* c = control(); c && c->uIAvatar) c->uIAvatar->Show(true);
}

void UIActivityEntry::BeforeClose() {
    if (ButterflyScrollRect) ButterflyScrollRect->setEnabled(false);
}

void UIActivityEntry::AfterClose() {
    if (auto* c = control()) c->PopStack(kStackName);
    if (auto* c = control()) c->openHomeParticale();
}

void UIActivityEntry::btnBackClick() {
    // btnState is not touched here; the next BeforeShow sets it back to "Ava".
    trigger("Switch_Out");
    VelmorGame::playClick();
    Close(true);
}
