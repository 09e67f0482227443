/*
 * Builds crossword levels from a wheel of letters and checks them. shapeFor turns a level index
 * and a seed into limits, a Lexicon supplies the words a sorted letter set can spell, and
 * buildLevel crosses them, flags a coin word, scrambles the wheel and returns the first board that
 * proveLevel accepts. The Lexicon is filled in its constructor and only read afterwards. Each
 * level seeds its own generators from the seed and its index, so no random state passes between
 * levels. One built level serves both groups, and forGroup clears a coin flag that comes too early
 * for a group.
 */
#include "generator.h"

#include "random.h"
#include "words.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace content {
namespace {

// Attempts share one random stream, so each draws a new first word, candidate order and target
// count.
constexpr int kBuildAttempts = 60;
constexpr int kScrambleAttempts = 40;
// Coin-word tips show the three cells of the coin word that follow the first word.
constexpr int kCoinTipCells = 3;
constexpr int kFirstWordsLevel = 5;

// One row of the difficulty table. It holds from `fromLevel` until the next row starts, so the
// rows must stay in ascending order.
struct Stage {
    int fromLevel;
    int wheel;
    int minWords;
    int maxWords;
};

// Where each wheel size starts, and the word counts that go with it.
constexpr Stage kStages[] = {
    {1, 3, 2, 3},    {kFirstWordsLevel, 4, 3, 4},
    {12, 4, 3, 5},   {20, 5, 4, 6},
    {80, 6, 5, 8},   {200, 6, 6, 10},
    {400, 7, 8, 11},
};
constexpr int kSevenPercent = 60;
constexpr int kNoThreeFrom = 60;
constexpr int kNoThreePercent = 15;
// Level 2200 is 1800 past the last row's start at 400, so its maximum is 11 + 2 = 13 words. The
// cap of 16 is reached at level 4900.
constexpr int kLevelsPerExtraWord = 900;
constexpr int kMostWords = 16;
// At most one word in this many may be a plural, so that no board is padded with them.
constexpr int kWordsPerPlural = 3;

// Every set of 3 or more letters drawn from the sorted `key`, once each.
std::set<std::string> subKeys(const std::string& key) {
    // Each bit mask picks letters in key order, so a subset of a sorted key is itself sorted and
    // can be looked up in the lexicon's maps. The set drops repeats: AELL gives AEL twice, once
    // for each L. The shift needs a key shorter than 32 letters.
    std::set<std::string> out;
    const unsigned n = static_cast<unsigned>(key.size());
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        std::string sub;
        for (unsigned i = 0; i < n; ++i) {
            if (mask & (1u << i)) {
                sub += key[i];
            }
        }
        if (sub.size() >= static_cast<std::size_t>(kMinWord)) {
            out.insert(sub);
        }
    }
    return out;
}

// True when one word is the plural of the other.
bool pluralPair(const std::string& a, const std::string& b) {
    // Covers the endings S, ES and Y to IES, as in BERRY and BERRIES. Both directions are tried
    // because callers pass the two words in no fixed order.
    const auto isPlural = [](const std::string& plural, const std::string& one) {
        return plural == one + "S" || plural == one + "ES" ||
               (endsWith(one, "Y") && plural == one.substr(0, one.size() - 1) + "IES");
    };
    return isPlural(a, b) || isPlural(b, a);
}

// The wheel read round from any letter must not spell a word that uses every letter.
bool scrambled(const std::string& wheel, const std::vector<Line>& lines) {
    for (std::size_t start = 0; start < wheel.size(); ++start) {
        // A wheel OWH fails at start 2, which reads H + OW = HOW, if HOW is on the board. Shorter
        // words can't match, since every reading has the full wheel length.
        const std::string read = wheel.substr(start) + wheel.substr(0, start);
        for (const Line& line : lines) {
            if (line.placement.word == read) {
                return false;
            }
        }
    }
    return true;
}

// Returns an empty string when no shuffle passes, which buildLevel takes as a failed attempt. That
// can be unavoidable: three letters have only two circular orders, so a board holding both EAT and
// ETA rules out each of them.
std::string scramble(const std::string& word, const std::vector<Line>& lines, Random& random) {
    std::vector<char> letters(word.begin(), word.end());
    for (int attempt = 0; attempt < kScrambleAttempts; ++attempt) {
        random.shuffle(letters);
        std::string wheel(letters.begin(), letters.end());
        if (scrambled(wheel, lines)) {
            return wheel;
        }
    }
    return {};
}

// The first `count` cells of a word in reading order. `count` must not exceed the word's length.
std::set<std::pair<int, int>> cellsOf(const Placement& p, int count) {
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < count; ++i) {
        out.emplace(p.cellX(i), p.cellY(i));
    }
    return out;
}

