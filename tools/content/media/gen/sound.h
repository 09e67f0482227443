#pragma once

#include <filesystem>
#include <string>

namespace media {

struct SoundOptions {
    std::filesystem::path out, work, soundfont;
    int threads = 4;
};

// Sound/ITEM.wav for every sound item and Sound/Music/NAME.ogg for the six music loops.
void makeSound(const SoundOptions& options);

} // namespace media
