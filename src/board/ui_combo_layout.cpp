/*
 * Builds the praise banner out of nodes and gives it three clips: a hidden idle, a full show and a
 * quick close. build registers the template, makes one copy under the canvas and leaves its root
 * inactive. Control comes back through clip events: "playMusic" reaches the textCombo on the
 * banner node, while "aniEnd" reaches the UICombo on the root above it.
 */
#include "board/layout_parts.h"
#include "board/ui_combo.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

#include <memory>

namespace {

using board::layout::sized;
using board::layout::stretched;
using engine::Clip;
using engine::Interp;
using engine::Node;

constexpr glm::vec2 kBanner{660, 140};
// Where the word was spelled, between the board and the wheel, so that it hides no cell.
constexpr float kBannerY = -175;
constexpr float kShowSeconds = 1.3f, kCloseSeconds = 0.15f;
// The clips leave for Idle at their end, where an event would no longer fire: the end is told a frame
// before.
constexpr float kEndLead = 1.0f / 60;

// The banner pops in, rests, and shrinks away; its end tells the banner it is free again.
void bannerClips(Node& banner, UICombo& combo) {
    auto& ani = banner.add<engine::Animator>();
    auto idle = std::make_shared<Clip>("Idle", 0.1f);
    // Idle keeps the scale at zero, like the banner's starting scale, so a banner at rest stays
    // unseen even while its root is active.
    idle->scale("", {{0, {0, 0, 1}}});
    auto show = std::make_shared<Clip>("show", kShowSeconds);
    show->scale("",
                {{0, {0, 0, 1}},
                 {0.18f, {1.15f, 1.15f, 1}},
                 {0.3f, {1, 1, 1}},
                 {1.1f, {1, 1, 1}},
                 {kShowSeconds, {0, 0, 1}}},
                Interp::Smooth)
        .euler("", {{0, {0, 0, -6}}, {0.3f, {0, 0, 0}}}, Interp::Smooth)
        .event(0.05f, "playMusic")
        .event(kShowSeconds - kEndLead, "aniEnd");
    auto close = std::make_shared<Clip>("close", kCloseSeconds);
    // The event falls at 0.15 - 1/60, about 0.133 s. This clip starts from full scale because it
    // cuts short a banner that is resting; show needs no close after it, since it shrinks to zero
    // by itself.
    close->scale("", {{0, {1, 1, 1}}, {kCloseSeconds, {0, 0, 1}}}).event(kCloseSeconds - kEndLead, "aniEnd");
    ani.addState("Idle", idle).addState("show", show).addState("close", close);
    for (const char* to : {"show", "close"})
        ani.addTransition({"", to, to});
    // Neither way back names a trigger; the 1.0 lets the clip play whole before Idle takes over.
    ani.addTransition({"show", "Idle", "", 1.0f});
    ani.addTransition({"close", "Idle", "", 1.0f});
    // The callbacks hold handles, not references, so an event that comes after the node has gone
    // does nothing.
    ani.on("playMusic", [h = banner.handle()] {
        if (h) h->get<textCombo>()->playMusic();
    });
    ani.on("aniEnd", [h = combo.node().handle()] {
        if (h) h->get<UICombo>()->bannerEnded();
    });
    combo.animator = &ani;
}

Node& buildCombo(Node& parent) {
    Node& root = stretched(parent, "UICombo");
    UICombo& combo = root.add<UICombo>();
    Node& banner = sized(root, "rectTransform", kBanner, {0, kBannerY});
    banner.localScale = {0, 0, 1};
    banner.add<textCombo>();
    auto& ground = banner.add<engine::Shape>();
    ground.color = look::palette::second;
    // Half of the height, 140 / 2 = 70, rounds the ends into full half circles.
    ground.radii = engine::CornerRadii::all(kBanner.y / 2);
    ground.outlineWidth = 6;
    ground.outlineColor = look::palette::white;
    ground.shadowColor = look::palette::shadow;
    ground.shadowOffset = {0, -10};
    ground.shadowSoftness = 30;
    // Neither the ground nor the label takes touches, so a playing banner does not block what lies
    // under it.
    ground.raycastTarget = false;
    Node& words = stretched(banner, "infroTest");
    // Leaves 660 - 60 = 600 for the words, clear of the round ends.
    words.rect.sizeDelta = {-60, 0};
    combo.infroTest = &look::label(words, "label", "", look::type::headline, look::palette::white);
    combo.infroTest->raycastTarget = false;
    combo.titleBg = &ground;
    combo.rectTransform = &banner;
    bannerClips(banner, combo);
    return root;
}

} // namespace

UICombo& UICombo::build(engine::Node& canvas) {
    engine::Scene& scene = canvas.scene();
    scene.registerTemplate("Prefabs/UICombo", buildCombo);
    // The template must be registered under this same name before it can be instantiated.
    Node& root = *scene.instantiate("Prefabs/UICombo", canvas);
    root.setActive(false);
    return *root.get<UICombo>();
}
