/*
 * Draws avatars and title badges out of gradient discs, emoji and star icons, with colours looked
 * up by index in constant tables. The two draw functions replace their earlier picture through
 * fresh and scale each part from the holder's shorter side, while paintAvatar recolours widgets
 * that already exist. Indexes are brought into range before a table is read, so callers may pass
 * unchecked values.
 */
#include "meta/profile_art.h"

#include "engine/core/scene.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"

#include <algorithm>
#include <string>

namespace profile_art {
namespace {

using engine::Color;
using engine::Node;
namespace palette = look::palette;

struct Avatar {
    char32_t animal;
    Color disc;
};
// An avatar's index is its position here, so reordering the rows changes the picture a given index
// shows.
constexpr std::array<Avatar, kAvatars> kAvatarArt{{
    {0x1F98A, Color::rgb(0xffb86b)}, // fox
    {0x1F43C, Color::rgb(0x9fe0c9)}, // panda
    {0x1F428, Color::rgb(0xb9c6ff)}, // koala
    {0x1F42F, Color::rgb(0xffd36b)}, // tiger
    {0x1F981, Color::rgb(0xf7a4a4)}, // lion
    {0x1F438, Color::rgb(0xa6e3a1)}, // frog
    {0x1F435, Color::rgb(0xe7c2a0)}, // monkey
    {0x1F430, Color::rgb(0xf5c6e8)}, // rabbit
    {0x1F43B, Color::rgb(0xd9b99b)}, // bear
    {0x1F989, Color::rgb(0xc7b8f5)}, // owl
    {0x1F427, Color::rgb(0x9ed8f5)}, // penguin
    {0x1F984, Color::rgb(0xffc7e0)}, // unicorn
}};

// The order matters beyond the names: drawTitleBadge derives metal and stars from the same index,
// so moving a name also changes its badge.
constexpr std::array<std::string_view, kTitles> kTitleNames{
    "Word Hatchling", "Letter Sprout", "Page Turner",  "Quick Speller", "Word Weaver",
    "Clue Chaser",    "Riddle Solver", "Story Keeper", "Lexicon Scout", "Word Smith",
    "Phrase Hunter",  "Verse Crafter", "Grammar Sage", "Scroll Master", "Word Wizard",
    "Lexicon Lord",   "Grand Scholar", "Word Legend",  "Lore Keeper",   "Letterwing Sage",
};

// Four metals, five titles each; within a metal, one more star per title.
constexpr int kTitlesPerMetal = 5;
struct Metal {
    Color face, rim;
};
// Must cover kTitles / kTitlesPerMetal = 20 / 5 = 4 groups; the last title, 19, reads entry 3.
constexpr std::array<Metal, 4> kMetals{{
    {Color::rgb(0xe7a46b), Color::rgb(0xb46a32)}, // bronze
    {Color::rgb(0xdfe6ef), Color::rgb(0x9aa6b8)}, // silver
    {Color::rgb(0xffd866), palette::goldLip},     // gold
    {Color::rgb(0xb3a6ff), palette::secondLip},   // amethyst
}};

// Gives the holder an empty child under `name`. The old child is renamed and hidden before
// destroy, so that even if it lingers it is neither seen nor found under that name.
Node& fresh(Node& holder, const char* name) {
    if (Node* old = holder.find(name)) {
        old->setName(std::string{name} + ".old");
        old->setActive(false);
        old->destroy();
    }
    // The size comes from sizeDelta, so the holder needs an explicit size; one sized purely by
    // stretched anchors would give an empty picture.
    return look::place(holder, name, holder.rect.sizeDelta);
}

engine::Shape& disc(Node& parent, std::string name, float size, Color top, Color bottom) {
    auto& shape = look::place(parent, std::move(name), {size, size}).add<engine::Shape>();
    shape.circle = true;
    shape.color = top;
    shape.color2 = bottom;
    shape.gradient = engine::Gradient::Vertical;
    shape.raycastTarget = false;
    return shape;
}

} // namespace

// The view points at a string literal and stays valid for the whole run.
std::string_view TitleName(int index) {
    return index >= 0 && index < kTitles ? kTitleNames[static_cast<std::size_t>(index)] : std::string_view{};
}

namespace {
const Avatar& avatarArt(int index) {
    return kAvatarArt[static_cast<std::size_t>(index >= 0 && index < kAvatars ? index : 0)];
}
} // namespace

void paintAvatar(engine::Text& face, engine::Shape& disc, int index) {
    const Avatar& art = avatarArt(index);
    face.setText(look::utf8(art.animal));
    // The top of the disc is a mix of white and the avatar's colour; drawAvatar uses the same
    // 0.55, and the two must agree for lists and single pictures to match.
    disc.color = Color::lerp(palette::white, art.disc, 0.55f);
    disc.color2 = art.disc;
    disc.gradient = engine::Gradient::Vertical;
}

void drawAvatar(Node& holder, int index) {
    const Avatar& art = avatarArt(index);
    Node& pic = fresh(holder, "avatar");
    // Taking the shorter side keeps the picture round and inside an oblong holder: 200 by 120
    // gives a disc of 120, an outline of 6 and an animal of 72.
    const float u = std::min(holder.rect.sizeDelta.x, holder.rect.sizeDelta.y);
    auto& back = disc(pic, "disc", u, Color::lerp(palette::white, art.disc, 0.55f), art.disc);
    back.outlineWidth = u * 0.05f;
    back.outlineColor = palette::white;
    screens::kit::emoji(look::place(pic, "animal", {u * 0.7f, u * 0.7f}), "glyph", art.animal, u * 0.6f)
        .raycastTarget = false;
}

void drawTitleBadge(Node& holder, int index) {
    Node& pic = fresh(holder, "badge");
    const float u = std::min(holder.rect.sizeDelta.x, holder.rect.sizeDelta.y);
    // No title yet: a pale disc with a white star, and no row of small stars.
    if (index < 0) {
        disc(pic, "disc", u * 0.9f, palette::creamShade, Color::rgb(0xd8cfbd));
        look::icon(look::place(pic, "star", {u, u}), "glyph", look::glyph::star, u * 0.5f, palette::white);
        return;
    }
    // An index past the end shows the last badge. Index 13 gives 13 / 5 = 2, gold, and 13 % 5 + 1
    // = 4 stars; index 25 becomes 19, amethyst with five stars.
    const int clamped = std::min(index, kTitles - 1);
    const Metal& metal = kMetals[static_cast<std::size_t>(clamped / kTitlesPerMetal)];
    auto& rim = disc(pic, "rim", u * 0.94f, metal.face, metal.rim);
    rim.shadowColor = palette::shadow;
    rim.shadowSoftness = u * 0.08f;
    // The face runs the rim's gradient the other way round, which sets it apart from the rim
    // although both use the same two colours.
    disc(pic, "face", u * 0.72f, metal.rim, metal.face);
    look::icon(look::place(pic, "star", {u, u}, {0.5f, 0.5f}, {0, u * 0.04f}), "glyph", look::glyph::star,
               u * 0.46f, palette::white)
        .raycastTarget = false;
    const int stars = clamped % kTitlesPerMetal + 1;
    Node& row = look::place(pic, "stars", {u, u * 0.2f}, {0.5f, 0}, {0, u * 0.02f});
    for (int i = 0; i < stars; ++i) {
        // Centres the row for odd and even counts: two stars sit at -0.5 and 0.5 steps, five at -2
        // to 2, with a step of 0.15 of the badge size.
        Node& spot = look::place(row, "s" + std::to_string(i), {u * 0.16f, u * 0.16f}, {0.5f, 0.5f},
                                 {(i - (stars - 1) / 2.0f) * u * 0.15f, 0});
        look::icon(spot, "glyph", look::glyph::star, u * 0.16f, palette::gold).raycastTarget = false;
    }
}

} // namespace profile_art