// For the first coin level: a first word of `firstLength` letters, then the coin word, whose first three
// cells are none of the first word's, so that none of the tip's cells is a crossing's hidden twin.
bool arrangeFirstCoin(std::vector<Line>& lines, int firstLength) {
    // Tries every ordered pair of lines and takes the first that fits. On failure `lines` is left
    // as it was, and the caller starts a new attempt.
    for (std::size_t f = 0; f < lines.size(); ++f) {
        if (static_cast<int>(lines[f].placement.word.size()) != firstLength) {
            continue;
        }
        const auto firstCells = cellsOf(lines[f].placement, firstLength);
        for (std::size_t c = 0; c < lines.size(); ++c) {
            if (c == f) {
                continue;
            }
            const auto tip = cellsOf(lines[c].placement, kCoinTipCells);
            if (std::none_of(tip.begin(), tip.end(),
                             [&](const auto& cell) { return firstCells.count(cell) > 0; })) {
                std::vector<Line> ordered{lines[f], lines[c]};
                ordered[1].coin = true;
                for (std::size_t k = 0; k < lines.size(); ++k) {
                    if (k != f && k != c) {
                        ordered.push_back(lines[k]);
                    }
                }
                lines = std::move(ordered);
                return true;
            }
        }
    }
    return false;
}

