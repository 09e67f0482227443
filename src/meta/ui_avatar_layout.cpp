/*
 * Builds the avatar and name dialog: a scrolling grid of avatar cells, a text field with a warning
 * line, and the close and confirm buttons. Each cell's button passes its id to the owning
 * UIAvatar, which then updates the rings. The saved choice and name are not filled in here; that
 * happens in BeforeShow.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/gift_layout.h"
#include "meta/profile_art.h"
#include "meta/ui_avatar.h"

namespace {

using engine::Node;
namespace palette = look::palette;

constexpr glm::vec2 kPanel{1120, 1560};
constexpr int kColumns = 4;
constexpr float kCell = 220;
constexpr float kCellGap = 24;
constexpr glm::vec2 kGridAt{0, 230};

AvatarItem& avatarCell(Node& parent, UIAvatar& owner, int id) {
    // With steps of 244, id 5 falls in row 1, column 1, at x = (1 - 1.5) * 244 = -122 and y = -110
    // - 244 = -354.
    const int row = id / kColumns, column = id % kColumns;
    const float step = kCell + kCellGap;
    Node& cell = look::place(parent, "AvatarItem" + std::to_string(id), {kCell, kCell}, {0.5f, 1},
                             {(column - (kColumns - 1) / 2.0f) * step, -kCell / 2 - row * step});
    // The offsets above are meant for the cell's centre: the first row lies half a cell below the
    // top edge.
    cell.rect.pivot = {0.5f, 0.5f};
    auto& ring = look::fill(cell, "selectedCircle").add<engine::Shape>();
    ring.circle = true;
    ring.color = engine::Color::clear();
    ring.outlineWidth = 12;
    ring.outlineColor = palette::go;
    ring.raycastTarget = false;
    // Leaves 20 on each side, so the 12-wide ring stays clear of the picture.
    Node& picture = look::place(cell, "picture", {kCell - 40, kCell - 40});
    profile_art::drawAvatar(picture, id);
    // Invisible, but it gives the button a round area to hit over the whole cell.
    auto& hit = cell.add<engine::Shape>();
    hit.color = engine::Color::clear();
    hit.circle = true;
    auto& item = cell.add<AvatarItem>();
    item._id = id;
    item.owner = &owner;
    item.selectedCircle = &ring.node();
    item.selfBtn = &cell.add<engine::Button>();
    item.selfBtn->targetGraphic = &hit;
    item.selfBtn->onClick.connect([&item] { item.SelectSelf(); });
    return item;
}

} // namespace

UIAvatar& UIAvatar::Build(Node& parent) {
    Node& root = gift_layout::frame(parent, "UIAvatar", "YOUR AVATAR", kPanel);
    Node& panel = gift_layout::panelOf(root);
    auto& d = root.add<UIAvatar>();
    d.btnClose = &look::closeButton(panel);
    d.btnClose->onClick.connect([&d] { d.CloseClick(); });

    // Rounds up so that a part-filled last row counts: nine avatars would give (9 + 3) / 4 = 3
    // rows.
    constexpr int kRows = (profile_art::kAvatars + kColumns - 1) / kColumns;
    Node& view = look::place(panel, "scroll", {kColumns * (kCell + kCellGap), kRows * (kCell + kCellGap)},
                             {0.5f, 0.5f}, kGridAt);
    d.scroll = &gift_layout::scrollList(view, "listContent", view.rect.sizeDelta);
    Node& content = *d.scroll->content;
    d.listContent = &content;
    // The same id picks the drawing, the place in the grid and the picture number that
    // ConfirmClick stores, so the three stay in step.
    for (int id = 0; id < profile_art::kAvatars; ++id)
        d.avatarItems.push_back(&avatarCell(content, d, id));

    gift_layout::words(panel, "nameLabel", {0, -260}, {900, 70}, "Your name", look::type::caption).color =
        palette::inkSoft;
    Node& field = look::place(panel, "nameInput", {820, 130}, {0.5f, 0.5f}, {0, -360});
    auto& well = field.add<engine::Shape>();
    well.color = palette::white;
    well.radii = engine::CornerRadii::all(65);
    well.outlineWidth = 6;
    well.outlineColor = palette::creamShade;
    d.nameInput = &field.add<engine::InputField>();
    d.nameInput->textComponent = &look::label(field, "Text", "", look::type::body, palette::ink);
    d.nameInput->placeholder =
        &look::label(field, "Placeholder", "Type a name", look::type::body, palette::inkSoft);
    d.nameInput->onValueChanged.connect([&d](const std::string&) { d.OnNameInputValueChanged(); });
    d.nameWarningTxt =
        &gift_layout::words(panel, "nameWarningTxt", {0, -465}, {1000, 70}, "", look::type::small);
    // Starts transparent to agree with a warning alpha of 0; update changes nothing while alpha
    // and target are equal.
    d.nameWarningTxt->color = palette::alert.withAlpha(0);

    d.btnConfirm = &look::pillButton(panel, "btnConfirm", "CONFIRM", look::ButtonStyle::Go, {520, 160});
    d.btnConfirm->node().rect.anchoredPosition = {0, -610};
    d.btnConfirm->onClick.connect([&d] { d.ConfirmClick(); });
    d.anim = &gift_layout::motion(root);
    return d;
}
