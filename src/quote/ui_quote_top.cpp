#include "quote/ui_quote_top.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "quote/layout_kit.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr float kPerDigit = 34, kBarBase = 124, kBarHeight = 100;
// The shop does not open over itself or over the screens that sell.
constexpr std::array<std::string_view, 4> kSelling = {"UIShop", "UIFreeCoins", "UIGiftVideoCoin",
                                                      "uIPayResult"};

} // namespace

void UIQuoteTop::ShopClick() {
    const UIControl* c = UIControl::selfInstance;
    if (c && !c->UIStack.empty()) {
        for (std::string_view name : kSelling) {
            if (c->UIStack.back() == name) return;
        }
    }
    if (links.openShop) links.openShop();
}

void UIQuoteTop::UpdateMoney() {
    checkbkgLength();
    moneyText->setText(std::to_string(GameUser::Instance().GameMoney));
}

void UIQuoteTop::UpdateSpecialCoinMoney() {
    checkbkgLength();
    moneyText->setText(std::to_string(std::stoll("0" + moneyText->text()) + 1));
}

void UIQuoteTop::checkbkgLength() {
    const auto digits = std::to_string(GameUser::Instance().GameMoney).size();
    CoinBar->rect.sizeDelta = {kPerDigit * static_cast<float>(digits) + kBarBase, kBarHeight};
}

void UIQuoteTop::topTodown() {
    node().setSiblingIndex(kFront);
}
void UIQuoteTop::topTotop() {
    node().setSiblingIndex(kRest);
}

UIQuoteTop& UIQuoteTop::build(engine::Node& canvas) {
    engine::Node& root = quote_kit::fill(canvas, "UIQuoteTop");
    auto& top = root.add<UIQuoteTop>();
    top.CoinBar = &quote_kit::place(root, "CoinBar", {kBarBase + kPerDigit, kBarHeight}, {1, 1}, {-60, -70});
    auto& plate = top.CoinBar->add<engine::Shape>();
    plate.radii = engine::CornerRadii::all(kBarHeight / 2);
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
