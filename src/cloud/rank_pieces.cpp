/*
 * Builds the visual pieces of a board and fills them with values. Each build function creates
 * nodes under a parent, adds the component and stores pointers to its parts; the fill methods then
 * only change those parts, so a row can take new values without new nodes. The list rows and the
 * player's own row get their columns from one shared helper and differ in their plate and in how
 * they show an unknown rank. Medals count places from 0 while ranks count from 1, so the rows
 * subtract 1 on the way.
 */
#include "cloud/rank_pieces.h"

#include "cloud/ui_rank.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/profile_art.h"

namespace rank_pieces {
namespace {

namespace palette = look::palette;
using engine::Color;
using engine::Node;

// Indexed by the 0-based place: gold, silver, bronze. The length follows kMedals, so a further
// medal needs its colour here too.
constexpr std::array<Color, kMedals> kMedalColours{
    {Color::rgb(0xffc933), Color::rgb(0xc9d3dd), Color::rgb(0xe09a5f)}};
constexpr Color kMineColour = Color::rgb(0xe8f8f1);
constexpr Color kRowColour = palette::white;

engine::Text& plainLabel(Node& parent, std::string name, float size, Color colour, engine::HAlign align) {
    engine::Text& text = look::label(parent, std::move(name), "", size, colour, align);
    // Names come from other players: markup in them is shown as typed.
    text.settings.richText = false;
    return text;
}

} // namespace

// Repaints both parts in place, and does nothing until buildAvatar has set both pointers.
void Avatar::Set(int picture) {
    // The profile's own pictures; another player's index that names none of them gets the first.
    if (disc && face) profile_art::paintAvatar(*face, *disc, picture);
}

Avatar& buildAvatar(Node& parent, std::string name, float diameter) {
    Node& node = look::place(parent, std::move(name), {diameter, diameter});
    auto& avatar = node.add<Avatar>();
    avatar.disc = &node.add<engine::Shape>();
    avatar.disc->circle = true;
    avatar.disc->outlineWidth = 5;
    avatar.disc->outlineColor = palette::white;
    // The animal is a glyph of the emoji font and scales with the disc: a diameter of 110 gives a
    // size of 68.2.
    avatar.face = &look::label(node, "face", "", diameter * 0.62f, palette::white);
    avatar.face->settings.family = engine::FontFamily::Emoji;
    // Comes last because Set needs both the disc and the face; the avatar shows picture 0 until it
    // is given another.
    avatar.Set(0);
    return avatar;
}

// Set(0) shows the first colour with "1", Set(2) the third with "3". Set(-1) or Set(3) hides the
// whole node and leaves colour and number as they were; the range check also keeps the index
// inside the colour table.
void Medal::Set(int medal) {
    const bool shown = medal >= 0 && medal < kMedals;
    node().setActive(shown);
    if (!shown) return;
    disc->color = kMedalColours[static_cast<std::size_t>(medal)];
    number->setText(std::to_string(medal + 1));
}

Medal& buildMedal(Node& parent, std::string name, float diameter) {
    Node& node = look::place(parent, std::move(name), {diameter, diameter});
    auto& medal = node.add<Medal>();
    medal.disc = &node.add<engine::Shape>();
    medal.disc->circle = true;
    medal.disc->outlineWidth = 6;
    medal.disc->outlineColor = Color::rgb(0xffffff, 0.8f);
    medal.disc->shadowColor = palette::shadow;
    Node& digits = look::fill(node, "digits");
    // The "1" is only a starting text: the place's colour and number come from Set, so a medal
    // needs that call before it is shown.
    medal.number = &look::label(digits, "number", "1", look::type::body, palette::white);
    return medal;
}

// Medal and rank label share one slot, and every call sets the visibility of both, so a row that
// showed a medal can show a plain rank next. Rank 2 becomes Set(1), the medal with "2"; rank 57
// hides the medal and shows "57"; rank 0 or less shows "-". The parts are used unchecked, so the
// row must come from buildRow.
void RankingItem::RefreshData(long long rank, int headIconIndex, const std::string& name,
                              const std::string& score) {
    const bool medal = rank >= 1 && rank <= kMedals;
    titleImg->Set(medal ? static_cast<int>(rank - 1) : -1);
    rankTxt->node().setActive(!medal);
    rankTxt->setText(rank > 0 ? std::to_string(rank) : "-");
    headIconImg->Set(headIconIndex);
    nameTxt->setText(name);
    scoreTxt->setText(score);
}

namespace {

// The parts of a row in their columns; shared by the list rows and the own row.
struct RowParts {
    Medal* medal;
    engine::Text* rank;
    Avatar* avatar;
    engine::Text* name;
    engine::Text* score;
};

// The columns fit the row width of 1060: rank 30 to 160, avatar 175 to 285, name 310 to 710, score
// 720 to 1020. Only 10 units separate name and score, so widening either one needs the other to
// give way.
RowParts rowParts(Node& row) {
    // Left-anchored parts are placed by their left edge, the avatar by its centre.
    constexpr float kRankX = 30, kAvatarX = 230, kNameX = 310, kNameWidth = 400, kScoreWidth = 300;
    Node& rankSlot = look::place(row, "rank", {130, 110}, {0, 0.5f}, {kRankX, 0});
    RowParts parts{};
    parts.medal = &buildMedal(rankSlot, "titleImg", 96);
    Node& rankText = look::fill(rankSlot, "rankTxt");
    parts.rank = &look::label(rankText, "label", "", look::type::body, palette::ink);
    parts.avatar = &buildAvatar(row, "headIconImg", 110);
    // buildAvatar leaves the default anchors, so the avatar is moved to the row's left edge here.
    parts.avatar->node().rect.anchorMin = parts.avatar->node().rect.anchorMax = {0, 0.5f};
    parts.avatar->node().rect.anchoredPosition = {kAvatarX, 0};
    Node& name = look::place(row, "name", {kNameWidth, 90}, {0, 0.5f}, {kNameX, 0});
    parts.name = &plainLabel(name, "nameTxt", look::type::body, palette::ink, engine::HAlign::Left);
    Node& score = look::place(row, "score", {kScoreWidth, 90}, {1, 0.5f}, {-40, 0});
    parts.score =
        &look::label(score, "scoreTxt", "", look::type::body, palette::second, engine::HAlign::Right);
    return parts;
}

engine::Shape& plate(Node& row, Color colour) {
    auto& shape = row.add<engine::Shape>();
    shape.color = colour;
    shape.radii = engine::CornerRadii::all(44);
    shape.shadowColor = Color::rgb(0x0b1424, 0.12f);
    shape.shadowOffset = {0, -6};
    shape.shadowSoftness = 12;
    // The plate takes no touches itself; in a list they are left to what lies behind the rows.
    shape.raycastTarget = false;
    return shape;
}

} // namespace

// The row comes back without data: its labels are empty and its medal is not set to a place, so
// RefreshData has to follow.
RankingItem& buildRow(Node& parent, std::string name, bool mine) {
    Node& row = look::place(parent, std::move(name), {kRowWidth, kRowHeight});
    plate(row, mine ? kMineColour : kRowColour);
    auto& item = row.add<RankingItem>();
    const RowParts parts = rowParts(row);
    item.titleImg = parts.medal;
    item.rankTxt = parts.rank;
    item.headIconImg = parts.avatar;
    item.nameTxt = parts.name;
    item.scoreTxt = parts.score;
    return item;
}

// Each call of the template builds a new row in the plain colour, never the player's. The canvas
// must already belong to a scene, and the registration has to come before a list asks for this
// name.
void registerRowTemplate(Node& canvas) {
    canvas.scene().registerTemplate(
        kRowTemplate, [](Node& parent) -> Node& { return buildRow(parent, kRowTemplate, false).node(); });
}

// Hides medal and rank left from an earlier fill, so SetSelfIndex must be called after this, not
// before.
void SelfRankItem::InitSelfNew(long long score, int picture, const std::string& name) {
    selfHeadIconImg->Set(picture);
    selfNameTxt->setText(name);
    selfTitleImg->Set(-1);
    selfRankTxt->node().setActive(false);
    selfScoreTxt->setText(UIRank::Grouped(score));
}

// Rank 2 shows its medal and hides the label, rank 4 does the reverse, and rank 0 hides both,
// where a list row would show "-".
void SelfRankItem::SetSelfIndex(long long rank) {
    const bool medal = rank >= 1 && rank <= kMedals;
    selfTitleImg->Set(medal ? static_cast<int>(rank - 1) : -1);
    selfRankTxt->node().setActive(rank > kMedals);
    if (rank > kMedals) selfRankTxt->setText(UIRank::NumberUnit(static_cast<double>(rank)));
}

SelfRankItem& buildSelfRow(Node& parent, std::string name) {
    Node& row = look::place(parent, std::move(name), {kRowWidth, kRowHeight + 10});
    auto& shape = plate(row, palette::gold);
    shape.outlineWidth = 5;
    shape.outlineColor = palette::white;
    auto& item = row.add<SelfRankItem>();
    const RowParts parts = rowParts(row);
    item.selfTitleImg = parts.medal;
    item.selfRankTxt = parts.rank;
    item.selfHeadIconImg = parts.avatar;
    item.selfNameTxt = parts.name;
    item.selfScoreTxt = parts.score;
    // Replaces the score colour that rowParts gives to all rows, as this row has a gold plate.
    parts.score->color = palette::ink;
    return item;
}

engine::ListView& buildList(Node& parent, std::string name) {
    Node& view = look::fill(parent, std::move(name));
    // Draws nothing, but gives the view a surface over its whole area, since the row plates take
    // no touches.
    view.add<engine::Image>().color = Color::clear();
    view.add<engine::RectMask>();
    Node& content = look::place(view, "content", {kRowWidth, 0}, {0.5f, 1});
    auto& list = view.add<engine::ListView>();
    list.content = &content;
    list.estimatedRowHeight = kRowHeight;
    list.spacing = 16;
    list.paddingTop = 10;
    list.paddingBottom = 20;
    return list;
}

// Exactly one of the two looks is visible afterwards. A new tab has not been through this yet, so
// call it once for each tab after building.
void Tab::Choose(bool on) const {
    idle->setActive(!on);
    chosen->setActive(on);
}

Tab buildTab(Node& parent, std::string name, std::string text, glm::vec2 size, glm::vec2 at) {
    Node& node = look::place(parent, std::move(name), size, {0.5f, 0.5f}, at);
    auto& shape = node.add<engine::Shape>();
    shape.color = palette::creamShade;
    // Half the height as radius makes the ends round: a tab 100 high gets 50. The chosen look uses
    // the same radius to cover this shape exactly.
    shape.radii = engine::CornerRadii::all(size.y / 2);
    Tab tab;
    tab.button = &node.add<engine::Button>();
    Node& idle = look::fill(node, "idle");
    tab.idle = &idle;
    // The text is copied here because the chosen look needs it again below, where it is moved.
    look::label(idle, "label", text, look::type::caption, palette::inkSoft);
    Node& chosen = look::fill(node, "chosen");
    auto& violet = chosen.add<engine::Shape>();
    violet.color = palette::second;
    violet.radii = engine::CornerRadii::all(size.y / 2);
    violet.shadowColor = palette::shadow;
    violet.shadowOffset = {0, -4};
    violet.shadowSoftness = 10;
    // Leaves touches to the button beneath, which the chosen look covers completely.
    violet.raycastTarget = false;
    look::label(chosen, "label", std::move(text), look::type::caption, palette::white);
    tab.chosen = &chosen;
    return tab;
}

} // namespace rank_pieces
