#pragma once

#include "foundation/ui_dialog.h"
#include "screens/coin_plate.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Button;
class Node;
class Text;
} // namespace engine

// The quote canvas's coin bar: the balance and the shop button, shown with the quote screen.
class UIQuoteTop : public VelmorGame::UIDialog {
public:
    static constexpr int kFront = 20, kRest = 7; // its place among its siblings

    static UIQuoteTop& build(engine::Node& canvas);

    engine::Button* btnShop = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Node* CoinBar = nullptr;
    engine::Animator* topAni = nullptr;
    int moneyPool = 0;
    bool isMobeyBegin = false;
    bool isChangeSize = false;

    void ShopClick();
    void UpdateMoney();
    void UpdateSpecialCoinMoney();
    void checkbkgLength();
    void starGrowCoin(float times);
    void starResoyrcesMoney();
    void topTodown();
    void topTotop();
    void CollectCoinShock() { SetTrigger("scroll"); }
    void showAni() { SetTrigger("show"); }
    void hideAni() { SetTrigger("close"); }

private:
    CoinPlate plate() const { return {moneyText, CoinBar}; }
    void SetTrigger(std::string_view trigger);
};
