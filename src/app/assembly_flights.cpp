/*
 * Sets up what reward coins need to fly: a registered coin template, an inactive pool and an
 * overlay canvas, all handed to the controller. The bar coins they fly to are looked up once,
 * during the call, so the top bar and the quote canvas must already be built; a target whose owner
 * is missing is left as it was.
 */
#include "app/assembly_parts.h"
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
// Above the main and quote canvases, so that coins fly over the dialogs that pay them.
constexpr int kFlightOrder = engine::CanvasOrder::Quote + 50;

engine::Node& buildCoin(engine::Node& parent) {
    engine::Node& coin = look::coin(parent, "coin", kSingleCoin);
    coin.setActive(false);
    return coin;
}

} // namespace

void placeFlights(engine::Scene& scene, UIControl& control) {
    scene.registerTemplate(kCoinTemplate, buildCoin);
    engine::Node& pools = scene.create("CoinPools");
    // The inactive parent keeps whatever waits in coinPool inactive in the hierarchy as well,
    // whatever its own flag says.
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
}

} // namespace letterwing
