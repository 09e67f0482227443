/*
 * Handles the top bar's coin display, bee counter, shop button and ads-guide bubble. Coin work is
 * passed to a CoinPlate that is made for each call from the bar's own text and plate nodes.
 * Movement is left to two animators, which are sent triggers by name. The ads guide also takes an
 * entry on UIControl's stack, pushed when it shows and popped when it closes.
 */
#include "screens/ui_top.h"

#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/ui_shop.h"
#include "quote/ui_quote_game.h"
#include "services/analytics/ta_event.h"

#include <charconv>
#include <string>

namespace {

using VelmorGame::GameMusic;

constexpr std::string_view kAdsGuide = "AdsGuide";

void play(std::string_view sound) {
    if (GameMusic::instance) GameMusic::instance->playMusicSound(sound);
}

// Reads the leading digits and ignores what follows, so "12a" gives 12; text that does not start
// with a number gives 0.
int readInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Looks at the whole parent chain, so a screen under a sleeping parent counts as not shown.
bool shown(const VelmorGame::UIDialog* screen) {
    return screen && screen->node().activeInHierarchy();
}

} // namespace

void UITop::start() {
    if (btnShop) btnShop->onClick.connect([this] { btnShopClick(); });
    if (adsGuideCloseBtn) adsGuideCloseBtn->onClick.connect([this] { AdsGuideClose(); });
}

int UITop::shownMoney() const {
    return plate().shownMoney();
}

void UITop::checkbkgLength() {
    plate().checkbkgLength();
}

void UITop::UpdateMoney() {
    plate().UpdateMoney();
}

void UITop::UpdateSpecialCoinMoney() {
    plate().UpdateSpecialCoinMoney();
}

void UITop::starGrowCoin(float times) {
    if (!node().activeInHierarchy()) return;
    plate().starGrowCoin(node(), times);
}

void UITop::starResoyrcesMoney() {
    plate().starResoyrcesMoney(node());
}

void UITop::setTrigger(engine::Animator* animator, std::string_view trigger) {
    if (animator) animator->setTrigger(trigger);
}

void UITop::CollectCoinShock() {
    setTrigger(topAni, "scroll");
}
void UITop::showAni() {
    setTrigger(topAni, "show");
}
void UITop::hideAni() {
    setTrigger(topAni, "close");
}

void UITop::topTodown(int index) {
    node().setSiblingIndex(index);
}
void UITop::topTotop(int index) {
    node().setSiblingIndex(index);
}

// Puts the bees back at their start, awake but scaled to nothing, so they stay invisible until
// something scales them up.
void UITop::InitBee() {
    for (auto& bee : beeMoveObj) {
        // The list holds handles, and one whose node is gone is skipped.
        if (!bee) continue;
        bee->localPosition = {0, 0, 0};
        bee->localEuler = {0, 0, 0};
        bee->localScale = {0, 0, 0};
        bee->setActive(true);
    }
}

void UITop::closeBee() {
    for (auto& bee : beeMoveObj) {
        if (!bee) continue;
        bee->localPosition = {0, 0, 0};
        bee->localScale = {0, 0, 0};
        bee->setActive(false);
    }
}

void UITop::UpdateBee() {
    if (BeeText) BeeText->setText(std::to_string(GameUser::Instance().promotebEE));
}
void UITop::updateBeeText() {
    UpdateBee();
}

// Counts down from the number on display and not from the player's stored count: "5" becomes "4"
// whatever GameUser holds. UpdateBee brings the two back together.
void UITop::CreaseBee() {
    if (BeeText) BeeText->setText(std::to_string(readInt(BeeText->text()) - 1));
}

void UITop::ani_Bee_In() {
    setTrigger(BeeAni, "In");
}
void UITop::ani_Bee_Out() {
    setTrigger(BeeAni, "Out");
}
void UITop::ani_Bee_Bubble() {
    CreaseBee();
    setTrigger(BeeAni, "Bubble");
}

void UITop::btnShopClick() {
    if (CoinPlate::ShopBusy()) return;
    play(GameMusic::BTN_CLICK);
    std::string_view mode = "WORD";
    const UIControl* control = UIControl::selfInstance;
    // The board wins when both screens are shown; the quote mode is named only when it alone is
    // visible.
    if (control && !shown(control->uIGame) && shown(control->uiQuoteGame)) mode = "QUOTE";
    if (control && control->uIShop) control->uIShop->Open("ShopFreeCoin1", mode);
    VelmorGame::TAEvent::SendEvent("into_shop_userslef", {});
    // Opening the shop answers the guide, so its bubble and its stack entry go too.
    if (adsGuide && adsGuide->activeSelf()) AdsGuideClose();
}

void UITop::CheckAdsGuideShow() {
    if (!isAdsGuideShow) return;
    // Cleared before showing, so the guide appears once for each time the flag is set.
    isAdsGuideShow = false;
    if (adsGuide) adsGuide->setActive(true);
    if (UIControl::selfInstance) UIControl::selfInstance->PushStack(kAdsGuide);
}

void UITop::AdsGuideClose() {
    play(GameMusic::BTN_CLICK);
    if (adsGuide) adsGuide->setActive(false);
    // Has to use the same key as the push in CheckAdsGuideShow for the entry to be matched.
    if (UIControl::selfInstance) UIControl::selfInstance->PopStack(kAdsGuide);
}
