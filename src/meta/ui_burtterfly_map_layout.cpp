/*
 * Builds the node tree of the collection book and hands the finished dialog back hidden. Build
 * makes the page, fills the four places' tile sets, registers the card maker as a scene template
 * and then lays out one scrolling list: a heading, the cards' space, a second heading and the nine
 * kind tiles. Pointers to the nodes that change later are stored in the map and card components as
 * they are made. No card is created here: buildCard runs only when the template is used, and its
 * cards all read one shared table of pictures.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/ui_burtterfly_map.h"

#include <fmt/format.h>

namespace {

using engine::Color;
using engine::Node;
namespace palette = look::palette;
using Map = UIBurtterflyMap;

// Y grows upwards, so 1 is the top edge. Used as anchor and pivot together, this makes a node's
// position the place of its top-left corner.
constexpr glm::vec2 kTopLeft{0, 1};
// Three columns with gaps of 30 take 3 * 340 + 2 * 30 = 1080 of the 1280 wide list. Three rows
// take 20 + 3 * 420 + 2 * 30 = 1340, which fits the 1400 high index box; a larger tile has to be
// checked against both.
constexpr glm::vec2 kTile{340, 420};
constexpr float kTileTint = 0.18f; // how much of a kind's colour shows in its tile

// Colours of one card background: a gradient from top to bottom, and the rim used for its outline.
struct CardLook {
    Color top, bottom, rim;
};
// Small, medium and large: cream, violet and gold.
constexpr std::array<CardLook, 3> kCardLooks{{
    {Color::rgb(0xffffff), Color::rgb(0xf1e9d8), Color::rgb(0xe6dcc6)},
    {Color::rgb(0xefeaff), Color::rgb(0xcfc4ff), Color::rgb(0x7d6bf0)},
    {Color::rgb(0xfff3c4), Color::rgb(0xffc933), Color::rgb(0xe09a12)},
}};

engine::Shape& rounded(Node& node, Color top, Color bottom, float radius) {
    auto& s = node.add<engine::Shape>();
    s.color = top;
    s.color2 = bottom;
    s.gradient = engine::Gradient::Vertical;
    s.radii = engine::CornerRadii::all(radius);
    s.raycastTarget = false;
    return s;
}

// Places a text box by its top centre: `at` is measured from the top centre of the parent, and a
// negative y moves it down. The text sits in a child node, so callers get the text and not the box
// that holds it.
engine::Text& line(Node& parent, std::string name, std::string text, float size, glm::vec2 box, glm::vec2 at,
                   Color color) {
    Node& node = look::place(parent, std::move(name), box, {0.5f, 1}, at);
    node.rect.pivot = {0.5f, 1};
    return look::label(node, "label", std::move(text), size, color);
}

// The place's nine kinds, three to a row, each marked once owned.
void kindTiles(Map& map, Node& box) {
    for (int i = 0; i < Map::kKinds; ++i) {
        const int rowIndex = i / 3; // three to a row
        // Columns run -1, 0, 1 around the centre of the box. Tile 5 gets row 1 and column 1, so
        // its top centre lies at x = 370, y = -(450 + 20) = -470.
        const float col = static_cast<float>(i % 3) - 1, row = static_cast<float>(rowIndex);
        Node& tile = look::place(box, fmt::format("kind{}", i), kTile, {0.5f, 1},
                                 {col * (kTile.x + 30), -(row * (kTile.y + 30) + 20)});
        tile.rect.pivot = {0.5f, 1};
        auto& face = rounded(tile, palette::white, palette::creamShade, 40);
        face.outlineWidth = 0;
        map.mapBKg[static_cast<std::size_t>(i)] = &face;
        map.mapImg[static_cast<std::size_t>(i)] = butterfly_picture::build(tile, "mapImg", 230);
        map.mapImg[static_cast<std::size_t>(i)].root->rect.anchoredPosition = {0, 40};
        // The name takes 310 to 400 of the tile's 420 height. It starts empty because the tile
        // belongs to a kind number, not yet to a place.
        map.mapSampleName[static_cast<std::size_t>(i)] =
            &line(tile, "mapSampleName", "", look::type::small, {kTile.x - 30, 90}, {0, -310}, palette::ink);
        Node& mark = look::badge(tile, "unlockImg", "");
        // Equal anchors pin the mark to one point near the tile's top right corner, so sizeDelta
        // is its full size and not a margin.
        mark.rect.anchorMin = mark.rect.anchorMax = {0.86f, 0.9f};
        mark.rect.sizeDelta = {70, 70};
        mark.get<engine::Shape>()->color = palette::go;
        look::icon(mark, "check", 0xF12C, 48, palette::white);
        map.unlockImgs[static_cast<std::size_t>(i)] = &mark;
    }
}

void scrolling(Map& map, Node& panel) {
    Node& view = look::fill(panel, "scrollRect");
    // The view is 190 shorter than the panel and moved down by 65, which leaves 95 + 65 = 160 free
    // above it for the title and the close button, and 95 - 65 = 30 below.
    view.rect.sizeDelta = {0, -190};
    view.rect.anchoredPosition = {0, -65};
    view.add<engine::RectMask>();
    auto& hit = view.add<engine::Shape>();
    hit.color = Color::clear(); // takes the drags between the cards
    Node& list = look::place(view, "listContet", {Map::_contentWidth, Map::_staticHeight}, {0.5f, 1});
    // With the pivot on the top edge, a change of the list's height moves only its lower end, so
    // the first heading stays where it is.
    list.rect.pivot = {0.5f, 1};
    map.listContet = &list;
    auto& scroll = view.add<engine::ScrollView>();
    // The whole list scrolls, headings and kind tiles included, not just the cards.
    scroll.content = &list;
    scroll.horizontal = false;
    map.scrollRect = &scroll;

    map.text_1 = &line(list, "text_1", "Your butterflies, largest first", look::type::body,
                       {Map::_contentWidth, Map::_textHeight}, {0, 0}, palette::inkSoft);
    // Starts with no height, since the number of rows depends on how many butterflies are owned.
    // For the same reason the second heading and the index box below still have no offset of their
    // own; sizeList deals with the sizes once the count is known.
    Node& cards = look::place(list, "content", {Map::_contentWidth, 0}, {0.5f, 1});
    cards.rect.pivot = kTopLeft;
    map.content = map.contentRect = &cards;
    map.text_2 = &line(list, "text_2", "Kinds to find in this place", look::type::body,
                       {Map::_contentWidth, Map::_textHeight}, {0, 0}, palette::second);
    Node& box = look::place(list, "indexBox", {Map::_contentWidth, Map::_staticHeight - 2 * Map::_textHeight},
                            {0.5f, 1});
    box.rect.pivot = {0.5f, 1};
    map.indexBox = &box;
    kindTiles(map, box);
}

} // namespace

namespace {

// Every place's butterflies, nine a place, as the cards draw them.
struct CardPictures {
    Butterfly_Card::Wings wings;
    Butterfly_Card::Bodies bodies;
};

const CardPictures& cardPictures() {
    // Built on the first call and kept until the program ends. Cards store plain pointers into
    // this table, so it must not become a temporary or be rebuilt per card.
    static const auto all = [] {
        CardPictures pictures;
        for (std::size_t i = 0; i < pictures.wings.size(); ++i) {
            // Pictures lie place after place, nine each: index 13 is place 1, kind 4. Whoever
            // looks one up has to use place * 9 + kind.
            const int place = static_cast<int>(i) / Map::kKinds, kind = static_cast<int>(i) % Map::kKinds;
            pictures.wings[i] = butterfly_picture::WingOf(place, kind);
            pictures.bodies[i] = butterfly_picture::BodyOf(place, kind);
        }
        return pictures;
    }();
    return all;
}

// A card: a background per size, the stars, a butterfly of each kind (one shown) and the name.
Node& buildCard(Node& parent) {
    Node& node = look::place(parent, "Butterfly_Card", {Map::_cellWidth, Map::_cellHeight}, kTopLeft);
    node.rect.pivot = kTopLeft;
    auto& card = node.add<Butterfly_Card>();
    // The index is the card's size, 0 to 2, and has to follow the order of kCardLooks.
    for (std::size_t level = 0; level < kCardLooks.size(); ++level) {
        const CardLook& look = kCardLooks[level];
        Node& bg = look::fill(node, fmt::format("bg{}", level));
        auto& face = rounded(bg, look.top, look.bottom, 44);
        face.outlineWidth = 6;
        face.outlineColor = look.rim;
        face.shadowColor = palette::shadow;
        face.shadowSoftness = 18;
        card.bgs[level] = &bg;
    }
    Node& stars = look::place(node, "stars", {300, 80}, {0.5f, 1}, {0, -60});
    for (std::size_t i = 0; i < card.stars.size(); ++i) {
        card.stars[i] = &look::place(stars, fmt::format("star{}", i), {70, 70});
        look::icon(*card.stars[i], "glyph", look::glyph::star, 64, palette::gold);
    }
    // All nine butterflies are built up front and switched off, so a card can take any kind later
    // by switching one on, without building nodes. The four arrays share the kind as their index.
    for (std::size_t kind = 0; kind < Butterfly_Card::kKinds; ++kind) {
        const auto parts = butterfly_picture::build(node, fmt::format("butterfly{}", kind), 300);
        parts.root->rect.anchoredPosition = {0, 10};
        parts.root->setActive(false);
        card.animators[kind] = parts.wings;
        card.body[kind] = parts.body;
        card.leftWings[kind] = parts.left;
        card.rightWings[kind] = parts.right;
    }
    card.WingsSpr = &cardPictures().wings;
    card.bodySpr = &cardPictures().bodies;
    card.nameTxt =
        &line(node, "nameTxt", "", look::type::caption, {Map::_cellWidth - 30, 110}, {0, -400}, palette::ink);
    auto& touch = node.add<engine::Button>();
    touch.targetGraphic = card.bgs[0]->get<engine::Shape>();
    // The captured card sits on the same node as the button, so the reference holds for as long as
    // the button can be clicked.
    touch.onClick.connect([&card] { card.OnFingerTouch(); });
    return node;
}

// Each place's tiles: a wash of the place's colour under each kind's own.
void tileSets(Map& map) {
    const std::array<Map::Tiles*, 4> tiles{&map.activity_1, &map.activity_2, &map.activity_3,
                                           &map.activity_4};
    const std::array<Map::Butterflies*, 4> butterflies{&map.activiti_1_Bkg, &map.activiti_2_Bkg,
                                                       &map.activiti_3_Bkg, &map.activiti_4_Bkg};
    constexpr std::array<Color, 4> kPlaceWash{Color::rgb(0xeaf7d9), Color::rgb(0xf1e4ee),
                                              Color::rgb(0xdcf1f1), Color::rgb(0xece4ff)};
    // The pointer tables let one loop fill the separately named members, with the place as index.
    // Each tile runs from white to a blend of 82% place wash and 18% of the kind's wing colour,
    // and the same picture is kept as the tile's butterfly.
    for (std::size_t place = 0; place < tiles.size(); ++place) {
        for (std::size_t kind = 0; kind < Map::kKinds; ++kind) {
            const auto look = butterfly_picture::PictureOf(static_cast<int>(place), static_cast<int>(kind));
            (*tiles[place])[kind] = {palette::white,
                                     Color::lerp(kPlaceWash[place], look.wings.base, kTileTint)};
            (*butterflies[place])[kind] = look;
        }
    }
}

} // namespace

UIBurtterflyMap& UIBurtterflyMap::Build(Node& parent) {
    Node& root = look::fill(parent, "UIBurtterflyMap");
    root.setActive(false);
    look::backdrop(root);
    Node& panel = look::fill(root, "Panel");
    panel.rect.sizeDelta = {-30, -260};
    panel.rect.anchoredPosition = {0, -40};
    auto& page = panel.add<engine::Shape>();
    page.color = palette::cream;
    page.radii = engine::CornerRadii::all(56);
    page.shadowColor = palette::shadow;
    auto& map = root.add<UIBurtterflyMap>();
    tileSets(map);
    // The template belongs to the scene, not to this dialog, so a second book built in the same
    // scene finds it there and does not register it again.
    if (!root.scene().hasTemplate(map.butterflyCardPre))
        root.scene().registerTemplate(map.butterflyCardPre, buildCard);
    look::titlePill(panel, "BUTTERFLY BOOK");
    map.btnBack = &look::closeButton(panel, "btnBack");
    map.btnBack->node().rect.anchoredPosition = {-85, -85}; // inside the page, which is as wide as the screen
    map.btnBack->onClick.connect([&map] { map.btnBackClick(); });
    scrolling(map, panel);
    // The timelines are given the panel by name, so this string has to match the node created
    // above.
    map.anim = &look::addDialogTimelines(root, "Panel");
    return map;
}
