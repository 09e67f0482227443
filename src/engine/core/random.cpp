/*
 * Turns the raw 32-bit draws of nextU32 into floats, bounded integers and yes-or-no outcomes, and
 * supplies a seeded generator whose single 64-bit state decides the whole sequence.
 */
#include "engine/core/random.h"

namespace engine {

float RandomSource::value() {
    // 24 bits fit a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f);
}

float RandomSource::range(float lo, float hi) {
    return lo + (hi - lo) * value();
}

int RandomSource::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(hiExclusive) - lo);
    // Scales the draw onto the span by a multiply and a shift: with lo 2, hiExclusive 5 and a draw
    // of 0x80000000, 3 * 2^31 >> 32 is 1, so the result is 3.
    return static_cast<int>(lo + static_cast<int64_t>((static_cast<uint64_t>(nextU32()) * span) >> 32));
}

bool RandomSource::chance(float probability) {
    return value() < probability;
}

void SeededRandom::reseed(uint64_t seed) {
    state_ = 0;
    nextU32();
    state_ += seed;
    nextU32();
}

uint32_t SeededRandom::nextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

} // namespace engine
