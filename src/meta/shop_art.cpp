/*
 * Draws the shop's pictures by building small trees of coloured shapes, coins and glyphs under a
 * holder node. The draw functions share one path: freshPicture swaps the holder's old picture for
 * an empty one, unit gives the scale, and helpers such as block, giftBox, coinPile and bees add
 * parts measured as fractions of that unit. Nothing is kept between calls except the node tree
 * itself. Later parts cover earlier ones, so the order of the calls within a picture matters.
 */
#include "meta/shop_art.h"

#include "engine/core/scene.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"

#include <array>
#include <string>

namespace shop_art {
namespace {

using engine::Color;
using engine::Node;
namespace palette = look::palette;

// Each bundle's box takes a colour of its own, lighter above.
struct BoxColours {
    Color top, bottom;
};
constexpr std::array<BoxColours, 4> kBundleBoxes{{
    {Color::rgb(0x5fd8ae), palette::goLip},
    {Color::rgb(0x9d8ff5), palette::secondLip},
    {Color::rgb(0xff8f73), Color::rgb(0xd9503a)},
    {Color::rgb(0xffdd66), palette::goldLip},
}};

// A fresh, empty picture filling the holder; the one it replaces goes at the end of the frame.
Node& freshPicture(Node& holder) {
    if (Node* old = holder.find("pic")) {
        // The old picture is renamed so that a lookup of "pic" finds the new one, and switched off
        // so that the two do not show together while the old one waits to be destroyed.
        old->setName("pic.old");
        old->setActive(false);
        old->destroy();
    }
    return look::fill(holder, "pic");
}

// A picture's unit: the shorter side of its holder.
float unit(const Node& holder) {
    // This reads the size set on the holder, so the holder needs an explicit width and height; a
    // node that merely fills its parent carries an inset here instead.
    return std::min(holder.rect.sizeDelta.x, holder.rect.sizeDelta.y);
}

engine::Shape& block(Node& parent, std::string name, glm::vec2 size, glm::vec2 at, Color top, Color bottom,
                     float radius) {
    auto& shape = look::place(parent, std::move(name), size, {0.5f, 0.5f}, at).add<engine::Shape>();
    shape.color = top;
    shape.color2 = bottom;
    shape.gradient = engine::Gradient::Vertical;
    shape.radii = engine::CornerRadii::all(radius);
    shape.raycastTarget = false;
    return shape;
}

void giftBox(Node& pic, float u, const BoxColours& colours) {
    const Color ribbon = palette::gold;
    // The body reaches from -0.42u to 0.08u and the lid from 0.03u to 0.23u, so they overlap by
    // 0.05u and no gap shows between them.
    block(pic, "body", {u * 0.7f, u * 0.5f}, {0, -u * 0.17f}, colours.top, colours.bottom, u * 0.06f)
        .shadowColor = palette::shadow;
    block(pic, "lid", {u * 0.82f, u * 0.2f}, {0, u * 0.13f}, colours.top, colours.top, u * 0.05f);
    block(pic, "ribbon", {u * 0.14f, u * 0.72f}, {0, -u * 0.07f}, ribbon, palette::goldLip, u * 0.02f);
    for (float side : {-1.0f, 1.0f}) {
        auto& bow = block(pic, side < 0 ? "bowL" : "bowR", {u * 0.24f, u * 0.18f},
                          {side * u * 0.13f, u * 0.3f}, ribbon, palette::goldLip, u * 0.09f);
        bow.node().localEuler = {0, 0, side * -25.0f};
    }
}

void coinPile(Node& pic, float u, int coins) {
    // The table has three spots, so a pile may hold at most three coins; a single coin is drawn
    // larger, in the centre, without the table.
    constexpr std::array<glm::vec2, 3> kSpots{{{-0.18f, -0.16f}, {0.18f, -0.16f}, {0, 0.14f}}};
    const float size = coins == 1 ? u * 0.8f : u * 0.56f;
    for (int i = 0; i < coins; ++i) {
        Node& c = look::coin(pic, "coin" + std::to_string(i), size);
        c.rect.anchoredPosition = coins == 1 ? glm::vec2{0, 0} : kSpots[static_cast<std::size_t>(i)] * u;
    }
}

void bees(Node& pic, float u, int count) {
    auto& comb = block(pic, "comb", {u * 0.9f, u * 0.9f}, {0, 0}, Color::rgb(0xffe08a), Color::rgb(0xf5b93a),
                       u * 0.45f);
    comb.circle = true;
    for (int i = 0; i < count; ++i) {
        const float size = u * (count == 1 ? 0.6f : 0.42f);
        // Bees stand 0.26u apart around the centre, odd ones raised by 0.14u: three of them land
        // at x -0.26u, 0, 0.26u and y -0.04u, 0.10u, -0.04u.
        Node& spot =
            look::place(pic, "bee" + std::to_string(i), {size, size}, {0.5f, 0.5f},
                        glm::vec2{(i - (count - 1) / 2.0f) * u * 0.26f, (i % 2) * u * 0.14f - u * 0.04f});
        screens::kit::emoji(spot, "glyph", screens::glyph::bee, size);
    }
}

} // namespace

void drawPicture(Node& holder, int index) {
    // Checked before freshPicture, so a bad index leaves the current picture standing.
    if (index < 0 || index >= kPictures) return;
    Node& pic = freshPicture(holder);
    const float u = unit(holder);
    if (index < 4) {
        giftBox(pic, u, kBundleBoxes[static_cast<std::size_t>(index)]);
        // The pile sits by the picture's lower right corner at half scale: one coin for indices 0
        // and 1, three for 2 and 3.
        coinPile(look::place(pic, "coins", {u * 0.5f, u * 0.5f}, {1, 0}, {-u * 0.12f, u * 0.1f}), u * 0.5f,
                 index < 2 ? 1 : 3);
    } else if (index < 7) {
        bees(pic, u, index - 3);
    } else {
        coinPile(pic, u, index == 7 ? 1 : 3);
    }
}

void drawNoAds(Node& holder) {
    Node& pic = freshPicture(holder);
    const float u = unit(holder);
    auto& sign = block(pic, "sign", {u * 0.86f, u * 0.86f}, {0, 0}, palette::white, palette::creamShade, u);
    sign.circle = true;
    sign.outlineWidth = u * 0.08f;
    sign.outlineColor = palette::alert;
    look::label(look::place(pic, "ad", {u * 0.7f, u * 0.4f}), "label", "AD", u * 0.32f, palette::ink);
    // Added after the label so that the bar crosses over the letters.
    block(pic, "bar", {u * 0.08f, u * 0.8f}, {0, 0}, palette::alert, palette::alert, u * 0.04f)
        .node()
        .localEuler = {0, 0, -45};
}

void drawGiftBox(Node& holder, int colour) {
    constexpr BoxColours kPink{Color::rgb(0xff8fa8), Color::rgb(0xe35a78)};
    Node& pic = freshPicture(holder);
    const bool known = colour >= 0 && colour < static_cast<int>(kBundleBoxes.size());
    // Any colour outside 0 to 3 falls back to pink, not just -1.
    giftBox(pic, unit(holder), known ? kBundleBoxes[static_cast<std::size_t>(colour)] : kPink);
}

void drawStarterBox(Node& holder) {
    drawGiftBox(holder, -1);
}

void drawPass(Node& holder) {
    Node& pic = freshPicture(holder);
    const float u = unit(holder);
    auto& glow = block(pic, "glow", {u * 0.9f, u * 0.9f}, {0, 0}, Color::rgb(0xfff3c4), Color::rgb(0xffd866),
                       u * 0.45f);
    glow.circle = true;
    look::icon(look::place(pic, "bulb", {u, u}), "glyph", look::glyph::bulb, u * 0.62f, palette::goldLip);
}

} // namespace shop_art
