#pragma once

#include "foundation/ui_dialog.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

// The quote canvas's coin bar: the balance and the shop button.
class UIQuoteTop : public VelmorGame::UIDialog {
public:
    static constexpr int kFront = 20, kRest = 7; // its place among its siblings

    struct Links {
        std::function<void()> openShop; // UIShop
    };
    static inline Links links;

    static UIQuoteTop& build(engine::Node& canvas);

    engine::Button* btnShop = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Node* CoinBar = nullptr;
    int moneyPool = 0;
    bool isMobeyBegin = false;
    bool isChangeSize = false;

    void ShopClick();
    void UpdateMoney();
    void UpdateSpecialCoinMoney();
    void checkbkgLength();
    void topTodown();
    void topTotop();
};
