/*
 * Reads the chapter plan, the word database and the level files of two groups, and holds them to
 * fixed content rules. Broken rules are collected in a Report, so one run can show many faults,
 * while an unreadable input file or broken JSON throws and ends the run. The plan is read first
 * because its section sizes decide which files are opened and how many levels each must hold, and
 * the word lists follow because the board checks look words up in them. Each group's levels then
 * become a list of Boards, checked one at a time and afterwards as a sequence.
 */
#include "rules.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace check {
namespace {

// What issue-level rules promise; written out again here on purpose rather than shared.
constexpr int kChapters = 222;
// Counted for each group separately, with the shared levels included in both.
constexpr int kLevels = 20896;
constexpr int kEarlyChapters = 70;
constexpr int kEarlyLevels = 5520;
// Sections with an index below this come from the group's own folder, the others from the shared
// Level folder.
constexpr int kGroupFiles = 423;
constexpr int kBiggestSide = 11;
constexpr int kLongestWord = 7;
// Smallest distance at which the same wheel letters may return: levels 10 and 210 may share them,
// levels 10 and 209 may not.
constexpr int kRepeatWindow = 200;
// Levels 1 to 199 must take their answers from the narrower word lists.
constexpr int kCommonUntil = 200;
constexpr int kPupaFrom = 70;
// Limits the stored messages only. Faults beyond it are still counted.
constexpr std::size_t kFaultsShown = 40;

using Cell = std::pair<int, int>;

// A word as listed in a level: its first cell, its direction, whether it carries a coin, and its
// letters.
struct Word {
    int x = 0, y = 0;
    bool across = true;
    bool coin = false;
    std::string text;
    // y grows downwards, as rows are indexed in the grid. With a start of (2,1), letter 3 lies at
    // (5,1) across and at (2,4) down.
    Cell cell(int i) const { return across ? Cell{x + i, y} : Cell{x, y + i}; }
};

// A fault message from its pieces, built in one string.
template <class... Parts> std::string message(const Parts&... parts) {
    std::string out;
    (out.append(parts), ...);
    return out;
}

// One level as read. A record that cannot be read keeps only its label and a size of 0x0, which
// checkCrossword then refuses.
struct Board {
    std::string where;
    std::string wheel;
    int width = 0, height = 0;
    std::vector<Word> words;
};

std::string readText(const std::filesystem::path& file) {
    // Opened as binary so that the bytes arrive unchanged on every platform. Readers of lists
    // edited on Windows therefore strip the carriage return themselves.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Empty pieces in the middle are kept, but a separator at the very end adds none: "a,,b" gives
// three pieces, "a," gives one and an empty text gives none. A final newline thus makes no extra
// line.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, at)) {
        out.push_back(part);
    }
    return out;
}

// Accepts digits only, so a sign, a blank or an empty text is refused before std::stoi sees it.
bool isNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The file names the level loader builds, all 1868 / 1878 of them, in its own way of counting.
std::vector<std::string> loaderNames(bool groupA) {
    std::vector<std::string> names;
    const auto add = [&](const std::string& prefix, int g, int parts) {
        for (int j = 1; j <= parts; ++j) {
            names.push_back(prefix + "_" + std::to_string(g) + "_" + std::to_string(j));
        }
    };
    for (int g = 0; g <= 375; ++g) {
        if (groupA) {
            // Group A has no files for groups 2 and 3, which gives 3 + 373 * 5 = 1868 names.
            if (g != 2 && g != 3) {
                add("base_level_group", g, g == 0 ? 3 : 5);
            }
        } else if (g <= 1) {
            add("Velmorbase_level_group", g, g == 0 ? 3 : 5);
        } else if (g <= 7) {
            // Five names a group: 2_1 then 4_1 ... 9_4.
            for (int k = (g - 2) * 5; k < (g - 1) * 5; ++k) {
                // k runs from 0 to 29 over these six values of g. The single name at k = 0 shifts
                // the rest by one, so k = 1 gives 4_1, k = 6 gives 5_1 and k = 29 gives 9_4.
                names.push_back(k == 0 ? "Velmorbase_level_group_2_1"
                                       : "Velmorbase_level_group_" + std::to_string(4 + (k - 1) / 5) + "_" +
                                             std::to_string((k - 1) % 5 + 1));
            }
        } else {
            // The shift by 2 brings both groups into step for the shared folder: at index 423
            // group A and group B both arrive at base_level_group_87_1.
            add("base_level_group", g + 2, 5);
        }
    }
    return names;
}

