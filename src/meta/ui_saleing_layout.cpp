/*
 * Lays out the limited-offer pop-up: a titled frame, a hint, and salePar as the empty holder into
 * which OnCreate later puts the offer's row.
 */
#include "engine/core/scene.h"
#include "look/type.h"
#include "meta/gift_layout.h"
#include "meta/ui_saleing.h"
#include "meta/ui_store_item.h"

UISaleing& UISaleing::Build(engine::Node& parent) {
    engine::Node& root = gift_layout::frame(parent, "UISaleing", "LIMITED OFFER", {1180, 560});
    engine::Node& panel = gift_layout::panelOf(root);
    auto& sale = root.add<UISaleing>();
    gift_layout::words(panel, "hint", {0, 170}, {1000, 80}, "Only for a short time!", look::type::caption);
    sale.salePar = &look::place(panel, "salePar", {1100, 200}, {0.5f, 0.5f}, {0, -40});
    // Done while building, ahead of the rows that OnCreate makes.
    UIStoreItem::RegisterTemplates(root.scene());
    sale.anim = &gift_layout::motion(root);
    return sale;
}
