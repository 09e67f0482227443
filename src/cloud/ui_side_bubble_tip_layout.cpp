/*
 * Builds the rank bubble as nested nodes (root, slot, bubble) with the icons, title, rank and
 * close button inside the bubble. build fills the dialog's public pointers, so the parts are in
 * place once it returns. The texts start empty and the root inactive, to be filled and shown
 * later. Two animations are attached: the dialog's own on the root, and the rank's swell on the
 * bubble.
 */
#include "cloud/ui_side_bubble_tip.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"

namespace {
namespace palette = look::palette;
using engine::Node;

constexpr glm::vec2 kBubble{UISideBubbleTip::kBubbleWidth, UISideBubbleTip::kBubbleHeight};

// "Zoom": the rank swells and settles as the count begins.
engine::Animator& zoomTimeline(Node& bubble) {
    // The swell peaks halfway: scale 1.25 at 0.15 s, back to 1 at 0.3 s. "rank" must match the
    // name of the node that build places under the bubble.
    constexpr float kZoom = 0.3f;
    const glm::vec3 one{1, 1, 1};
    auto rest = std::make_shared<engine::Clip>("Rest", kZoom);
    rest->scale("rank", {{0, one}});
    auto zoom = std::make_shared<engine::Clip>("Zoom", kZoom);
    zoom->scale("rank", {{0, one}, {kZoom * 0.5f, {1.25f, 1.25f, 1}}, {kZoom, one}}, engine::Interp::Smooth);
    auto& anim = bubble.add<engine::Animator>();
    anim.addState("Rest", rest).addState("Zoom", zoom);
    anim.addTransition(engine::Transition{"", "Zoom", "Zoom"});
    return anim;
}
} // namespace

UISideBubbleTip& UISideBubbleTip::build(Node& canvas) {
    // No backdrop: the board stays in play beneath the bubble.
    Node& root = screens::kit::root(canvas, "UISideBubbleTip");
    root.setActive(false);
    // The slot takes the position and the bubble inside it the dialog animation, so that moving
    // one does not disturb the other.
    Node& slot = look::place(root, "slot", kBubble, {0.5f, 0.5f}, {0, 0});
    Node& bubble = look::place(slot, "bubble", kBubble, {0.5f, 0.5f}, {0, 0});
    auto& shape = bubble.add<engine::Shape>();
    shape.color = palette::cream;
    shape.radii = engine::CornerRadii::all(60);
    shape.shadowColor = palette::shadow;
    auto& tip = root.add<UISideBubbleTip>();
    tip.bubbleSlot = &slot;
    Node& icon = look::place(bubble, "icon", {130, 130}, {0, 0.5f}, {20, 0});
    auto& leaderboard = look::icon(icon, "activityIcon0", look::glyph::trophy, 110, palette::second);
    auto& contest = look::icon(icon, "activityIcon1", look::glyph::star, 110, palette::gold);
    // The order follows Mode: index 0 is the leaderboard's trophy, index 1 the contest's star.
    tip.activityIcons = {&leaderboard.node(), &contest.node()};
    Node& title = look::place(bubble, "title", {260, 80}, {1, 1}, {-30, -30});
    tip.rankTitleText = &look::label(title, "rankTitleText", "", look::type::caption, palette::inkSoft);
    Node& rank = look::place(bubble, "rank", {260, 110}, {1, 0}, {-30, 30});
    tip.rankText = &look::label(rank, "rankText", "", look::type::headline, palette::second);
    tip.zoomAnim = &zoomTimeline(bubble);
    tip.btnClose = &look::closeButton(bubble, "btnClose");
    tip.btnClose->node().rect.sizeDelta = {80, 80};
    auto& group = root.add<engine::CanvasGroup>();
    // The fade sets the alpha of the group on the root. The callback holds the group by reference,
    // so the group must live as long as the timelines.
    tip.anim = &look::addDialogTimelines(root, "slot/bubble", [&group](Node&, float a) { group.alpha = a; });
    return tip;
}
