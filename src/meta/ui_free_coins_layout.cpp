/*
 * Builds the two video dialogs from one shared template and then adds what sets them apart. The
 * time gift gets two sets of amounts for InitAdsInfo to switch between, while the free coins show
 * one fixed amount. Each Build ends with wire, once the buttons it connects exist.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/gift_layout.h"
#include "meta/ui_free_coins.h"
#include "screens/flight_pieces.h"

namespace {

using engine::Node;
namespace palette = look::palette;

constexpr glm::vec2 kPanel{980, 1150};
constexpr glm::vec2 kReward{0, 180};

// The parts both video dialogs share; the caller adds what differs.
template <class T> T& videoDialog(Node& parent, const char* name, const char* title, const char* info) {
    Node& root = gift_layout::frame(parent, name, title, kPanel);
    Node& panel = gift_layout::panelOf(root);
    auto& d = root.add<T>();
    d.shapes = &gift_layout::rays(panel, kReward, 620);
    // A small node without a picture of its own, marking where the coin flight starts: the centre
    // of the reward.
    d.Coin = &look::place(panel, "Coin", {10, 10}, {0.5f, 0.5f}, kReward);
    gift_layout::words(panel, "DescInfo", {0, -170}, {820, 150}, info, look::type::body);
    d.btnClose = &look::closeButton(panel);
    d.btnWatchVideo =
        &look::pillButton(panel, "btnWatchVideo", "WATCH", look::ButtonStyle::Second, {560, 170});
    // Watch and collect share this position, as only one of them is active at a time.
    d.btnWatchVideo->node().rect.anchoredPosition = {0, -380};
    Node& play = look::place(d.btnWatchVideo->node(), "play", {80, 80}, {0, 0.5f}, {80, 6});
    look::icon(play, "glyph", 0xF40A, 76, palette::white); // a play triangle
    d.btnCollect = &gift_layout::collectButton(panel, "btnCollect", {0, -380});
    d.btnCollect->node().setActive(false);
    d.anim = &gift_layout::motion(root);
    return d;
}

} // namespace

UIGiftFreeCoins& UIGiftFreeCoins::Build(Node& parent) {
    auto& d = videoDialog<UIGiftFreeCoins>(parent, "UIGiftFreeCoins", "FREE GIFT",
                                           "Watch a video to completion to earn 50 coin");
    Node& panel = gift_layout::panelOf(d.node());
    // The name given to the text in the template is looked up here, so the two must match.
    d.DescInfo = panel.find("DescInfo/label")->get<engine::Text>();
    d.Coin_50 = &gift_layout::coinAmount(panel, "Coin_50", kReward, "50", 150);
    d.Coin_100 = &gift_layout::coinAmount(panel, "Coin_100", kReward, "100", 150);
    // The collect button names the amount it takes.
    Node& words = *d.btnCollect->node().find("face/text");
    // The button's own label is emptied, and the two labels below take its place.
    words.find("label")->get<engine::Text>()->setText("");
    d.Collect_50 = &look::label(words, "Collect_50", "COLLECT 50", look::type::title, palette::white).node();
    d.Collect_100 =
        &look::label(words, "Collect_100", "COLLECT 100", look::type::title, palette::white).node();
    // This has to follow the assignments above: InitAdsInfo skips null nodes, and both amounts
    // would otherwise stay visible on top of each other.
    d.InitAdsInfo(kCoins);
    d.wire();
    return d;
}

UIFreeCoins& UIFreeCoins::Build(Node& parent) {
    auto& d = videoDialog<UIFreeCoins>(parent, "UIFreeCoins", "FREE COINS",
                                       "Watch a video to completion to earn 25 coin");
    // The picture follows kCoins, but the sentence above spells out 25 and has to be changed with
    // it.
    gift_layout::coinAmount(gift_layout::panelOf(d.node()), "amount", kReward, std::to_string(kCoins), 150);
    d.wire();
    return d;
}
