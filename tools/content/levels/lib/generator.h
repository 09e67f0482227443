#pragma once

#include "crossword.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace content {

inline constexpr int kGuidedLevel = 0;
// Wheel letter sets stay apart by at least this many levels.
inline constexpr int kWheelWindow = 200;
// Levels below this draw only on the commonest words.
inline constexpr int kCommonLevels = 200;
inline constexpr int kCommonSize = 20;
inline constexpr int kAnswerSize = 35;
// From here on every level carries enough words for the pupae of the butterfly event.
inline constexpr int kPupaLevel = 70;

enum class Group { A, B };

// Level index of the first coin word, and the cell entries its first three letters must cover.
struct CoinStart {
    int level;
    int firstEntry;
};
CoinStart coinStart(Group group);

// The pupae a board of `words` answers receives.
int pupaeFor(int words);

struct Shape {
    int wheel = 3;
    int minWords = 2;
    int maxWords = 3;
    bool allowThree = true;
    bool common = true;
};

// The difficulty curve: wheel size and word counts rise gently with the level index.
Shape shapeFor(int index, std::uint64_t seed);

// Answer words and the letter sets they can be spelled from.
class Lexicon {
public:
    // `answers`: upper-case word -> list size. Words of size above `kCommonSize` serve only later levels.
    explicit Lexicon(const std::map<std::string, int>& answers);

    // Words spellable from the letter set `key` (sorted letters), in either the common or the full pool.
    std::vector<std::string> subwords(const std::string& key, bool common) const;
    // Letter sets of `length` letters that spell a whole word, ordered, each with its subword count.
    const std::vector<std::pair<std::string, int>>& wheels(int length, bool common) const;
    // Words that use every letter of `key` and are not plurals, the ones a board is built around.
    std::vector<std::string> anagrams(const std::string& key, bool common) const;
    // True for a plural (or a verb's -s form) of another known word.
    bool pluralForm(const std::string& word) const;

private:
    std::set<std::string> words_;
    std::unordered_map<std::string, std::vector<std::string>> common_;
    std::unordered_map<std::string, std::vector<std::string>> full_;
    std::map<std::pair<int, bool>, std::vector<std::pair<std::string, int>>> wheels_;
};

struct Line {
    Placement placement;
    bool coin = false;
};

struct Level {
    std::string wheel; // scrambled, in wheel order
    int width = 0;
    int height = 0;
    std::vector<Line> lines;
};

// One level of a group as it is written: its lines in order, the coin word flagged.
Level guidedLevel();

// Builds a level from the letter set `key`; empty lines when none of the attempts holds.
Level buildLevel(const Lexicon& lexicon, int index, const Shape& shape, const std::string& key,
                 std::uint64_t seed);

// Empty when the level meets every rule that one level alone can break.
std::string proveLevel(const Level& level, int index, const Shape& shape);

// The level as group `group` shows it: the coin flag only from that group's first coin level.
Level forGroup(const Level& level, int index, Group group);

// The sorted words of a level: two levels with the same key are the same puzzle.
std::string puzzleKey(const Level& level);

} // namespace content
