/*
 * Builds the dictionary dialog and the templates for its pages and dots, and fills in the pointers
 * that UIDictionary works through. The row and both pools start empty: UIDictionary::Init makes
 * pages and dots from the templates registered here. Page and pager take their size from the same
 * UIDictionary constants that Init uses to space the pages, so exactly one page fits the view.
 */
#include "board/ui_dictionary.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

namespace {

using engine::Node;
namespace palette = look::palette;

constexpr glm::vec2 kPanel{1120, 1560};
constexpr float kPage = UIDictionary::kPageWidth, kPageHeight = UIDictionary::kContentHeight;
constexpr float kPagerY = 20;
constexpr float kTextPad = 60;
constexpr float kDot = 26, kDotGap = 22;
constexpr float kArrow = 120;

// A clear surface that takes drags, clipped to its rectangle.
void viewport(Node& node) {
    node.add<engine::Image>().color = engine::Color::clear();
    node.add<engine::RectMask>();
}

Node& buildPage(Node& parent) {
    // Anchored to the left edge of the row, from which Init counts its offsets of one page width
    // each.
    Node& page = look::place(parent, "DictionaryItem", {kPage, kPageHeight}, {0, 0.5f});
    auto& item = page.add<UIDictionaryItem>();
    item.rectTransform = &page;
    Node& well = look::place(page, "well", {kPage - kTextPad, kPageHeight - kTextPad});
    auto& shape = well.add<engine::Shape>();
    shape.color = palette::creamShade;
    shape.radii = engine::CornerRadii::all(40);
    shape.raycastTarget = false;
    // The well is 940 by 1040 and the view 880 by 980, which leaves a margin of 30 on each side
    // between the text and the well's edge.
    Node& view = look::place(page, "view", {kPage - 2 * kTextPad, kPageHeight - 2 * kTextPad});
    viewport(view);
    // The height starts at zero and the size fitter below sets it from the text. Anchored at the
    // top, a long definition grows downwards and opens at its first line.
    Node& text = look::place(view, "textRect", {kPage - 2 * kTextPad, 0}, {0.5f, 1});
    auto& label = text.add<engine::Text>();
    label.settings.size = look::type::body;
    label.settings.hAlign = engine::HAlign::Left;
    label.settings.wrap = true;
    label.color = palette::ink;
    text.add<engine::ContentSizeFitter>().fitHeight = true;
    auto& scroll = view.add<DicScrollRect>();
    scroll.content = &text;
    // Vertical only: from this flag DicScrollRect::awake takes its direction, and so hands
    // sideways drags to the pager.
    scroll.horizontal = false;
    scroll.vertical = true;
    item.info = &label;
    item.textRect = &text;
    item.dicScrollRect = &scroll;
    return page;
}

Node& buildDot(Node& parent) {
    Node& dot = look::place(parent, "DictionaryDot", {kDot, kDot});
    auto& item = dot.add<UIDictionaryDot>();
    item.rectTransform = &dot;
    auto disc = [&dot](const char* name, engine::Color colour) -> Node& {
        Node& n = look::fill(dot, name);
        auto& shape = n.add<engine::Shape>();
        shape.circle = true;
        shape.color = colour;
        shape.raycastTarget = false;
        return n;
    };
    // Both discs fill the same place; refreshDot shows one and hides the other.
    item.OpenDot = &disc("OpenDot", palette::second);
    item.CloseDot = &disc("CloseDot", palette::inkSoft.withAlpha(0.35f));
    return dot;
}

engine::Button& arrow(Node& panel, const char* name, char32_t glyph, float x) {
    engine::Button& button = look::roundButton(panel, name, glyph, kArrow, palette::white);
    // The height is -1560 / 2 + 110 = -670, the same as the row of dots, so the arrows stand at
    // either end of it.
    button.node().rect.anchoredPosition = {x, -kPanel.y / 2 + 110};
    if (auto* face = button.node().get<engine::Shape>()) face->color = palette::second;
    return button;
}

} // namespace

UIDictionary& UIDictionary::build(Node& canvas) {
    engine::Scene& scene = canvas.scene();
    // Both names must be registered before Init runs, since it instantiates pages and dots by
    // these paths.
    scene.registerTemplate(kItemTemplate, buildPage);
    scene.registerTemplate(kDotTemplate, buildDot);
    Node& root = look::fill(canvas, "UIDictionary");
    root.setActive(false);
    look::backdrop(root);
    Node& panel = look::panel(root, "panel", kPanel);
    auto& dictionary = root.add<UIDictionary>();
    Node& title = look::titlePill(panel, "");
    // This path relies on the node names titlePill gives its children; renaming them there breaks
    // the lookup here.
    dictionary.titleText = title.find("text/label")->get<engine::Text>();
    dictionary.btnClose = &look::closeButton(panel);

    Node& pager = look::place(panel, "dicScrollRect", {kPage, kPageHeight}, {0.5f, 0.5f}, {0, kPagerY});
    viewport(pager);
    Node& content = look::place(pager, "rectContent", {kPage, kPageHeight}, {0, 0.5f});
    auto& scroll = pager.add<DicScrollRect>();
    scroll.content = &content;
    scroll.horizontal = true;
    scroll.vertical = false;
    // A released drag must not coast, since aniMove brings the row to a page by itself.
    scroll.inertia = false;
    // The row cannot be pulled past its ends, so a swipe beyond the last page leaves the position
    // unchanged and counts as no turn.
    scroll.movement = engine::ScrollView::Movement::Clamped;
    dictionary.dicScrollRect = &scroll;
    dictionary.rectContent = &content;
    dictionary.textParent = &look::fill(content, "textParent");
    // The pools hang on the root, outside the row, and are inactive, so nothing waiting in them is
    // drawn.
    dictionary.textPool = &look::place(root, "textPool", {0, 0});
    dictionary.textPool->setActive(false);

    Node& dots = look::place(panel, "dotParent", {kPage, kDot}, {0.5f, 0.5f}, {0, -kPanel.y / 2 + 110});
    // The group centres however many dots there are: five take 5 * 26 + 4 * 22 = 218 of the 1000
    // available.
    auto& row = dots.add<engine::HorizontalLayoutGroup>();
    row.spacing = kDotGap;
    row.childAlignment = engine::Alignment::MiddleCenter;
    dictionary.dotParent = &dots;
    dictionary.dotPool = &look::place(root, "dotPool", {0, 0});
    dictionary.dotPool->setActive(false);

    engine::Button& back = arrow(panel, "btnBack", look::glyph::back, -kPanel.x / 2 + 130);
    engine::Button& up = arrow(panel, "btnUp", look::glyph::back, kPanel.x / 2 - 130);
    // Both arrows use the back glyph; half a turn makes this one point forward.
    up.node().localEuler = {0, 0, 180};
    dictionary.btnBack = &back;
    dictionary.btnUp = &up;
    dictionary.btnBackObj = &back.node();
    dictionary.btnUpObj = &up.node();

    auto& group = root.add<engine::CanvasGroup>();
    // The timelines fade the dialog through this group's alpha, which covers everything under the
    // root, backdrop included. The callback keeps a reference, so the group must stay on the root
    // as long as the timelines do.
    dictionary.anim = &look::addDialogTimelines(root, "panel", [&group](Node&, float a) { group.alpha = a; });
    return dictionary;
}