std::set<std::string> readWords(const std::filesystem::path& dir, const std::vector<std::string>& families,
                                const std::vector<int>& sizes) {
    std::set<std::string> out;
    for (const auto& family : families) {
        for (const int size : sizes) {
            const auto file = dir / (family + "." + std::to_string(size));
            // Not every family has a file for every size, so a missing combination is skipped
            // without a fault.
            if (!std::filesystem::exists(file)) {
                continue;
            }
            for (std::string line : split(readText(file), '\n')) {
                if (!line.empty() && line.back() == '\r') {
                    line.pop_back();
                }
                // Keeps words that can fit a wheel. Names with capitals, words with apostrophes
                // and accented words drop out here.
                if (line.size() >= 3 && line.size() <= 7 &&
                    std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
                    // Subtracting 32 turns a to z into A to Z in ASCII. It is valid only because
                    // the test above let nothing else through.
                    std::transform(line.begin(), line.end(), line.begin(),
                                   [](char c) { return static_cast<char>(c - 32); });
                    out.insert(line);
                }
            }
        }
    }
    return out;
}

// The same level counts twice: grouped by chapter for the plan's own checks, and in one flat list
// whose index also picks the file name in loaderNames.
struct Plan {
    std::vector<std::vector<int>> chapters;
    std::vector<int> sections; // level count of each global section
};

Plan readPlan(const std::filesystem::path& file, Report& report) {
    Plan plan;
    const auto lines = split(readText(file), '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        const auto cells = split(lines[i], ',');
        std::vector<int> counts;
        for (std::size_t k = 1; k < cells.size(); ++k) {
            // A zero marks a section the chapter does not have. The row "1,4,4,8,0,0" gives three
            // sections of 4, 4 and 8 levels. A cell that is not a number throws and ends the run.
            if (std::stoi(cells[k]) != 0) {
                counts.push_back(std::stoi(cells[k]));
            }
        }
        // Compared before the chapter is added, so the expected number is one more than the
        // chapters read so far.
        report.expect(std::stoi(cells[0]) == static_cast<int>(plan.chapters.size()) + 1,
                      "plan: chapters out of order");
        plan.chapters.push_back(counts);
        plan.sections.insert(plan.sections.end(), counts.begin(), counts.end());
    }
    // previous is not reset between chapters, so a chapter may not open with a smaller section
    // than the one before it closed with.
    int total = 0, early = 0, previous = 0;
    for (std::size_t c = 0; c < plan.chapters.size(); ++c) {
        // Three sections in the first chapter and five in each of the other 221 make 1108
        // sections, fewer than the names either group can build.
        report.expect(plan.chapters[c].size() == (c == 0 ? 3u : 5u),
                      "plan: chapter " + std::to_string(c + 1) + " has the wrong number of sections");
        for (const int count : plan.chapters[c]) {
            total += count;
            // c counts from 0, so this takes in chapters 1 to 70.
            early += c < kEarlyChapters ? count : 0;
            report.expect(count % 4 == 0, "plan: a section size is not a multiple of 4");
            report.expect(count >= previous, "plan: section sizes shrink");
            previous = count;
        }
    }
    report.expect(plan.chapters.size() == kChapters, "plan: not 222 chapters");
    report.expect(total == kLevels, "plan: not 20896 levels");
    report.expect(early == kEarlyLevels, "plan: the first 70 chapters do not hold 5520 levels");
    report.expect(!plan.sections.empty() && plan.sections.front() <= 4,
                  "plan: the first section is not small");
    return plan;
}

Board readBoard(const nlohmann::json& data, const std::string& where, Report& report) {
    Board board;
    board.where = where;
    // The types are tested before any value is taken, because a wrong type would make the JSON
    // library throw and stop the whole run over one record.
    if (!data.is_object() || !data.contains("b") || !data.contains("e") || !data.contains("c") ||
        !data.contains("d") || !data["b"].is_string() || !data["e"].is_array() || !data["c"].is_string() ||
        !data["d"].is_string()) {
        report.fail(where + ": record lacks b, e, c or d");
        return board;
    }
    board.wheel = data["b"].get<std::string>();
    const std::string c = data["c"], d = data["d"];
    report.expect(isNumber(c) && isNumber(d), where + ": size is not a number");
    // A bad size becomes 0 instead of throwing, and checkCrossword refuses the board before a grid
    // is built from it.
    board.width = isNumber(c) ? std::stoi(c) : 0;
    board.height = isNumber(d) ? std::stoi(d) : 0;
    for (const auto& entry : data["e"]) {
        // An entry that is not a string is treated as empty text. It splits into no parts and ends
        // in the same fault as a badly written line.
        const auto parts = split(entry.is_string() ? entry.get<std::string>() : std::string{}, ',');
        const std::set<std::string> flags{"H", "V", "HB", "VB"};
        if (parts.size() != 4 || !isNumber(parts[0]) || !isNumber(parts[1]) || flags.count(parts[2]) == 0) {
            report.fail(where + ": bad word line " + entry.dump());
            continue;
        }
        // The flag's first letter is the direction and a second letter marks a coin: "3,0,HB,WORD"
        // starts at column 3, row 0, runs across and carries a coin.
        board.words.push_back(
            {std::stoi(parts[0]), std::stoi(parts[1]), parts[2][0] == 'H', parts[2].size() == 2, parts[3]});
    }
    return board;
}

