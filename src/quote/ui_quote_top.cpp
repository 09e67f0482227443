#include "quote/ui_quote_top.h"

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "quote/layout_kit.h"

void UIQuoteTop::ShopClick() {
    if (CoinPlate::ShopBusy()) return;
    if (VelmorGame::GameMusic::instance)
        VelmorGame::GameMusic::instance->playMusicSound(VelmorGame::GameMusic::BTN_CLICK);
    if (links.openShop) links.openShop();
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

UIQuoteTop& UIQuoteTop::build(engine::Node& canvas) {
    engine::Node& root = quote_kit::fill(canvas, "UIQuoteTop");
    auto& top = root.add<UIQuoteTop>();
    top.CoinBar = &quote_kit::place(root, "CoinBar", {CoinPlate::plateWidth(1), CoinPlate::kPlateHeight},
                                    {1, 1}, {-60, -70});
    auto& plate = top.CoinBar->add<engine::Shape>();
    plate.radii = engine::CornerRadii::all(CoinPlate::kPlateHeight / 2);
    plate.color = look::palette::glass;
    engine::Node& coin = quote_kit::place(*top.CoinBar, "coin", {110, 110}, {0, 0.5f});
    look::coin(coin, "icon", 110);
    engine::Node& money = quote_kit::fill(*top.CoinBar, "money");
    money.rect.sizeDelta = {-110, 0};
    money.rect.anchoredPosition = {30, 0};
    top.moneyText = &look::label(money, "moneyText", "", look::type::caption, look::palette::white);
    top.btnShop = &top.CoinBar->add<engine::Button>();
    top.btnShop->onClick.connect([&top] { top.ShopClick(); });
    return top;
}
