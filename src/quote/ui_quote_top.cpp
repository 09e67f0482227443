#include "quote/ui_quote_top.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/ui_shop.h"
#include "quote/layout_kit.h"

void UIQuoteTop::ShopClick() {
    if (CoinPlate::ShopBusy()) return;
    if (VelmorGame::GameMusic::instance)
        VelmorGame::GameMusic::instance->playMusicSound(VelmorGame::GameMusic::BTN_CLICK);
    if (UIControl* c = UIControl::selfInstance; c && c->uIShop) c->uIShop->Show(true);
}

void UIQuoteTop::UpdateMoney() {
    plate().UpdateMoney();
}

void UIQuoteTop::UpdateSpecialCoinMoney() {
    plate().UpdateSpecialCoinMoney();
}

void UIQuoteTop::checkbkgLength() {
    plate().checkbkgLength();
}

void UIQuoteTop::starGrowCoin(float times) {
    if (node().activeInHierarchy()) plate().starGrowCoin(node(), times);
}

void UIQuoteTop::starResoyrcesMoney() {
    if (node().activeInHierarchy()) plate().starResoyrcesMoney(node());
}

void UIQuoteTop::topTodown() {
    node().setSiblingIndex(kFront);
}
void UIQuoteTop::topTotop() {
    node().setSiblingIndex(kRest);
}

void UIQuoteTop::SetTrigger(std::string_view trigger) {
    if (topAni) topAni->setTrigger(trigger);
}

namespace {

using engine::Clip;

constexpr float kSlide = 260;                    // above the top edge while hidden
constexpr float kDigitGap = 10, kDigitsEnd = 26; // clear of the coin, and of the plate's round end
constexpr float kShow = 0.35f, kClose = 0.25f, kBump = 0.3f;

// "show" drops the bar in from above, "close" lifts it out, "scroll" bumps it as coins land. The rest
// state puts it back, so that a bar shown again without its show clip is in place.
engine::Animator& addTimelines(engine::Node& root) {
    auto& anim = root.add<engine::Animator>();
    auto rest = std::make_shared<Clip>("Idle", 0.01f);
    rest->position("CoinBar", {{0, {0, 0, 0}}}).scale("CoinBar", {{0, {1, 1, 1}}});
    auto show = std::make_shared<Clip>("show", kShow);
    show->position("CoinBar", {{0, {0, kSlide, 0}}, {kShow, {0, 0, 0}}}, engine::Interp::Smooth);
    auto close = std::make_shared<Clip>("close", kClose);
    close->position("CoinBar", {{0, {0, 0, 0}}, {kClose, {0, kSlide, 0}}}, engine::Interp::Smooth);
    auto bump = std::make_shared<Clip>("scroll", kBump);
    bump->position("CoinBar", {{0, {0, 0, 0}}})
        .scale("CoinBar", {{0, {1, 1, 1}}, {0.1f, {1.12f, 1.12f, 1}}, {kBump, {1, 1, 1}}});
    anim.addState("Idle", rest).addState("show", show).addState("close", close).addState("scroll", bump);
    for (const char* trigger : {"show", "close", "scroll"})
        anim.addTransition({"", trigger, trigger});
    return anim;
}

} // namespace

UIQuoteTop& UIQuoteTop::build(engine::Node& canvas) {
    engine::Node& root = quote_kit::fill(canvas, "UIQuoteTop");
    auto& top = root.add<UIQuoteTop>();
    top.CoinBar = &quote_kit::place(root, "CoinBar", {CoinPlate::plateWidth(1), CoinPlate::kPlateHeight},
                                    {1, 1}, {-60, -70});
    auto& plate = top.CoinBar->add<engine::Shape>();
    plate.radii = engine::CornerRadii::all(CoinPlate::kPlateHeight / 2);
    plate.color = look::palette::glass;
    // The coin sits as on the board's bar, and the digits start a gap past its right edge.
    engine::Node& coin = look::coin(*top.CoinBar, "coin", CoinPlate::kCoinSize);
    coin.rect.anchorMin = coin.rect.anchorMax = {0, 0.5f};
    coin.rect.anchoredPosition = {CoinPlate::kCoinCentre, 0};
    engine::Node& money = quote_kit::fill(*top.CoinBar, "money");
    constexpr float kDigitsLeft = CoinPlate::kCoinRight + kDigitGap;
    money.rect.sizeDelta = {-(kDigitsLeft + kDigitsEnd), 0};
    money.rect.anchoredPosition = {(kDigitsLeft - kDigitsEnd) / 2, 0};
    // The same size as the board's coin bar, so the count does not shrink on the way into a quote.
    top.moneyText = &look::label(money, "moneyText", "", look::type::body, look::palette::white);
    top.moneyText->settings.minSize = look::type::small;
    top.btnShop = &top.CoinBar->add<engine::Button>();
    top.btnShop->onClick.connect([&top] { top.ShopClick(); });
    top.topAni = &addTimelines(root);
    return top;
}
