#pragma once

#include <vector>

namespace VelmorSDK {

// Weighted draw over candidates in list order: a weight at or below 0 (ineligible included) is never
// drawn, and a total of 0 draws nothing. `draw(total)` gives an integer in [0, total).
template <class Draw> int WeightedChoice(const std::vector<int>& weights, Draw&& draw) {
    long long total = 0;
    for (int w : weights)
        if (w > 0) total += w;
    if (total <= 0) return -1;
    const long long r = draw(static_cast<int>(total));
    long long running = 0;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        if (weights[i] <= 0) continue;
        running += weights[i];
        if (running > r) return i;
    }
    return -1;
}

} // namespace VelmorSDK
