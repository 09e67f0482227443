/*
 * Builds the node trees of the weekend contest's screens in code: the entry button, the poster,
 * the ranking, the end notice and the prize. Each build function makes a dialog, places its pieces
 * on the dialog's panel and stores pointers to the ones that change later, so the dialog's own
 * methods work through those pointers and never search the tree. The animators work differently:
 * their clips address nodes by path, such as "boxObj/giftLidImg", so a node's name here and the
 * path in its clip have to change together. Child order matters too, since later siblings lie over
 * earlier ones and take presses first.
 */
#include "cloud/cloud_layout.h"
#include "cloud/rank_pieces.h"
#include "cloud/ui_pvp.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/flight_pieces.h"
#include "screens/layout_kit.h"

namespace {

using cloud_layout::place;
using engine::Color;
using engine::Node;
namespace palette = look::palette;

using engine::Clip;
using engine::Interp;
using engine::Transition;

constexpr glm::vec2 kPoster{980, 1300};
// The ranking's list area is cut out of this size by fixed margins in UIPVP_Rank::build, so a
// change here resizes the visible part of the list as well.
constexpr glm::vec2 kRankPanel{1160, 1880};
// The width also serves as the width of the scrolled content. The distance from row to row comes
// from UIPVP_Rank::itemPositionY, not from the height here, so a height above that step would make
// rows overlap.
constexpr float kRowWidth = 1040, kRowHeight = 160;

// Turns off raycastTarget so that a decorative shape doesn't catch a press meant for a button or
// the list. The shape is returned so that callers can add a shadow or an outline.
engine::Shape& rounded(Node& node, Color colour, float radius) {
    auto& shape = node.add<engine::Shape>();
    shape.color = colour;
    shape.radii = engine::CornerRadii::all(radius);
    shape.raycastTarget = false;
    return shape;
}

engine::Text& text(Node& parent, const std::string& name, std::string words, glm::vec2 size, glm::vec2 at,
                   float type, Color colour) {
    return look::label(place(parent, name, size, {0.5f, 0.5f}, at), name + "Txt", std::move(words), type,
                       colour);
}

// A closed chest drawn from shapes: a body, a lid and a gold clasp.
Node& chest(Node& parent, std::string name, float width, engine::Shape** body, engine::Shape** lid) {
    // All parts are fractions of the width, so one function serves the small chest in a ranking
    // row (110) and the large one on the prize panel (340, which gives a box 340 by 272 and a body
    // 187 high). The two shapes go back through the out pointers because their look depends on the
    // chest kind, while the clasp stays the same.
    Node& box = place(parent, std::move(name), {width, width * 0.8f});
    Node& bodyNode = place(box, "giftBoxImg", {width, width * 0.55f}, {0.5f, 0}, {0, 0});
    *body = &rounded(bodyNode, palette::gold, width * 0.08f);
    (*body)->shadowColor = palette::shadow;
    // The prize's clips move this node by its name, on its own, which is why the lid is a separate
    // node and not part of the body.
    Node& lidN = place(box, "giftLidImg", {width * 1.08f, width * 0.28f}, {0.5f, 1}, {0, -width * 0.02f});
    *lid = &rounded(lidN, palette::gold, width * 0.1f);
    (*lid)->outlineWidth = 5;
    (*lid)->outlineColor = palette::goldLip;
    rounded(place(box, "clasp", {width * 0.16f, width * 0.22f}, {0.5f, 0.5f}, {0, -width * 0.02f}),
            palette::goldLip, width * 0.04f);
    return box;
}

// A reward line: an icon and its count.
Node& rewardRow(Node& parent, std::string name, char32_t glyph, bool emoji, engine::Text*& count,
                glm::vec2 at) {
    // The icon's 120 and the count's 140 fill the row's 260 exactly, so widening one means
    // widening the row.
    Node& row = place(parent, std::move(name), {260, 130}, {0.5f, 0.5f}, at);
    Node& icon = place(row, "icon", {120, 120}, {0, 0.5f}, {0, 0});
    // Emoji and icon glyphs go through different helpers, and only the icon takes a colour. A
    // glyph passed with the wrong flag is drawn by the wrong helper.
    if (emoji) {
        screens::kit::emoji(icon, "glyph", glyph, 96);
    } else {
        look::icon(icon, "glyph", glyph, 100, palette::second);
    }
    // The count is a reference to the caller's pointer, so this assignment fills the dialog's
    // field directly. Left alignment keeps the number beside its icon as it gains digits.
    count = &look::label(place(row, "count", {140, 110}, {1, 0.5f}, {0, 0}), "txt", "x0", look::type::title,
                         palette::ink, engine::HAlign::Left);
    return row;
}

// The prize's timeline on its panel. "Loop" drops the chest in (with its sound) and rocks it, each rock
// ending in LoopEvent; "GiftOpen" throws the lid off and the coins out; "CoinOpen" pops coins alone.
engine::Animator& chestTimeline(UIPVP_Reawards& d, Node& panel) {
    constexpr float kEnter = 0.3f, kRock = 0.5f, kOpen = 0.35f;
    // A scale of zero in x and y hides a node while leaving it active, so the clips can bring it
    // back without switching nodes on. The larger scale is the overshoot of each pop before it
    // settles at one.
    const glm::vec3 one{1, 1, 1}, none{0, 0, 1}, big{1.15f, 1.15f, 1};
    // Single keys at time 0 make this a reset: the chest upright, the lid back on, both coin
    // groups hidden. It undoes what an earlier opening left behind.
    auto idle = std::make_shared<Clip>("Idle", kOpen);
    // Until the chest opens its coins wait inside; coins alone wait for their pop.
    idle->euler("boxObj", {{0, {}}})
        .position("boxObj/giftLidImg", {{0, {}}})
        .euler("boxObj/giftLidImg", {{0, {}}})
        .scale("bundleCoin", {{0, none}})
        .scale("coinObj", {{0, none}});
    // The chest grows from nothing to 1.15 at 0.21 s and settles at 1 by 0.3 s, with the sound
    // event on the first frame.
    auto enter = std::make_shared<Clip>("Enter", kEnter);
    enter->scale("boxObj", {{0, none}, {kEnter * 0.7f, big}, {kEnter, one}}, Interp::Smooth)
        .event(0, "EnterSoundEvent");
    // The tilt is 8 degrees at 0.125 s, -8 at 0.375 s and zero at both ends, so repeats join
    // without a jump. The event sits at 0.49 s, just inside the 0.5 s clip, and so falls before
    // the wrap.
    auto rock = std::make_shared<Clip>("Loop", kRock, true);
    rock->euler("boxObj", {{0, {}}, {kRock * 0.25f, {0, 0, 8}}, {kRock * 0.75f, {0, 0, -8}}, {kRock, {}}},
                Interp::Smooth)
        .event(kRock * 0.98f, "LoopEvent");
    // The rocking can be interrupted at any angle, so the first key sets the box upright before
    // the lid flies off.
    auto gift = std::make_shared<Clip>("GiftOpen", kOpen);
    gift->euler("boxObj", {{0, {}}})
        // Thrown aside rather than up, so that it stays clear of the title.
        .position("boxObj/giftLidImg", {{0, {}}, {kOpen, {-190, 40, 0}}}, Interp::Smooth)
        .euler("boxObj/giftLidImg", {{0, {}}, {kOpen, {0, 0, 24}}}, Interp::Smooth)
        .scale("bundleCoin", {{0, none}, {kOpen * 0.7f, big}, {kOpen, one}}, Interp::Smooth);
    auto coins = std::make_shared<Clip>("CoinOpen", kOpen);
    coins->scale("coinObj", {{0, none}, {kOpen * 0.7f, big}, {kOpen, one}}, Interp::Smooth);
    auto& anim = panel.add<engine::Animator>();
    anim.addState("Idle", idle).addState("Enter", enter).addState("Loop", rock);
    anim.addState("GiftOpen", gift).addState("CoinOpen", coins);
    // The fields are the state left (empty for any), the state entered, the trigger, and the share
    // of the clip to play first. The "Loop" trigger therefore starts Enter, and Enter passes to
    // the Loop state by itself once it has played to its end. Triggering never goes straight to
    // the rocking.
    anim.addTransition(Transition{"", "Enter", "Loop"})
        .addTransition(Transition{"Enter", "Loop", "", 1.0f})
        .addTransition(Transition{"", "GiftOpen", "GiftOpen"})
        .addTransition(Transition{"", "CoinOpen", "CoinOpen"});
    // Both handlers hold a reference to the dialog, so the animator must not outlive it. It sits
    // on the dialog's own panel.
    anim.on("EnterSoundEvent", [&d] { d.EnterSoundEvent(); });
    anim.on("LoopEvent", [&d] { d.LoopEvent(); });
    return anim;
}

} // namespace

