/*
 * Forwards the board's requests to the screens around it, all reached through the controller that
 * control() returns. The controller and the screen asked for are tested on each call, so with one
 * of them absent the board gets null, an empty list or no effect. Text and coin nodes are lent
 * from the controller's pools and go back by being parented to the pool again.
 */
#include "board/ui_game_calls.h"

#include "board/block.h"
#include "board/board_shared.h"
#include "board/ui_game.h"
#include "cloud/ui_side_bubble_tip.h"
#include "engine/core/node.h"
#include "foundation/app/ui_control.h"
#include "meta/ui_piggy_bank.h"
#include "meta/ui_shop.h"
#include "screens/flight_pieces.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_tips_banner.h"
#include "screens/ui_top.h"
#include "services/ads/ui_rate.h"

#include <utility>

namespace board {
namespace {

constexpr const char* kWordMode = "WORD";

UICoinEff* coinEffects() {
    UIControl* c = control();
    return c ? c->uICoinEff : nullptr;
}

} // namespace

UITipsBanner* tipsBanner() {
    UIControl* c = control();
    return c ? c->uITipsBanner : nullptr;
}

// The list is empty without a controller, so callers must go by its size and not by n.
std::vector<engine::Node*> takeFlyTexts(int n) {
    std::vector<engine::Node*> nodes;
    if (UIControl* c = control())
        for (FlyText* fly : c->getFlyTextPool<FlyText>(n))
            nodes.push_back(&fly->node());
    return nodes;
}

// Only the parent changes here; position, scale and running tweens stay as the caller left them.
void returnFlyText(engine::Node& text) {
    if (UIControl* c = control()) text.setParent(c->flyTextPool.get());
}

std::vector<engine::Node*> takeCoins(int n) {
    UIControl* c = control();
    return c ? c->getCoinPool(n) : std::vector<engine::Node*>{};
}

void returnCoin(engine::Node& coin) {
    if (UIControl* c = control()) coin.setParent(c->coinPool.get());
}

engine::Node* coinLayer() {
    UICoinEff* eff = coinEffects();
    return eff ? eff->ExtraContent : nullptr;
}

engine::Node* topShop() {
    UIControl* c = control();
    return c && c->uITop ? c->uITop->ImageShop : nullptr;
}

void coinFly(glm::vec3 from, float time, float delay, int index) {
    if (UICoinEff* eff = coinEffects()) eff->CreExtraFly(from, time, delay, index);
}

void pupaFly(UIGame& game, Block& cell) {
    UICoinEff* eff = coinEffects();
    // No reset of the overlay first: it would hide the pupae and burst coins already in flight.
    if (!eff || !game.ButterflyBkg) return game.updateActivity();
    // The flight runs from the cell to the event badge, starting at the cell's own scale so the
    // pupa leaves at the size it had on the board.
    eff->crePupaFly(cell.node().worldPosition(), game.ButterflyBkg->worldPosition(), cell.node().localScale,
                    game.pupaFlightTime(cell), game.pupaType);
}

bool victoryPupaFlights() {
    return coinEffects() != nullptr;
}

void victoryPupaFly(glm::vec3 from, glm::vec3 to, bool isStar, float delay, int type, int index, bool isEnd) {
    if (UICoinEff* eff = coinEffects()) eff->creVictoryPupaFly(from, to, isStar, delay, type, index, isEnd);
}

void rankUpBubble(int state) {
    UIControl* c = control();
    if (c && c->uISideBubbleTip) c->uISideBubbleTip->CheckRankUpShow(state);
}

// Without a shop nothing opens and closed is not run.
void openShop(std::function<void()> closed) {
    UIControl* c = control();
    if (c && c->uIShop) c->uIShop->Open(UIShop::kFromGame, kWordMode, std::move(closed));
}

void openPiggyBank(std::function<void()> closed) {
    UIControl* c = control();
    UIPiggyBank* bank = c ? c->uIPiggyBank : nullptr;
    // closed is called without a test here and below, so it must hold a function.
    if (!bank) return closed();
    // Set before Show, so it is in place whenever the bank closes. closed runs before the field is
    // cleared, because clearing it destroys the closure that holds closed.
    bank->afterCloseCallback = [bank, closed = std::move(closed)] {
        closed();
        bank->afterCloseCallback = nullptr;
    };
    bank->Show(true);
    bank->Init(1);
}

void rateCheck() {
    VelmorSDK::UIRate::Ask();
}

} // namespace board
