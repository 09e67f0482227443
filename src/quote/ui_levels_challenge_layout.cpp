/*
 * Builds the chapter list screen as a hidden node tree and wires it to UILevels_Challenge. No rows
 * are made here: buildRow is registered as a template, used when OnGetItemByIndex asks the list
 * for a new row. Clicks inside a row go to its own component, which gets its handlers when the row
 * is bound, while the exit and bottom buttons call the dialog directly. InitListView has to run
 * afterwards to give the list its rows.
 */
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
#include "quote/chapter_items.h"
#include "quote/layout_kit.h"
#include "quote/ui_levels_challenge.h"

namespace {

using engine::Node;
using quote_kit::fill;
using quote_kit::place;
namespace palette = look::palette;

constexpr int kCells = 8;
constexpr int kLetters = 10;
constexpr float kCell = 224;
// The centres are 310 apart, which leaves 86 between cells of 224; the outer cells end at 577,
// inside the half row of 660.
constexpr float kCellX[] = {-465, -155, 155, 465};
constexpr float kListTop = 260;
constexpr float kRowWidth = 1320;
constexpr float kLockPlateY = 110, kClassicButtonY = -140;

ListItem20& buildCell(Node& parent, int k) {
    // Only the column is chosen here: cell 5 gets x -155 like cell 1, and y stays 0.
    Node& node = place(parent, "ListItem20", {kCell, kCell}, {0.5f, 0.5f}, {kCellX[k % 4], 0});
    auto& cell = node.add<ListItem20>();
    cell.face = &node.add<engine::Shape>();
    cell.face->circle = true;
    cell.face->color = palette::cream;
    cell.face->shadowColor = palette::shadow;
    cell.btnClick = &node.add<engine::Button>();
    cell.btnClick->onClick.connect([&cell] { cell.starLevelIndex(); });
    Node& number = fill(node, "levelNameText");
    cell.levelNameText = &look::label(number, "label", "", 50, palette::ink);
    cell.levelContent = &fill(node, "levelContent");
    for (int i = 0; i < kLetters; ++i) {
        Node& letter = place(*cell.levelContent, "levelLetter", {70, 70}, {0.5f, 0.5f});
        auto& text = letter.add<engine::Text>();
        text.settings.style = engine::FontStyle::Bold;
        text.settings.hAlign = engine::HAlign::Center;
        text.settings.vAlign = engine::VAlign::Middle;
        text.color = palette::second;
        cell.levelLetter.push_back(&text);
    }
    return cell;
}

// A row carries both contents over the same area, so that one template serves an open chapter and
// the locked row.
Node& buildRow(Node& parent) {
    Node& row = place(parent, "chapItem", {kRowWidth, 650}, {0.5f, 1});
    auto& chapter = row.add<ListItem19>();
    chapter.unLockContent = &fill(row, "unLockContent");
    for (int k = 0; k < kCells; ++k)
        chapter.items.push_back(&buildCell(*chapter.unLockContent, k));
    chapter.lockContent = &fill(row, "lockContent");
    Node& plate = place(*chapter.lockContent, "plate", {1100, 220}, {0.5f, 0.5f}, {0, kLockPlateY});
    auto& shape = plate.add<engine::Shape>();
    // Half the plate's height of 220, so its ends are fully round.
    shape.radii = engine::CornerRadii::all(110);
    shape.color = palette::glass;
    chapter.lockText = &look::label(plate, "lockText", "", look::type::body, palette::white);
    // What unlocks more is the board: the way there stands under the level it names.
    chapter.btnClassic =
        &look::pillButton(*chapter.lockContent, "btnClassic", "LEVEL", look::ButtonStyle::Go);
    chapter.btnClassic->node().rect.anchoredPosition = {0, kClassicButtonY};
    // The path has to match the nodes pillButton makes, since the result is used directly.
    chapter.classicText = chapter.btnClassic->node().find("face/text/label")->get<engine::Text>();
    chapter.btnClassic->onClick.connect([&chapter] { chapter.GotoClassic(); });
    return row;
}

} // namespace

UILevels_Challenge& UILevels_Challenge::build(Node& canvas) {
    canvas.scene().registerTemplate(kRowTemplate, [](Node& parent) -> Node& { return buildRow(parent); });
    Node& root = fill(canvas, "UILevels_Challenge");
    root.setActive(false);
    look::backdrop(root, "mask");
    // A screen of its own over the quote: the quote below would show through the rows.
    Node& sky = fill(root, "sky");
    quote_kit::sky(sky);
    look::bleedOverTop(sky);
    Node& frame = fill(root, "content");
    Node& view = fill(frame, "scroll");
    // The view stretches with the frame, so the negative size cuts 260 off its height, and the
    // shift by half of that puts the cut at the top: a frame 2000 high gives a view of 1740 that
    // begins 260 down.
    view.rect.sizeDelta = {0, -kListTop};
    view.rect.anchoredPosition = {0, -kListTop / 2};
    view.add<engine::Image>().color = engine::Color::clear();
    view.add<engine::RectMask>();
    Node& content = place(view, "content", {kRowWidth, 0}, {0.5f, 1});
    auto& list = view.add<engine::ListView>();
    list.content = &content;
    // Has to follow the row height set in buildRow.
    list.estimatedRowHeight = 650;
    list.paddingTop = 170;
    list.spacing = 24;
    auto& dialog = root.add<UILevels_Challenge>();
    dialog.mLoopListView = &list;
    // A child of the list's content, so the title scrolls with the rows; OnGetItemByIndex hands it
    // to each of them.
    Node& heading = place(content, "title", {900, 150}, {0.5f, 0.5f});
    look::label(heading, "label", "QUOTES", look::type::headline, palette::white);
    dialog.title = &heading;
    dialog.exitBtn = &look::closeButton(frame, "exitBtn");
    dialog.exitBtn->node().rect.anchoredPosition = {-90, -kListTop / 2};
    dialog.exitBtn->onClick.connect([&dialog] { dialog.ExitClick(); });
    dialog.goBottomBtn = &look::roundButton(frame, "goBottomBtn", look::glyph::back, 130);
    Node& bottom = dialog.goBottomBtn->node();
    bottom.rect.anchorMin = bottom.rect.anchorMax = {1, 0};
    bottom.rect.anchoredPosition = {-110, 140};
    bottom.localEuler = {0, 0, 90}; // the back arrow, pointing down
    dialog.goBottomBtn->onClick.connect([&dialog] { dialog.GoBottomClick(); });
    auto& group = root.add<engine::CanvasGroup>();
    // The name is that of the frame node above. The alpha goes to the group on the root, so
    // backdrop, sky and rows fade together.
    dialog.anim = &look::addDialogTimelines(root, "content", [&group](Node&, float a) { group.alpha = a; });
    return dialog;
}
