#pragma once

#include "engine/render/color.h"

// The game's one palette. Every screen takes its colours from here.
namespace look::palette {

using engine::Color;

inline constexpr Color go = Color::rgb(0x2fbf8f);     // the way forward: play, collect, confirm
inline constexpr Color goLip = Color::rgb(0x1f9a70);  // its pressed-in lower edge
inline constexpr Color second = Color::rgb(0x7d6bf0); // the second choice, and titles
inline constexpr Color secondLip = Color::rgb(0x5c4bd0);
inline constexpr Color gold = Color::rgb(0xffc933); // coins and stars
inline constexpr Color goldLip = Color::rgb(0xe09a12);
inline constexpr Color cream = Color::rgb(0xfffaf0);        // panels
inline constexpr Color creamShade = Color::rgb(0xf1e9d8);   // wells and dividers on a panel
inline constexpr Color ink = Color::rgb(0x3a3560);          // text on light ground
inline constexpr Color inkSoft = Color::rgb(0x6d6890);      // secondary text on light ground
inline constexpr Color white = Color::rgb(0xffffff);        // text on dark ground and on buttons
inline constexpr Color coral = Color::rgb(0xf06a4f);        // found letters, the swipe line
inline constexpr Color alert = Color::rgb(0xf0435a);        // the red dot of something new
inline constexpr Color glass = Color::rgb(0x1c2440, 0.55f); // round side buttons over scenery
inline constexpr Color glassRim = Color::rgb(0xffffff, 0.22f);
inline constexpr Color dim = Color::rgb(0x0b1424, 0.6f); // behind a dialog
inline constexpr Color shadow = Color::rgb(0x0b1424, 0.35f);

} // namespace look::palette
