#pragma once

#include "engine/render/color.h"

#include <string_view>

namespace engine {
class Node;
}
class ButterFly3d;
class TreeBase;

namespace butterfly_art {

inline constexpr int kPlaces = 4;
inline constexpr int kKindsPerPlace = 9;
inline constexpr int kAllKinds = kPlaces * kKindsPerPlace;
inline constexpr int kSceneLayer = 8;

// One kind of butterfly: its wing outline, its pattern and its two colours.
struct Kind {
    std::string_view name;
    int wing;    // Butterfly/wing_N
    int pattern; // Butterfly/pattern_N
    engine::Color base;
    engine::Color accent;
};

// Where a place's kind stands among all kinds, the places one after another.
constexpr int kindIndex(int place, int kind) {
    return place * kKindsPerPlace + kind;
}

const Kind& KindOf(int place, int kind);

// A butterfly of a place's kind under `holder`, with hinged wings that beat in flight and rest tilted.
ButterFly3d& Build(engine::Node& holder, int place, int kind);

// A place: its background, camera and tree of eight stages, built hidden under `parent`.
TreeBase& BuildPlace(engine::Node& parent, int place);

} // namespace butterfly_art