// Reads one group's levels in play order: group folder for the first sections, the shared one after.
std::vector<Board> readGroup(const std::filesystem::path& data, const std::string& folder, bool groupA,
                             const Plan& plan, Report& report) {
    const auto names = loaderNames(groupA);
    std::vector<Board> boards;
    for (std::size_t s = 0; s < plan.sections.size() && s < names.size(); ++s) {
        const std::string dir = s < kGroupFiles ? folder : "Level";
        const auto file = data / dir / (names[s] + ".json");
        if (!std::filesystem::exists(file)) {
            report.fail("missing level file " + dir + "/" + names[s]);
            // A missing file adds no boards, so later levels move down in number and run reports
            // the wrong total as well.
            continue;
        }
        // Malformed JSON throws here and ends the check, unlike a missing file.
        const auto json = nlohmann::json::parse(readText(file));
        const int count = plan.sections[s];
        report.expect(json.is_object() && static_cast<int>(json.size()) == count,
                      dir + "/" + names[s] + ": level count differs from its section");
        for (int k = 1; k <= count; ++k) {
            char member[24];
            // Members are numbered from 1 and padded to three digits, as in level_001.
            std::snprintf(member, sizeof member, "level_%03d", k);
            // Messages number levels from 0 by their place in the whole group, not by their place
            // in the file.
            const std::string where = folder + " level " + std::to_string(boards.size());
            if (!json.contains(member)) {
                report.fail(dir + "/" + names[s] + ": no member " + member);
                // An empty board holds the place, so the levels after it keep their numbers and
                // the rules tied to a level number still hit the right ones.
                boards.push_back({where, {}, 0, 0, {}});
                continue;
            }
            boards.push_back(readBoard(json[member], where, report));
        }
    }
    return boards;
}

void checkFolders(const std::filesystem::path& data, const Plan& plan, Report& report) {
    const auto namesA = loaderNames(true);
    const auto namesB = loaderNames(false);
    // Counts what is really in the folder, so leftover files that no section uses are noticed too.
    // A missing folder throws.
    const auto count = [&](const std::string& dir) {
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data / dir)) {
            files += entry.path().extension() == ".json" ? 1 : 0;
        }
        return files;
    };
    report.expect(count("LevelA") == kGroupFiles, "LevelA does not hold 423 files");
    report.expect(count("LevelB") == kGroupFiles, "LevelB does not hold 423 files");
    report.expect(count("Level") == static_cast<int>(plan.sections.size()) - kGroupFiles,
                  "Level does not hold the remaining files");
    for (std::size_t s = kGroupFiles; s < plan.sections.size(); ++s) {
        // Both groups open the same file for these sections, so their two ways of naming must
        // agree on every one.
        report.expect(namesA[s] == namesB[s],
                      "groups name shared section " + std::to_string(s + 1) + " differently");
    }
}

using Grid = std::vector<std::string>;

// Writes the board's words into `grid` and keys them in `listed`; false at the first word that
// leaves the board or clashes.
bool placeWords(const Board& b, Grid& grid, std::multiset<std::string>& listed, Report& report) {
    const std::string& at = b.where;
    for (const Word& w : b.words) {
        // The key joins direction, start cell and text, for example a0/0WHO. A multiset keeps a
        // word that is listed twice in the same place, which one run on the board cannot match.
        listed.insert(std::string(w.across ? "a" : "d") + std::to_string(w.x) + "/" + std::to_string(w.y) +
                      w.text);
        for (int i = 0; i < static_cast<int>(w.text.size()); ++i) {
            const auto [x, y] = w.cell(i);
            // Must come before the grid is touched, since the start cell is taken from the file as
            // it stands.
            if (x < 0 || y < 0 || x >= b.width || y >= b.height) {
                report.fail(at + ": " + w.text + " leaves the board");
                return false;
            }
            // Crossing words may share a cell only if both put the same letter there.
            if (grid[y][x] != '.' && grid[y][x] != w.text[i]) {
                report.fail(at + ": letters clash in " + w.text);
                return false;
            }
            grid[y][x] = w.text[i];
        }
    }
    return true;
}

