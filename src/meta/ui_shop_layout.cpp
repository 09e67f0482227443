#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "look/dialog_timelines.h"
#include "look/widgets.h"
#include "meta/ui_shop.h"
#include "meta/ui_store_item.h"

namespace {

using engine::Node;

constexpr float kPanelWidth = 1200;
constexpr float kTopMargin = 290; // the top bar stays readable above the shop
constexpr float kBottomMargin = 50;
constexpr float kListInsetTop = 100; // below the title pill
constexpr float kListInset = 40;
constexpr float kRowWidth = 1100;

} // namespace

UIShop& UIShop::Build(Node& parent) {
    Node& root = parent.scene().create("UIShop", &parent);
    root.rect.stretch();
    root.setActive(false);
    look::backdrop(root);
    Node& panel = look::panel(root, "Panel", {kPanelWidth, 0});
    panel.rect.anchorMin = {0.5f, 0};
    panel.rect.anchorMax = {0.5f, 1};
    panel.rect.sizeDelta = {kPanelWidth, -(kTopMargin + kBottomMargin)};
    panel.rect.anchoredPosition = {0, (kBottomMargin - kTopMargin) / 2};
    look::titlePill(panel, "SHOP");
    auto& shop = root.add<UIShop>();
    shop.btnClose = &look::closeButton(panel);

    Node& view = look::fill(panel, "scrollRect");
    view.rect.sizeDelta = {-2 * kListInset, -(kListInsetTop + kListInset)};
    view.rect.anchoredPosition = {0, (kListInset - kListInsetTop) / 2};
    view.add<engine::Image>().color = engine::Color::clear();
    view.add<engine::RectMask>();
    Node& content = look::place(view, "uiScrollContent", {kRowWidth, 0}, {0.5f, 1});
    content.rect.pivot = {0.5f, 1};
    auto& scroll = view.add<engine::ScrollView>();
    scroll.content = &content;
    scroll.movement = engine::ScrollView::Movement::Elastic;
    shop.scrollRect = &scroll;
    shop.uiScrollContent = &content;
    shop.stopListScrolling = [&scroll] { scroll.stopMovement(); };
    UIStoreItem::RegisterTemplates(root.scene());
    shop.anim = &look::addDialogTimelines(root, "Panel");
    return shop;
}
