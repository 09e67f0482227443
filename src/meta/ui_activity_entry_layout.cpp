/*
 * Builds the profile page's node tree: a header with avatar, name and title, two tabs, a grid of
 * statistics and a scrolling list of scenes. Two tables drive the repeated parts, and the builders
 * store the widgets in UIActivityEntry's fields, which its show and refresh methods later fill.
 * Texts and bars therefore start with placeholder values. The tab Animator sits on the pages node
 * and switches between avaPage and butterPage by the triggers that the dialog sends, so node
 * names, clip paths and trigger names have to match.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/butterfly/butterfly_picture.h"
#include "meta/gift_layout.h"
#include "meta/ui_activity_entry.h"
#include "screens/layout_kit.h"

#include <array>
#include <memory>

namespace {

using engine::Color;
using engine::Node;
namespace palette = look::palette;
namespace glyph = look::glyph;

constexpr float kAvatar = 250;
constexpr float kTabsY = -560;
constexpr float kPagesTop = 720; // below the panel's top edge, clear of the tabs
constexpr glm::vec2 kCard{520, 180};
constexpr glm::vec2 kTab{500, 120};
// With the 20 gap each row takes 270 of the list's height.
constexpr float kSceneRow = 250;

// Cards are pure decoration: with raycastTarget off they take no pointer hits themselves, which
// leaves presses and drags to the controls and the list.
engine::Shape& card(Node& node, Color color, float radius) {
    auto& shape = node.add<engine::Shape>();
    shape.color = color;
    shape.radii = engine::CornerRadii::all(radius);
    shape.shadowColor = Color::rgb(0x3a3560, 0.14f);
    shape.shadowOffset = {0, -5};
    shape.shadowSoftness = 12;
    shape.raycastTarget = false;
    return shape;
}

// The pivot sits at the left middle, so `at` places the text's left edge and a longer value grows
// to the right. The result is the label inside the box; to move the text, move its parent.
engine::Text& leftText(Node& parent, std::string name, glm::vec2 size, glm::vec2 anchor, glm::vec2 at,
                       std::string text, float type, Color color) {
    Node& box = look::place(parent, std::move(name), size, anchor, at);
    box.rect.pivot = {0, 0.5f};
    auto& label = look::label(box, "label", std::move(text), type, color, engine::HAlign::Left);
    label.raycastTarget = false;
    return label;
}

// One statistics card. `field` is a pointer to member that says which of the dialog's Text
// pointers receives the card's figure, so a new statistic needs a table row and a field but no new
// layout code.
struct Stat {
    const char* name;
    const char* caption;
    char32_t icon;
    Color colour;
    engine::Text* UIActivityEntry::*field;
};

// Table order is reading order, left to right and then down. Keep the 8 equal to the number of
// rows: a spare entry would have a null name and a null member pointer, and buildStats uses both.
const std::array<Stat, 8> kStats{{
    {"score", "Brilliance", glyph::star, palette::gold, &UIActivityEntry::scoreTxt},
    {"level", "Levels passed", glyph::book, palette::second, &UIActivityEntry::levelTxt},
    {"answerWord", "Words found", glyph::bulb, palette::goldLip, &UIActivityEntry::answerWordTxt},
    {"wrongWord", "Words spelled", 0xF4C6, palette::coral, &UIActivityEntry::wrongWordTxt},
    {"starCollect", "Pupae collected", 0xF32A, palette::go, &UIActivityEntry::starCollectTxt},
    {"cocoons", "Quotes solved", 0xF27E, palette::second, &UIActivityEntry::cocoonsTxt},
    {"lastMonthAccum", "Last month", 0xF0ED, palette::coral, &UIActivityEntry::lastMonthAccumTxt},
    {"bestMonthAccum", "Best month", glyph::trophy, palette::gold, &UIActivityEntry::bestMonthAccumTxt},
}};

void buildStats(UIActivityEntry& d, Node& page) {
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        const Stat& stat = kStats[i];
        // Even indexes go left and odd ones right, at x = -275 or 275, which leaves 30 between
        // cards 520 wide.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (kCard.x / 2 + 15);
        const std::size_t row = i / 2; // two cards to a row
        // Centres start half a card below the page's top and step by 204. Index 5 is in row 2 of
        // the right column, at y = -90 - 408 = -498.
        const float y = -kCard.y / 2 - static_cast<float>(row) * (kCard.y + 24);
        Node& box = look::place(page, stat.name, kCard, {0.5f, 1}, {x, y});
        box.rect.pivot = {0.5f, 0.5f};
        card(box, palette::white, 40);
        Node& icon = look::place(box, "icon", {110, 110}, {0, 0.5f}, {30, 0});
        icon.rect.pivot = {0, 0.5f};
        auto& disc = icon.add<engine::Shape>();
        disc.circle = true;
        disc.color = stat.colour.withAlpha(0.18f);
        disc.raycastTarget = false;
        look::icon(icon, "glyph", stat.icon, 70, stat.colour).raycastTarget = false;
        leftText(box, "caption", {360, 50}, {0, 0.5f}, {160, 38}, stat.caption, look::type::small,
                 palette::inkSoft);
        // Writes the new label into the field named by the table, for example d.scoreTxt for a
        // node called "scoreTxt". The "0" stands until RefreshData runs.
        d.*(stat.field) = &leftText(box, stat.name + std::string{"Txt"}, {360, 80}, {0, 0.5f}, {160, -22},
                                    "0", look::type::headline * 0.8f, palette::ink);
    }
}

// One row of the scene list. `bar`, `info` and `mark` are node names, while the row's index in the
// table is the scene number.
struct Scene {
    const char* name;
    const char* bar;
    const char* info;
    const char* mark;
    Color colour;
    int emblem; // the place's kind on its disc
};
// Named as each place's screen names it.
constexpr std::array<Scene, UIActivityEntry::kScenes> kScenes{{
    {"Shangrila", "bar", "barInfo", "AvaOpeningOBJ", Color::rgb(0x57c785), 1},
    {"Vangorn Forest", "forestBar", "forestInfo", "forestOpeningOBJ", Color::rgb(0x2f9e6f), 6},
    {"Star Runeland", "gardenBar", "gardenInfo", "GardenOpeningOBJ", Color::rgb(0xf08a5d), 2},
    {"Purple Garden", "purpleGardenBar", "purpleGardenInfo", "PurpleGardenOpeningOBJ", palette::second, 3},
}};

void buildScenes(UIActivityEntry& d, Node& page) {
    Node& view = look::fill(page, "ButterflyScrollRect");
    // The content is 4 * 270 = 1080 high, so a further scene lengthens the list by itself.
    d.ButterflyScrollRect =
        &gift_layout::scrollList(view, "content", {1100, UIActivityEntry::kScenes * (kSceneRow + 20)});
    Node& content = *d.ButterflyScrollRect->content;
    for (int s = 0; s < UIActivityEntry::kScenes; ++s) {
        // The table must keep the scene order of nextIds and OpenScene; otherwise a row would show
        // one place's name with another's progress.
        const Scene& scene = kScenes[static_cast<std::size_t>(s)];
        const auto at = static_cast<std::size_t>(s);
        // Rows hang from their top edge, at y = -10, -280, -550 and -820. The last one ends at
        // -1070, which leaves 10 at the foot to match the 10 at the top.
        Node& row = look::place(content, std::string{"scene"} + std::to_string(s + 1), {1080, kSceneRow},
                                {0.5f, 1}, {0, -s * (kSceneRow + 20) - 10});
        row.rect.pivot = {0.5f, 1};
        card(row, palette::white, 44);
        Node& emblem = look::place(row, "emblem", {170, 170}, {0, 0.5f}, {30, 0});
        emblem.rect.pivot = {0, 0.5f};
        auto& disc = emblem.add<engine::Shape>();
        disc.circle = true;
        disc.color = Color::lerp(palette::white, scene.colour, 0.35f);
        disc.color2 = scene.colour;
        disc.gradient = engine::Gradient::Vertical;
        disc.raycastTarget = false;
        // The scene number also serves as the place here, and `emblem` picks the kind within that
        // place.
        butterfly_picture::paint(butterfly_picture::build(emblem, "butterfly", 140), s, scene.emblem);
        leftText(row, "name", {440, 70}, {0, 0.5f}, {230, 60}, scene.name, look::type::title, palette::ink);
        // The track runs from x = 230 to 710, and the percentage starts at 725, just clear of a
        // full bar.
        Node& track = look::place(row, "track", {UIActivityEntry::kBarWidth, UIActivityEntry::kBarHeight},
                                  {0, 0.5f}, {230, -40});
        track.rect.pivot = {0, 0.5f};
        auto& groove = track.add<engine::Shape>();
        groove.color = palette::creamShade;
        groove.radii = engine::CornerRadii::all(20);
        groove.raycastTarget = false;
        // Has no width until BeforeShow sets it from the scene's progress.
        Node& bar = look::place(track, scene.bar, {0, UIActivityEntry::kBarHeight}, {0, 0.5f});
        auto& fill = bar.add<engine::Shape>();
        fill.color = scene.colour;
        // Half the bar's height of 40, which gives round ends. It is also why 40 is the least
        // width: the shortest bar is a full circle.
        fill.radii = engine::CornerRadii::all(20);
        fill.raycastTarget = false;
        d.bars[at] = &bar;
        d.barInfos[at] = &leftText(row, scene.info, {110, 60}, {0, 0.5f}, {725, -40}, "0%",
                                   look::type::caption, palette::inkSoft);
        // A badge across the foot of the disc, clear of the name whatever its length.
        Node& mark = look::place(emblem, scene.mark, {160, 56}, {0.5f, 0}, {0, 0});
        auto& pill = mark.add<engine::Shape>();
        pill.color = palette::alert;
        pill.radii = engine::CornerRadii::all(30);
        pill.raycastTarget = false;
        look::label(mark, "label", "EVENT", look::type::small, palette::white).raycastTarget = false;
        // Hidden from the start; BeforeShow turns on at most one of the four marks.
        mark.setActive(false);
        d.openingMarks[at] = &mark;
        auto& go = look::pillButton(row, "btnActivity_" + std::to_string(s + 1), "VISIT",
                                    look::ButtonStyle::Go, {220, 110});
        // Anchored to the row's right edge, unlike the left-anchored texts, so the button keeps
        // its place if the row's width changes.
        go.node().rect.anchorMin = go.node().rect.anchorMax = {1, 0.5f};
        go.node().rect.anchoredPosition = {-140, 0};
        // `s` is captured by value because the loop changes it. Names count from 1 and scenes from
        // 0: btnActivity_3 opens scene 2.
        go.onClick.connect([&d, s] { d.OpenScene(s); });
        d.btnActivity[at] = &go;
    }
}

void buildHeader(UIActivityEntry& d, Node& panel) {
    Node& header = look::place(panel, "header", {1100, 330}, {0.5f, 1}, {0, -120});
    header.rect.pivot = {0.5f, 1};
    Node& avatar = look::place(header, "avatarBtn", {kAvatar, kAvatar}, {0, 0.5f}, {40, 0});
    avatar.rect.pivot = {0, 0.5f};
    // An empty node at this point; RefreshData and UpdateAvatarAndName have profile_art draw into
    // it.
    d.avatarImg = &look::place(avatar, "avatarImg", {kAvatar, kAvatar});
    // A clear shape that gives the button a round target over the avatar, independent of what is
    // drawn there.
    auto& hit = avatar.add<engine::Shape>();
    hit.circle = true;
    hit.color = Color::clear();
    d.avatarBtn = &avatar.add<engine::Button>();
    d.avatarBtn->targetGraphic = &hit;

    Node& name = look::place(header, "titleName", {300, UIActivityEntry::kNameHeight}, {0, 0.5f}, {330, 70});
    name.rect.pivot = {0, 0.5f};
    d.titleNameTxt =
        &look::label(name, "titleNameTxt", "You", look::type::headline, palette::ink, engine::HAlign::Left);
    // fitName measures the name at the label's set size. If best fit could shrink the text, the
    // measured width would no longer match what is drawn.
    d.titleNameTxt->settings.bestFit = false;
    d.btnNameEdit = &look::roundButton(name, "btnNameEdit", 0xF3EB, 100, palette::white); // a pencil
    Node& edit = d.btnNameEdit->node();
    // Anchored to the right edge of the name's box, so the pencil moves along whenever fitName
    // resizes that box.
    edit.rect.anchorMin = edit.rect.anchorMax = {1, 0.5f};
    edit.rect.anchoredPosition = {70, 0};
    edit.get<engine::Shape>()->color = palette::second;

    Node& title = look::place(header, "TitleContent", {620, 110}, {0, 0.5f}, {330, -70});
    title.rect.pivot = {0, 0.5f};
    d.TitleContent = &title;
    // Starts at x = 80, under the badge that spans 0 to 120, so the two overlap by 40. The
    // description begins 70 further in, at 150, and so clears the badge.
    d.tape = &look::place(title, "tape", {500, 84}, {0, 0.5f}, {80, 0});
    d.tape->rect.pivot = {0, 0.5f};
    auto& ribbon = d.tape->add<engine::Shape>();
    ribbon.color = palette::second;
    ribbon.color2 = palette::secondLip;
    ribbon.gradient = engine::Gradient::Vertical;
    ribbon.radii = engine::CornerRadii::all(42);
    ribbon.raycastTarget = false;
    d.description = &leftText(*d.tape, "description", {400, 70}, {0, 0.5f}, {70, 0}, "", look::type::caption,
                              palette::white);
    d.titleAvatarImg = &look::place(title, "titleAvatarImg", {120, 120}, {0, 0.5f}, {0, 0});
    d.titleAvatarImg->rect.pivot = {0, 0.5f};
    // The star has no node of its own: both fields point to the badge, so a change through one
    // shows in the other.
    d.star = d.titleAvatarImg;
}

// Ava: the statistics; butter: the scenes. The tab under the marker is the one shown.
void addTabClips(engine::Animator& animator) {
    // Makes a 0.25 s clip that shows one page, hides the other and slides the marker across. For
    // the statistics it moves from x = 260 to -260, the centre of the left tab; for the scenes it
    // goes the other way. The page shown grows from 0.96 to full size meanwhile.
    auto state = [](const char* name, bool ava) {
        auto clip = std::make_shared<engine::Clip>(name, 0.25f);
        clip->active("avaPage", {{0, ava}}).active("butterPage", {{0, !ava}});
        const float from = ava ? kTab.x / 2 + 10 : -kTab.x / 2 - 10;
        clip->position("tabs/marker", {{0, {from, 0, 0}}, {0.25f, {-from, 0, 0}}}, engine::Interp::Smooth);
        clip->scale(ava ? "avaPage" : "butterPage", {{0, {0.96f, 0.96f, 1}}, {0.25f, {1, 1, 1}}},
                    engine::Interp::Smooth);
        return clip;
    };
    // Idle plays the same motion as Ava under its own name, so a refresh always brings the
    // statistics page back, whichever tab was open.
    auto idle = state("Idle", true);
    animator.addState("Idle", idle);
    animator.addState("Ava", state("Ava", true));
    animator.addState("Butter", state("Butter", false));
    animator.addTransition({"", "Idle", "Switch_Idle"});
    animator.addTransition({"", "Ava", "Switch_Ava"});
    animator.addTransition({"", "Butter", "Switch_Butter"});
    // Leaving goes to Idle too, so the tabs return to the statistics while the dialog closes.
    animator.addTransition({"", "Idle", "Switch_Out"});
}

} // namespace

UIActivityEntry& UIActivityEntry::Build(Node& parent) {
    Node& root = gift_layout::tallFrame(parent, "UIActivityEntry", "PROFILE");
    Node& panel = gift_layout::panelOf(root);
    auto& d = root.add<UIActivityEntry>();
    d.btnBack = &gift_layout::tallCloseButton(panel, "btnBack");
    d.btnBack->onClick.connect([&d] { d.btnBackClick(); });
    buildHeader(d, panel);

    Node& pages = look::fill(panel, "pages");
    // Two tabs of 500 and a gap of 20 make 1020; their centres at -260 and 260 are the marker's
    // two resting places.
    Node& tabs = look::place(pages, "tabs", {2 * kTab.x + 20, kTab.y}, {0.5f, 1}, {0, kTabsY});
    auto& groove = tabs.add<engine::Shape>();
    groove.color = palette::creamShade;
    groove.radii = engine::CornerRadii::all(kTab.y / 2 + 10);
    groove.raycastTarget = false;
    // 16 smaller than a tab each way, which leaves a rim of 8 all round.
    Node& marker = look::place(tabs, "marker", {kTab.x - 16, kTab.y - 16});
    auto& markerShape = marker.add<engine::Shape>();
    markerShape.color = palette::white;
    markerShape.shadowColor = palette::shadow;
    markerShape.shadowSoftness = 10;
    markerShape.radii = engine::CornerRadii::all(kTab.y / 2);
    markerShape.raycastTarget = false;
    // Makes a tab from a clear hit shape and a label that ignores the pointer, so that a press on
    // the text still lands on the button. The visible highlight is the shared marker, not part of
    // the tab.
    auto tab = [&tabs](const char* name, const char* text, float x) -> engine::Button& {
        Node& node = look::place(tabs, name, kTab, {0.5f, 0.5f}, {x, 0});
        auto& hit = node.add<engine::Shape>();
        hit.color = Color::clear();
        hit.radii = engine::CornerRadii::all(kTab.y / 2);
        look::label(node, "label", text, look::type::caption, palette::ink).raycastTarget = false;
        auto& button = node.add<engine::Button>();
        button.targetGraphic = &hit;
        return button;
    };
    d.btnAchieveMode = &tab("btnAchieveMode", "STATS", -kTab.x / 2 - 10);
    d.btnButterFlyMode = &tab("btnButterFlyMode", "BUTTERFLIES", kTab.x / 2 + 10);

    Node& ava = look::fill(pages, "avaPage");
    // On a stretched node a height of -760 takes 380 off top and bottom, and the shift of -340
    // below turns that into 720 above, clear of the tabs, and 40 beneath.
    ava.rect.sizeDelta = {-60, -kPagesTop - 40};
    ava.rect.anchoredPosition = {0, -(kPagesTop - 40) / 2};
    buildStats(d, ava);
    Node& butter = look::fill(pages, "butterPage");
    // Same rectangle as avaPage, so switching tabs swaps the pages in place.
    butter.rect.sizeDelta = {-60, -kPagesTop - 40};
    butter.rect.anchoredPosition = {0, -(kPagesTop - 40) / 2};
    buildScenes(d, butter);
    // Matches btnState's initial "Ava"; from then on the clips switch the pages.
    butter.setActive(false);
    // Placed on pages because the clip paths "avaPage", "butterPage" and "tabs/marker" start from
    // this node.
    d.tabs = &pages.add<engine::Animator>();
    addTabClips(*d.tabs);

    d.btnAchieveMode->onClick.connect([&d] { d.SwitchToAchieveMode(); });
    d.btnButterFlyMode->onClick.connect([&d] { d.SwitchToButterFlyMode(); });
    d.avatarBtn->onClick.connect([&d] { d.AvatarClick(); });
    // The pencil and the avatar lead to the same dialog, where both name and picture belong;
    // UpdateAvatarAndName can redraw the two without a full refresh.
    d.btnNameEdit->onClick.connect([&d] { d.AvatarClick(); });
    d.anim = &look::addDialogTimelines(root, "Panel");
    return d;
}
