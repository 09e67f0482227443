/*
 * Looks levels and chapters up through the controller's game map, turning a missing controller or
 * map into null. The pointers lead into the map's own data, so they must not outlive it.
 */
#include "screens/level_index.h"

#include "board/game_map.h"
#include "board/level_map.h"
#include "foundation/app/ui_control.h"

namespace {
GameMap* levelIndex() {
    const UIControl* control = UIControl::selfInstance;
    return control ? control->gameMap : nullptr;
}
} // namespace

const std::vector<LevelMap>* LevelIndex::chapters() {
    const GameMap* map = levelIndex();
    return map ? &map->levelMaps : nullptr;
}

const GameLevel* LevelIndex::level(int index) {
    GameMap* map = levelIndex();
    return map ? map->GetGameLevelWithIndex(index) : nullptr;
}

const LevelMap* LevelIndex::chapter(int index) {
    const auto* table = chapters();
    // With three chapters, 0 to 2 pass, while -1 and 3 give null.
    if (!table || index < 0 || index >= static_cast<int>(table->size())) return nullptr;
    return &(*table)[static_cast<std::size_t>(index)];
}
