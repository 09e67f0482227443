/*
 * Builds the time gift's node tree and wires it to a TimeGiftRewad on the content node. The button
 * carries two faces stacked in the same place, one for a ready gift and one for the running clock,
 * and the component shows one of them at a time. The tree stays hidden until Open.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/time_gift_rewad.h"
#include "screens/layout_kit.h"

namespace {
constexpr float kButton = 150;
}

// A round glass button over the board: a coin and its amount when ready, else a timer and the time left.
TimeGiftRewad& TimeGiftRewad::Build(engine::Node& parent) {
    using engine::Node;
    namespace palette = look::palette;
    Node& content = look::place(parent, "TimeGiftContent", {kButton, kButton + 60});
    content.setActive(false);
    auto& button = look::roundButton(content, "btnCollect", U' ', kButton);
    button.node().rect.anchoredPosition = {0, 30};
    Node& free = look::fill(button.node(), "FreeObj");
    look::coin(look::place(free, "coin", {80, 80}, {0.5f, 0.5f}, {0, 14}), "coin", 80);
    Node& reward = look::place(free, "RewardText", {kButton, 56}, {0.5f, 0}, {0, -30});
    screens::kit::glassPlate(reward, 28);
    // Placeholder amount; drawState writes the real one when the gift is ready.
    auto& rewardText = look::label(reward, "label", "50", look::type::small, palette::gold);
    Node& time = look::fill(button.node(), "TimeObj");
    look::icon(look::place(time, "glyph", {90, 90}, {0.5f, 0.5f}, {0, 14}), "glyph", screens::glyph::timer,
               80, palette::white);
    Node& clock = look::place(time, "uiTime", {kButton, 56}, {0.5f, 0}, {0, -30});
    screens::kit::glassPlate(clock, 28);
    // The full recoverTime of 140 seconds, shown until update writes the time left.
    auto& timeText = look::label(clock, "label", "2:20", look::type::small, palette::white);

    auto& gift = content.add<TimeGiftRewad>();
    gift.Content = &content;
    gift.btnCollect = &button;
    gift.FreeObj = &free;
    gift.RewardText = &rewardText;
    gift.TimeObj = &time;
    gift.uiTime = &timeText;
    // Init comes last: it connects btnCollect and draws through the fields set above, skipping
    // those still null.
    gift.Init();
    return gift;
}
