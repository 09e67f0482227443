/*
 * Builds the node tree of the level select and gives its parts to the UILevel component that runs
 * the screen. The rows are not made here: build registers a template, and buildRow runs when the
 * scene is asked for another row. A row carries its cards, its locked plate and a fixed set of
 * hidden cells, so the grid exists before a section opens. Cards and cells have their own buttons,
 * which call the component on the same node.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/notch.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"
#include "screens/level_items.h"
#include "screens/ui_level.h"

namespace {

using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;

constexpr float kRowWidth = 1180;
constexpr glm::vec2 kCard{210, 330};
constexpr float kCardGap = 16;
// Enough cells for the longest section, in lines of the row's own step: an open row is
// 720 + 260 for every four levels high.
constexpr int kCells = 24;
// Taken from UILevel so that the grid and expandedHeight count in the same step. A section of 24
// levels gives 24 / 4 = 6 steps and a height of 720 + 6 * 260 = 2280, while its last line of cells
// starts at 600 + 5 * 260 = 1900.
constexpr int kCellsPerLine = UILevel::kCellsPerStep;
// Four cells and three gaps take 4 * 240 + 3 * 30 = 1050 of the row's 1180, and the height of 250
// leaves 10 between lines that are 260 apart.
constexpr glm::vec2 kCell{240, 250};
constexpr float kCellGap = 30;
constexpr float kCellsTop = 600;
constexpr float kListTop = 190; // below the top bar
constexpr char32_t kLockGlyph = 0xF33E;
constexpr char32_t kCheckGlyph = 0xF5E0;

engine::Shape& rounded(Node& node, engine::Color color, float radius) {
    auto& shape = node.add<engine::Shape>();
    shape.color = color;
    shape.radii = engine::CornerRadii::all(radius);
    return shape;
}

ListItem9& buildCard(Node& parent, int i) {
    // Card 2 sits in the middle: the step is 210 + 16 = 226, so card 0 lands at -452 and card 4 at
    // 452. The 2 is the middle index of five cards, so another count needs another offset to stay
    // centred.
    const float x = (i - 2) * (kCard.x + kCardGap);
    Node& node = kit::place(parent, "card" + std::to_string(i), kCard, {0.5f, 1}, {x, -190});
    rounded(node, palette::cream, 28).shadowColor = palette::shadow;
    auto& card = node.add<ListItem9>();
    Node& picture = kit::place(node, "Bg", {kCard.x - 20, kCard.x - 20}, {0.5f, 1}, {0, -10});
    card.Bg = &picture.add<engine::Image>();
    card.Bg->preserveAspect = true;
    card.Bg->raycastTarget = false;
    Node& title = kit::place(node, "title", {kCard.x - 16, 100}, {0.5f, 0}, {0, 6});
    card.TitleName = &look::label(title, "TitleName", "", look::type::small, palette::ink);
    Node& lock = kit::fill(node, "lockStae");
    // The cover lies over the whole card but takes no touches, so a press on it still reaches the
    // card's button.
    rounded(lock, palette::creamShade, 28).raycastTarget = false;
    look::icon(lock, "glyph", kLockGlyph, 90, palette::inkSoft);
    Node& chosen = kit::fill(node, "chooseState");
    auto& ring = rounded(chosen, engine::Color::clear(), 28);
    ring.outlineWidth = 8;
    ring.outlineColor = palette::go;
    ring.raycastTarget = false;
    card.lockStae = &lock;
    card.chooseState = &chosen;
    auto& button = node.add<engine::Button>();
    button.onClick.connect([&card] { card.btnShowChild(); });
    return card;
}

ListItem10& buildCell(Node& parent, int i) {
    const int line = i / kCellsPerLine, column = i % kCellsPerLine;
    const float x = (static_cast<float>(column) - (kCellsPerLine - 1) / 2.0f) * (kCell.x + kCellGap);
    Node& node = kit::place(parent, "cell" + std::to_string(i), kCell, {0.5f, 1},
                            {x, -kCellsTop - line * UILevel::kCellLine});
    auto& face = node.add<engine::Shape>();
    face.radii = engine::CornerRadii::all(40);
    face.color = engine::Color::rgb(0xffffff, 0.85f);
    face.shadowColor = palette::shadow;
    auto& cell = node.add<ListItem10>();
    Node& letters = kit::place(node, "levelContent", {200, 200}, {0.5f, 0.5f}, {0, 34});
    for (int k = 0; k < ListItem10::kMaxLetters; ++k) {
        Node& holder = kit::place(letters, "l" + std::to_string(k), {60, 60});
        cell.levelLetter.push_back(&look::label(holder, "letter", "", look::type::small, palette::inkSoft));
    }
    cell.levelContent = &letters;
    Node& number = kit::place(node, "number", {150, 60}, {0.5f, 0}, {0, 2});
    cell.levelNameText = &look::label(number, "levelNameText", "", look::type::headline, palette::ink);
    auto& anim = node.add<engine::Animator>();
    kit::addIdle(anim, "normal");
    auto shine = std::make_shared<engine::Clip>("shine", 1.0f, true);
    // The pulse starts and ends at scale 1 and peaks at 1.08 halfway, so a repeat joins without a
    // jump.
    shine->scale("", {{0, {1, 1, 1}}, {0.5f, {1.08f, 1.08f, 1}}, {1.0f, {1, 1, 1}}}, engine::Interp::Smooth);
    anim.addState("shine", shine);
    anim.addTransition({"", "shine", "shine"});
    anim.addTransition({"", "normal", "normal"});
    cell.animator = &anim;
    node.add<engine::Button>().onClick.connect([&cell] { cell.starLevelIndex(); });
    node.setActive(false);
    return cell;
}

Node& buildRow(Node& parent) {
    Node& row = kit::place(parent, "ItemLevelSeries", {kRowWidth, ListItem8::kCollapsed});
    auto& item = row.add<ListItem8>();
    Node& plate = kit::fill(row, "bg"); // grows with the row
    plate.rect.sizeDelta = {0, -30};
    item.shape = &rounded(plate, palette::second, 48);
    item.shape->gradient = engine::Gradient::Horizontal;
    item.shape->raycastTarget = false;
    Node& name = kit::place(row, "name", {900, 90}, {0.5f, 1}, {0, -30});
    item.mNameText = &look::label(name, "mNameText", "", look::type::title, palette::white);
    Node& desc = kit::place(row, "desc", {900, 60}, {0.5f, 1}, {0, -110});
    item.mDescText = &look::label(desc, "mDescText", "", look::type::caption, palette::white);
    item.CompleteGold = &kit::place(row, "CompleteGold", {90, 90}, {1, 1}, {-40, -40});
    look::icon(*item.CompleteGold, "glyph", kCheckGlyph, 80, palette::gold);
    Node& list = kit::fill(row, "masterList");
    // The count comes from the component's own array, so it needs no second constant here. ListPar
    // lets a card reach the row it belongs to.
    for (int i = 0; i < static_cast<int>(item.listItem9s.size()); ++i) {
        item.listItem9s[i] = &buildCard(list, i);
        item.listItem9s[i]->ListPar = &item;
    }
    Node& lock = kit::place(row, "masterLock", {kRowWidth - 80, 360}, {0.5f, 1}, {0, -190});
    rounded(lock, engine::Color::rgb(0xffffff, 0.25f), 36).raycastTarget = false;
    look::label(lock, "label", "More chapters open at level 5521", look::type::body, palette::white);
    item.masterList = &list;
    item.masterLock = &lock;
    // The cells hang from the row and not from masterList, so hiding the cards does not hide the
    // grid.
    for (int i = 0; i < kCells; ++i)
        item.listItem10s.push_back(&buildCell(row, i));
    return row;
}

} // namespace

UILevel& UILevel::build(Node& canvas) {
    Node& root = kit::root(canvas, "UILevel");
    root.setActive(false);
    // The lambda captures nothing, so the template stays usable after this call has returned.
    canvas.scene().registerTemplate("ItemLevelSeries",
                                    [](Node& parent) -> Node& { return buildRow(parent); });
    look::backdrop(root, "mask");
    Node& frame = kit::fill(root, "content");
    Node& view = kit::fill(frame, "scrollRect");
    // The view loses 190 in height and moves down by half of that, so its top edge drops by 190
    // while its bottom edge stays.
    view.rect.sizeDelta = {0, -kListTop};
    view.rect.anchoredPosition = {0, -kListTop / 2};
    view.add<engine::Image>().color = engine::Color::clear();
    view.add<engine::RectMask>();
    Node& content = kit::place(view, "ItemContent", {kRowWidth, 0}, {0.5f, 1});
    auto& list = view.add<engine::ListView>();
    list.content = &content;
    list.estimatedRowHeight = ListItem8::kCollapsed;
    list.spacing = 20;
    list.paddingTop = 200;
    auto& provider = view.add<ChangeItemHeightDemoScript>();
    provider.list = &list;

    auto& level = root.add<UILevel>();
    level.scrollRect = &list;
    level.rows = &provider;
    level.ItemContent = &content;
    level.stopListScrolling = [&list] { list.stopMovement(); };
    Node& heading = kit::place(content, "LevelTitleName", {900, 150}, {0.5f, 1}, {0, 170});
    look::label(heading, "label", "LEVELS", look::type::headline, palette::white);
    level.LevelTitleName = &heading;
    // Both lines are bare nodes that mark a height and draw nothing. They belong to the frame, so
    // they hold still while the content scrolls.
    level.BaseLine = &kit::place(frame, "BaseLine", {10, 10}, {0.5f, 1}, {0, -kListTop - 40});
    level.CenterBaseLine = &kit::place(frame, "CenterBaseLine", {10, 10}, {0.5f, 0.5f}, {0, 300});
    // Made after the frame so that it lies over the list and takes the touches while it is active.
    // It starts switched off.
    Node& mask = kit::fill(root, "ClickMask");
    mask.add<engine::Image>().color = engine::Color::clear();
    look::bleedOverTop(mask);
    mask.setActive(false);
    level.ClickMask = &mask;
    level.btnClose = &look::closeButton(frame, "btnClose");
    level.btnClose->node().rect.anchoredPosition = {-90, -kListTop - 40};
    auto& group = root.add<engine::CanvasGroup>();
    // The name must be that of the frame made above, since the timelines are given their moving
    // part by name.
    level.anim = &look::addDialogTimelines(root, "content", [&group](Node&, float a) { group.alpha = a; });
    return level;
}
