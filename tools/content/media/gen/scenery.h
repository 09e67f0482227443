#pragma once

#include <filesystem>

namespace media {

struct SceneryOptions {
    std::filesystem::path out, work;
    int threads = 4;
};

// Writes bg_image/NAME.jpg at the reference size and level_image/UI16/NAME.png thumbnails.
void makeScenery(const SceneryOptions& options);

} // namespace media
