/*
 * Builds the shared parts of the gift dialogs from look widgets and engine components. A layout
 * starts with frame or tallFrame, both of which get their root from meta_layout::dialogFrame and
 * reach its panel through panelOf. It then hangs pieces such as rays, coinAmount or collectButton
 * on that panel and finishes with motion. The node name "Panel" ties these steps together: panelOf
 * searches for it and motion hands it to the timelines.
 */
#include "meta/gift_layout.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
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
#include "meta/dialog_frame.h"
#include "screens/flight_pieces.h"

namespace gift_layout {

using engine::Node;
namespace palette = look::palette;

Node& frame(Node& parent, const std::string& name, const std::string& title, glm::vec2 panel) {
    Node& root = meta_layout::dialogFrame(parent, name, panel);
    look::titlePill(panelOf(root), title);
    return root;
}

Node& tallFrame(Node& parent, const std::string& name, const std::string& title) {
    constexpr float kWidth = 1200;
    constexpr float kTopMargin = 290;
    constexpr float kBottomMargin = 50;
    // The height is passed as 0 because the anchors set below stretch the panel vertically, which
    // makes its height depend on the parent.
    Node& root = meta_layout::dialogFrame(parent, name, {kWidth, 0});
    Node& panel = panelOf(root);
    panel.rect.anchorMin = {0.5f, 0};
    panel.rect.anchorMax = {0.5f, 1};
    // With stretched anchors the y size is a difference from the parent's height: -(290 + 50) =
    // -340, so a parent 1920 high gives a panel 1580 high.
    panel.rect.sizeDelta = {kWidth, -(kTopMargin + kBottomMargin)};
    // Half of the 340 would be left free at each end; moving the panel by (50 - 290) / 2 = -120
    // turns 170 and 170 into 290 above and 50 below.
    panel.rect.anchoredPosition = {0, (kBottomMargin - kTopMargin) / 2};
    look::titlePill(panel, title);
    return root;
}

engine::Button& tallCloseButton(Node& panel, const std::string& name) {
    constexpr glm::vec2 kInset{-55, -55};
    engine::Button& close = look::closeButton(panel, name);
    // Replaces the position look::closeButton gave the button, so this must come after that call.
    close.node().rect.anchoredPosition = kInset;
    return close;
}

engine::ScrollView& scrollList(Node& view, const std::string& contentName, glm::vec2 contentSize) {
    view.add<engine::Image>().color = engine::Color::clear();
    view.add<engine::RectMask>();
    // Anchored at the middle of the view's top edge, so a list longer than the view starts with
    // its first rows showing.
    Node& content = look::place(view, contentName, contentSize, {0.5f, 1});
    auto& scroll = view.add<engine::ScrollView>();
    scroll.content = &content;
    scroll.movement = engine::ScrollView::Movement::Clamped;
    return scroll;
}

// The root must hold a node named "Panel", as one from dialogFrame does, because the search result
// is dereferenced without a check.
Node& panelOf(Node& root) {
    return *root.find("Panel");
}

engine::Shape& rays(Node& parent, glm::vec2 at, float size) {
    constexpr int kRays = 8;
    Node& holder = look::place(parent, "rays", {size, size}, {0.5f, 0.5f}, at);
    auto& glow = holder.add<engine::Shape>();
    glow.circle = true;
    glow.color = engine::Color::rgb(0xffe9a8, 0.8f);
    glow.color2 = engine::Color::rgb(0xfffaf0, 0.0f);
    glow.gradient = engine::Gradient::Vertical;
    glow.raycastTarget = false;
    for (int i = 0; i < kRays; ++i) {
        auto& ray = look::place(holder, "ray" + std::to_string(i), {size * 0.12f, size}).add<engine::Shape>();
        ray.color = engine::Color::rgb(0xffd866, 0.35f);
        ray.radii = engine::CornerRadii::all(size * 0.05f);
        ray.raycastTarget = false;
        // Each bar runs through the centre and shows on both sides, so half a turn is enough:
        // steps of 180 / 8 = 22.5 degrees, from 0 to 157.5, give sixteen beams.
        ray.node().localEuler = {0, 0, i * 180.0f / kRays};
    }
    auto& spin = holder.add<engine::Animator>();
    auto turn = std::make_shared<engine::Clip>("turn", 24.0f, true);
    // The holder itself turns and carries the bars along. A full turn in 24 seconds is 15 degrees
    // a second, and ending at -360 matches the start, so the loop has no visible jump.
    turn->euler("", {{0, {0, 0, 0}}, {24, {0, 0, -360}}});
    spin.addState("turn", turn);
    return glow;
}

Node& coinAmount(Node& parent, std::string name, glm::vec2 at, std::string amount, float size) {
    Node& line = look::place(parent, std::move(name), {size * 3.4f, size * 1.1f}, {0.5f, 0.5f}, at);
    Node& coin = look::coin(line, "coin", size);
    coin.rect.anchorMin = coin.rect.anchorMax = {0, 0.5f};
    // At size 110 the coin's centre lies 88 from the line's left edge, so the coin ends at 143 and
    // the number starts at 159.5.
    coin.rect.anchoredPosition = {size * 0.8f, 0};
    Node& number = look::place(line, "amount", {size * 2.2f, size * 1.1f}, {0, 0.5f}, {size * 1.45f, 0});
    // A left pivot keeps the number's start fixed beside the coin, whatever the width of its box.
    number.rect.pivot = {0, 0.5f};
    look::label(number, "label", std::move(amount), size * 0.82f, palette::ink, engine::HAlign::Left)
        .raycastTarget = false;
    return line;
}

engine::Text& words(Node& parent, std::string name, glm::vec2 at, glm::vec2 box, std::string text,
                    float size) {
    auto& label = look::label(look::place(parent, std::move(name), box, {0.5f, 0.5f}, at), "label",
                              std::move(text), size, palette::ink);
    label.raycastTarget = false;
    return label;
}

CollectBtn& collectButton(Node& parent, std::string name, glm::vec2 at, std::string text) {
    auto& button =
        look::pillButton(parent, std::move(name), std::move(text), look::ButtonStyle::Go, {560, 170});
    button.node().rect.anchoredPosition = at;
    // CollectBtn gets its button and a new canvas group here, so callers need only attach the
    // action.
    auto& collect = button.node().add<CollectBtn>();
    collect.selfBtn = &button;
    collect.selfCGroup = &button.node().add<engine::CanvasGroup>();
    return collect;
}

engine::Animator& motion(Node& root) {
    return look::addDialogTimelines(root, "Panel");
}

} // namespace gift_layout
