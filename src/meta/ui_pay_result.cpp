/*
 * Shows the results of purchases one at a time and hands over the goods when the player taps.
 * Present queues order ids, presentNext picks the next one that can still be delivered, and
 * SetData fills the dialog from the product tables. The tap pays the goods, marks the order
 * delivered, and then either starts a coin burst or closes the dialog. Closing calls presentNext
 * again, which works through the queue. orderId and storeItemName carry the order from SetData to
 * the tap.
 */
#include "meta/ui_pay_result.h"

#include "board/ui_game.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "foundation/player/profile_dates.h"
#include "meta/shop/data_order.h"
#include "meta/ui_saleing.h"
#include "meta/ui_shop.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_home.h"
#include "screens/ui_top.h"
#include "services/analytics/ga_event.h"

#include <fmt/format.h>

namespace {

using Sulvaro::CoinFlight;
using Sulvaro::ResultPanel;

std::string times(int n) {
    return fmt::format("x{}", n);
}

void setText(engine::Text* text, std::string value) {
    if (text) text->setText(std::move(value));
}

UIControl* control() {
    return UIControl::selfInstance;
}

UIGame* activeBoard() {
    auto* c = control();
    // Gives the board only while it is active in the scene, so a null result also tells the
    // callers that no level is being played.
    return c && c->uIGame && c->uIGame->node().activeInHierarchy() ? c->uIGame : nullptr;
}

void refreshBoardTools() {
    if (auto* board = activeBoard()) board->UpdatePromote();
}

void topBarTo(int depth) {
    if (auto* c = control(); c && c->uITop) c->uITop->topTodown(depth);
}

// The piggy-bank buttons of the home screen and the board show the emptied bank.
void refreshPiggyButtons() {
    auto* c = control();
    if (c && c->uIHome && c->uIHome->node().activeInHierarchy()) c->uIHome->refreshPiggyBank();
    if (auto* board = activeBoard()) board->refreshPiggyBank();
}

void refreshShopOffer() {
    if (auto* c = control(); c && c->uIShop) c->uIShop->CheckActivityPurchaser();
}

void closeSaleing() {
    if (auto* c = control(); c && c->uISaleing && c->uISaleing->GetDialogActiveSelf())
        c->uISaleing->Close(true);
}

void shopNoAds() {
    if (auto* c = control(); c && c->uIShop && c->uIShop->GetDialogActiveSelf()) c->uIShop->setNotAds();
}

} // namespace

void uIPayResult::Present(const std::string& id) {
    waiting_.push_back(id);
    // While a result is open the id just waits for AfterClose. The size test leaves the start to
    // whoever is due to present the earlier entry if the queue was not empty.
    if (!GetDialogActiveSelf() && waiting_.size() == 1) presentNext();
}

// One result at a time: an order that came while another was open is shown when that one closes.
void uIPayResult::presentNext() {
    while (!waiting_.empty()) {
        // The id is copied because pop_front destroys the queued string. It leaves the queue
        // before the checks, so a skipped order cannot hold up those behind it.
        const std::string id = waiting_.front();
        waiting_.pop_front();
        auto& book = *Sulvaro::DataOrder::Instance();
        auto order = book.GetByOrderId(id);
        if (!order || !book.DeliverableProduct(id)) continue; // already paid, or nothing to show
        SetData(*order, order->produceName);
        Show(true);
        return;
    }
}

void uIPayResult::SetData(const Sulvaro::OrderObject& obj, const std::string& productName) {
    canClick = true;
    storeItemName = productName;
    const auto* item = Sulvaro::FindStoreItem(productName);
    const auto* look = Sulvaro::FindProductLook(productName);
    if (!item || !look) {
        // An empty order id makes btnCloseShow return before it delivers anything.
        orderId.clear();
        Close(false);
        return;
    }
    orderId = obj.orderId;
    topBarTo(kTopOverResult);
    showPanel(look->panel);
    setText(Title, std::string{look->title});
    fillAmounts(*item, look->panel);
    // Bees and ads add no coins in deliver, so the top bar goes back to rest for them.
    if (look->panel == ResultPanel::Ads || look->panel == ResultPanel::Bees) {
        topBarTo(kTopAtRest);
    }
    // The offers move on when the result is presented, ahead of the tap that delivers the goods.
    markOffers(*look);
}

void uIPayResult::showPanel(ResultPanel panel) {
    // Pairs each kind with its node, so that showing one hides all the others.
    const std::pair<ResultPanel, engine::Node*> panels[] = {{ResultPanel::Coins, CoinObj},
                                                            {ResultPanel::Bees, BeeObj},
                                                            {ResultPanel::Bundle, ProductObj},
                                                            {ResultPanel::Ads, AdsObj},
                                                            {ResultPanel::Pass, InkObj}};
    for (auto [kind, node] : panels)
        if (node) node->setActive(kind == panel);
}

void uIPayResult::fillAmounts(const Sulvaro::StoreItem& item, ResultPanel panel) {
    const bool piggy = item.storeId == Sulvaro::Products::Piggy;
    switch (panel) {
    case ResultPanel::Coins:
        // The piggy bank's amount is its balance in the profile, not a value from the product
        // table. It is read here while the bank is still full, since deliver empties it.
        setText(coninCoinText, times(piggy ? GameUser::Instance().piggyBankMoney : item.coinValue));
        break;
    case ResultPanel::Bees:
        setText(BeeText, times(item.items.at(0)));
        break;
    case ResultPanel::Bundle:
        setText(PromoteCoin, times(item.coinValue));
        for (auto* text : {PromoteHummerCoin, PromoteTip, PromoteRocket})
            setText(text, times(item.items.at(0)));
        setText(PromoteBee, times(item.items.at(3)));
        break;
    case ResultPanel::Ads:
    case ResultPanel::Pass:
        break;
    }
}

