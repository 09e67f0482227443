/*
 * Builds the banner's nodes and the two clips that time it. The Open clip's late event calls
 * endTipBanner, which triggers Close, and an event in that clip calls setEndState to ready the
 * banner again. Both messages fill the same pill, and UITipsBanner shows one while hiding the
 * other.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"
#include "screens/ui_tips_banner.h"

namespace {

using engine::Clip;
using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;

constexpr glm::vec2 kBanner{820, 140};
constexpr float kShow = 1.2f; // how long a message stands
constexpr float kClose = 0.3f;
constexpr float kEndAt = 0.25f; // before the clip's end, where it goes back to rest

} // namespace

UITipsBanner& UITipsBanner::build(Node& canvas) {
    Node& root = kit::root(canvas, "UITipsBanner");
    auto& banner = root.add<UITipsBanner>();
    Node& bkg = kit::place(root, "bkg", kBanner, {0.5f, 0.5f}, {0, 260});
    auto& shape = bkg.add<engine::Shape>();
    shape.color = palette::ink.withAlpha(0.85f);
    shape.radii = engine::CornerRadii::all(kBanner.y / 2);
    shape.raycastTarget = false;
    banner.iformationRepeat = &kit::fill(bkg, "iformationRepeat");
    look::label(*banner.iformationRepeat, "label", "Already found!", look::type::title, palette::white);
    banner.informationNo3Word = &kit::fill(bkg, "informationNo3Word");
    look::label(*banner.informationNo3Word, "label", "Too short!", look::type::title, palette::white);
    // Scaled to nothing so that the pill stays unseen until the Open clip grows it.
    bkg.localScale = {0, 0, 0};
    banner.bkg = &bkg;

    auto& anim = root.add<engine::Animator>();
    kit::addIdle(anim);
    auto open = std::make_shared<Clip>("Open", kShow);
    // The event falls at 1.15 s of the 1.2 s clip, so Close is asked for while Open is still
    // playing.
    open->scale("bkg", {{0, {0, 0, 1}}, {0.15f, {1.1f, 1.1f, 1}}, {0.25f, {1, 1, 1}}}, engine::Interp::Smooth)
        .event(kShow - 0.05f, "endTipBanner");
    auto close = std::make_shared<Clip>("Close", kClose);
    // The last event frees the banner for the next message.
    close->scale("bkg", {{0, {1, 1, 1}}, {kEndAt, {0, 0, 1}}}).event(kEndAt, "setEndState");
    anim.addState("Open", open).addState("Close", close);
    // The third name is the trigger and has to match the strings that openWith and close set.
    anim.addTransition({"Idle", "Open", "Open"});
    anim.addTransition({"Open", "Close", "Close"});
    anim.addTransition({"Close", "Idle", "", 1.0f});
    // These names must equal the clips' event names. The banner is held by reference, which works
    // because it sits on the same node as the animator.
    anim.on("endTipBanner", [&banner] { banner.endTipBanner(); });
    anim.on("setEndState", [&banner] { banner.setEndState(); });
    banner.animator = &anim;
    root.setActive(false);
    return banner;
}
