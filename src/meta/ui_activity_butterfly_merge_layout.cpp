/*
 * Builds the merge dialog as a hidden node tree and wires up its button, picture tables and
 * timeline. The stage node holds the two butterflies, the flash and both texts, and also carries
 * the Animator, whose clips address those children by name. A press goes to btnMergerClick; while
 * the merge clip plays, its named events pass through the relay component back to the dialog. Node
 * names, clip paths and event names must therefore agree as strings, since the compiler checks
 * none of them.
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
#include "meta/dialog_frame.h"
#include "meta/ui_activity_butterfly_merge.h"
#include "screens/layout_kit.h"

namespace {

using engine::Node;
namespace palette = look::palette;

// Distance of each butterfly from the stage's centre, so the pair rests at x = -290 and 290, 580
// apart.
constexpr float kApart = 290;
constexpr float kSpan = 500;
// The merge's timeline: the pair flies together, a flash, the new butterfly, its launch, the close.
constexpr float kMeet = 0.8f, kBorn = 0.9f, kLaunch = 2.1f, kOut = 2.7f;

void pose(engine::Clip& clip, float t, float apart, float scale) {
    clip.position("left", {{t, {-apart, 0, 0}}});
    clip.position("right", {{t, {apart, 0, 0}}});
    clip.scale("left", {{t, {scale, scale, 1}}});
    clip.scale("right", {{t, {scale, scale, 1}}});
}

std::shared_ptr<engine::Clip> idle() {
    auto clip = std::make_shared<engine::Clip>("idle", 2.0f, true);
    pose(*clip, 0, kApart, 1);
    // The two bob in opposite phase: left goes 0, 24, 0 while right goes 24, 0, 24. First and last
    // keys are equal, so the loop closes without a jump.
    clip->position("left", {{0, {-kApart, 0, 0}}, {1, {-kApart, 24, 0}}, {2, {-kApart, 0, 0}}},
                   engine::Interp::Smooth);
    clip->position("right", {{0, {kApart, 24, 0}}, {1, {kApart, 0, 0}}, {2, {kApart, 24, 0}}},
                   engine::Interp::Smooth);
    // The merge clip ends with the pair and mergeText off and levelInfo on, so idle has to key all
    // of these to bring the opening picture back.
    clip->active("left", {{0, true}});
    clip->active("right", {{0, true}});
    clip->active("flash", {{0, false}});
    clip->active("levelInfo", {{0, false}});
    clip->active("mergeText", {{0, true}});
    return clip;
}

std::shared_ptr<engine::Clip> merge() {
    // Runs to 2.8 s, a little past kOut, so that the closing event at 2.7 s still lies inside the
    // clip.
    auto clip = std::make_shared<engine::Clip>("merge", kOut + 0.1f);
    clip->position("left", {{0, {-kApart, 0, 0}}, {kMeet, {-20, 0, 0}}}, engine::Interp::Smooth);
    clip->position("right", {{0, {kApart, 0, 0}}, {kMeet, {20, 0, 0}}}, engine::Interp::Smooth);
    clip->scale("left", {{0, {1, 1, 1}}, {kMeet, {0.7f, 0.7f, 1}}});
    clip->scale("right", {{0, {1, 1, 1}}, {kMeet, {0.7f, 0.7f, 1}}});
    clip->euler("left", {{0, {0, 0, 0}}, {kMeet, {0, 0, -25}}});
    clip->euler("right", {{0, {0, 0, 0}}, {kMeet, {0, 0, 25}}});
    // The pair goes off at 0.9 s, when the flash has already been on for 0.1 s. isTimeToIn fires
    // at that same moment, so the swap happens during the flash.
    clip->active("left", {{0, true}, {kBorn, false}});
    clip->active("right", {{0, true}, {kBorn, false}});
    // On from 0.8 to 1.5 s; the growth below ends at 1.4 s, which leaves 0.1 s at full size.
    clip->active("flash", {{0, false}, {kMeet, true}, {kMeet + 0.7f, false}});
    clip->scale("flash", {{kMeet, {0.2f, 0.2f, 1}}, {kMeet + 0.6f, {2.6f, 2.6f, 1}}}, engine::Interp::Smooth);
    clip->active("levelInfo", {{0, false}, {kBorn + 0.2f, true}});
    clip->active("mergeText", {{0, true}, {kMeet, false}}); // the flash takes its place
    clip->scale("levelInfo", {{kBorn + 0.2f, {0.6f, 0.6f, 1}}, {kBorn + 0.5f, {1, 1, 1}}},
                engine::Interp::Smooth);
    // Each event name needs a handler of the same spelling in bindTimeline. They fire in the order
    // sound, birth, launch, close.
    clip->event(0, "StartMergeSoundEvent");
    clip->event(kBorn, "isTimeToIn");
    clip->event(kLaunch, "getToTarget");
    clip->event(kOut, "isTimeToOut");
    return clip;
}

// Relay and Animator both sit on the stage, so the handlers' references to the relay last as long
// as the node does, and clip paths such as "left" start from the stage.
void bindTimeline(UIActivityButterfly_Merge& d, Node& stage) {
    auto& relay = stage.add<UIActivityButterfly_Merge_Ani>();
    relay.uIActivityButterfly_Merge = &d;
    auto& ani = stage.add<engine::Animator>();
    ani.addState("idle", idle());
    ani.addState("merge", merge());
    ani.addTransition({"", "merge", "merge"});
    ani.on("StartMergeSoundEvent", [&relay] { relay.StartMergeSoundEvent(); });
    ani.on("isTimeToIn", [&relay] { relay.isTimeToIn(); });
    ani.on("getToTarget", [&relay] { relay.getToTarget(); });
    ani.on("isTimeToOut", [&relay] { relay.isTimeToOut(); });
    d.mergeAni = &ani;
}

} // namespace

UIActivityButterfly_Merge& UIActivityButterfly_Merge::Build(Node& parent) {
    Node& root = screens::kit::root(parent, "UIActivityButterfly_Merge");
    root.setActive(false);
    look::backdrop(root);
    Node& content = look::fill(root, "content");
    auto& d = root.add<UIActivityButterfly_Merge>();
    look::titlePill(content, "Merge!").rect.anchoredPosition = {0, -560};
    Node& stage = look::place(content, "stage", {1200, 600}, {0.5f, 0.5f}, {0, -40});
    d.mergeText = &look::label(look::place(stage, "mergeText", {1100, 110}, {0.5f, 0.5f}, {0, 370}), "label",
                               "", look::type::headline, palette::white);
    meta_layout::flash(stage, {0, 0}, engine::Color::rgb(0xffffff, 0.75f),
                       engine::Color::rgb(0xc7a6ff, 0.7f));
    // The names "left" and "right" are the paths that both clips move, scale and switch.
    d.butterfly1 = butterfly_picture::build(stage, "left", kSpan);
    d.butterfly2 = butterfly_picture::build(stage, "right", kSpan);
    // These point into d's own Parts and are not copies, so butterfly1 and butterfly2 must stay
    // where they are for as long as the pointers are used.
    d.butterfly1_0 = &d.butterfly1.left;
    d.butterfly1_1 = &d.butterfly1.right;
    d.butterfly2_0 = &d.butterfly2.left;
    d.butterfly2_1 = &d.butterfly2.right;
    d.butterflyBody_1 = d.butterfly1.body;
    d.butterflyBody_2 = d.butterfly2.body;
    // The position in this list is the place number handed to WingOf and BodyOf, so the order
    // matters: place 2, kind 4 fills garednSprite[4] and gardenBody[4].
    const std::array<std::pair<UIActivityButterfly_Merge::Wings*, UIActivityButterfly_Merge::Bodies*>, 4>
        sets{{{&d.sprites, &d.bodys},
              {&d.forestSprite, &d.forestBody},
              {&d.garednSprite, &d.gardenBody},
              {&d.purpleGarednSprite, &d.purpleGardenBody}}};
    for (std::size_t place = 0; place < sets.size(); ++place) {
        // 9 is the length of the Wings and Bodies arrays in the header; change them together.
        for (std::size_t kind = 0; kind < 9; ++kind) {
            (*sets[place].first)[kind] =
                butterfly_picture::WingOf(static_cast<int>(place), static_cast<int>(kind));
            (*sets[place].second)[kind] =
                butterfly_picture::BodyOf(static_cast<int>(place), static_cast<int>(kind));
        }
    }
    d.bornPositon = &look::place(stage, "bornPositon", {10, 10});
    d.levelInfo = &look::label(look::place(stage, "levelInfo", {1100, 110}, {0.5f, 0.5f}, {0, -420}), "label",
                               "", look::type::headline, palette::gold);

    Node& buttons = look::place(content, "btnContent", {600, 200}, {0.5f, 0}, {0, 330});
    d.btnMerge = &look::pillButton(buttons, "btnMerge", "MERGE", look::ButtonStyle::Second, {560, 170});
    d.btnMerge->onClick.connect([&d] { d.btnMergerClick(); });
    bindTimeline(d, stage);

    auto& group = root.add<engine::CanvasGroup>();
    // The dialog's timelines report their fade value here, and the group on the root applies it to
    // the backdrop and content together.
    d.anim = &look::addDialogTimelines(root, "content", [&group](Node&, float a) { group.alpha = a; });
    return d;
}
