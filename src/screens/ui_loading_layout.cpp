/*
 * Lays out the loading screen, with scenery at the back and a content node in front for the title,
 * the bar and its caption. build then attaches UIloading to the root and gives it the bar it fills
 * and the timelines that open and close it. The tree stays inactive until the screen is shown.
 */
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/notch.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"
#include "screens/ui_loading.h"

namespace {

using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;

constexpr const char* kScenery = "bg_image/mountains_2";
constexpr glm::vec2 kBarSize{900, 64};
constexpr float kBarInset = 10;

} // namespace

UIloading& UIloading::build(Node& canvas) {
    Node& root = kit::root(canvas, "UIloading");
    Node& sceneryNode = kit::fill(root, "bg");
    look::bleedOverTop(sceneryNode);
    auto& scenery = sceneryNode.add<engine::Image>();
    scenery.setSprite(kScenery);
    // The scenery takes every touch while loading.
    Node& content = kit::fill(root, "content");
    Node& title = kit::place(content, "title", {1180, 230}, {0.5f, 0.5f}, {0, 640});
    look::label(title, "name", "LETTERWING", look::type::display, palette::white).settings.characterSpacing =
        6;

    Node& track = kit::place(content, "track", kBarSize, {0.5f, 0}, {0, 420});
    // A radius of half the height, 32 of 64, gives the track fully round ends.
    kit::glassPlate(track, kBarSize.y / 2);
    Node& fillNode = kit::fill(track, "bar");
    // Stretched to the track less 10 on each side, so 900 by 64 becomes 880 by 44. At a fillAmount
    // of 0.25 the gold covers 220 of the 880.
    fillNode.rect.sizeDelta = {-2 * kBarInset, -2 * kBarInset};
    auto& bar = fillNode.add<engine::Image>();
    bar.color = palette::gold;
    bar.type = engine::ImageType::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0;
    Node& caption = kit::place(content, "caption", {900, 70}, {0.5f, 0}, {0, 500});
    look::label(caption, "label", "Loading...", look::type::caption, palette::white);

    auto& group = root.add<engine::CanvasGroup>();
    group.alpha = 0; // where its opening fades in from, before that reaches its first frame
    auto& loading = root.add<UIloading>();
    loading.bar = &bar;
    // The timelines work on the content node, but the alpha belongs to the root's group, so the
    // scenery fades along with it.
    loading.anim = &look::addDialogTimelines(root, "content", [&group](Node&, float a) { group.alpha = a; });
    root.setActive(false);
    return loading;
}
