#pragma once

#include <functional>
#include <vector>

struct LevelMap;
class GameLevel;

// The level index's chapter table and levels (GameMap::levelMaps, GetGameLevelWithIndex), as the screens
// read them; the app binds both.
struct LevelIndex {
    static inline std::function<const std::vector<LevelMap>*()> chapters;
    static inline std::function<const GameLevel*(int index)> level;

    // Chapter `index`, or nothing when the table is not bound or does not hold it.
    static const LevelMap* chapter(int index);
};
