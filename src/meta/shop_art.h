#pragma once

namespace engine {
class Node;
}

// The shop's pictures, drawn from shapes and glyphs so that they stay sharp at any size.
namespace shop_art {

// The nine row pictures: 0 to 3 the bundles, 4 to 6 the bee packs, 7 the smallest coin pack, 8 the
// other coin packs.
inline constexpr int kPictures = 9;

// Replaces what `holder` shows by picture `index`; nothing for an index out of range.
void drawPicture(engine::Node& holder, int index);
// The remove-ads sign, the starter pack's box and the pass pack's bulb, the templates' own pictures.
void drawNoAds(engine::Node& holder);
void drawStarterBox(engine::Node& holder);
void drawPass(engine::Node& holder);
// A wrapped gift box in one of four colours (green, violet, coral, gold), or pink for -1.
void drawGiftBox(engine::Node& holder, int colour);

} // namespace shop_art