// Turns an existing button into the contest's entry: the component goes on the button's own node
// and the time label hangs at its lower edge. Whether the node is active is left as it was, unlike
// in build.
PVPRankEnter& PVPRankEnter::attach(engine::Button& button) {
    Node& node = button.node();
    auto& enter = node.add<PVPRankEnter>();
    enter.selfBtn = &button;
    Node& time = place(node, "time", {210, 56}, {0.5f, 0}, {0, -50});
    rounded(time, palette::glass, 28);
    enter.timeText = &look::label(time, "timeText", "00:00:00", look::type::small, palette::white);
    return enter;
}

// Makes a separate entry with its own disc. Here the button is on the child disc while the
// component is on the outer node, so hiding the outer node hides the disc and the time label
// together.
PVPRankEnter& PVPRankEnter::build(Node& parent) {
    Node& node = place(parent, "PVPRankEnter", {220, 200}, {0, 0.5f}, {20, -330});
    auto& enter = node.add<PVPRankEnter>();
    Node& disc = place(node, "selfBtn", {150, 150}, {0.5f, 1}, {0, 0});
    // Made directly and not through rounded(), which would turn off raycastTarget: this disc is
    // the area that the button is pressed on.
    auto& shape = disc.add<engine::Shape>();
    shape.circle = true;
    shape.color = palette::second;
    shape.outlineWidth = 5;
    shape.outlineColor = palette::gold;
    shape.shadowColor = palette::shadow;
    enter.selfBtn = &disc.add<engine::Button>();
    look::icon(disc, "glyph", look::glyph::trophy, 90, palette::gold);
    Node& time = place(node, "time", {210, 56}, {0.5f, 0}, {0, 10});
    rounded(time, palette::glass, 28);
    enter.timeText = &look::label(time, "timeText", "00:00:00", look::type::small, palette::white);
    // Starts hidden, so the entry appears only once other code activates this node.
    node.setActive(false);
    return enter;
}

