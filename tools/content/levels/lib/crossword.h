#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

class Random;

// Cells a board may have along either side.
inline constexpr int kMaxSide = 11;

struct Placement {
    int x = 0;
    int y = 0;
    bool across = true;
    std::string word;

    int cellX(int i) const { return across ? x + i : x; }
    int cellY(int i) const { return across ? y : y + i; }
};

struct Crossword {
    int width = 0;
    int height = 0;
    std::vector<Placement> words;
};

// Fits words around the first one, which is placed across; stops at `target` words.
// Each word that is placed crosses an earlier one and touches nothing else.
Crossword fitCrossword(const std::string& first, const std::vector<std::string>& others, int target,
                       Random& random);

// Empty when the crossword is sound: words inside and tight to the declared size, letters that agree,
// every run of two or more letters exactly one listed word, all words distinct and joined together.
std::string proveCrossword(const Crossword& crossword);

} // namespace content
