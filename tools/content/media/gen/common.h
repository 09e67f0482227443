// Small pieces every topic of the media generator uses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace media {

// Own random source, so that a seed gives the same content on every machine and library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, n); n must be above 0.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    template <typename T> void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[below(static_cast<int>(i))]);
    }

private:
    std::uint64_t state_;
};

struct Colour {
    double r = 0, g = 0, b = 0; // 0..1
    static Colour hex(std::string_view text);
    std::string hexText() const; // "RRGGBB"
    Colour mix(const Colour& other, double t) const;
    double luminance() const; // relative luminance, sRGB
};
double contrast(const Colour& a, const Colour& b);

// Writes a whole file, making its folders; throws on failure.
void writeFile(const std::filesystem::path& path, std::string_view content);
void writeBinary(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::string readFile(const std::filesystem::path& path);

// Runs a program with its arguments, without a shell; throws when it cannot start or exits non-zero.
void run(const std::vector<std::string>& argv);

// Runs jobs 0..count-1 on up to `threads` threads; each job writes only its own outputs.
void parallelFor(int count, int threads, const std::function<void(int)>& job);

} // namespace media