UIPVP_Poster& UIPVP_Poster::build(Node& canvas) {
    auto& d = cloud_layout::dialog<UIPVP_Poster>(canvas, "UIPVP_Poster", "WEEKEND CONTEST", kPoster);
    Node& panel = cloud_layout::panelOf(d);
    d.rectTransform = &panel;
    look::icon(place(panel, "trophy", {300, 300}, {0.5f, 0.5f}, {0, 330}), "glyph", look::glyph::trophy, 280,
               palette::gold);
    // The player count and the number of winning places are plain words here, not read from the
    // contest's rules, so a change to those rules needs this sentence changed as well.
    text(panel, "info", "Race 19 players this weekend. The best five open a chest of boosters and coins!",
         {820, 260}, {0, 40}, look::type::body, palette::ink);
    Node& time = place(panel, "time", {520, 100}, {0.5f, 0.5f}, {0, -170});
    rounded(time, palette::creamShade, 50);
    look::icon(place(time, "clock", {70, 70}, {0, 0.5f}, {35, 0}), "glyph", screens::glyph::timer, 60,
               palette::second);
    d.Time_CountDown_Text = &look::label(place(time, "count", {360, 90}, {1, 0.5f}, {-30, 0}),
                                         "Time_CountDown_Text", "", look::type::title, palette::second);
    Node& go = place(panel, "go", {560, 160}, {0.5f, 0}, {0, 110});
    d.Go_Btn = &look::pillButton(go, "Go_Btn", "PLAY", look::ButtonStyle::Go, {560, 160});
    d.Close_Btn = &look::closeButton(panel, "Close_Btn");
    return d;
}

