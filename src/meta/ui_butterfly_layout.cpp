/*
 * Builds the node tree of the butterfly place screen and the two clips that open and close it.
 * Everything hangs on a top band (title, countdown, tree bar) or a bottom band (pupa bar, play,
 * book), so the clips only move these two nodes and fade the whole. The builders store the parts
 * in the screen component, and buildButtons comes last because it connects buttons made by the
 * earlier ones. Titles, colours and fills are left blank for UIButterfly::Init and its refresh
 * methods.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/butterfly/pupa_picture.h"
#include "meta/ui_butterfly.h"
#include "screens/layout_kit.h"

namespace {

using engine::Node;
namespace palette = look::palette;
namespace kit = screens::kit;

// Anchors at the middle of the upper and lower edge: offsets are negative going down from kTop and
// positive going up from kBottom.
constexpr glm::vec2 kTop{0.5f, 1}, kBottom{0.5f, 0};
constexpr float kSlide = 420; // how far the top and bottom bands travel as the screen opens
// Seconds the opening and closing clips take.
constexpr float kOpen = 0.4f, kClose = 0.25f;
constexpr char32_t kTreeEmoji = 0x1F333;
constexpr glm::vec2 kTreeBar{560, 44};

void buildTitle(UIButterfly& screen, Node& top) {
    screen.btnBack = &look::roundButton(top, "btnBack", look::glyph::back, 140);
    Node& back = screen.btnBack->node();
    back.rect.anchorMin = back.rect.anchorMax = {0, 1};
    back.rect.anchoredPosition = {120, -130};

    Node& title = look::place(top, "titleBkg", {720, 150}, kTop, {0, -130});
    // Neither fill nor outline colour is set, as both depend on the place and come from Init.
    auto& ground = title.add<engine::Shape>();
    ground.radii = engine::CornerRadii::all(75);
    ground.outlineWidth = 8;
    ground.shadowColor = palette::shadow;
    ground.raycastTarget = false;
    screen.titleBkg = &ground;
    Node& words = look::fill(title, "titleText");
    // Keeps the words 45 away from the ground's round ends on either side.
    words.rect.sizeDelta = {-90, 0};
    screen.titleText = &look::label(words, "label", "", look::type::title, palette::white);
    screen.titleText->settings.characterSpacing = 3;

    Node& time = look::place(top, "timeTrans", {380, 84}, kTop, {0, -255});
    kit::glassPlate(time, 42);
    look::icon(look::place(time, "clock", {60, 60}, {0, 0.5f}, {30, 0}), "glyph", screens::glyph::timer, 50,
               palette::gold);
    Node& text = look::place(time, "timeText", {280, 70}, {0, 0.5f}, {90, 0});
    // Stands until the first update during a running event writes the real time.
    screen.timeText = &look::label(text, "label", "00:00:00", look::type::caption, palette::white);
    screen.timeTrans = &time;
}

// The tree's growth: a bar that fills towards its next stage, beside the tree's explanation.
void buildTreeBar(UIButterfly& screen, Node& top) {
    Node& group = look::place(top, "treeGroup", {kTreeBar.x + 200, 120}, kTop, {0, -370});
    kit::glassPlate(group, 60);
    kit::emoji(look::place(group, "tree", {90, 90}, {0, 0.5f}, {30, 0}), "glyph", kTreeEmoji, 70);
    Node& bar = look::place(group, "treeBar", kTreeBar, {0, 0.5f}, {140, 0});
    auto& well = bar.add<engine::Shape>();
    well.color = engine::Color::rgb(0x0b1424, 0.45f);
    well.radii = engine::CornerRadii::all(kTreeBar.y / 2);
    well.raycastTarget = false;
    Node& fill = look::fill(bar, "treeImg");
    // Leaves 5 of the well visible on every side of the fill.
    fill.rect.sizeDelta = {-10, -10};
    auto& image = fill.add<engine::Image>();
    // A filled image shows only the fillAmount share of itself, so the growth bar moves without
    // touching its rect. The pupa bar below works the other way and changes its width.
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    image.color = palette::go;
    image.raycastTarget = false;
    screen.treeImg = &image;

    screen.btnTreeLevel = &look::roundButton(top, "btnTreeLevel", U'?', 120, palette::white);
    Node& info = screen.btnTreeLevel->node();
    info.rect.anchorMin = info.rect.anchorMax = {1, 1};
    info.rect.anchoredPosition = {-110, -370};
    // The button's sign is an ordinary question mark, so its text is switched to the interface
    // font.
    if (auto* mark = info.find("icon"))
        mark->get<engine::Text>()->settings.family = engine::FontFamily::Interface;
}

// The pupae of this run: the one being filled, and its bar of twenty.
void buildPupaBar(UIButterfly& screen, Node& bottom) {
    Node& group = look::place(bottom, "barGroup", {UIButterfly::barSize + 260, 150}, kBottom, {0, 390});
    kit::glassPlate(group, 75);
    Node& pupa = look::place(group, "pupaBkg", {110, 140}, {0, 0.5f}, {30, 0});
    // Pushed in type order, because Init uses the position in this list as the type. All share one
    // spot and Init leaves at most one of them on.
    for (int type = 0; type < pupa_picture::kTypes; ++type)
        screen.pupas.push_back(&pupa_picture::build(pupa, "pupa" + std::to_string(type), 130, type));
    screen.pupaBkg = &pupa;

    // 14 higher than the bar, which leaves 7 above and below it. Its radius of 32 is half of the
    // resulting 64.
    Node& well = look::place(group, "bar", {UIButterfly::barSize, UIButterfly::kBarHeight + 14}, {0, 0.5f},
                             {170, -18});
    auto& ground = well.add<engine::Shape>();
    ground.color = engine::Color::rgb(0x0b1424, 0.45f);
    ground.radii = engine::CornerRadii::all(32);
    ground.raycastTarget = false;
    Node& bar = look::place(well, "barRect", {0, UIButterfly::kBarHeight}, {0, 0.5f}, {0, 0});
    // With the pivot on the left edge the bar grows to the right only. It starts at zero width,
    // and refreshBar widens it up to barSize, the full width of the well.
    bar.rect.pivot = {0, 0.5f};
    auto& gold = bar.add<engine::Shape>();
    gold.color = palette::gold;
    gold.gradient = engine::Gradient::Vertical;
    gold.color2 = palette::goldLip;
    gold.radii = engine::CornerRadii::all(UIButterfly::kBarHeight / 2);
    gold.raycastTarget = false;
    screen.barRect = &bar;
    Node& caption = look::place(group, "caption", {UIButterfly::barSize, 50}, {0, 0.5f}, {170, 40});
    // The number is part of the text and has to be changed together with kPupaePerButterfly.
    look::label(caption, "label", "Collect 20 pupae to hatch a butterfly", look::type::small, palette::white);
    screen.barGroup = &group;
}

void buildButtons(UIButterfly& screen, Node& bottom) {
    screen.btnStar =
        &kit::pill(bottom, "btnStar", "PLAY", look::ButtonStyle::Go, {560, 170}, kBottom, {0, 190});
    screen.btnButterflyMap = &look::roundButton(bottom, "btnButterflyMap", look::glyph::book, 150);
    Node& book = screen.btnButterflyMap->node();
    book.rect.anchorMin = book.rect.anchorMax = {0, 0};
    book.rect.anchoredPosition = {140, 190};
    // btnBack comes from buildTitle and btnTreeLevel from buildTreeBar; both pointers are null
    // until those have run.
    screen.btnBack->onClick.connect([&screen] { screen.btnBackClick(); });
    screen.btnButterflyMap->onClick.connect([&screen] { screen.btnMapClick(); });
    screen.btnTreeLevel->onClick.connect([&screen] { screen.btnTreeInfoClick(); });
    screen.btnStar->onClick.connect([&screen] { screen.starNextClick(); });
}

std::shared_ptr<engine::Clip> slide(const char* name, float seconds, bool in, engine::CanvasGroup& group) {
    auto clip = std::make_shared<engine::Clip>(name, seconds);
    // 1 means fully moved out, 0 at rest. Opening takes the top band from y = 420 to 0 and the
    // bottom band from -420 to 0; closing runs the same way back.
    const float from = in ? 1.0f : 0.0f, to = in ? 0.0f : 1.0f;
    clip->position("top", {{0, {0, from * kSlide, 0}}, {seconds, {0, to * kSlide, 0}}},
                   engine::Interp::Smooth);
    clip->position("bottom", {{0, {0, -from * kSlide, 0}}, {seconds, {0, -to * kSlide, 0}}},
                   engine::Interp::Smooth);
    // The alpha is the opposite of the offset, so the screen is clear when the bands are out and
    // solid when they rest. The setter keeps a reference to the group, which therefore has to live
    // as long as the clip.
    clip->value("", {{0, {1 - from, 0, 0}}, {seconds, {1 - to, 0, 0}}},
                [&group](Node&, float a) { group.alpha = a; });
    return clip;
}

} // namespace

UIButterfly& UIButterfly::Build(Node& parent) {
    Node& root = kit::root(parent, "UIButterfly");
    root.setActive(false);
    auto& screen = root.add<UIButterfly>();
    auto& group = root.add<engine::CanvasGroup>();
    // Both names are the paths the clips look for, so renaming a band here means renaming it in
    // slide as well.
    Node& top = look::fill(root, "top");
    Node& bottom = look::fill(root, "bottom");
    buildTitle(screen, top);
    buildTreeBar(screen, top);
    buildPupaBar(screen, bottom);
    buildButtons(screen, bottom);
    auto& animator = root.add<engine::Animator>();
    animator.addState("Open", slide("Open", kOpen, true, group));
    animator.addState("Close", slide("Close", kClose, false, group));
    screen.anim = &animator;
    return screen;
}