// Every run of two or more letters across and down, keyed as the words are.
std::multiset<std::string> runsOf(const Board& b, const Grid& grid) {
    std::multiset<std::string> runs;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            if (grid[y][x] == '.') {
                continue;
            }
            // A run starts where the cell before it is empty or off the board and another letter
            // follows. With WHO on the top row and HOW going down from its H, this finds a0/0WHO,
            // while the lone O in the second row is no run.
            if ((x == 0 || grid[y][x - 1] == '.') && x + 1 < b.width && grid[y][x + 1] != '.') {
                std::string run;
                for (int k = x; k < b.width && grid[y][k] != '.'; ++k) {
                    run += grid[y][k];
                }
                runs.insert("a" + std::to_string(x) + "/" + std::to_string(y) + run);
            }
            // The same test turned by a quarter, with the cell above as the one before. In that
            // example it finds d1/0HOW.
            if ((y == 0 || grid[y - 1][x] == '.') && y + 1 < b.height && grid[y + 1][x] != '.') {
                std::string run;
                for (int k = y; k < b.height && grid[k][x] != '.'; ++k) {
                    run += grid[k][x];
                }
                runs.insert("d" + std::to_string(x) + "/" + std::to_string(y) + run);
            }
        }
    }
    return runs;
}

// Tight: a letter on every border row and column. Joined: one flood fill reaches every letter.
void checkTightAndJoined(const Board& b, const Grid& grid, Report& report) {
    const std::string& at = b.where;
    // Each flag records a letter on one border. A board of height 3 whose words use only rows 0
    // and 1 leaves rowBottom false, so its stated size is too large.
    bool rowTop = false, rowBottom = false, colLeft = false, colRight = false;
    std::vector<Cell> filled;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            if (grid[y][x] != '.') {
                filled.emplace_back(x, y);
                rowTop |= y == 0;
                rowBottom |= y == b.height - 1;
                colLeft |= x == 0;
                colRight |= x == b.width - 1;
            }
        }
    }
    report.expect(rowTop && rowBottom && colLeft && colRight, at + ": not tight to its size");
    // Has to return here, because the fill below starts from the first filled cell.
    if (filled.empty()) {
        report.fail(at + ": empty board");
        return;
    }
    std::set<Cell> reached{filled.front()};
    std::vector<Cell> todo{filled.front()};
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        for (const Cell& next : {Cell{c.first + 1, c.second}, Cell{c.first - 1, c.second},
                                 Cell{c.first, c.second + 1}, Cell{c.first, c.second - 1}}) {
            // insert reports whether the cell is new, so each cell is queued once and the fill
            // ends. Cells that touch only at a corner do not count as joined.
            if (next.first >= 0 && next.second >= 0 && next.first < b.width && next.second < b.height &&
                grid[next.second][next.first] != '.' && reached.insert(next).second) {
                todo.push_back(next);
            }
        }
    }
    // Only letter cells are ever reached, so equal counts mean that every letter was.
    report.expect(reached.size() == filled.size(), at + ": not joined");
}

// The crossword rules: inside and tight, letters agree, runs are exactly the words, joined.
void checkCrossword(const Board& b, Report& report) {
    const std::string& at = b.where;
    // Also stops boards whose record or size could not be read, since those have a width or height
    // of 0.
    if (b.width < 1 || b.height < 1 || b.width > kBiggestSide || b.height > kBiggestSide) {
        report.fail(at + ": size " + std::to_string(b.width) + "x" + std::to_string(b.height));
        return;
    }
    Grid grid(b.height, std::string(b.width, '.'));
    std::multiset<std::string> listed;
    // After a failed placement the grid is only partly filled, and the checks below would report
    // faults that merely follow from the first.
    if (!placeWords(b, grid, listed, report)) return;
    // Equality works in both directions. It finds neighbouring letters that form an unlisted word,
    // and a listed word that runs on into another letter, such as CAT read as CATS.
    report.expect(runsOf(b, grid) == listed, at + ": the runs on the board are not exactly its words");
    checkTightAndJoined(b, grid, report);
}

// The wheel is copied because each match uses up one letter. NOON cannot be spelled from NOW: the
// second O finds nothing left.
bool spells(const std::string& word, std::string wheel) {
    for (const char c : word) {
        const auto found = wheel.find(c);
        if (found == std::string::npos) {
            return false;
        }
        wheel.erase(found, 1);
    }
    return true;
}

// answers20 is contained in answers35, and both in dictionary, as they are built from growing sets
// of the same list files. definitions comes from the database instead.
struct Words {
    std::set<std::string> answers35, answers20, dictionary, blocked;
    std::unordered_map<std::string, std::string> definitions;
};

