/*
 * Builds the game's rating prompt and returns it hidden, with its star toggles, lit images, close
 * button and animator stored in UIRate. Each press reaches UIRate twice: through the handler
 * connected here, which lights the images, and through the one UITipRate::Init adds at the first
 * showing, which records the rating.
 */
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "services/ads/ui_rate.h"

namespace VelmorSDK {

namespace {
constexpr glm::vec2 kPanelSize{1040, 880};
constexpr float kStarSize = 170;
constexpr float kStarStep = 180;
constexpr float kStarsY = -40;
constexpr engine::Color kUnlit = engine::Color::rgb(0xd9d2c3);

void setAlpha(engine::Node& node, float alpha) {
    // A node without a CanvasGroup is left as it is, which is why Build adds one to the root.
    if (auto* group = node.get<engine::CanvasGroup>()) group->alpha = alpha;
}

// One star: a pale star that takes the press, and the gold one lit over it.
engine::Toggle& star(engine::Node& row, std::size_t k, UIRate& rate) {
    // Centres the row: k = 0 gives -360, k = 2 gives 0 and k = 4 gives 360. The 2 is the middle
    // index of five stars, so it has to change along with kStars.
    const float x = (static_cast<float>(k) - 2.0f) * kStarStep;
    auto& node =
        look::place(row, "Star" + std::to_string(k + 1), {kStarSize, kStarSize}, {0.5f, 0.5f}, {x, 0});
    // The pale star is the press target, as it stays active whether or not the gold one is lit.
    look::icon(node, "Unlit", look::glyph::star, kStarSize, kUnlit).raycastTarget = true;
    auto& lit = look::place(node, "Lit", {kStarSize, kStarSize});
    look::icon(lit, "Glyph", look::glyph::star, kStarSize, look::palette::gold);
    lit.setActive(false);
    // Stars are made in order of k, so index k here is star k + 1, as Light expects.
    rate.starImages.push_back(&lit);
    auto& toggle = node.add<engine::Toggle>();
    toggle.onValueChanged.connect([&rate, k](bool on) {
        if (on) rate.Light(static_cast<int>(k) + 1);
    });
    return toggle;
}
} // namespace

UIRate& UIRate::Build(engine::Node& parent) {
    auto& root = parent.addChild("UIRate");
    root.rect.stretch();
    root.add<engine::CanvasGroup>();
    look::backdrop(root);
    auto& panel = look::panel(root, "panel", kPanelSize);
    look::titlePill(panel, "RATE US");
    auto& rate = root.add<UIRate>();
    auto& ask = look::place(panel, "txtAsk", {880, 220}, {0.5f, 0.5f}, {0, 200});
    look::label(ask, "Text", "Enjoying the puzzles? Tap a star to tell us how much.", look::type::body,
                look::palette::ink);
    // Five steps of 180 make the row 900 wide, and stars of 170 leave gaps of 10.
    auto& row =
        look::place(panel, "stars", {kStarStep * UITipRate::kStars, kStarSize}, {0.5f, 0.5f}, {0, kStarsY});
    // Init wires the stars only if mStars holds kStars entries, so this loop must add that many.
    for (std::size_t k = 0; k < UITipRate::kStars; ++k)
        rate.mStars.push_back(&star(row, k, rate));
    auto& hint = look::place(panel, "txtHint", {880, 120}, {0.5f, 0.5f}, {0, -250});
    look::label(hint, "Text", "Four or five stars take you to the store page.", look::type::caption,
                look::palette::inkSoft);
    rate.btnclose = &look::closeButton(panel, "btnclose");
    // The name has to match the panel node created above.
    rate.anim = &look::addDialogTimelines(root, "panel", setAlpha);
    root.setActive(false);
    return rate;
}

} // namespace VelmorSDK
