#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// The two keys around `time` in keys sorted by their `time` field; both the same key outside the
// range, both null when there are none.
template <class Key> std::pair<const Key*, const Key*> bracket(const std::vector<Key>& keys, float time) {
    if (keys.empty()) return {nullptr, nullptr};
    if (time <= keys.front().time) return {&keys.front(), &keys.front()};
    if (time >= keys.back().time) return {&keys.back(), &keys.back()};
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return {&*(next - 1), &*next};
}

} // namespace engine
