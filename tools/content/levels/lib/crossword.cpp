/*
 * Builds small crosswords greedily and checks finished ones independently. fitCrossword() lays the
 * first word in the middle of an oversized Scratch grid, lets bestPlacement() score the legal
 * spots for each waiting word, commits the winner with put(), and finally shifts the words so the
 * board starts at 0,0. proveCrossword() shares no state with that path: it redraws the board from
 * the word list alone and compares what can be read on it with what was listed. The proof steps
 * run in a fixed order, because later ones rely on bounds and letters that earlier ones have
 * checked.
 */
#include "crossword.h"

#include "random.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>

namespace content {
namespace {

// Room to grow in every direction from the first word before the result is moved to the origin.
constexpr int kScratch = 3 * kMaxSide;
// Must stay 0: cells_ is value-initialised, so a fresh Scratch counts as blank only because zero
// means empty.
constexpr char kEmpty = 0;

// Smallest rectangle around the added cells, both ends inclusive. The extreme starting values make
// the first add() set all four sides; width() and height() have meaning only after that, since
// subtracting the untouched extremes overflows.
struct Box {
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    void add(int x, int y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    // Inclusive ends need the +1: columns 14 to 18 give a width of 5.
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// Working grid in which a letter also remembers the directions of the words covering it. The
// letters alone could not tell a proper crossing from a word laid along another one.
class Scratch {
public:
    // Positions off the grid read as empty, so callers can probe neighbours without bounds checks
    // of their own.
    char at(int x, int y) const {
        if (x < 0 || y < 0 || x >= kScratch || y >= kScratch) {
            return kEmpty;
        }
        return cells_[y][x];
    }

    // Number of crossings, or -1 when the word may not stand there.
    int crossings(const Placement& p) const {
        const int n = static_cast<int>(p.word.size());
        const int dx = p.across ? 1 : 0;
        const int dy = p.across ? 0 : 1;
        // Keeps one free cell between the word and the grid's edge. cellX(n) and cellY(n) give the
        // cell just past the last letter, so this also bounds the direct indexing of across_ and
        // down_ below.
        if (p.x < 1 || p.y < 1 || p.cellX(n) >= kScratch - 1 || p.cellY(n) >= kScratch - 1) {
            return -1;
        }
        // The cells just before and just after the word must be empty, or its letters would join a
        // neighbour into a longer run: CAT followed by an S would read as CATS.
        if (at(p.x - dx, p.y - dy) != kEmpty || at(p.cellX(n), p.cellY(n)) != kEmpty) {
            return -1;
        }
        int crossed = 0;
        for (int i = 0; i < n; ++i) {
            const int x = p.cellX(i);
            const int y = p.cellY(i);
            // The swapped offsets look sideways: an across word has dx 1 and dy 0, so it tests the
            // cells above and below, and a down word tests left and right. A matching letter skips
            // that test because the word it crosses occupies those neighbours.
            const char c = at(x, y);
            if (c == p.word[i]) {
                // A crossing must meet a word of the other direction only.
                if ((p.across ? across_[y][x] : down_[y][x])) {
                    return -1;
                }
                ++crossed;
            } else if (c != kEmpty || at(x + dy, y + dx) != kEmpty || at(x - dy, y - dx) != kEmpty) {
                // Elsewhere the word needs an empty cell with no letter beside it.
                return -1;
            }
        }
        // A word that would add no new letter is refused as well, even if each of its cells
        // matches.
        return crossed < n ? crossed : -1;
    }

    // Does no checking. Later words must have passed crossings() on the grid as it stands now,
    // because another put() in between can make an earlier answer stale.
    void put(const Placement& p) {
        for (int i = 0; i < static_cast<int>(p.word.size()); ++i) {
            const int x = p.cellX(i);
            const int y = p.cellY(i);
            cells_[y][x] = p.word[i];
            (p.across ? across_ : down_)[y][x] = true;
            box_.add(x, y);
        }
    }

    Box boxWith(const Placement& p) const {
        // Works on a copy, so trying a candidate leaves the real box alone. The word is a straight
        // line, so its two end cells are enough to stretch the box.
        Box box = box_;
        box.add(p.x, p.y);
        box.add(p.cellX(static_cast<int>(p.word.size()) - 1), p.cellY(static_cast<int>(p.word.size()) - 1));
        return box;
    }

    const Box& box() const { return box_; }

    // Cells holding a letter, listed once each.
    std::vector<std::pair<int, int>> filled() const {
        std::vector<std::pair<int, int>> out;
        // Goes row by row inside the box. With nothing placed, minY is above maxY and the loop
        // does not start, which gives an empty list.
        for (int y = box_.minY; y <= box_.maxY; ++y) {
            for (int x = box_.minX; x <= box_.maxX; ++x) {
                if (cells_[y][x] != kEmpty) {
                    out.emplace_back(x, y);
                }
            }
        }
        return out;
    }

private:
    std::array<std::array<char, kScratch>, kScratch> cells_{};
    std::array<std::array<bool, kScratch>, kScratch> across_{};
    std::array<std::array<bool, kScratch>, kScratch> down_{};
    Box box_;
};

struct Choice {
    Placement placement;
    // INT_MIN marks that no legal spot was found; fitCrossword() tests for exactly this value, and
    // real scores stay far above it.
    int score = INT_MIN;
};

// Prefers more crossings, then a squarer and smaller board; ties go to chance.
Choice bestPlacement(const Scratch& scratch, const std::string& word, Random& random) {
    Choice best;
    const int n = static_cast<int>(word.size());
    // Starts from letters already on the board, so a candidate that passes crosses at least one
    // word. A spot with two crossings turns up once through each of them, with a separate random
    // draw each time.
    for (const auto& [cx, cy] : scratch.filled()) {
        const char c = scratch.at(cx, cy);
        for (int i = 0; i < n; ++i) {
            if (word[i] != c) {
                continue;
            }
            for (const bool across : {true, false}) {
                // Slides the word back by i so that its letter i lands on the shared cell. For
                // cell 10,16 and i = 2, the across try starts at 8,16 and the down try at 10,14.
                const Placement p{across ? cx - i : cx, across ? cy : cy - i, across, word};
                const int crossed = scratch.crossings(p);
                if (crossed < 0) {
                    continue;
                }
                const Box box = scratch.boxWith(p);
                if (box.width() > kMaxSide || box.height() > kMaxSide) {
                    continue;
                }
                const int area = box.width() * box.height();
                const int skew = std::abs(box.width() - box.height());
                // The shape penalty peaks at 484, on an 11 by 11 board, so one more crossing
                // outweighs any difference in shape. With one crossing and before the random part,
                // a 5 by 5 board scores 1000 - 100 = 900 and a 7 by 3 board 1000 - 84 - 24 = 892.
                const int score = crossed * 1000 - area * 4 - skew * 6 + static_cast<int>(random.below(8));
                if (score > best.score) {
                    best = {p, score};
                }
            }
        }
    }
    return best;
}

} // namespace

// The target counts the first word too. Duplicates in the lists are not filtered here, while
// proveCrossword() refuses a word used twice, so callers should pass distinct words.
Crossword fitCrossword(const std::string& first, const std::vector<std::string>& others, int target,
                       Random& random) {
    Scratch scratch;
    const Placement start{kScratch / 2 - static_cast<int>(first.size()) / 2, kScratch / 2, true, first};
    scratch.put(start);
    std::vector<Placement> placed{start};
    std::vector<std::string> waiting = others;
    bool progress = true;
    // A word that fits nowhere now may fit once others have added letters, so the waiting list is
    // walked again until a whole pass places nothing or the target is met. Placed words are never
    // moved, which gives words early in the list the first pick.
    while (progress && static_cast<int>(placed.size()) < target) {
        progress = false;
        for (auto it = waiting.begin(); it != waiting.end() && static_cast<int>(placed.size()) < target;) {
            const Choice choice = bestPlacement(scratch, *it, random);
            if (choice.score == INT_MIN) {
                ++it;
                continue;
            }
            scratch.put(choice.placement);
            placed.push_back(choice.placement);
            it = waiting.erase(it);
            progress = true;
        }
    }
    // Moves the box's corner to 0,0. If the box begins at row 14, the first word, laid on row 16,
    // ends up on row 2.
    const Box& box = scratch.box();
    Crossword out{box.width(), box.height(), {}};
    for (Placement p : placed) {
        p.x -= box.minX;
        p.y -= box.minY;
        out.words.push_back(std::move(p));
    }
    return out;
}

namespace {

using Grid = std::vector<std::string>;

// A word's key: its direction, its first cell and its letters.
std::string spotOf(bool across, int x, int y, const std::string& word) {
    // An across CAT at 2,0 becomes "A2,0CAT". The comma keeps 1,11 and 11,1 apart. fillGrid() and
    // runsOf() must both build keys here, since their sets are compared for equality.
    return (across ? "A" : "D") + std::to_string(x) + "," + std::to_string(y) + word;
}

// Writes every listed word into `grid`; the first fault found, or nothing.
std::string fillGrid(const Crossword& crossword, Grid& grid, std::set<std::string>& listed) {
    const int w = crossword.width;
    const int h = crossword.height;
    for (const Placement& p : crossword.words) {
        // Three letters is the minimum for a listed word, yet runsOf() collects runs from two. A
        // stray pair of touching letters therefore never matches a listed word and fails the
        // proof.
        if (p.word.size() < 3 || !listed.insert(spotOf(p.across, p.x, p.y, p.word)).second) {
            return "word too short or listed twice: " + p.word;
        }
        for (int i = 0; i < static_cast<int>(p.word.size()); ++i) {
            const int x = p.cellX(i);
            const int y = p.cellY(i);
            // Has to come before the grid is indexed, as positions in the crossword are taken as
            // given up to this point.
            if (x < 0 || y < 0 || x >= w || y >= h) {
                return "word outside the board: " + p.word;
            }
            char& cell = grid[y][x];
            if (cell != ' ' && cell != p.word[i]) {
                return "letters disagree in " + p.word;
            }
            cell = p.word[i];
        }
    }
    return {};
}

// Every run of two or more letters on the board, across and down, keyed as the listed words are.
std::set<std::string> runsOf(const Grid& grid, int w, int h) {
    std::set<std::string> runs;
    for (const bool across : {true, false}) {
        const int lines = across ? h : w;
        const int length = across ? w : h;
        for (int line = 0; line < lines; ++line) {
            // Lets one scan serve both directions: k moves along the line, which is a row for
            // across and a column for down.
            const auto cell = [&](int k) { return across ? grid[line][k] : grid[k][line]; };
            for (int i = 0; i < length;) {
                if (cell(i) == ' ') {
                    ++i;
                    continue;
                }
                int j = i;
                std::string run;
                while (j < length && cell(j) != ' ') {
                    run += cell(j++);
                }
                // A single letter is skipped because it is normally just part of a word running
                // the other way. The row "CAT  DO" at y = 0 yields "A0,0CAT" and "A5,0DO".
                if (run.size() >= 2) {
                    runs.insert(spotOf(across, across ? i : line, across ? line : i, run));
                }
                i = j;
            }
        }
    }
    return runs;
}

// Tight: every border row and column holds a letter. Joined: one flood fill reaches every letter.
std::string tightAndJoined(const Grid& grid, int w, int h) {
    bool top = false, bottom = false, left = false, right = false;
    int letters = 0;
    std::pair<int, int> seed{-1, -1};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (grid[y][x] != ' ') {
                top |= y == 0;
                bottom |= y == h - 1;
                left |= x == 0;
                right |= x == w - 1;
                ++letters;
                seed = {x, y};
            }
        }
    }
    // Must precede the flood fill: a board without letters fails here, while the seed is still
    // -1,-1 and could not be used as an index.
    if (!(top && bottom && left && right)) {
        return "board not tight to its size";
    }
    std::vector<std::pair<int, int>> stack{seed};
    Grid seen = grid;
    seen[seed.second][seed.first] = ' ';
    int reached = 0;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        ++reached;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < w && ny < h && seen[ny][nx] != ' ') {
                // Blanking a cell when it is pushed, not when it is popped, keeps it from being
                // stacked twice, so reached can be compared with the letter count.
                seen[ny][nx] = ' ';
                stack.emplace_back(nx, ny);
            }
        }
    }
    return reached == letters ? std::string{} : "board not joined";
}

} // namespace

std::string proveCrossword(const Crossword& crossword) {
    const int w = crossword.width;
    const int h = crossword.height;
    // Checked first because the grid is allocated from these numbers.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        return "size out of range";
    }
    Grid grid(h, std::string(w, ' '));
    std::set<std::string> listed;
    if (std::string fault = fillGrid(crossword, grid, listed); !fault.empty()) {
        return fault;
    }
    // Equality works both ways: an extra run means words touch where they should not, and a
    // missing one means a listed word is only part of a longer run.
    if (runsOf(grid, w, h) != listed) {
        return "runs on the board differ from the listed words";
    }
    // The keys in listed include the position, so the same word at two places gets past fillGrid()
    // and needs this check by letters alone.
    std::set<std::string> words;
    for (const Placement& p : crossword.words) {
        if (!words.insert(p.word).second) {
            return "word used twice: " + p.word;
        }
    }
    return tightAndJoined(grid, w, h);
}

} // namespace content
