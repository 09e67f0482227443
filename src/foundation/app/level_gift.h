#pragma once

#include "platform/record.h"

#include <tuple>

// One row of the level gift table "MapData/GiftBox": the reward on reaching `level`, and the points
// factor of the levels up to it.
struct LevelGift {
    int index = 0;
    int level = 0;
    int coin = 0;
    int hint = 0;
    int hummer = 0;
    int rocket = 0;
    int bee = 0;
    float point = 0;

    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("index", &LevelGift::index),   field("level", &LevelGift::level),
                          field("coin", &LevelGift::coin),     field("hint", &LevelGift::hint),
                          field("hummer", &LevelGift::hummer), field("rocket", &LevelGift::rocket),
                          field("bee", &LevelGift::bee),       field("point", &LevelGift::point)};
    }
};
