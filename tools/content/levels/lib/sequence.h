#pragma once

#include "generator.h"

#include <cstdint>
#include <vector>

namespace content {

// All levels of the game in order, the same for any thread count: wheels are drawn one level after
// another, boards are built in parallel, then repeats are replaced in order.
std::vector<Level> buildSequence(const Lexicon& lexicon, int count, std::uint64_t seed, unsigned threads);

} // namespace content
