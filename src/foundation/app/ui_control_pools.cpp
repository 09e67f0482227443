/*
 * Fills node pools by instantiating a template under a holder and hands out a pool's first nodes.
 * InitPool sets the starting counts, and poolNodes tops up through the same fillPool, so pools
 * grow on demand and are not shrunk here.
 */
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"

#include <algorithm>

void UIControl::fillPool(const engine::NodeHandle& holder, const std::string& templatePath, int amount) {
    auto* parent = holder.get();
    if (!parent) return;
    for (int i = 0; i < amount; ++i) {
        if (auto* made = parent->scene().instantiate(templatePath, *parent)) made->setAsLastSibling();
    }
}

void UIControl::InitPool(int amountBlcok, int amountText, int amountFly, int amountCoin) {
    fillPool(blockPool, block, amountBlcok);
    fillPool(letterPool, gameLetter, amountText);
    fillPool(flyTextPool, flyText, amountFly);
    fillPool(coinPool, coin, amountCoin);
}

std::vector<engine::Node*> UIControl::poolNodes(const engine::NodeHandle& holder,
                                                const std::string& templatePath, int amount, int extra) {
    std::vector<engine::Node*> out;
    auto* parent = holder.get();
    if (!parent || amount <= 0) return out;
    const int have = static_cast<int>(parent->children().size());
    // With 7 nodes, an amount of 10 and an extra of 5, this makes 8 and leaves 15.
    if (have < amount) fillPool(holder, templatePath, amount - have + extra);
    const auto& children = parent->children();
    // Instantiation can fail, so fewer nodes than asked for may come back.
    const auto count = std::min(children.size(), static_cast<std::size_t>(amount));
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(children[i].get());
    return out;
}