// index is the level's place in its group. Level 0 is excused from the answer lists and from the
// scramble test, because checkGuided fixes its content and its wheel spells the answer WHO.
void checkWords(const Board& b, int index, const Words& words, Report& report) {
    const std::string& at = b.where;
    report.expect(
        b.wheel.size() >= 3 && b.wheel.size() <= kLongestWord &&
            std::all_of(b.wheel.begin(), b.wheel.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
        message(at, ": wheel ", b.wheel));
    std::set<std::string> seen;
    bool whole = false;
    for (const Word& w : b.words) {
        const std::string& t = w.text;
        report.expect(seen.insert(t).second, message(at, ": ", t, " listed twice"));
        report.expect(t.size() >= 3 &&
                          std::all_of(t.begin(), t.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
                      message(at, ": ", t, " is not an upper-case word of 3 letters or more"));
        report.expect(spells(t, b.wheel), message(at, ": ", t, " cannot be spelled from ", b.wheel));
        // Comparing lengths is enough: a word that can be spelled from the wheel and is as long as
        // the wheel uses every letter of it.
        whole |= t.size() == b.wheel.size();
        const auto definition = words.definitions.find(t);
        report.expect(definition != words.definitions.end() && definition->second.size() >= 10,
                      message(at, ": ", t, " has no readable definition"));
        std::string lower = t;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return static_cast<char>(c + 32); });
        report.expect(words.blocked.count(t) == 0, message(at, ": blocked word ", t));
        // Levels 1 to 199 need words from both lists, later ones only from the wider list.
        if (index > 0) {
            report.expect(words.answers35.count(t) > 0,
                          message(at, ": ", t, " is not a word of the answer lists"));
            report.expect(index >= kCommonUntil || words.answers20.count(t) > 0,
                          message(at, ": ", t, " is not common enough"));
        }
    }
    report.expect(whole, message(at, ": no word uses the whole wheel"));
    for (const Word& w : b.words) {
        // A board may not hold a word together with its plain plural, such as CAT with CATS or BOX
        // with BOXES.
        for (const std::string& ending : {std::string("S"), std::string("ES")}) {
            report.expect(seen.count(w.text + ending) == 0,
                          message(at, ": padded with the plural ", w.text, ending));
        }
    }
    if (index > 0) {
        // The wheel is a ring, so it is read from every starting letter. TCA read from its second
        // letter gives CAT and would show that answer in plain order.
        for (std::size_t start = 0; start < b.wheel.size(); ++start) {
            const std::string read = b.wheel.substr(start) + b.wheel.substr(0, start);
            report.expect(seen.count(read) == 0, message(at, ": wheel ", b.wheel, " is not scrambled"));
        }
    }
}

// The board's cell entries in line order, and which of them repeat an earlier cell (hidden twins).
std::vector<std::pair<Cell, bool>> cellEntries(const Board& b) {
    // A cell shared by two words gives two entries, and the later one is marked. For WHO across
    // and HOW down from its H, entry 3 is that H again and is marked as a twin.
    std::vector<std::pair<Cell, bool>> out;
    std::set<Cell> earlier;
    for (const Word& w : b.words) {
        for (int i = 0; i < static_cast<int>(w.text.size()); ++i) {
            out.emplace_back(w.cell(i), !earlier.insert(w.cell(i)).second);
        }
    }
    return out;
}

// firstCoin is the first level that may carry a coin word, and firstEntry is the first of three
// consecutive places in that level's cellEntries which its coin word must cover.
void checkCoins(const std::vector<Board>& boards, int firstCoin, int firstEntry, Report& report) {
    int lastCoin = -1;
    for (int i = 0; i < static_cast<int>(boards.size()); ++i) {
        const Board& b = boards[i];
        const auto coins =
            std::count_if(b.words.begin(), b.words.end(), [](const Word& w) { return w.coin; });
        report.expect(coins <= 1, b.where + ": more than one coin word");
        if (i < firstCoin) {
            report.expect(coins == 0, b.where + ": coin word before the first coin level");
            continue;
        }
        if (coins == 0) {
            continue;
        }
        // Until a coin has been seen the distance is measured from firstCoin, afterwards from the
        // last coin. With a coin on level 12, the next may come no later than level 15.
        report.expect(i - std::max(lastCoin, firstCoin) <= 3, b.where + ": coin words do not come regularly");
        lastCoin = i;
    }
    report.expect(lastCoin >= 0, "no coin words at all");
    // A list too short to reach the first coin level has no such board to look at.
    if (firstCoin >= static_cast<int>(boards.size())) {
        return;
    }
    const Board& first = boards[firstCoin];
    const auto entries = cellEntries(first);
    int entry = 0;
    bool covered = false;
    for (const Word& w : first.words) {
        const int begin = entry;
        entry += static_cast<int>(w.text.size());
        if (w.coin) {
            // begin and entry bound the coin word's entries, the end not included. With firstEntry
            // 3, a three-letter word that follows another three-letter word spans entries 3 to 6
            // and just covers the tip.
            covered = begin <= firstEntry && entry >= firstEntry + 3;
        }
    }
    report.expect(covered, first.where + ": first coin word does not cover the tip's cell entries");
    for (int e = firstEntry; e < firstEntry + 3 && e < static_cast<int>(entries.size()); ++e) {
        // Each tip entry must be the first use of its cell, so a coin word that crosses an earlier
        // word within these three entries is refused.
        report.expect(!entries[e].second, first.where + ": a tip cell is a hidden twin");
    }
}

