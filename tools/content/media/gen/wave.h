// Sampled sound in memory, and the WAV files it comes from and goes to.
#pragma once

#include <filesystem>
#include <vector>

namespace media {

struct Wave {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples; // interleaved, -1..1

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    float peak() const;
    double rms() const;
    void scale(double gain);
};

Wave readWav(const std::filesystem::path& file);
void writeWav(const std::filesystem::path& file, const Wave& wave);

} // namespace media
