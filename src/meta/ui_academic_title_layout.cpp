/*
 * Builds the titles dialog: a tall frame with a close button and a scroll list of rows, five cells
 * to a row. buildCell makes the nodes of one cell and returns pointers to them, and Build gathers
 * these in rows, where ShowRow later finds them. Texts, badges and background colours are left
 * blank here, since they depend on the title and the player's progress.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/gift_layout.h"
#include "meta/ui_academic_title.h"

namespace {

using engine::Color;
using engine::Node;
namespace palette = look::palette;

constexpr float kPanelWidth = 1200;
constexpr glm::vec2 kCell{206, 380};
// Five cells of 206 with four gaps of 8 take 1062, which fits the row width of 1140.
constexpr float kGap = 8;
constexpr float kRowGap = 24;

AcademicTitleCell buildCell(Node& row, int j) {
    AcademicTitleCell cell;
    // Centres the row on its middle cell: steps of 214 put cells 0 to 4 at -428, -214, 0, 214 and
    // 428.
    const float x = (j - (UIAcademicTitle::kPerRow - 1) / 2.0f) * (kCell.x + kGap);
    Node& root = look::place(row, "cell" + std::to_string(j), kCell, {0.5f, 0.5f}, {x, 0});
    cell.root = &root;
    Node& background = look::fill(root, "background");
    auto& card = background.add<engine::Shape>();
    card.radii = engine::CornerRadii::all(32);
    card.shadowColor = Color::rgb(0x3a3560, 0.18f);
    card.shadowSoftness = 12;
    card.raycastTarget = false;
    cell.background = &background;
    Node& light = look::place(root, "light", {200, 200}, {0.5f, 1}, {0, -30});
    auto& glow = light.add<engine::Shape>();
    glow.circle = true;
    glow.color = Color::rgb(0xfff3c4, 0.9f);
    // The same colour at zero opacity, so the glow fades out without a change of hue.
    glow.color2 = Color::rgb(0xfff3c4, 0.0f);
    glow.gradient = engine::Gradient::Vertical;
    glow.raycastTarget = false;
    cell.light = &light;
    cell.picture = &look::place(root, "picture", {130, 130}, {0.5f, 1}, {0, -65});
    // Larger than picture and added after it, so it covers the small badge when ShowRow turns it
    // on.
    cell.large = &look::place(root, "large", {170, 170}, {0.5f, 1}, {0, -45});
    cell.star = &look::place(root, "star", {60, 60}, {1, 1}, {-36, -36});
    look::icon(*cell.star, "glyph", look::glyph::star, 56, palette::gold).raycastTarget = false;
    auto text = [&root](const char* name, float y, float height, float size) -> engine::Text& {
        auto& label = look::label(look::place(root, name, {kCell.x - 20, height}, {0.5f, 0}, {0, y}), "label",
                                  "", size, palette::white);
        label.raycastTarget = false;
        return label;
    };
    cell.name = &text("name", 80, 100, look::type::small);
    cell.points = &text("points", 24, 50, look::type::small * 0.75f);
    return cell;
}

} // namespace

UIAcademicTitle& UIAcademicTitle::Build(Node& parent) {
    Node& root = gift_layout::tallFrame(parent, "UIAcademicTitle", "TITLES");
    Node& panel = gift_layout::panelOf(root);
    auto& d = root.add<UIAcademicTitle>();
    d.btnClose = &look::closeButton(panel);
    d.btnClose->onClick.connect([&d] { d.btnCloseShow(); });

    Node& view = look::fill(panel, "loopListView2");
    // Negative sizes shrink the filled view: 160 less in height, moved down by 50, leaves 130 free
    // above and 30 below.
    view.rect.sizeDelta = {-40, -160};
    view.rect.anchoredPosition = {0, -50};
    // Rounds up so that a partly filled last row still gets built: 12 titles give 16 / 5 = 3 rows.
    const int rowCount = (UIControl::TitleCount() + kPerRow - 1) / kPerRow;
    d.rowHeight = kCell.y + kRowGap;
    d.loopListView2 =
        &gift_layout::scrollList(view, "levelContent", {kPanelWidth - 60, rowCount * d.rowHeight});
    Node& content = *d.loopListView2->content;
    d.levelContent = &content;
    for (int r = 0; r < rowCount; ++r) {
        // Half the gap goes above each row: row 0 sits at -12, row 1 at -416, and each step of 404
        // holds 12 + 380 + 12.
        Node& row = look::place(content, "row" + std::to_string(r), {kPanelWidth - 60, kCell.y}, {0.5f, 1},
                                {0, -r * d.rowHeight - kRowGap / 2});
        std::array<AcademicTitleCell, kPerRow> cells;
        for (int j = 0; j < kPerRow; ++j)
            cells[static_cast<std::size_t>(j)] = buildCell(row, j);
        d.rows.push_back(cells);
    }
    // Hidden until AfterShow, which fills the cells in the same call.
    content.setActive(false);
    d.anim = &look::addDialogTimelines(root, "Panel");
    return d;
}