void checkPupae(const Board& b, Report& report) {
    std::map<Cell, int> uses;
    for (const Word& w : b.words) {
        for (int i = 0; i < static_cast<int>(w.text.size()); ++i) {
            ++uses[w.cell(i)];
        }
    }
    const int n = static_cast<int>(b.words.size());
    // Boards of up to 12 words need room for 3, boards of 13 or 14 words for 4, and larger ones
    // for 5.
    const int wanted = n < 13 ? 3 : n < 15 ? 4 : 5;
    int room = 0;
    for (const Word& w : b.words) {
        bool own = false;
        for (int i = 0; i < static_cast<int>(w.text.size()); ++i) {
            // A cell used once belongs to this word alone, so a word made up only of crossings
            // offers no room.
            own |= uses[w.cell(i)] == 1;
        }
        // Coin words are left out, so a coin and a pupa never have to share a word.
        room += !w.coin && own ? 1 : 0;
    }
    report.expect(room >= wanted, b.where + ": too few words for its pupae");
}

// Wheel sizes by level, word counts at the ends of the curve, and a mean that keeps rising.
void checkCurve(const std::vector<Board>& boards, Report& report) {
    // Both level limits are inclusive, as are the ranges of wheel letters and word counts. Level 0
    // lies in no band, since checkGuided settles it.
    struct Band {
        int from, to, wheelLow, wheelHigh, wordsLow, wordsHigh;
    };
    const Band bands[] = {{1, 4, 3, 3, 2, 3},
                          {5, 19, 4, 4, 3, 5},
                          {20, 79, 5, 5, 4, 7},
                          {80, 399, 6, 6, 5, 10},
                          {400, kLevels - 1, 6, 7, 8, 16}};
    int sevens = 0, late = 0, noThree = 0;
    for (const Band& band : bands) {
        for (int i = band.from; i <= band.to && i < static_cast<int>(boards.size()); ++i) {
            const Board& b = boards[i];
            const int n = static_cast<int>(b.words.size());
            report.expect(static_cast<int>(b.wheel.size()) >= band.wheelLow &&
                              static_cast<int>(b.wheel.size()) <= band.wheelHigh,
                          b.where + ": wheel size off the curve");
            report.expect(n >= band.wordsLow && n <= band.wordsHigh, b.where + ": word count off the curve");
            if (band.from >= 400) {
                ++late;
                sevens += b.wheel.size() == 7 ? 1 : 0;
            }
            noThree += std::none_of(b.words.begin(), b.words.end(),
                                    [](const Word& w) { return w.text.size() == 3; });
        }
    }
    // Whole-number arithmetic for a share of seven-letter wheels strictly between 30 and 90
    // percent of the levels from 400 on. A list that ends before them passes.
    report.expect(late == 0 || (sevens * 10 > late * 3 && sevens * 10 < late * 9),
                  "6 and 7 letters are not mixed");
    // Asks for more than one level in fifty, which means at least 418 of 20896.
    report.expect(noThree * 50 > static_cast<int>(boards.size()),
                  "too few levels without a three-letter answer");
    constexpr int kSpan = 500;
    double previous = 0;
    // Only full spans of 500 levels are averaged. Of 20896 levels the last 396 therefore take no
    // part.
    for (std::size_t start = 0; start + kSpan <= boards.size(); start += kSpan) {
        double sum = 0;
        for (std::size_t i = start; i < start + kSpan; ++i) {
            sum += static_cast<double>(boards[i].words.size());
        }
        const double mean = sum / kSpan;
        // Half a word of slack allows for normal scatter: after a best mean of 9.0, a span of 8.5
        // passes and one of 8.4 does not.
        report.expect(mean + 0.5 >= previous, "word counts fall back near level " + std::to_string(start));
        // Keeping the highest mean so far, not the latest, stops a slow slide from passing in
        // small steps.
        previous = std::max(previous, mean);
    }
}

void checkRepeats(const std::vector<Board>& boards, Report& report) {
    std::unordered_map<std::string, int> lastWheel;
    std::unordered_set<std::string> puzzles;
    for (int i = 0; i < static_cast<int>(boards.size()); ++i) {
        const Board& b = boards[i];
        std::string letters = b.wheel;
        // Sorted letters make wheels equal whatever their order, so WHO and HOW count as the same
        // wheel.
        std::sort(letters.begin(), letters.end());
        const auto found = lastWheel.find(letters);
        report.expect(found == lastWheel.end() || i - found->second >= kRepeatWindow,
                      b.where + ": wheel letters return within 200 levels");
        // Updated after a fault as well, so the next distance is measured from the most recent
        // use.
        lastWheel[letters] = i;
        std::vector<std::string> texts;
        for (const Word& w : b.words) {
            texts.push_back(w.text);
        }
        // With the words sorted, the same answers in another layout or order still count as the
        // same puzzle, at any distance within the group.
        std::sort(texts.begin(), texts.end());
        std::string key;
        for (const auto& t : texts) {
            // The comma keeps word borders in the key, so two different sets of words cannot run
            // together into the same text.
            key += t + ",";
        }
        report.expect(puzzles.insert(key).second, b.where + ": puzzle returns");
    }
}

