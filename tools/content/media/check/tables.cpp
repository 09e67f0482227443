// The chapter, theme, gift, particle and rank tables.
#include "check.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>

namespace check {
namespace {

constexpr int kChapters = 222, kLevels = 20896, kEarlyChapters = 70, kEarlyLevels = 5520, kSectionStep = 4;
// A chapter row has 3 leading cells and 4 for each section, 23 in all; a theme row has 2 and 8 for
// each section, 42 in all. Both tables must have exactly this width before cells are read by
// index.
constexpr std::size_t kSections = 5, kChapterCells = 3 + 4 * kSections, kThemeCells = 2 + 8 * kSections;
const std::string kWhite = "FFFFFF";

bool exists(const Context& c, const std::string& resource) {
    return std::filesystem::exists(c.data / resource);
}

// Checks the chapter rows and collects their section sizes and titles for themeTable. Each row of
// the right width adds one entry to both lists, so they keep the same length.
void chapterTable(Context& c, std::vector<std::vector<int>>& counts, std::vector<std::string>& titles) {
    auto rows = lines(slurp(c.data / "MapData/UI_leveldata.csv"));
    c.expect(rows.size() == kChapters + 1, fmt::format("chapter table has {} rows", rows.size()));
    auto plan = lines(slurp(c.plan));
    std::set<std::string> seenTitles;
    int total = 0, early = 0;
    // Row 0 is the heading, so row r describes chapter r and its first cell must say so.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        auto cell = cells(rows[r]);
        std::string where = fmt::format("chapter {}", r);
        if (cell.size() != kChapterCells) {
            c.fail(where + ": wrong cell count");
            continue;
        }
        c.expect(cell[0] == std::to_string(r), where + ": index");
        c.expect(!cell[1].empty() && seenTitles.insert(cell[1]).second, where + ": title empty or repeated");
        titles.push_back(cell[1]);
        // The cell holds two colours joined by a dash, and white text must be readable on both
        // ends of the gradient. The dash is tested first, so a cell without one fails before it is
        // split.
        auto dash = cell[2].find('-');
        c.expect(dash != std::string::npos && contrastOf(cell[2].substr(0, dash), kWhite) >= 4.5 &&
                     contrastOf(cell[2].substr(dash + 1), kWhite) >= 4.5,
                 where + ": gradient colours unreadable under white text");
        std::vector<int> sizes;
        // A chapter past the end of the plan gets an empty list, which fails the size comparison
        // below instead of reading outside the plan.
        auto planCells = r < plan.size() ? cells(plan[r]) : std::vector<std::string>{};
        for (std::size_t s = 0; s < kSections; ++s) {
            // Section s has its title in cell 3 + 4s, its level count in the next and its
            // thumbnail in the one after: for the second section, cells 7, 8 and 9.
            int n = std::stoi(cell[4 + 4 * s]);
            sizes.push_back(n);
            c.expect(n % kSectionStep == 0, where + ": section size not a multiple of 4");
            c.expect(planCells.size() > s + 1 && std::stoi(planCells[s + 1]) == n,
                     where + ": differs from the plan");
            bool used = n > 0;
            // A section has a title exactly when it has levels; a title without levels fails just
            // as levels without a title do.
            c.expect(used == !cell[3 + 4 * s].empty(), where + ": section title and count disagree");
            if (used)
                c.expect(exists(c, "level_image/UI16/" + cell[5 + 4 * s] + ".png"),
                         where + ": thumbnail missing");
            total += n;
            if (r <= kEarlyChapters) early += n;
        }
        int used = static_cast<int>(std::count_if(sizes.begin(), sizes.end(), [](int n) { return n > 0; }));
        // Chapter 1 uses three of its five sections, and every later chapter uses all five.
        c.expect(used == (r == 1 ? 3 : 5), where + ": wrong number of sections");
        counts.push_back(sizes);
    }
    c.expect(total == kLevels, fmt::format("chapter table holds {} levels", total));
    c.expect(early == kEarlyLevels, fmt::format("first 70 chapters hold {} levels", early));
    // front() and back() below are undefined on an empty vector, which is what remains when no row
    // had the right width.
    if (counts.empty()) return;
    // The largest section of the first chapter may not exceed the smallest section of the last.
    c.expect(*std::max_element(counts.front().begin(), counts.front().end()) <=
                 *std::min_element(counts.back().begin(), counts.back().end()),
             "sections are not small at first");
}

void themeTable(Context& c, const std::vector<std::vector<int>>& counts,
                const std::vector<std::string>& titles, const std::set<std::string>& particles) {
    auto rows = lines(slurp(c.data / "MapData/Game_leveldata.csv"));
    c.expect(rows.size() == kChapters + 1, fmt::format("theme table has {} rows", rows.size()));
    // The loop also stops at the end of counts, because counts[r - 1] and titles[r - 1] are read
    // for each row.
    for (std::size_t r = 1; r < rows.size() && r <= counts.size(); ++r) {
        auto cell = cells(rows[r]);
        std::string where = fmt::format("theme {}", r);
        if (cell.size() != kThemeCells) {
            c.fail(where + ": wrong cell count");
            continue;
        }
        c.expect(cell[1] == titles[r - 1], where + ": big title differs from the chapter title");
        for (std::size_t s = 0; s < kSections; ++s) {
            // b is the first of the section's eight cells, so the second section starts at cell
            // 10. In order they hold title, cell colour, particle effect, background, praise
            // banner, wheel, cell text and tips banner.
            std::size_t b = 2 + 8 * s;
            std::string at = fmt::format("{} section {}", where, s + 1);
            if (counts[r - 1][s] == 0) {
                // A section without levels must have "0" in its five colour cells, and its
                // background cell may hold no more than two characters. The checks for used
                // sections would fail on such fillers, so they are skipped.
                for (std::size_t k : {1, 4, 5, 6, 7})
                    c.expect(cell[b + k] == "0", at + ": unused colour cell not 0");
                c.expect(cell[b + 3].size() <= 2, at + ": unused section has a picture");
                continue;
            }
            const std::string &cellColour = cell[b + 1], &greeting = cell[b + 4], &circle = cell[b + 5],
                              &text = cell[b + 6], &tips = cell[b + 7];
            c.expect(!cell[b].empty(), at + ": no title");
            // The names come from particleTable, so an effect is accepted only if it has a
            // placement there.
            c.expect(particles.contains(cell[b + 2]), at + ": particle effect has no placement");
            c.expect(exists(c, "bg_image/" + cell[b + 3] + ".jpg"), at + ": background missing");
            c.expect(contrastOf(cellColour, text) >= 3.0, at + ": cell text unreadable");
            // Wheel letters are black on a wheel whose red is full, white on any other.
            const std::string letters = circle.substr(0, 2) == "FF" ? "000000" : kWhite;
            // "FF8800" is measured against black letters and "FE8800" against white ones. The red
            // part is compared as text, in capitals.
            c.expect(contrastOf(circle, letters) >= 4.5, at + ": wheel letters unreadable");
            c.expect(contrastOf(greeting, kWhite) >= 3.0, at + ": praise banner unreadable");
            c.expect(contrastOf(tips, kWhite) >= 4.5, at + ": tips banner unreadable");
        }
    }
}

std::set<std::string> particleTable(Context& c) {
    std::set<std::string> names;
    auto list = nlohmann::json::parse(slurp(c.data / "MapData/PrefabParticale.json"), nullptr, false);
    if (!list.is_array()) {
        c.fail("particle placements are not a JSON array");
        return names;
    }
    // Counts the items of a comma-separated list: "1,2,3" gives 3, and an empty text gives 1.
    auto count = [](const std::string& s) { return std::count(s.begin(), s.end(), ',') + 1; };
    for (const auto& p : list) {
        bool texts = true;
        // The && chain looks at a value only after its key was found, and one absent or non-text
        // key rejects the whole placement.
        for (const char* key : {"name", "offect_X", "offect_Y", "Rotation_X", "Rotation_Y", "Rotation_Z"})
            texts = texts && p.contains(key) && p[key].is_string();
        if (!texts) {
            c.fail("particle placement without its six texts");
            continue;
        }
        std::string name = p["name"];
        c.expect(names.insert(name).second, "particle placement repeated: " + name);
        // The offset lists must match each other in length, and so must the three rotation lists;
        // the two groups are not compared with one another.
        c.expect(count(p["offect_X"]) == count(p["offect_Y"]), name + ": X and Y lists differ in length");
        c.expect(count(p["Rotation_X"]) == count(p["Rotation_Y"]) &&
                     count(p["Rotation_X"]) == count(p["Rotation_Z"]),
                 name + ": rotation lists differ in length");
    }
    return names;
}

void giftTable(Context& c) {
    auto rows = lines(slurp(c.data / "MapData/GiftBox.csv"));
    c.expect(rows.size() > 2, "gift table empty");
    int previous = 0, beyond = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        auto cell = cells(rows[r]);
        std::string where = fmt::format("gift row {}", r);
        if (cell.size() != 8) {
            c.fail(where + ": wrong cell count");
            continue;
        }
        int level = std::stoi(cell[1]);
        if (r == 1) c.expect(level == 4, "first gift not at level 4");
        // previous starts at 0, so levels must be above 0 and strictly rising, which also rules
        // out two gifts at one level.
        c.expect(level > previous, where + ": levels not rising");
        c.expect(level != 22, "a gift at level 22");
        previous = level;
        beyond += level > kLevels ? 1 : 0;
        // Cells 2 to 6 are the reward amounts, and exactly one of them may be above 0.
        int rewards = 0;
        for (std::size_t k = 2; k <= 6; ++k)
            rewards += std::stoi(cell[k]) > 0 ? 1 : 0;
        c.expect(rewards == 1, where + ": not exactly one reward");
        c.expect(std::stod(cell[7]) > 0, where + ": no points factor");
    }
    // previous now holds the level of the last row read. One row above 20896, and that row being
    // the last, means a next gift still exists for a player at the final level.
    c.expect(beyond == 1 && previous > kLevels,
             "gift table needs exactly one row beyond the last level, at its end");
}

