#include "app/assembly_parts.h"
#include "board/ui_dictionary.h"
#include "board/ui_extra_words.h"
#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "look/palette.h"
#include "look/widgets.h"
#include "meta/butterfly_entry.h"

namespace letterwing {
namespace {

constexpr const char* kCoinTemplate = "Prefabs/Coin";
constexpr float kCoinSize = 72;

engine::Node& buildCoin(engine::Node& parent) {
    engine::Node& node = look::place(parent, "Coin", {kCoinSize, kCoinSize});
    look::coin(node, "icon", kCoinSize);
    return node;
}

// Coins that fly on their own, such as the victory's bonus-word coins, come from the controller's pool.
void coinPool(engine::Scene& scene, UIControl& control) {
    if (!control.coin.empty()) return;
    scene.registerTemplate(kCoinTemplate, buildCoin);
    control.coin = kCoinTemplate;
    engine::Node& pool = scene.create("coinPool");
    pool.setActive(false);
    control.coinPool = pool.handle();
}

// The victory screen's way into the butterfly event.
void victoryButterfly(UIGame& board) {
    engine::Node* holder = board.victoryButterfly;
    engine::Node* face = holder ? holder->child("btnButterfly") : nullptr;
    auto* button = face ? face->get<engine::Button>() : nullptr;
    if (!button) return;
    Butterfly& widget = Butterfly::Build(*holder, *button);
    // The victory card is light, unlike the home scenery the widget is drawn for.
    if (widget.timeText) widget.timeText->color = look::palette::inkSoft;
    board.hideParticale.push_back(widget.tipsParticale);
}

} // namespace

void placeBoardDialogs(Game&, engine::Node& main, UIControl& control) {
    // The list opens the dictionary over itself.
    control.uIExtraWords = &UIExtraWords::build(main);
    control.uIDictionary = &UIDictionary::build(main);
    coinPool(main.scene(), control);
    if (!control.uIGame) return;
    victoryButterfly(*control.uIGame);
}

} // namespace letterwing
