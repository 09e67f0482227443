#include "screens/level_index.h"

#include "board/level_map.h"

const LevelMap* LevelIndex::chapter(int index) {
    const auto* table = chapters ? chapters() : nullptr;
    if (!table || index < 0 || index >= static_cast<int>(table->size())) return nullptr;
    return &(*table)[static_cast<std::size_t>(index)];
}
