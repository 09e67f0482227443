#pragma once

#include <array>
#include <string_view>

namespace engine {
struct Color;
class Node;
class Shape;
class Text;
} // namespace engine

// The profile's pictures: twelve avatars and the badges of the twenty titles.
namespace profile_art {

inline constexpr int kAvatars = 12;
inline constexpr int kTitles = 20;

// The name of title `index`; empty out of range. The brilliance each needs is the controller's.
std::string_view TitleName(int index);

// Draws avatar `index` (an animal on a coloured disc) into `holder`, replacing what it showed; an index
// out of range draws the first.
void drawAvatar(engine::Node& holder, int index);
// Paints avatar `index` onto a face and disc that a list row keeps; out of range, the first.
void paintAvatar(engine::Text& face, engine::Shape& disc, int index);
// Draws the badge of title `index` into `holder`; below 0, the badge of no title yet.
void drawTitleBadge(engine::Node& holder, int index);

} // namespace profile_art