namespace {

// The ranking's chest: "In" lifts and tilts it while its preview is open, "Out" sets it down.
engine::Animator& giftBoxTimeline(Node& gift) {
    // In ends at scale 1.18 and 8 degrees, exactly where Out begins. Out therefore fits only after
    // In: triggered on a resting chest, it would first jump to the lifted pose. If the lifted
    // values change, they must change in both clips.
    constexpr float kIn = 0.18f, kOut = 0.14f;
    const glm::vec3 rest{1, 1, 1}, lifted{1.18f, 1.18f, 1};
    auto idle = std::make_shared<Clip>("Idle", kOut);
    idle->scale("giftBoxIcon", {{0, rest}, {kOut, rest}}).euler("giftBoxIcon", {{0, {}}, {kOut, {}}});
    auto in = std::make_shared<Clip>("In", kIn);
    in->scale("giftBoxIcon", {{0, rest}, {kIn, lifted}}, Interp::Smooth)
        .euler("giftBoxIcon", {{0, {}}, {kIn, {0, 0, 8}}}, Interp::Smooth);
    auto out = std::make_shared<Clip>("Out", kOut);
    out->scale("giftBoxIcon", {{0, lifted}, {kOut, rest}}, Interp::Smooth)
        .euler("giftBoxIcon", {{0, {0, 0, 8}}, {kOut, {}}}, Interp::Smooth);
    auto& anim = gift.add<engine::Animator>();
    anim.addState("Idle", idle).addState("In", in).addState("Out", out);
    anim.addTransition(Transition{"", "In", "In"}).addTransition(Transition{"", "Out", "Out"});
    return anim;
}

// Builds every variant of a row at once: the medal and the number share the rank slot, and the
// chest and the coins share the right edge. Which of them shows is not decided here but through
// the pointers stored in the item.
UIPVP_RankItem& rankRow(Node& content, int i) {
    Node& row = place(content, "UIPVP_RankItem" + std::to_string(i), {kRowWidth, kRowHeight}, {0.5f, 1},
                      {0, UIPVP_Rank::itemPositionY(i)});
    auto& item = row.add<UIPVP_RankItem>();
    item.bgShape = &rounded(row, palette::second, 44);
    item.bgShape->shadowColor = Color::rgb(0x0b1424, 0.15f);
    Node& rank = place(row, "rank", {120, 110}, {0, 0.5f}, {20, 0});
    item.titleIcon = &rank_pieces::buildMedal(rank, "titleIcon", 96);
    item.indexText = &look::label(look::fill(rank, "indexText"), "txt", "", look::type::body, palette::white);
    item.avatarIcon = &rank_pieces::buildAvatar(row, "avatarIcon", 110);
    // Moves the anchor to the row's left edge, so the 205 below counts from there and puts the
    // avatar between the rank slot, which starts at 20 and is 120 wide, and the name at 290.
    item.avatarIcon->node().rect.anchorMin = item.avatarIcon->node().rect.anchorMax = {0, 0.5f};
    item.avatarIcon->node().rect.anchoredPosition = {205, 0};
    item.nameText = &look::label(place(row, "name", {400, 70}, {0, 0.5f}, {290, 24}), "nameText", "",
                                 look::type::caption, palette::white, engine::HAlign::Left);
    // Names come from players, so any markup in one is shown as typed and can't restyle the row.
    item.nameText->settings.richText = false;
    item.scoreText = &look::label(place(row, "score", {400, 60}, {0, 0.5f}, {290, -34}), "scoreText", "",
                                  look::type::caption, Color::rgb(0xffffff, 0.85f), engine::HAlign::Left);
    Node& gift = place(row, "gift", {150, 130}, {1, 0.5f}, {-20, 0});
    // The node has to be called "giftBoxIcon", since giftBoxTimeline's clips look for that path
    // below the gift node.
    item.giftBoxIcon = &chest(gift, "giftBoxIcon", 110, &item.giftBoxBody, &item.giftBoxLid);
    item.giftAnim = &giftBoxTimeline(gift);
    // The chest's shapes ignore presses, so a clear image over the whole slot gives the button its
    // area. It is a sibling of the chest and not its child, so the area stays still while the
    // chest lifts and tilts.
    Node& press = look::fill(gift, "giftBtn");
    press.add<engine::Image>().color = Color::clear();
    item.giftBtn = &press.add<engine::Button>();
    Node& coins = place(row, "coinObj", {200, 100}, {1, 0.5f}, {-20, 0});
    look::coin(place(coins, "coin", {80, 80}, {0, 0.5f}, {0, 0}), "coinImg", 80);
    item.coinText = &look::label(place(coins, "count", {110, 80}, {1, 0.5f}, {0, 0}), "coinText", "50",
                                 look::type::body, palette::white);
    item.coinObj = &coins;
    return item;
}

// The preview of a place's reward, one per chest kind.
void buildGiftForms(UIPVP_Rank& rank, Node& content) {
    // One form serves all rows. It is a child of the scrolled content, so it moves with the list,
    // and it is built after the rows, so it lies over them.
    Node& form = place(content, "Gift_Form_Obj", {820, 200}, {0.5f, 1}, {80, 0});
    rounded(form, palette::cream, 40).shadowColor = palette::shadow;
    constexpr std::array<const char*, 4> kWords{"2 rockets, 3 hammers, 5 hints, 10 bees, 500 coins",
                                                "2 hammers, 3 hints, 5 bees, 300 coins",
                                                "2 hints, 3 bees, 200 coins", "2 hints, 100 coins"};
    // All four texts fill the same area of the form, so only one can be readable at a time. The
    // index in giftForms is the chest kind, in the order of the words above.
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        Node& words = look::fill(form, "giftForm" + std::to_string(i));
        // On a stretched node a negative size is an inset: the 820 by 200 form leaves 760 by 170
        // for the words, 30 free on each side and 15 above and below.
        words.rect.sizeDelta = {-60, -30};
        look::label(words, "txt", kWords[i], look::type::caption, palette::ink);
        rank.giftForms[i] = &words;
    }
    form.setActive(false);
    rank.Gift_Form_Obj = &form;
}

} // namespace

