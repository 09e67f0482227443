/*
 * Builds the newcomer pack's panel, with a gift box on rays above the coin and hint amounts, and
 * connects its collect button to the dialog.
 */
#include "engine/core/scene.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/gift_layout.h"
#include "meta/shop_art.h"
#include "meta/ui_gift_newhand.h"
#include "screens/flight_pieces.h"

UIGiftNewhand& UIGiftNewhand::Build(engine::Node& parent) {
    engine::Node& root = gift_layout::frame(parent, "UIGiftNewhand", "WELCOME GIFT", {1000, 1220});
    engine::Node& panel = gift_layout::panelOf(root);
    auto& d = root.add<UIGiftNewhand>();
    gift_layout::rays(panel, {0, 240}, 600);
    // Uses the same offset as the rays, so the box sits in their centre.
    shop_art::drawGiftBox(look::place(panel, "box", {300, 300}, {0.5f, 0.5f}, {0, 240}), 1);
    gift_layout::words(panel, "info", {0, 20}, {860, 90}, "A little help for your first steps",
                       look::type::body);
    // This node doubles as the start of the coin flight. The 200 here and the x5 below are fixed
    // texts, so a change to what the profile pays has to be repeated in both.
    d.coincBkg = &gift_layout::coinAmount(panel, "coincBkg", {-190, -150}, "200", 110);
    engine::Node& hints = look::place(panel, "hints", {330, 120}, {0.5f, 0.5f}, {200, -150});
    look::icon(look::place(hints, "bulb", {110, 110}, {0, 0.5f}), "glyph", look::glyph::bulb, 100,
               look::palette::goldLip);
    look::label(look::place(hints, "amount", {200, 110}, {0, 0.5f}, {120, 0}), "label", "x5", 90,
                look::palette::ink, engine::HAlign::Left);
    d.btnCollect = &gift_layout::collectButton(panel, "btnCollect", {0, -410});
    // Collecting goes through btnCollectShow, whose canClick flag guards against repeated taps.
    d.btnCollect->RegistEvent([&d] { d.btnCollectShow(); });
    d.anim = &gift_layout::motion(root);
    return d;
}
