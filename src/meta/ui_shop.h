#pragma once

#include "foundation/ui_dialog.h"
#include "platform/clock.h"

class GameUser;

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Node;
class ScrollView;
} // namespace engine
class UIStoreItem;

// The shop: one row per regular product and, while a limited offer runs, one more row for it with its
// countdown. Closing it may offer free coins for a rewarded video.
class UIShop : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIShop";
    static constexpr int kOfferChildIndex = 9;
    static constexpr int kOfferDiscount = 250;
    static constexpr float kCountdownStep = 1; // seconds between countdown refreshes
    static constexpr std::string_view kFromTopBar = "ShopFreeCoin1";
    static constexpr std::string_view kFromGame = "ShopFreeCoin2";

    // The limited offers: the schedule's product, its catalogue position, its row template and end time.
    struct Offer {
        std::string_view storeId;
        int cataloguePosition;
        int itemIndex;
        platform::DateTime GameUser::*end;
    };
    static const Offer* OfferFor(std::string_view storeId);

    engine::Button* btnClose = nullptr;
    engine::Node* uiScrollContent = nullptr;
    std::vector<UIStoreItem*> uiItems;
    engine::ScrollView* scrollRect = nullptr;
    std::string situation;
    std::string gameMode;
    bool needShowADS = true;
    bool InitActivity = false;
    std::vector<UIStoreItem*> ActivityItem;
    platform::DateTime EndTime;
    float CountTime = 0;
    std::function<void()> stopListScrolling; // set by the shop's layout

    static UIShop& Build(engine::Node& parent);

    // Shows the shop for an opener; `closed` runs once when it has closed.
    void Open(std::string_view why, std::string_view mode, std::function<void()> closed = {});

    void start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeClose() override;
    void AfterClose() override;
    void update(float dt) override;

    // Clicks, stops the list's scrolling and closes with animation.
    void btnCloseShow();
    void setNotAds() { needShowADS = false; }
    void ShowReasonMode(std::string mode) { gameMode = std::move(mode); }
    void ShowUIReason(std::string str) { situation = std::move(str); }
    // Brings the offer row in line with the live offer.
    void CheckActivityPurchaser();
    // The regular rows, once.
    void BuildRegularRows();

private:
    void removeOfferRows();
    void setScrolling(bool on);
    // Puts the active rows one under the other, in their order among the content's children.
    void restack();
    void offerFreeCoins();

    std::function<void()> whenClosed_;
};