UIPVP_Rank& UIPVP_Rank::build(Node& canvas) {
    auto& d = cloud_layout::dialog<UIPVP_Rank>(canvas, "UIPVP_Rank", "WEEKEND CONTEST", kRankPanel);
    Node& panel = cloud_layout::panelOf(d);
    d.rectTransform = &panel;
    // Beneath everything else on the panel: a press beside the list.
    Node& outside = look::fill(panel, "hideFormOutside");
    // The dialog's frame already put children on the panel, so this catcher has to be moved to the
    // front of the order or it would cover them.
    outside.setSiblingIndex(0);
    outside.add<engine::Image>().color = Color::clear();
    d.hideFormOutside = &outside.add<engine::Button>();
    outside.setActive(false);
    Node& time = place(panel, "time", {560, 100}, {0.5f, 1}, {0, -190});
    rounded(time, palette::creamShade, 50);
    look::icon(place(time, "clock", {70, 70}, {0, 0.5f}, {35, 0}), "glyph", screens::glyph::timer, 60,
               palette::second);
    d.Time_CountDown_Text = &look::label(place(time, "count", {400, 90}, {1, 0.5f}, {-30, 0}),
                                         "Time_CountDown_Text", "", look::type::title, palette::second);
    Node& view = look::fill(panel, "scrollRect");
    // Leaves 280 free at the top for the title and time, and 80 at the bottom. The panel's height
    // of 1880 gives a view 1520 high. Centred, that would leave 180 at both ends, so the next line
    // shifts it down by (280 - 80) / 2 = 100.
    view.rect.sizeDelta = {-40, -280 - 80};
    view.rect.anchoredPosition = {0, -(280 - 80) / 2.0f};
    // The clear image lets a drag start in the gaps between rows, and the mask cuts off rows that
    // scroll past the view's edges.
    view.add<engine::Image>().color = Color::clear();
    view.add<engine::RectMask>();
    auto& scroll = view.add<engine::ScrollView>();
    // Rows run from 0 to kRows - 1 at negative positions, so the position of row kRows, one past
    // the last, with its sign turned is the height of them all. The 40 is extra room at the end.
    Node& content = place(view, "content", {kRowWidth, -itemPositionY(kRows) + 40}, {0.5f, 1});
    content.rect.pivot = {0.5f, 1};
    scroll.content = &content;
    // Created before the rows, so it lies beneath them and a chest's own button still gets its
    // press. It covers the list while hideFormOutside covers the rest of the panel, and both start
    // inactive so that they take no presses until a preview needs them.
    Node& hide = look::fill(content, "hideForm");
    hide.add<engine::Image>().color = Color::clear();
    d.hideForm = &hide.add<engine::Button>();
    hide.setActive(false);
    for (int i = 0; i < kRows; ++i)
        d.rankItems[static_cast<std::size_t>(i)] = &rankRow(content, i);
    buildGiftForms(d, content);
    d.Exit_Btn = &look::closeButton(panel, "Exit_Btn");
    d.giftBoxIcons = pvp::kChestBodies;
    return d;
}