// Index of the first flagged line, or -1 when the level has no coin word.
int coinLine(const Level& level) {
    for (std::size_t i = 0; i < level.lines.size(); ++i) {
        if (level.lines[i].coin) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Each word keeps a cell that no other word shares, where a pupa can sit.
bool everyWordHasOwnCell(const Level& level) {
    // Counts how many words cover each cell. In the guided level the H at (1, 0) counts 2, while W
    // and O in WHO count 1, so WHO has cells of its own.
    std::map<std::pair<int, int>, int> uses;
    for (const Line& line : level.lines) {
        for (const auto& cell : cellsOf(line.placement, static_cast<int>(line.placement.word.size()))) {
            ++uses[cell];
        }
    }
    return std::all_of(level.lines.begin(), level.lines.end(), [&](const Line& line) {
        const auto cells = cellsOf(line.placement, static_cast<int>(line.placement.word.size()));
        return std::any_of(cells.begin(), cells.end(), [&](const auto& cell) { return uses[cell] == 1; });
    });
}

std::vector<std::string> candidateWords(const Lexicon& lexicon, const std::string& key,
                                        const std::string& first, const Shape& shape, Random& random) {
    std::vector<std::string> pool = lexicon.subwords(key, shape.common);
    // Shuffling before the filters lets chance decide which word of a plural pair stays and which
    // plurals come in under the cap.
    random.shuffle(pool);
    std::vector<std::string> chosen;
    int plurals = 0;
    for (const std::string& word : pool) {
        if (word == first || (!shape.allowThree && word.size() == 3)) {
            continue;
        }
        const bool plural = lexicon.pluralForm(word);
        // The cap is a third of the largest word count, but at least one: 1 for 4 words, 3 for 11,
        // 5 for 16. The first word needs no counting, since anagrams leaves plurals out.
        if (plural && plurals >= std::max(1, shape.maxWords / kWordsPerPlural)) {
            continue;
        }
        const auto pairsWith = [&](const std::string& other) { return pluralPair(word, other); };
        if (pluralPair(word, first) || std::any_of(chosen.begin(), chosen.end(), pairsWith)) {
            continue;
        }
        chosen.push_back(word);
        plurals += plural ? 1 : 0;
    }
    // Long words first, so that the short ones fill the gaps; chance orders words of one length.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return chosen;
}

} // namespace

// The first word fills the entries before `firstEntry`. With a first word of 3 letters, the coin
// word's first three letters are entries 3 to 5; with 4 letters they are entries 4 to 6.
CoinStart coinStart(Group group) {
    return group == Group::A ? CoinStart{9, 3} : CoinStart{8, 4};
}

// Up to 12 words give 3, 13 and 14 give 4, and 15 or more give 5.
int pupaeFor(int words) {
    constexpr int kFourFrom = 13;
    constexpr int kFiveFrom = 15;
    return words >= kFiveFrom ? 5 : words >= kFourFrom ? 4 : 3;
}

Shape shapeFor(int index, std::uint64_t seed) {
    // The last argument sets this stream apart from the one in buildLevel, which passes 2. Extra
    // draws here therefore don't shift the draws made while building.
    Random random(mixSeed(seed, static_cast<std::uint64_t>(index), 1));
    Stage stage = kStages[0];
    // The last row that has started wins: level 100 passes the rows from 1 to 80 and takes six
    // letters with 5 to 8 words. Level 0 matches no row and keeps the first.
    for (const Stage& s : kStages) {
        if (index >= s.fromLevel) {
            stage = s;
        }
    }
    Shape shape{stage.wheel, stage.minWords, stage.maxWords, true, index < kCommonLevels};
    if (stage.wheel == kMaxWord) {
        // From here six and seven letters alternate by chance and the word count creeps up to its cap.
        shape.wheel = random.chance(kSevenPercent) ? kMaxWord : kMaxWord - 1;
        shape.maxWords =
            std::min(kMostWords, stage.maxWords + (index - stage.fromLevel) / kLevelsPerExtraWord);
    }
    // Below level 60 three-letter words are always allowed and no chance is drawn. From there on,
    // 15 in 100 levels bar them.
    shape.allowThree = index < kNoThreeFrom || !random.chance(kNoThreePercent);
    return shape;
}

Lexicon::Lexicon(const std::map<std::string, int>& answers) {
    // `words_` must be complete before the wheels are listed below, because anagrams calls
    // pluralForm, which looks up stems in it. It holds words of every size, so a rare singular
    // still marks its plural.
    for (const auto& [word, size] : answers) {
        words_.insert(word);
    }
    for (const auto& [word, size] : answers) {
        const std::string key = sortedLetters(word);
        full_[key].push_back(word);
        // The common pool is a subset of the full one: a common word is entered in both.
        if (size <= kCommonSize) {
            common_[key].push_back(word);
        }
    }
    for (const bool common : {true, false}) {
        for (const auto& [key, words] : common ? common_ : full_) {
            // A letter set that spells only plurals gets no wheel, because buildLevel would find
            // no first word for it.
            if (anagrams(key, common).empty()) {
                continue;
            }
            const int count = static_cast<int>(subwords(key, common).size());
            wheels_[{static_cast<int>(key.size()), common}].emplace_back(key, count);
        }
        for (auto& [length, list] : wheels_) {
            // The unordered maps yield keys in no fixed order, and sorting makes the wheel lists
            // the same on every run.
            std::sort(list.begin(), list.end());
        }
    }
}

std::vector<std::string> Lexicon::subwords(const std::string& key, bool common) const {
    const auto& map = common ? common_ : full_;
    std::vector<std::string> out;
    // The whole key is among its own subsets, so its anagrams are returned too, plurals included.
    // The order is fixed, by subset and then alphabetically.
    for (const std::string& sub : subKeys(key)) {
        const auto found = map.find(sub);
        if (found != map.end()) {
            out.insert(out.end(), found->second.begin(), found->second.end());
        }
    }
    return out;
}

const std::vector<std::pair<std::string, int>>& Lexicon::wheels(int length, bool common) const {
    // The method returns a reference, so an unknown length needs an empty list that outlives the
    // call.
    static const std::vector<std::pair<std::string, int>> kNone;
    const auto found = wheels_.find({length, common});
    return found == wheels_.end() ? kNone : found->second;
}

std::vector<std::string> Lexicon::anagrams(const std::string& key, bool common) const {
    const auto& map = common ? common_ : full_;
    const auto found = map.find(key);
    std::vector<std::string> out;
    if (found != map.end()) {
        std::copy_if(found->second.begin(), found->second.end(), std::back_inserter(out),
                     [&](const std::string& word) { return !pluralForm(word); });
    }
    return out;
}

bool Lexicon::pluralForm(const std::string& word) const {
    if (!endsWith(word, "S")) {
        return false;
    }
    // Goes by spelling alone: NEWS counts as a plural when NEW is in the list. Stems of one letter
    // are ignored.
    const auto known = [&](const std::string& stem) { return stem.size() >= 2 && words_.count(stem) > 0; };
    const std::string stem = word.substr(0, word.size() - 1);
    return known(stem) || (endsWith(stem, "E") && known(stem.substr(0, stem.size() - 1))) ||
           (endsWith(word, "IES") && known(word.substr(0, word.size() - 3) + "Y"));
}

Level guidedLevel() {
    // WHO runs across from (0, 0) and HOW runs down from (1, 0), sharing the H. The wheel is left
    // unscrambled, so it reads WHO.
    return {"WHO", 3, 3, {{{0, 0, true, "WHO"}, false}, {{1, 0, false, "HOW"}, false}}};
}

Level buildLevel(const Lexicon& lexicon, int index, const Shape& shape, const std::string& key,
                 std::uint64_t seed) {
    if (index == kGuidedLevel) {
        return guidedLevel();
    }
    Random random(mixSeed(seed, static_cast<std::uint64_t>(index), 2));
    const auto longWords = lexicon.anagrams(key, shape.common);
    // Without a word that uses all the letters no board can be built, so no attempt is made.
    if (longWords.empty()) {
        return {};
    }
    for (int attempt = 0; attempt < kBuildAttempts; ++attempt) {
        const std::string& first = longWords[random.below(longWords.size())];
        auto others = candidateWords(lexicon, key, first, shape, random);
        const CoinStart a = coinStart(Group::A);
        const CoinStart b = coinStart(Group::B);
        // Each group's first coin level is arranged specially, level 9 for A with a first word of
        // 3 letters and level 8 for B with 4.
        const bool firstCoin = index == a.level || index == b.level;
        const int firstLength = index == a.level ? a.firstEntry : b.firstEntry;
        if (firstCoin) {
            // The first coin level needs a word of the length that puts the coin word on the tip's cells.
            const auto fits = std::find_if(others.begin(), others.end(), [&](const std::string& w) {
                return static_cast<int>(w.size()) == firstLength;
            });
            if (fits != others.end()) {
                // Moves the fitting word to the front of the candidates and shifts those before it
                // back by one, so longest-first order still holds for the rest.
                std::rotate(others.begin(), fits, fits + 1);
            }
        }
        const int target = random.between(shape.minWords, shape.maxWords);
        const Crossword crossword = fitCrossword(first, others, target, random);
        if (static_cast<int>(crossword.words.size()) < shape.minWords) {
            continue;
        }
        Level level{{}, crossword.width, crossword.height, {}};
        for (const Placement& p : crossword.words) {
            level.lines.push_back({p, false});
        }
        if (firstCoin) {
            if (!arrangeFirstCoin(level.lines, firstLength)) {
                continue;
            }
        } else if (index > std::min(a.level, b.level)) {
            level.lines[1 + random.below(level.lines.size() - 1)].coin = true;
        }
        level.wheel = scramble(first, level.lines, random);
        // An empty wheel or a broken rule costs one attempt, and the loop starts again with new
        // draws.
        if (!level.wheel.empty() && proveLevel(level, index, shape).empty()) {
            return level;
        }
    }
    return {};
}

std::string proveLevel(const Level& level, int index, const Shape& shape) {
    Crossword crossword{level.width, level.height, {}};
    for (const Line& line : level.lines) {
        crossword.words.push_back(line.placement);
    }
    if (std::string fault = proveCrossword(crossword); !fault.empty()) {
        return fault;
    }
    // The guided level leaves here because its wheel spells WHO outright, which the scramble rule
    // below would reject.
    if (index == kGuidedLevel) {
        return {};
    }
    const int words = static_cast<int>(level.lines.size());
    if (static_cast<int>(level.wheel.size()) != shape.wheel || words < shape.minWords ||
        words > shape.maxWords) {
        return "level outside its difficulty";
    }
    bool whole = false;
    for (const Line& line : level.lines) {
        const std::string& word = line.placement.word;
        if (word.size() > static_cast<std::size_t>(kMaxWord) || !spellable(word, level.wheel) ||
            (!shape.allowThree && word.size() == 3)) {
            return "word does not fit the wheel: " + word;
        }
        // A spellable word as long as the wheel uses every letter of it, so comparing lengths is
        // enough.
        whole |= word.size() == level.wheel.size();
    }
    if (!whole || !scrambled(level.wheel, level.lines)) {
        return "wheel not whole or not scrambled";
    }
    if (!everyWordHasOwnCell(level)) {
        return "a word without a cell of its own";
    }
    const int coin = coinLine(level);
    // Levels are built once for both groups, so the flag is required from the earlier start, level
    // 8.
    const bool wantsCoin = index >= std::min(coinStart(Group::A).level, coinStart(Group::B).level);
    if ((coin >= 0) != wantsCoin) {
        return "coin word missing or early";
    }
    // One word is left out of the count. Four words leave 3 for 3 pupae and pass, while three
    // words leave 2 and fail.
    if (index >= kPupaLevel && words - 1 < pupaeFor(words)) {
        return "too few words for the pupae";
    }
    return {};
}

Level forGroup(const Level& level, int index, Group group) {
    Level out = level;
    // In practice this changes level 8 for group A, whose coin words start at 9. Only the flag
    // goes; the order of the lines stays.
    if (index < coinStart(group).level) {
        for (Line& line : out.lines) {
            line.coin = false;
        }
    }
    return out;
}

std::string puzzleKey(const Level& level) {
    std::vector<std::string> words;
    for (const Line& line : level.lines) {
        words.push_back(line.placement.word);
    }
    // Sorting makes the key independent of line order. Positions, wheel order and coin flag don't
    // enter it, so the same words laid out differently are still one puzzle.
    std::sort(words.begin(), words.end());
    std::string key;
    for (const std::string& word : words) {
        key += word + " ";
    }
    return key;
}

} // namespace content
