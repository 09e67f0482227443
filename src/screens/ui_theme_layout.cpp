/*
 * Builds the backdrop's node tree and the animations that move it. The root carries one animator
 * for opening, closing and the slide between sections, and the chapter title has another of its
 * own. Clips address nodes by path, so the names given in build() and the paths in
 * buildTimelines() must change together. Clip events lead back into UITheme, which blends the
 * colours and starts the board.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"
#include "screens/ui_theme.h"

namespace {

using engine::Clip;
using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;

constexpr glm::vec2 kPicture{UITheme::kPictureWidth, UITheme::kPictureHeight};
// The slide takes 1.2 seconds and its clip 0.05 more. The colour blend starts at 0.45 and, at half
// a second long, is over by about 0.95, before the slide ends.
constexpr float kSwitchSeconds = 1.2f;
constexpr float kBlendAt = 0.45f;
constexpr float kEndHold = 0.05f;

engine::Image& picture(Node& parent, const std::string& name, float x) {
    Node& node = kit::place(parent, name, kPicture, {0.5f, 0.5f}, {x, 0});
    auto& image = node.add<engine::Image>();
    image.raycastTarget = false;
    return image;
}

void buildChapterDisplay(UITheme& theme, Node& root) {
    Node& chapter = kit::place(root, "chapter", {1100, 420}, {0.5f, 0.5f}, {0, 420});
    Node& big = kit::place(chapter, "big", {1100, 160}, {0.5f, 1});
    theme.bigTitle = &look::label(big, "bigTitle", "", look::type::headline, palette::white);
    Node& sec = kit::place(chapter, "sec", {1000, 90}, {0.5f, 0.5f}, {0, 20});
    theme.secTitle = &look::label(sec, "secTitle", "", look::type::title, palette::white);
    Node& info = kit::place(chapter, "info", {1000, 80}, {0.5f, 0});
    theme.information = &look::label(info, "information", "", look::type::caption, palette::white);
    // Scaled to nothing, the title stays out of sight until its Open clip plays.
    chapter.localScale = {0, 0, 0};
    auto& anim = chapter.add<engine::Animator>();
    kit::addIdle(anim);
    // The title pops from 0.6 to 1.05 of its size in 0.3 seconds, settles at full size by 0.45,
    // holds until 1.9 and shrinks away by 2.2, so it needs no separate closing clip.
    auto open = std::make_shared<Clip>("Open", 2.2f);
    open->scale("",
                {{0, {0.6f, 0.6f, 1}},
                 {0.3f, {1.05f, 1.05f, 1}},
                 {0.45f, {1, 1, 1}},
                 {1.9f, {1, 1, 1}},
                 {2.2f, {0, 0, 1}}},
                engine::Interp::Smooth);
    anim.addState("Open", open);
    anim.addTransition({"", "Open", "Open"});
    theme.animator = &anim;
}

void buildTimelines(UITheme& theme, Node& root) {
    auto& group = root.add<engine::CanvasGroup>();
    // The clips' keys carry the opacity in their first number. The callback holds on to the group
    // component, not to a local copy, so it still works after this function returns.
    auto alpha = [&group](Node&, float a) { group.alpha = a; };
    auto& anim = root.add<engine::Animator>();
    auto idle = std::make_shared<Clip>("Idle", 0.01f);
    // The next picture waits out of sight, which on a wide screen means switched off.
    idle->position("pictures/gameBkg", {{0, {0, 0, 0}}})
        .position("pictures/nextBkg", {{0, {kPicture.x, 0, 0}}})
        .active("pictures/nextBkg", {{0, false}});
    auto open = std::make_shared<Clip>("Open", 0.3f);
    open->value("", {{0, {0, 0, 0}}, {0.3f, {1, 0, 0}}}, alpha);
    auto close = std::make_shared<Clip>("Close", 0.2f);
    close->value("", {{0, {1, 0, 0}}, {0.2f, {0, 0, 0}}}, alpha);
    // The next section's picture slides in over the current one; the colours blend on the way.
    // Its end event comes a little before the clip's end, where the pose goes back to rest.
    auto change = std::make_shared<Clip>("Switch", kSwitchSeconds + kEndHold);
    change
        ->position("pictures/gameBkg", {{0, {0, 0, 0}}, {kSwitchSeconds, {-kPicture.x, 0, 0}}},
                   engine::Interp::Smooth)
        .position("pictures/nextBkg", {{0, {kPicture.x, 0, 0}}, {kSwitchSeconds, {0, 0, 0}}},
                  engine::Interp::Smooth)
        .active("pictures/nextBkg", {{0, true}})
        .event(kBlendAt, "colorTween")
        .event(kSwitchSeconds, "aniEnd");
    anim.addState("Idle", idle).addState("Open", open).addState("Close", close).addState("Switch", change);
    anim.addTransition({"", "Switch", "Switch"});
    // No trigger is named here: Switch runs out and falls back to Idle by itself, which puts the
    // current picture at 0 and the next one at 1280, switched off.
    anim.addTransition({"Switch", "Idle", "", 1.0f});
    anim.on("colorTween", [&theme] { theme.colorTween(); });
    // The order matters: at 1.2 seconds the current picture, now off to the left, takes over the
    // new sprite. When the pose resets at 1.25 it returns to the middle already showing the new
    // section; without the copy the old picture would jump back.
    anim.on("aniEnd", [&theme] {
        // The slid-in picture stays in place when the pose resets.
        if (theme.gameBkg && theme.nextBkg) theme.gameBkg->setSprite(theme.nextBkg->sprite());
        theme.aniEnd();
    });
    theme.anim = &anim;
}

} // namespace

UITheme& UITheme::build(Node& canvas) {
    Node& root = kit::root(canvas, "UITheme");
    root.setActive(false);
    auto& theme = root.add<UITheme>();
    theme.gradientBkg = &kit::fill(root, "gradientBkg").add<engine::Shape>();
    theme.gradientBkg->gradient = engine::Gradient::Vertical;
    theme.gradientBkg->raycastTarget = false;
    // The pictures keep their shape and cover the window, however tall it is.
    Node& pictures = kit::place(root, "pictures", kPicture, {0.5f, 0.5f});
    pictures.add<engine::CoverFitter>();
    theme.pictures = &pictures;
    theme.gameBkg = &picture(pictures, "gameBkg", 0);
    // It starts one picture width, 1280, to the right, edge to edge with the current one, so no
    // gap opens between them during the slide.
    theme.nextBkg = &picture(pictures, "nextBkg", kPicture.x);
    theme.particaleTra = &kit::fill(root, "particaleTra");
    buildChapterDisplay(theme, root);
    buildTimelines(theme, root);
    return theme;
}
