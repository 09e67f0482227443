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

constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kTile{340, 420};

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

engine::Text& line(Node& parent, std::string name, std::string text, float size, glm::vec2 box, glm::vec2 at,
                   Color color) {
    Node& node = look::place(parent, std::move(name), box, {0.5f, 1}, at);
    node.rect.pivot = {0.5f, 1};
    return look::label(node, "label", std::move(text), size, color);
}

// The place's nine kinds, three to a row, each marked once owned.
void kindTiles(Map& map, Node& box) {
    for (int i = 0; i < Map::kKinds; ++i) {
        const float col = static_cast<float>(i % 3) - 1, row = static_cast<float>(i / 3);
        Node& tile = look::place(box, fmt::format("kind{}", i), kTile, {0.5f, 1},
                                 {col * (kTile.x + 30), -(row * (kTile.y + 30) + 20)});
        tile.rect.pivot = {0.5f, 1};
        rounded(tile, palette::white, palette::creamShade, 40).outlineWidth = 0;
        map.mapImg[static_cast<std::size_t>(i)] = butterfly_picture::build(tile, "mapImg", 230);
        map.mapImg[static_cast<std::size_t>(i)].root->rect.anchoredPosition = {0, 40};
        map.mapSampleName[static_cast<std::size_t>(i)] =
            &line(tile, "mapSampleName", "", look::type::small, {kTile.x - 30, 90}, {0, -310}, palette::ink);
        Node& mark = look::badge(tile, "unlockImg", "");
        mark.rect.anchorMin = mark.rect.anchorMax = {0.86f, 0.9f};
        mark.rect.sizeDelta = {70, 70};
        mark.get<engine::Shape>()->color = palette::go;
        look::icon(mark, "check", 0xF12C, 48, palette::white);
        map.unlockImgs[static_cast<std::size_t>(i)] = &mark;
    }
}

void scrolling(Map& map, Node& panel) {
    Node& view = look::fill(panel, "scrollRect");
    view.rect.sizeDelta = {0, -190};
    view.rect.anchoredPosition = {0, -65};
    view.add<engine::RectMask>();
    auto& hit = view.add<engine::Shape>();
    hit.color = Color::clear(); // takes the drags between the cards
    Node& list = look::place(view, "listContet", {Map::_contentWidth, Map::_staticHeight}, {0.5f, 1});
    list.rect.pivot = {0.5f, 1};
    map.listContet = &list;
    auto& scroll = view.add<engine::ScrollView>();
    scroll.content = &list;
    scroll.horizontal = false;
    map.scrollRect = &scroll;

    map.text_1 = &line(list, "text_1", "Your butterflies, largest first", look::type::body,
                       {Map::_contentWidth, Map::_textHeight}, {0, 0}, palette::inkSoft);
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

Butterfly_Card& UIBurtterflyMap::makeCard() {
    Node& node = look::place(*content, "Butterfly_Card", {_cellWidth, _cellHeight}, kTopLeft);
    node.rect.pivot = kTopLeft;
    auto& card = node.add<Butterfly_Card>();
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
    card.butterfly = butterfly_picture::build(node, "butterfly", 300);
    card.butterfly.root->rect.anchoredPosition = {0, 10};
    card.nameTxt =
        &line(node, "nameTxt", "", look::type::caption, {_cellWidth - 30, 110}, {0, -400}, palette::ink);
    auto& touch = node.add<engine::Button>();
    touch.targetGraphic = card.bgs[0]->get<engine::Shape>();
    touch.onClick.connect([&card] { card.OnFingerTouch(); });
    return card;
}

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
    look::titlePill(panel, "Butterfly Book");
    map.btnBack = &look::closeButton(panel, "btnBack");
    map.btnBack->node().rect.anchoredPosition = {-50, -50}; // the page is as wide as the screen
    map.btnBack->onClick.connect([&map] { map.btnBackClick(); });
    scrolling(map, panel);
    map.anim = &look::addDialogTimelines(root, "Panel");
    return map;
}
