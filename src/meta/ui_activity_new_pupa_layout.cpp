/*
 * Builds the hatching dialog and the two animation clips that drive it. The closed clip rocks the
 * waiting pupa; the opening clip shakes it, bursts it and fires three named events. Build puts the
 * animator on the stage next to a relay component, which passes those events to the dialog. Clips
 * find their targets by name, so node names and track names have to match.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/butterfly/pupa_picture.h"
#include "meta/ui_activity_new_pupa.h"
#include "screens/layout_kit.h"

namespace {

using engine::Node;
using engine::TrackKey;
namespace palette = look::palette;

constexpr float kPupaHeight = 620;
// The hatch's timeline: the pupa shakes, bursts in a flash, and its butterfly leaves.
constexpr float kShakeEnd = 0.9f, kBurst = 1.0f, kBorn = 1.05f, kLaunch = 2.3f, kClose = 2.9f;

// Besides rocking, it sets back what the opening clip changed: pupas visible and at normal size,
// flash and info hidden. Without these keys a second hatch would start from the end of the first.
std::shared_ptr<engine::Clip> closed() {
    auto clip = std::make_shared<engine::Clip>("closed", 2.4f, true);
    // The last key equals the first, so the swing can repeat without a jump.
    clip->euler("pupas", {{0, {0, 0, -4}}, {1.2f, {0, 0, 4}}, {2.4f, {0, 0, -4}}}, engine::Interp::Smooth);
    clip->active("pupas", {{0, true}});
    clip->active("flash", {{0, false}});
    clip->active("info", {{0, false}});
    clip->scale("pupas", {{0, {1, 1, 1}}});
    return clip;
}

std::shared_ptr<engine::Clip> opening() {
    auto clip = std::make_shared<engine::Clip>("opening", kClose + 0.1f);
    std::vector<TrackKey> shake;
    for (int i = 0; i <= 9; ++i) {
        const float t = kShakeEnd * static_cast<float>(i) / 9;
        // Keys fall 0.1 s apart and alternate sides with growing force: 4, -6, 8 and so on up to
        // 20 at i = 8. The last key is 0, so the pupa is upright when it bursts.
        const float swing = (i % 2 == 0 ? 1.0f : -1.0f) * (4.0f + 2.0f * static_cast<float>(i));
        shake.push_back({t, {0, 0, i == 9 ? 0 : swing}});
    }
    clip->euler("pupas", shake);
    clip->scale("pupas", {{0, {1, 1, 1}}, {kShakeEnd, {1.08f, 1.08f, 1}}, {kBurst, {1.25f, 1.25f, 1}}});
    clip->active("pupas", {{0, true}, {kBurst, false}});
    // The flash appears at 0.95 s, just before the pupas are switched off at 1.0 s, so that their
    // disappearance is covered.
    clip->active("flash", {{0, false}, {kBurst - 0.05f, true}, {kBurst + 0.7f, false}});
    clip->scale("flash", {{kBurst - 0.05f, {0.2f, 0.2f, 1}}, {kBurst + 0.6f, {2.4f, 2.4f, 1}}},
                engine::Interp::Smooth);
    clip->active("info", {{0, false}, {kBorn + 0.2f, true}});
    clip->scale("info", {{kBorn + 0.2f, {0.6f, 0.6f, 1}}, {kBorn + 0.5f, {1, 1, 1}}}, engine::Interp::Smooth);
    clip->event(kBorn, "creNewButterfly");
    clip->event(kLaunch, "getToTarget");
    clip->event(kClose, "isTimeToClose");
    return clip;
}

void branch(Node& stage) {
    // Its centre is at y = 320, ten above the pupa's hanging point at 310, so the top of the pupa
    // overlaps the wood.
    Node& bough = look::place(stage, "branch", {900, 46}, {0.5f, 0.5f}, {0, kPupaHeight / 2 + 10});
    auto& wood = bough.add<engine::Shape>();
    wood.color = engine::Color::rgb(0x8a5a36);
    wood.gradient = engine::Gradient::Vertical;
    wood.color2 = engine::Color::rgb(0x5e3b22);
    wood.radii = engine::CornerRadii::all(23);
    wood.raycastTarget = false;
    for (float x : {-300.0f, 320.0f}) {
        Node& leaf = look::place(bough, "leaf", {120, 70}, {0.5f, 0.5f}, {x, 40});
        auto& green = leaf.add<engine::Shape>();
        green.color = engine::Color::rgb(0x8fdc6a);
        green.radii = {60, 10, 60, 10};
        green.raycastTarget = false;
    }
}

} // namespace

UIActivityNewPupa& UIActivityNewPupa::Build(Node& parent) {
    Node& root = screens::kit::root(parent, "UIActivityNewPupa");
    root.setActive(false);
    look::backdrop(root);
    Node& content = look::fill(root, "content");
    auto& d = root.add<UIActivityNewPupa>();
    Node& title = look::titlePill(content, "A Pupa Is Ready!");
    title.rect.anchoredPosition = {0, -560};

    Node& stage = look::place(content, "stage", {900, 1000}, {0.5f, 0.5f}, {0, 80});
    branch(stage);
    Node& pupas = look::place(stage, "pupas", {400, kPupaHeight}, {0.5f, 0.5f}, {0, 0});
    // The pivot at the top edge makes the pupa swing from the branch rather than about its middle.
    // Moving the pivot alone would drop the box by 310, so the position is raised by the same
    // amount.
    pupas.rect.pivot = {0.5f, 1};
    pupas.rect.anchoredPosition = {0, kPupaHeight / 2};
    // Pushed in type order, because Init compares the list index with the type.
    for (int type = 0; type < pupa_picture::kTypes; ++type) {
        Node& pupa = pupa_picture::build(pupas, "pupa" + std::to_string(type), kPupaHeight, type);
        pupa.rect.anchoredPosition = {0, 0};
        d.pupaSprites.push_back(&pupa);
    }
    meta_layout::flash(stage, {0, -40}, engine::Color::rgb(0xfff3a6, 0.8f),
                       engine::Color::rgb(0xffc933, 0.6f));
    d.bornPositon = &look::place(stage, "bornPositon", {10, 10}, {0.5f, 0.5f}, {0, -40});
    Node& info = look::place(stage, "info", {1000, 120}, {0.5f, 0.5f}, {0, -600});
    d.pupaInfo = &look::label(info, "pupaInfo", "", look::type::headline, palette::gold);

    Node& buttons = look::place(content, "btnContent", {600, 200}, {0.5f, 0}, {0, 330});
    d.btnContent = &buttons;
    d.btnHatch = &look::pillButton(buttons, "btnHatch", "HATCH", look::ButtonStyle::Gold, {560, 170});
    d.btnHatch->onClick.connect([&d] { d.btnHatchClick(); });

    auto& relay = stage.add<UpToUIActivityNewPupa>();
    relay.uIActivityNewPupa = &d;
    auto& ani = stage.add<engine::Animator>();
    ani.addState("closed", closed());
    ani.addState("opening", opening());
    // The trigger names must be the ones that Init and btnHatchClick set.
    ani.addTransition({"", "opening", "open"});
    ani.addTransition({"", "closed", "close"});
    ani.on("creNewButterfly", [&relay] { relay.creNewButterfly(); });
    ani.on("getToTarget", [&relay] { relay.getToTarget(); });
    ani.on("isTimeToClose", [&relay] { relay.isTimeToClose(); });
    d.pupaAni = &ani;

    // The group sits on the root so that the fade also covers the backdrop, which lies outside
    // content.
    auto& group = root.add<engine::CanvasGroup>();
    d.anim = &look::addDialogTimelines(root, "content", [&group](Node&, float a) { group.alpha = a; });
    return d;
}
