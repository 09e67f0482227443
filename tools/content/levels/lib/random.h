#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace content {

// The engine's generator is fixed by the standard; the distributions are not, so they are ours.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [0, bound), by rejection so that every value is equally likely.
    std::uint64_t below(std::uint64_t bound) {
        if (bound <= 1) {
            return 0;
        }
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t value = engine_();
        while (value >= limit) {
            value = engine_();
        }
        return value % bound;
    }

    int between(int low, int high) {
        return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low + 1)));
    }

    // True with probability percent / 100.
    bool chance(int percent) { return static_cast<int>(below(100)) < percent; }

    template <typename T> void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[below(i)]);
        }
    }

private:
    std::mt19937_64 engine_;
};

// Mixes a level's position into a seed so that each level has its own stream.
inline std::uint64_t mixSeed(std::uint64_t base, std::uint64_t a, std::uint64_t b = 0) {
    std::uint64_t x = base ^ (a * 0x9E3779B97F4A7C15ULL) ^ (b * 0xC2B2AE3D27D4EB4FULL);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDULL;
    x ^= x >> 33;
    return x;
}

} // namespace content
