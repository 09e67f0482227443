#pragma once

#include <vector>

struct LevelMap;
class GameLevel;

// The board's level index (GameMap::levelMaps, GetGameLevelWithIndex), as the screens read it.
struct LevelIndex {
    // The chapter table, or nothing when the game has no level index.
    static const std::vector<LevelMap>* chapters();
    // Level `index` (from 0), read on first use; nothing when it is not there.
    static const GameLevel* level(int index);
    // Chapter `index`, or nothing when the table does not hold it.
    static const LevelMap* chapter(int index);
};