void checkGuided(const Board& b, Report& report) {
    // Compares the whole board, including the order of its words: WHO across the top row, then HOW
    // down from the H they share, neither with a coin.
    const bool exact = b.wheel == "WHO" && b.width == 3 && b.height == 3 && b.words.size() == 2 &&
                       b.words[0].x == 0 && b.words[0].y == 0 && b.words[0].across &&
                       b.words[0].text == "WHO" && !b.words[0].coin && b.words[1].x == 1 &&
                       b.words[1].y == 0 && !b.words[1].across && b.words[1].text == "HOW" &&
                       !b.words[1].coin;
    report.expect(exact, b.where + ": is not the guided level");
}

// Lets a unique_ptr own the connection, so it is closed on every way out, exceptions included.
struct SqliteClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// The blocked words, upper case; a # starts a comment.
std::set<std::string> readBlocked(const std::filesystem::path& file) {
    std::set<std::string> blocked;
    for (std::string line : split(readText(file), '\n')) {
        // Without a # the search gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        // Blanks go wherever they stand, so a line like " word  # note" ends up as WORD.
        line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\r'; }),
                   line.end());
        std::transform(line.begin(), line.end(), line.begin(),
                       [](char c) { return static_cast<char>(std::toupper(c)); });
        if (!line.empty()) {
            blocked.insert(line);
        }
    }
    return blocked;
}

// The table the game reads: its six columns, and an index on the key.
void checkWordTable(sqlite3* db, Report& report) {
    std::vector<std::string> columns;
    // SQLite calls the lambda once for each column, with the column's name in the second value.
    // Returning 0 lets the query go on. A missing table calls it never, and the empty list fails
    // the comparison.
    sqlite3_exec(
        db, "PRAGMA table_info(Word)",
        [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(values[1]);
            return 0;
        },
        &columns, nullptr);
    const std::vector<std::string> wanted{"key",         "valueType",  "valueInt",
                                          "valueString", "valueFloat", "valueLong"};
    // The comparison covers the order of the columns as well as their names.
    report.expect(columns == wanted, "dictionary: table Word does not have the six columns");
    int indexed = 0;
    // Gives one row for each index that includes the key column, so any such index will do.
    sqlite3_exec(
        db,
        "SELECT 1 FROM pragma_index_list('Word') AS i, pragma_index_info(i.name) AS c WHERE c.name = 'key'",
        [](void* out, int, char**, char**) {
            ++*static_cast<int*>(out);
            return 0;
        },
        &indexed, nullptr);
    report.expect(indexed > 0, "dictionary: key is not indexed");
}

// Every row's definition by its key, each key upper case and once.
std::unordered_map<std::string, std::string> readDefinitions(sqlite3* db, Report& report) {
    std::unordered_map<std::string, std::string> definitions;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, valueString FROM Word", -1, &statement, nullptr);
    // If the statement could not be prepared, the pointer stays null and no row is read. The empty
    // result then shows up as missing words in readDictionary.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto text = [&](int column) {
            // SQLite owns this text only until the next step, so it is copied into a string. A
            // NULL column becomes empty text, which cannot start a string itself.
            const auto* value = sqlite3_column_text(statement, column);
            return value == nullptr ? std::string{} : std::string(reinterpret_cast<const char*>(value));
        };
        const std::string key = text(0);
        report.expect(!key.empty() &&
                          std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
                      "dictionary: key not upper case: " + key);
        // emplace keeps the first definition of a repeated key and reports the second.
        report.expect(definitions.emplace(key, text(1)).second, "dictionary: key twice: " + key);
    }
    // Must precede the closing of the database, as sqlite3_close refuses while a statement is
    // still open.
    sqlite3_finalize(statement);
    return definitions;
}

