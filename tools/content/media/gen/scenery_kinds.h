// The kinds of scenery and the times of day they are painted at. The tables take their section
// pictures, particle effects and board colours from here, so a picture and its colours always agree.
#pragma once

#include "common.h"

#include <string>
#include <vector>

namespace media {

enum class Kind { Mountains, Sea, Forest, Desert, Snow, Night, Meadow, Autumn, Lake, Tropical };
inline constexpr int kKindCount = 10;
inline constexpr int kVariantsPerKind = 5;

struct Sky {
    Colour top, middle, bottom, sun;
    bool night = false;
};

struct KindInfo {
    Kind kind;
    std::string name;     // picture names start with it
    std::string particle; // name of the section's particle effect
    Colour far, near;     // land colours of the farthest and the nearest layer at noon
    std::vector<std::string> adjectives, places, sections;
};

struct Background {
    std::string name; // picture name, e.g. "mountains_3"
    const KindInfo* kind;
    int variant;
    Sky sky;
    Colour landFar, landNear; // after the time of day has tinted them
};

const std::vector<KindInfo>& kinds();
// Every background, kind after kind, variant after variant.
const std::vector<Background>& backgrounds();
const Background& backgroundFor(int kindIndex, int variant);

// Board colours for a section painted on this background.
struct ThemeColours {
    Colour cell, text, circle, greeting, tips, gradientLeft, gradientRight;
};
ThemeColours themeColours(const Background& bg);

} // namespace media
