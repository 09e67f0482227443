/*
 * Wires up coin flights for a test: it registers the coin prefab, gives the controller its pool
 * and the overlay its target, and needs the top bar already built.
 */
#pragma once

#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "look/widgets.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_top.h"

// The reward-flight overlay on `canvas`, with the controller's coin pool, flying to `top`'s coin bar.
inline UICoinEff& installCoinFlights(engine::Scene& scene, engine::Node& canvas, UIControl& control,
                                     UITop& top) {
    scene.registerTemplate(
        "Prefabs/Coin", [](engine::Node& parent) -> engine::Node& { return look::coin(parent, "coin", 90); });
    engine::Node& pools = scene.create("pools");
    // An inactive parent keeps pooled coins from showing or running.
    pools.setActive(false);
    control.coinPool = scene.create("coinPool", &pools).handle();
    control.coin = "Prefabs/Coin";
    UICoinEff& eff = UICoinEff::build(canvas);
    eff.shopCoin = top.CoinBar->child("coin");
    control.uICoinEff = &eff;
    return eff;
}
