#pragma once

#include "foundation/ui_dialog.h"
#include "meta/shop/store_item.h"

#include <deque>
#include <string>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine
namespace Sulvaro {
struct OrderObject;
}
class UIControl;

// The purchase result: shows an order and, on collect, pays it and marks it delivered.
class uIPayResult : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "uIPayResult";
    static constexpr int kTopOverResult = 30;
    static constexpr int kTopAtRest = 7;

    // Builds the dialog under `parent`, hidden.
    static uIPayResult& Build(engine::Node& parent);

    // Shows the order now, or after the result already open has closed.
    void Present(const std::string& orderId);
    void SetData(const Sulvaro::OrderObject& obj, const std::string& productName);
    void btnCloseShow();

    void BeforeShow() override;
    void BeforeClose() override;
    void AfterClose() override;

    bool canClick = true;
    std::string storeItemName;
    std::string orderId;

    engine::Button* btnCalm = nullptr;
    engine::Node *CoinObj = nullptr, *BeeObj = nullptr, *ProductObj = nullptr, *AdsObj = nullptr,
                 *InkObj = nullptr;
    engine::Node *PackCoinPos = nullptr, *BundleCoinPos = nullptr;
    engine::Text *Title = nullptr, *coninCoinText = nullptr, *BeeText = nullptr;
    engine::Text *PromoteCoin = nullptr, *PromoteHummerCoin = nullptr, *PromoteTip = nullptr,
                 *PromoteRocket = nullptr, *PromoteBee = nullptr;

private:
    void showPanel(Sulvaro::ResultPanel panel);
    void fillAmounts(const Sulvaro::StoreItem& item, Sulvaro::ResultPanel panel);
    void markOffers(const Sulvaro::ProductLook& look);
    void deliver(const Sulvaro::StoreItem& item, const Sulvaro::ProductLook& look);
    void presentNext();

    std::deque<std::string> waiting_;
};
