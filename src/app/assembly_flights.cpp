#include "app/assembly_parts.h"
#include "board/block.h"
#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "look/widgets.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_top.h"

namespace letterwing {
namespace {

constexpr const char* kCoinTemplate = "Prefabs/Coin";
constexpr float kSingleCoin = 90;
constexpr float kWordCoinDelay = 0.06f;
// Above the main and quote canvases, so that coins fly over the dialogs that pay them.
constexpr int kFlightOrder = engine::CanvasOrder::Quote + 50;

engine::Node& buildCoin(engine::Node& parent) {
    engine::Node& coin = look::coin(parent, "coin", kSingleCoin);
    coin.setActive(false);
    return coin;
}

// Pupae fly from their cells to the event badge and, at the win, from the panel into the butterfly; each
// landing is reported back to the board.
void bindPupaFlights(UICoinEff& eff, UIGame& board) {
    board.links.pupaFly = [&eff, &board](Block& cell) {
        // No reset of the overlay first: it would hide the pupae and burst coins already in flight.
        if (!board.ButterflyBkg) return board.updateActivity();
        eff.crePupaFly(cell.node().worldPosition(), board.ButterflyBkg->worldPosition(),
                       cell.node().localScale, board.pupaFlightTime(cell), board.pupaType);
    };
    board.links.victoryPupaFly = [&eff](glm::vec3 from, glm::vec3 to, bool isStar, float delay, int type,
                                        int index, bool isEnd) {
        eff.creVictoryPupaFly(from, to, isStar, delay, type, index, isEnd);
    };
    board.links.coinLayer = [&eff] { return eff.ExtraContent; };
}

} // namespace

void placeFlights(engine::Scene& scene, UIControl& control) {
    scene.registerTemplate(kCoinTemplate, buildCoin);
    engine::Node& pools = scene.create("CoinPools");
    pools.setActive(false);
    control.coinPool = scene.create("coinPool", &pools).handle();
    control.coin = kCoinTemplate;

    engine::Node& canvas = scene.create("flightCanvas");
    canvas.add<engine::Canvas>().sortOrder = kFlightOrder;
    UICoinEff& eff = UICoinEff::build(canvas);
    control.uICoinEff = &eff;
    if (control.uITop && control.uITop->CoinBar) eff.shopCoin = control.uITop->CoinBar->child("coin");
    if (control.quoteCanvas)
        eff.quoteShopCoin = control.quoteCanvas->node().find("UIQuoteTop/CoinBar/coin/icon");
    if (control.uIGame) {
        UIGame& board = *control.uIGame;
        board.links.coinFly = [&eff, &board](glm::vec3 from) {
            eff.CreExtraFly(from, board.extarFlyTime, kWordCoinDelay, 0);
        };
        bindPupaFlights(eff, board);
    }
}

} // namespace letterwing
