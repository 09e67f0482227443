#pragma once

#include <cstdint>

namespace engine {

// Where the engine draws chance from. Subclass to script it; the helpers are shared by every source.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t nextU32() = 0;

    float value();                      // [0, 1)
    float range(float lo, float hi);    // [lo, hi)
    int range(int lo, int hiExclusive); // [lo, hiExclusive); lo when the range is empty
    bool chance(float probability);     // true with that probability
};

// PCG32: small, fast, and the same sequence for a seed on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed = 0x853c49e6748fea9bULL) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t nextU32() override;

private:
    uint64_t state_ = 0;
    static constexpr uint64_t increment = 0xda3e39cb94b95bdbULL;
};

} // namespace engine
