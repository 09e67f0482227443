#pragma once

#include <filesystem>

namespace media {

struct TableOptions {
    std::filesystem::path out, plan;
};

// MapData/UI_leveldata, MapData/Game_leveldata, MapData/GiftBox, MapData/PrefabParticale,
// Rank/rankNew and Rank/user_name_pool.
void makeTables(const TableOptions& options);

} // namespace media
