/*
 * Builds the shop's node tree under a parent and hands back the UIShop on its root with its
 * pointers set. The list starts empty, but the row templates it needs are already registered.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "look/dialog_timelines.h"
#include "look/widgets.h"
#include "meta/gift_layout.h"
#include "meta/ui_shop.h"
#include "meta/ui_store_item.h"

namespace {

using engine::Node;

constexpr float kListInsetTop = 100; // below the title pill
constexpr float kListInset = 40;
constexpr float kRowWidth = 1100;

} // namespace

UIShop& UIShop::Build(Node& parent) {
    Node& root = gift_layout::tallFrame(parent, "UIShop", "SHOP");
    Node& panel = gift_layout::panelOf(root);
    auto& shop = root.add<UIShop>();
    shop.btnClose = &gift_layout::tallCloseButton(panel, "btnClose");

    Node& view = look::fill(panel, "scrollRect");
    // Shrinks the list by 40 at each side, 100 at the top and 40 at the bottom: the height loses
    // 140 and the centre moves by (40 - 100) / 2 = -30.
    view.rect.sizeDelta = {-2 * kListInset, -(kListInsetTop + kListInset)};
    view.rect.anchoredPosition = {0, (kListInset - kListInsetTop) / 2};
    auto& scroll = gift_layout::scrollList(view, "uiScrollContent", {kRowWidth, 0});
    scroll.movement = engine::ScrollView::Movement::Elastic;
    Node& content = *scroll.content;
    shop.scrollRect = &scroll;
    shop.uiScrollContent = &content;
    // The lambda refers to the scroll view itself, so it may run only while that view exists.
    shop.stopListScrolling = [&scroll] { scroll.stopMovement(); };
    UIStoreItem::RegisterTemplates(root.scene());
    shop.anim = &look::addDialogTimelines(root, "Panel");
    return shop;
}
