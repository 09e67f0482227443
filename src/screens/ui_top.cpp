#include "screens/ui_top.h"

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "services/analytics/ta_event.h"

#include <array>
#include <charconv>
#include <string>

namespace {

using VelmorGame::GameMusic;

constexpr std::string_view kAdsGuide = "AdsGuide";
// The shop button rests while one of these is on top of the name stack.
constexpr std::array<std::string_view, 4> kShopBusy{"UIShop", "UIFreeCoins", "UIGiftVideoCoin",
                                                    "uIPayResult"};

void play(std::string_view sound) {
    if (GameMusic::instance) GameMusic::instance->playMusicSound(sound);
}

int readInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

UITop* alive(const engine::NodeHandle& self) {
    return self ? self->get<UITop>() : nullptr;
}

bool topIs(std::string_view name) {
    const auto* control = UIControl::selfInstance;
    return control && !control->UIStack.empty() && control->UIStack.back() == name;
}

} // namespace

void UITop::start() {
    if (btnShop) btnShop->onClick.connect([this] { btnShopClick(); });
    if (adsGuideCloseBtn) adsGuideCloseBtn->onClick.connect([this] { AdsGuideClose(); });
}

int UITop::shownMoney() const {
    return moneyText ? readInt(moneyText->text()) : 0;
}

void UITop::showMoney(int value) {
    if (moneyText) moneyText->setText(std::to_string(value));
}

void UITop::checkbkgLength() {
    const int digits = static_cast<int>(std::to_string(GameUser::Instance().GameMoney).size());
    if (CoinBar) CoinBar->rect.sizeDelta = {plateWidth(digits), kPlateHeight};
}

void UITop::UpdateMoney() {
    checkbkgLength();
    showMoney(GameUser::Instance().GameMoney);
}

void UITop::UpdateSpecialCoinMoney() {
    checkbkgLength();
    showMoney(shownMoney() + 1);
}

void UITop::starGrowCoin(float times) {
    if (!node().activeInHierarchy()) return;
    scene().routines().start(node(), CoinVoice(node().handle()));
    const float from = static_cast<float>(shownMoney());
    play(GameMusic::UI_COIN_SINGLE);
    engine::tween::value(
        node(), from, static_cast<float>(GameUser::Instance().GameMoney), times,
        [this](float v) {
            const std::string shown = std::to_string(static_cast<int>(v));
            if (moneyText) moneyText->setText(shown);
            if (CoinBar) CoinBar->rect.sizeDelta = {plateWidth(static_cast<int>(shown.size())), kPlateHeight};
        })
        .setEase(engine::Ease::InCubic)
        .onComplete([h = node().handle()] {
            if (auto* top = alive(h)) top->UpdateMoney();
        });
}

engine::Routine UITop::CoinVoice(engine::NodeHandle self) {
    for (int i = 0; i < kCoinVoices; ++i) {
        if (!self) co_return;
        play(GameMusic::UI_COIN_SINGLE);
        co_await engine::Seconds{kCoinVoiceGap};
    }
}

void UITop::starResoyrcesMoney() {
    scene().routines().start(node(), UpdateResourcesMoney(node().handle()));
}

engine::Routine UITop::UpdateResourcesMoney(engine::NodeHandle self) {
    const int rate = kCountUpFrames;
    const int usMoney = alive(self) ? alive(self)->shownMoney() : 0;
    for (int i = 0; i < rate; ++i) {
        UITop* top = alive(self);
        if (!top) co_return;
        top->showMoney(usMoney + (i + 1) * (GameUser::Instance().GameWaitAddMOneyPool / rate));
        play(GameMusic::UI_COIN);
        co_await engine::EndOfFrame{};
    }
    if (UITop* top = alive(self)) top->UpdateMoney();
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

void UITop::InitBee() {
    for (auto& bee : beeMoveObj) {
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
    for (auto busy : kShopBusy) {
        if (topIs(busy)) return;
    }
    play(GameMusic::BTN_CLICK);
    std::string_view mode = "WORD";
    if (!(links.boardActive && links.boardActive()) && links.quoteActive && links.quoteActive())
        mode = "QUOTE";
    if (links.openShop) links.openShop("ShopFreeCoin1", mode);
    VelmorGame::TAEvent::SendEvent("into_shop_userslef", {});
    if (adsGuide && adsGuide->activeSelf()) AdsGuideClose();
}

void UITop::CheckAdsGuideShow() {
    if (!isAdsGuideShow) return;
    isAdsGuideShow = false;
    if (adsGuide) adsGuide->setActive(true);
    if (UIControl::selfInstance) UIControl::selfInstance->PushStack(kAdsGuide);
}

void UITop::AdsGuideClose() {
    play(GameMusic::BTN_CLICK);
    if (adsGuide) adsGuide->setActive(false);
    if (UIControl::selfInstance) UIControl::selfInstance->PopStack(kAdsGuide);
}