UIPVP_PostEnd& UIPVP_PostEnd::build(Node& canvas) {
    auto& d = cloud_layout::dialog<UIPVP_PostEnd>(canvas, "UIPVP_PostEnd", "CONTEST OVER", kPoster);
    Node& panel = cloud_layout::panelOf(d);
    d.rectTransform = &panel;
    // Created first so that it glows behind the medals and the place number, which are centred on
    // the same point.
    Node& light = place(panel, "Light_Img", {520, 520}, {0.5f, 0.5f}, {0, 250});
    d.lightShape = &light.add<engine::Shape>();
    d.lightShape->circle = true;
    d.lightShape->color = palette::gold;
    d.Light_Img = &light;
    Node& top3 = place(panel, "Top3_Obj", {360, 360}, {0.5f, 0.5f}, {0, 250});
    d.Top3_Obj = &top3;
    // The three medals are stacked on one spot, and Last_Rank_Text lies there too, so they are
    // alternatives for a single result. Set takes a place counted from 0.
    for (int i = 0; i < 3; ++i) {
        auto& medal = rank_pieces::buildMedal(top3, "top3Obj" + std::to_string(i), 330);
        medal.Set(i);
        // The size and its upper limit are raised together, so that the limit matches the larger
        // type.
        medal.number->settings.size = medal.number->settings.maxSize = look::type::display;
        d.top3Objs[static_cast<std::size_t>(i)] = &medal.node();
    }
    d.Last_Rank_Text =
        &text(panel, "Last_Rank", "", {500, 300}, {0, 250}, look::type::display * 1.4f, palette::second);
    d.Title_Text =
        &text(panel, "Title", "YOUR PLACE", {800, 100}, {0, -60}, look::type::title, palette::second);
    text(panel, "info", "Your prize is waiting in the chest.", {800, 120}, {0, -170}, look::type::body,
         palette::ink);
    Node& go = place(panel, "continue", {560, 160}, {0.5f, 0}, {0, 110});
    d.Continue_Btn = &look::pillButton(go, "Continue_Btn", "CONTINUE", look::ButtonStyle::Go, {560, 160});
    return d;
}

UIPVP_Reawards& UIPVP_Reawards::build(Node& canvas) {
    auto& d = cloud_layout::dialog<UIPVP_Reawards>(canvas, "UIPVP_Reawards", "YOUR PRIZE", kPoster);
    Node& panel = cloud_layout::panelOf(d);
    d.rectTransform = &panel;
    // The name "boxObj" is the root of the chest's paths in chestTimeline. chest() takes no
    // position, so the box is moved up to its place a few lines below.
    d.boxObj = &chest(panel, "boxObj", 340, &d.giftBoxImg, &d.giftLidImg);
    d.giftBoxSprites = pvp::kChestBodies;
    d.giftLidSprites = pvp::kChestLids;
    d.boxObj->rect.anchoredPosition = {0, 300};
    // The prizes line up under the chest as each place's reward shows them.
    d.rocketObj = &rewardRow(panel, "rocketObj", look::glyph::rocket, false, d.rocketText, {});
    d.hammerObj = &rewardRow(panel, "hammerObj", look::glyph::hammer, false, d.hammerText, {});
    d.hintObj = &rewardRow(panel, "hintObj", look::glyph::bulb, false, d.hintText, {});
    d.beeObj = &rewardRow(panel, "beeObj", screens::glyph::bee, true, d.beeText, {});
    // Wide enough that the count starts clear of its coin.
    Node& bundle = place(panel, "bundleCoin", {290, 130}, {0.5f, 0.5f});
    d.bundleCoinImg = &look::coin(place(bundle, "icon", {110, 110}, {0, 0.5f}, {5, 0}), "bundleCoinImg", 110);
    d.bundleCoinText = &look::label(place(bundle, "count", {150, 110}, {1, 0.5f}, {0, 0}), "bundleCoinText",
                                    "x0", look::type::title, palette::ink, engine::HAlign::Left);
    d.bundleCoin = &bundle;
    // Coins alone, without a chest: one big coin in the middle.
    Node& coins = place(panel, "coinObj", {500, 300}, {0.5f, 0.5f}, {0, 200});
    d.coinImg = &look::coin(place(coins, "icon", {240, 240}, {0, 0.5f}, {10, 0}), "coinImg", 240);
    d.coinText = &look::label(place(coins, "count", {240, 160}, {1, 0.5f}, {0, 0}), "coinText", "x0",
                              look::type::headline, palette::ink, engine::HAlign::Left);
    d.coinObj = &coins;
    auto& button = screens::kit::pill(panel, "collectBtn", "COLLECT", look::ButtonStyle::Go, {560, 160},
                                      {0.5f, 0}, {0, 110});
    auto& collect = button.node().add<CollectBtn>();
    collect.selfBtn = &button;
    // A group on the button's node lets its pill and label be faded as one.
    collect.selfCGroup = &button.node().add<engine::CanvasGroup>();
    d.collectBtn = &collect;
    // Comes last, when every node that the clips name is already on the panel.
    d.chestAnim = &chestTimeline(d, panel);
    return d;
}
