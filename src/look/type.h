#pragma once

// Type sizes in canvas units (the reference canvas is 1280 wide). One rounded face for the interface.
namespace look::type {

inline constexpr float display = 150; // the game's name on home
inline constexpr float headline = 84; // big numbers, level titles
inline constexpr float title = 64;    // dialog titles and button labels
inline constexpr float body = 52;
inline constexpr float caption = 40;
inline constexpr float small = 32;

} // namespace look::type
