/*
 * Picks letter wheels, builds boards and repairs them, with WheelBook as the state shared by the
 * three passes. The serial passes write to the book, while the worker threads just read it. Random
 * streams are seeded from the level index and the attempt number, so thread timing cannot change
 * the result. When draws or repairs run out, an exception ends the run instead of a shorter list
 * being returned.
 */
#include "sequence.h"

#include "random.h"

#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace content {
namespace {

constexpr int kWheelDraws = 400;
constexpr int kRepairs = 80;
// From this size on, a wheel must spell a few words beyond the fewest a level needs, so that the board can
// be built; small wheels spell too few words for any spare.
constexpr int kSpareFromWheel = 5;
constexpr int kSpareWords = 2;

// Holds the same facts twice, wheel by level and sorted levels by wheel, so both members must
// change together.
class WheelBook {
public:
    explicit WheelBook(int count) : keys_(static_cast<std::size_t>(count)) {}

    // With a window of 10, index 50 is blocked by a use from 41 to 59, while 40 and 60 leave it
    // free.
    bool freeAt(const std::string& key, int index) const {
        const auto found = uses_.find(key);
        if (found == uses_.end()) {
            return true;
        }
        // Later levels matter too, because they already hold wheels when an earlier one is
        // repaired.
        const auto near = found->second.lower_bound(index - kWheelWindow + 1);
        return near == found->second.end() || *near > index + kWheelWindow - 1;
    }

    // The level must hold no wheel yet; otherwise the old key would keep listing it in `uses_`.
    void take(const std::string& key, int index) {
        keys_[static_cast<std::size_t>(index)] = key;
        uses_[key].insert(index);
    }

    void release(int index) {
        auto& key = keys_[static_cast<std::size_t>(index)];
        uses_[key].erase(index);
        key.clear();
    }

    const std::string& at(int index) const { return keys_[static_cast<std::size_t>(index)]; }

private:
    std::vector<std::string> keys_;
    std::unordered_map<std::string, std::set<int>> uses_;
};

std::string drawWheel(const Lexicon& lexicon, const WheelBook& book, int index, const Shape& shape,
                      Random& random) {
    const auto& wheels = lexicon.wheels(shape.wheel, shape.common);
    std::vector<const std::string*> fitting;
    for (const auto& [key, words] : wheels) {
        if (words >= shape.minWords + (shape.wheel >= kSpareFromWheel ? kSpareWords : 0)) {
            fitting.push_back(&key);
        }
    }
    // An empty list must skip the loop, since below(0) returns 0 and would index nothing.
    for (int draw = 0; draw < kWheelDraws && !fitting.empty(); ++draw) {
        const std::string& key = *fitting[random.below(fitting.size())];
        if (book.freeAt(key, index)) {
            return key;
        }
    }
    throw std::runtime_error("no wheel left for level " + std::to_string(index));
}

} // namespace

std::vector<Level> buildSequence(const Lexicon& lexicon, int count, std::uint64_t seed, unsigned threads) {
    std::vector<Shape> shapes;
    WheelBook book(count);
    for (int i = 0; i < count; ++i) {
        shapes.push_back(shapeFor(i, seed));
        if (i != kGuidedLevel) {
            Random random(mixSeed(seed, static_cast<std::uint64_t>(i), 3));
            book.take(drawWheel(lexicon, book, i, shapes.back(), random), i);
        }
    }
    // Sized up front, so threads write to separate elements without a lock.
    std::vector<Level> levels(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < count; i = next++) {
            levels[static_cast<std::size_t>(i)] =
                buildLevel(lexicon, i, shapes[static_cast<std::size_t>(i)], book.at(i), seed);
        }
    };
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) {
        pool.emplace_back(work);
    }
    // Destroying a jthread joins it, so the boards are finished before the next loop reads them.
    pool.clear();
    // In order: a board that could not be built or repeats an earlier puzzle gets another wheel.
    std::unordered_set<std::string> puzzles;
    for (int i = 0; i < count; ++i) {
        auto& level = levels[static_cast<std::size_t>(i)];
        for (int repair = 1; level.lines.empty() || puzzles.count(puzzleKey(level)) > 0; ++repair) {
            if (repair > kRepairs) {
                throw std::runtime_error("cannot build level " + std::to_string(i));
            }
            Random random(
                mixSeed(seed, static_cast<std::uint64_t>(i), 3 + static_cast<std::uint64_t>(repair)));
            // Released first, or the level's own use would block its old wheel.
            book.release(i);
            book.take(drawWheel(lexicon, book, i, shapes[static_cast<std::size_t>(i)], random), i);
            // The changed seed gives a different board attempt even when the same wheel is drawn
            // again.
            level = buildLevel(lexicon, i, shapes[static_cast<std::size_t>(i)], book.at(i),
                               mixSeed(seed, static_cast<std::uint64_t>(repair)));
        }
        puzzles.insert(puzzleKey(level));
    }
    return levels;
}

} // namespace content