// Buying an offer moves the profile's offer schedule on.
void uIPayResult::markOffers(const Sulvaro::ProductLook& look) {
    // Panel, flight and title must all match. The title is compared as text, here and in deliver,
    // so renaming the pack in the product table means changing both places.
    const bool starter = look.panel == ResultPanel::Bundle && look.flight == CoinFlight::FromBundle &&
                         look.title == "Starter Pack";
    const bool pass = look.panel == ResultPanel::Pass;
    if (!starter && !pass) return;
    closeSaleing();
    auto& user = GameUser::Instance();
    // Either purchase ends both starter offers. Buying the starter pack turns the pass offer on,
    // and buying the pass turns it off.
    user.testStartPack = false;
    user.testStartPack_2 = false;
    user.testPassPack = starter;
    if (starter) {
        user.EndStartPackTime_2 = platform::Clock::current().now();
        // The text is formatted from the stored time, not from a second reading of the clock, so
        // the two agree.
        user.Str_EndStartPackTime_2 = profile_dates::formatDateTime(user.EndStartPackTime_2);
    }
    GameUser::Save();
}

void uIPayResult::btnCloseShow() {
    if (!canClick) return;
    if (VelmorGame::GameMusic::instance)
        VelmorGame::GameMusic::instance->playMusicSound(VelmorGame::GameMusic::BTN_CLICK);
    // Cleared before delivery, so a second tap during the coin burst cannot pay again. SetData
    // sets it once more for the next order.
    canClick = false;
    if (orderId.empty()) return;
    const auto* item = Sulvaro::FindStoreItem(storeItemName);
    const auto* look = Sulvaro::FindProductLook(storeItemName);
    if (!item || !look) return;
    // The goods are written first and the status last: its save flushes both to the disk together.
    deliver(*item, *look);
    Sulvaro::DataOrder::Instance()->SetOrder(orderId, Sulvaro::OrderObject::kDelivered);

    auto& ga = *VelmorGame::GAEvent::Instance();
    // On an active board the tool counts are refreshed at once, as the goods may have raised them.
    if (activeBoard()) {
        refreshBoardTools();
        ga.SendCustom("RSShop:Purchase:MainLevel:Level_{0:00000}");
    } else {
        ga.SendCustom("RSShop:Purchase:NoLevel");
    }
    shopNoAds();
    if (auto* c = control()) c->showPopUpIndex = -1;

    // Packs and bundles launch their coins from different nodes; any other product has no starting
    // point and so no burst.
    engine::Node* from = look->flight == CoinFlight::FromPack     ? PackCoinPos
                         : look->flight == CoinFlight::FromBundle ? BundleCoinPos
                                                                  : nullptr;
    // The burst's end puts the top bar back, closes this dialog and refreshes the board's tools.
    UICoinEff* flight = control() ? control()->uICoinEff : nullptr;
    // With no starting point or no burst object there is no burst end to close the dialog, so it
    // closes here.
    if (from && flight)
        flight->CreRevnvueCoinFly(from->worldPosition());
    else
        Close(true);
}

void uIPayResult::deliver(const Sulvaro::StoreItem& item, const Sulvaro::ProductLook& look) {
    auto& user = GameUser::Instance();
    setText(Title, std::string{look.title});
    switch (look.panel) {
    case ResultPanel::Coins:
        if (item.storeId == Sulvaro::Products::Piggy) {
            // The order matters: the balance is paid before the reset empties it, and the buttons
            // are refreshed last so that they show the new state.
            user.addMoney(user.piggyBankMoney, "Shop");
            user.resetPiggyBank();
            user.PiggyBanLevelUp();
            refreshPiggyButtons();
        } else {
            user.addMoney(item.coinValue, "Shop");
        }
        break;
    case ResultPanel::Bundle:
        user.addMoney(item.coinValue, "Shop");
        // The position in items decides the kind: 0 tips, 1 hummers, 2 rockeys, 3 bees. A bundle
        // therefore needs four entries, while the pass and the bees read only entry 0.
        user.addTip(item.items.at(0));
        user.addHummer(item.items.at(1));
        user.addRockey(item.items.at(2));
        user.addBee(item.items.at(3));
        // The starter pack has its own unlock and makes the shop check its offer again; other
        // bundles call unlockAllPromote.
        if (look.title == "Starter Pack") {
            user.unlockActivityPromote();
            refreshShopOffer();
        } else {
            user.unlockAllPromote();
        }
        break;
    case ResultPanel::Pass:
        user.addTip(item.items.at(0));
        refreshShopOffer();
        break;
    case ResultPanel::Bees:
        user.addBee(item.items.at(0));
        break;
    case ResultPanel::Ads:
        user.removeAD = true;
        // The flag is set directly on the profile and not through one of its methods, so it is
        // saved here.
        GameUser::Save();
        break;
    }
}

void uIPayResult::BeforeShow() {
    if (auto* c = control()) c->PushStack(kStackName);
    if (btnCalm) btnCalm->node().setActive(true);
}

void uIPayResult::BeforeClose() {
    topBarTo(kTopAtRest);
}

void uIPayResult::AfterClose() {
    if (auto* c = control()) c->PopStack(kStackName);
    // Comes after PopStack, so this dialog's stack entry is gone before the next result pushes its
    // own.
    presentNext();
}