void rankTables(Context& c) {
    auto board = nlohmann::json::parse(slurp(c.data / "Rank/rankNew.json"), nullptr, false);
    // The tests run from left to right, so each key is known to exist before it is read. On a
    // non-const object, operator[] would add an absent key as null.
    bool shaped = board.is_object() && board.contains("UpdateTime") && board["UpdateTime"].contains("date") &&
                  board["UpdateTime"]["date"].is_string() && board["UpdateTime"].contains("playersNum") &&
                  board["UpdateTime"]["playersNum"].is_number_integer() && board.contains("Data") &&
                  board["Data"].is_array();
    if (!shaped) {
        c.fail("Rank/rankNew is not a board");
        return;
    }
    long previous = -1;
    std::set<std::string> ids, names;
    for (const auto& row : board["Data"]) {
        long score = row.value("user_brilliance", -1L);
        // A row without a score gets -1 and fails. The first row has nothing to be compared with,
        // and equal scores may follow each other.
        c.expect(score >= 0 && (previous < 0 || score <= previous), "board scores not best first");
        previous = score;
        // The default "x" makes an absent picture fail, while an empty text or one made only of
        // digits passes.
        std::string picture = row.value("user_game_picture", std::string("x"));
        c.expect(picture.empty() || picture.find_first_not_of("0123456789") == std::string::npos,
                 "board picture");
        // The first empty or absent name still goes into the set; the search for "" after the loop
        // is what catches it.
        c.expect(names.insert(row.value("user_game_name", std::string())).second,
                 "board name empty or repeated");
        c.expect(ids.insert(row.value("#account_id", std::string())).second, "board id repeated");
    }
    c.expect(board["Data"].size() >= 50, "board too short");
    c.expect(names.size() >= 50 && !names.contains("") && !names.contains("You"), "board names");
    auto pool = nlohmann::json::parse(slurp(c.data / "Rank/user_name_pool.json"), nullptr, false);
    std::set<std::string> usable;
    if (pool.is_array()) {
        for (const auto& p : pool) {
            std::string n = p.value("user_name", std::string());
            if (!n.empty() && n != "You" && n != "you") usable.insert(n);
        }
    }
    // Equal sizes mean that nothing was dropped from the pool: 20 entries with one repeat leave 19
    // usable names, which is enough, but still fail. A pool that is not an array leaves usable
    // empty and fails on the count.
    c.expect(usable.size() >= 19 && pool.size() == usable.size(),
             "name pool needs 19 distinct names other than You");
}

} // namespace

// The order matters: themeTable needs the sizes and titles from chapterTable and the names from
// particleTable, so both run before it. The gift and rank checks stand alone.
void checkTables(Context& c) {
    std::vector<std::vector<int>> counts;
    std::vector<std::string> titles;
    chapterTable(c, counts, titles);
    auto particles = particleTable(c);
    themeTable(c, counts, titles, particles);
    giftTable(c);
    rankTables(c);
}

} // namespace check
