/*
 * Builds the bonus-word dialog as a hidden node tree: backdrop, panel with title and close button,
 * and a clipped area with a vertical scroll view. build first registers buildItem as the scene's
 * template under kItemTemplate, so word pills can be made later by that key. It then stores the
 * parts it creates in the UIExtraWords component for the dialog's own code to use.
 */
#include "board/ui_extra_words.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

namespace {

using engine::Node;
namespace palette = look::palette;

constexpr glm::vec2 kPanel{1120, 1300};
// The grid's columns are placed off centre; the view is just wide enough for them.
constexpr glm::vec2 kView{1100, 1000};
constexpr glm::vec2 kItem{320, 80};
constexpr float kCoin = 52;

// A word in a soft pill with its coin; the whole pill is the button.
Node& buildItem(Node& parent) {
    Node& item = look::place(parent, "ExtraItem", kItem, {0.5f, 1});
    item.rect.pivot = {0.5f, 0.5f};
    auto& extra = item.add<ExtraItem>();
    extra.rectTransform = &item;
    auto& face = item.add<engine::Shape>();
    face.color = palette::creamShade;
    // Half the height as radius turns both ends into semicircles: 80 high gives 40.
    face.radii = engine::CornerRadii::all(kItem.y / 2);
    extra.btnclick = &item.add<engine::Button>();
    Node& coin = look::place(item, "coin", {kCoin, kCoin}, {0, 0.5f}, {16, 0});
    look::coin(coin, "icon", kCoin);
    extra.coin = &coin;
    // The label starts at 84, which is the coin's offset 16, its width 52 and a gap of 16; its
    // width of 220 ends at 304 and leaves 16 free in the 320 wide pill.
    Node& word = look::place(item, "info", {kItem.x - 100, kItem.y}, {0, 0.5f}, {84, 0});
    extra.info = &look::label(word, "label", "", look::type::body, palette::ink, engine::HAlign::Left);
    return item;
}

} // namespace

UIExtraWords& UIExtraWords::build(Node& canvas) {
    canvas.scene().registerTemplate(kItemTemplate, buildItem);
    Node& root = look::fill(canvas, "UIExtraWords");
    root.setActive(false);
    look::backdrop(root);
    Node& panel = look::panel(root, "panel", kPanel);
    auto& list = root.add<UIExtraWords>();
    list.rectTransform = &root;
    look::titlePill(panel, "BONUS WORDS");
    list.btnClose = &look::closeButton(panel);
    Node& view = look::place(panel, "scrollRect", kView, {0.5f, 0.5f}, {0, -40});
    view.add<engine::Image>().color = engine::Color::clear();
    view.add<engine::RectMask>();
    Node& content = look::place(view, "contentRect", {0, 0}, {0.5f, 1});
    // Pivot and anchor both sit at the top centre, so the content grows downwards from the view's
    // upper edge as it gets taller.
    content.rect.pivot = {0.5f, 1};
    auto& scroll = view.add<engine::ScrollView>();
    scroll.content = &content;
    scroll.horizontal = false;
    scroll.setEnabled(false);
    list.scrollRect = &scroll;
    list.contentRect = &content;
    list.infoListPool = &look::place(root, "infoListPool", {0, 0});
    // The pool node is inactive, so whatever is parked under it stays hidden.
    list.infoListPool->setActive(false);
    auto& group = root.add<engine::CanvasGroup>();
    // The callback holds the group by reference; both live on the root, so the group must not be
    // removed while the timelines can run.
    list.anim = &look::addDialogTimelines(root, "panel", [&group](Node&, float a) { group.alpha = a; });
    return list;
}