Words readDictionary(const Inputs& inputs, Report& report) {
    Words words;
    // The numbers are the size suffixes of the list files, so each larger set contains the smaller
    // ones.
    words.answers35 = readWords(inputs.wordLists, {"english-words", "american-words"}, {10, 20, 35});
    words.answers20 = readWords(inputs.wordLists, {"english-words", "american-words"}, {10, 20});
    words.dictionary =
        readWords(inputs.wordLists, {"english-words", "american-words"}, {10, 20, 35, 40, 50, 55, 60});
    words.blocked = readBlocked(inputs.blocked);
    sqlite3* raw = nullptr;
    const auto file = inputs.data / "database.db";
    // Opening read-only keeps SQLite from creating an empty database when the file is missing.
    if (sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite may hand out a connection even when opening fails, and it has to be closed before
        // leaving. A null pointer does no harm here.
        sqlite3_close(raw);
        throw std::runtime_error("cannot open database.db");
    }
    const std::unique_ptr<sqlite3, SqliteClose> db(raw);
    checkWordTable(db.get(), report);
    words.definitions = readDefinitions(db.get(), report);
    // Every word of the wide lists needs a row, while extra rows in the table are allowed.
    for (const auto& word : words.dictionary) {
        report.expect(words.definitions.count(word) > 0, "dictionary: lacks the word " + word);
    }
    return words;
}

void checkDefinitions(const Words& words, Report& report) {
    // A missing word gives empty text, which fails both the length test and the search for a base
    // word below.
    const auto definition = [&](const std::string& word) {
        const auto found = words.definitions.find(word);
        return found == words.definitions.end() ? std::string{} : found->second;
    };
    for (const char* word : {"WHO", "HOW", "THE", "ARE", "AND", "YOU"}) {
        const std::string text = definition(word);
        // Refuses a text that explains the letters as an abbreviation, as could happen for WHO,
        // instead of the everyday word.
        report.expect(text.size() >= 10 && text.find("Organization") == std::string::npos,
                      std::string("dictionary: no plain definition for ") + word);
    }
    // Inflected forms are explained through their base word.
    const std::pair<const char*, const char*> inflected[] = {
        {"CATS", "CAT"}, {"WALKED", "WALK"}, {"JUMPED", "JUMP"}, {"BOXES", "BOX"}, {"TALLER", "TALL"}};
    for (const auto& [form, base] : inflected) {
        // The search is case-sensitive, so the definition has to carry the base word in capitals.
        report.expect(definition(form).find(base) != std::string::npos,
                      std::string("dictionary: ") + form + " is not explained through " + base);
    }
    for (const auto& [key, text] : words.definitions) {
        // Underscores and double blanks are taken as signs of text copied over without being
        // tidied.
        report.expect(text.find('_') == std::string::npos && text.find("  ") == std::string::npos,
                      "dictionary: unreadable definition for " + key);
    }
}

} // namespace

void Report::fail(const std::string& fault) {
    // Counted before the limit is tested, so the total stays true when the message itself is
    // dropped.
    ++total_;
    if (faults_.size() < kFaultsShown) {
        faults_.push_back(fault);
    }
}

bool Report::finish(std::ostream& out) const {
    for (const auto& line : notes_) {
        out << line << "\n";
    }
    for (const auto& fault : faults_) {
        out << "FAULT " << fault << "\n";
    }
    // With 1000 faults the output shows the first 40 and then "1000 faults".
    out << (total_ == 0 ? "content check passed\n" : std::to_string(total_) + " faults\n");
    return total_ == 0;
}

void run(const Inputs& inputs, Report& report) {
    const Plan plan = readPlan(inputs.plan, report);
    checkFolders(inputs.data, plan, report);
    const Words words = readDictionary(inputs, report);
    checkDefinitions(words, report);
    // What differs between the two groups: the folder, the way of naming files, and where the
    // first coin word must stand.
    struct Group {
        const char* folder;
        bool groupA;
        int firstCoin;
        int firstEntry;
    };
    // In LevelA the first coin comes on level 9 and covers entries 3 to 5, in LevelB on level 8
    // and entries 4 to 6.
    for (const Group& group : {Group{"LevelA", true, 9, 3}, Group{"LevelB", false, 8, 4}}) {
        const auto boards = readGroup(inputs.data, group.folder, group.groupA, plan, report);
        report.expect(boards.size() == kLevels, std::string(group.folder) + ": not 20896 levels");
        // Without this, boards[0] below would read from an empty list when no level file was
        // found.
        if (boards.empty()) {
            continue;
        }
        checkGuided(boards[0], report);
        for (int i = 0; i < static_cast<int>(boards.size()); ++i) {
            checkCrossword(boards[i], report);
            checkWords(boards[i], i, words, report);
            if (i >= kPupaFrom) {
                checkPupae(boards[i], report);
            }
        }
        // These three need the whole list, because they compare levels with one another or follow
        // values along the sequence.
        checkCurve(boards, report);
        checkRepeats(boards, report);
        checkCoins(boards, group.firstCoin, group.firstEntry, report);
        report.note(std::string(group.folder) + ": " + std::to_string(boards.size()) + " levels read");
    }
    report.note("dictionary: " + std::to_string(words.definitions.size()) + " words");
}

} // namespace check
