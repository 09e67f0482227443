/*
 * Builds the level, gift, particle and ranking data files from a chapter plan plus values fixed in
 * the code. makeTables reads the plan first, sums it into the number of the last level, and hands
 * the writers what they need: the plan for the chapter tables, the last level for the gifts, only
 * the output directory for the other two. The writers share no state, and each collects a file's
 * whole text in memory before writing it. Column order is kept by hand in both the header strings
 * and the row formats, so the two must change together.
 */
#include "tables.h"

#include "common.h"
#include "names.h"
#include "scenery_kinds.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace media {
namespace {

constexpr int kSections = 5;
using Plan = std::vector<std::array<int, kSections>>;

// Gives one entry per chapter, holding the level count of each section. The chapter number is
// checked and then dropped, so entry 0 is chapter 1.
Plan readPlan(const std::filesystem::path& file) {
    std::istringstream in(readFile(file));
    std::string line;
    std::getline(in, line); // header
    Plan plan;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // Zeroed first, so a short row leaves its later sections at 0, which chapterTables treats
        // as unused: "3,20,20" reads as 20, 20, 0, 0, 0.
        std::array<int, kSections + 1> cells{};
        std::istringstream row(line);
        std::string cell;
        // The bound is tested before the next cell is read, so columns past the last section are
        // ignored. An empty or non-numeric cell makes std::stoi throw.
        for (int i = 0; i <= kSections && std::getline(row, cell, ','); ++i)
            cells[static_cast<std::size_t>(i)] = std::stoi(cell);
        // Rows must be numbered from 1 without gaps, since later code knows a chapter by its
        // position alone. At the third row plan.size() is 2, so the cell must say 3.
        if (cells[0] != static_cast<int>(plan.size()) + 1)
            throw std::runtime_error("chapter plan out of order");
        plan.push_back({cells[1], cells[2], cells[3], cells[4], cells[5]});
    }
    return plan;
}

int kindOfChapter(int chapter) {
    return chapter % kKindCount;
} // chapter from 0

// "Adjective Place" titles from the chapter's kind; kinds share some words, so a title already given
// moves on to the kind's next pair.
std::vector<std::string> chapterTitles(std::size_t count) {
    std::vector<std::string> titles;
    std::set<std::string> given;
    // Pairs tried so far by each kind, kept across chapters so that a kind's next chapter goes on
    // where its previous one stopped.
    std::vector<int> next(kKindCount, 0);
    for (std::size_t c = 0; c < count; ++c) {
        int kind = kindOfChapter(static_cast<int>(c));
        const KindInfo& k = kinds()[static_cast<std::size_t>(kind)];
        auto combos = k.adjectives.size() * k.places.size();
        std::string title;
        for (std::size_t tries = 0; tries < combos && (title.empty() || given.contains(title)); ++tries) {
            // Steps of 7 walk every pair before any repeats, and mix the adjectives and places.
            auto combo = static_cast<std::size_t>(next[static_cast<std::size_t>(kind)]++) * 7 % combos;
            // One number encodes the pair: the remainder picks the adjective, the quotient the
            // place. With 5 adjectives and 4 places, combos is 20 and the tries give 0, 7, 14, 1;
            // 7 means adjective 2 and place 1. The step reaches every pair only while combos is
            // not a multiple of 7.
            title = k.adjectives[combo % k.adjectives.size()] + " " + k.places[combo / k.adjectives.size()];
        }
        // The loop can run out with its last candidate already taken; the failed insert is what
        // detects that.
        if (!given.insert(title).second) throw std::logic_error("out of chapter titles for " + k.name);
        titles.push_back(title);
    }
    return titles;
}

// Fills both tables in one pass over the plan. Text goes in unquoted, so titles, background names
// and particle names must not contain commas.
void chapterTables(const Plan& plan, const std::filesystem::path& out) {
    std::string chapters = "index,Title,Color";
    for (int s = 1; s <= kSections; ++s)
        chapters += fmt::format(",map{0}Title,map{0}Conten,map{0}Path,bigMap{0}Path", s);
    std::string themes = "index,BitTitle";
    for (int s = 1; s <= kSections; ++s)
        themes += fmt::format(
            ",title{0},cellColor{0},particle{0},bgPath{0},greeting{0},circle{0},text{0},tips{0}", s);
    chapters += "\n";
    themes += "\n";
    auto titles = chapterTitles(plan.size());
    for (std::size_t c = 0; c < plan.size(); ++c) {
        int chapter = static_cast<int>(c);
        // The chapter's colour range runs from the left end of its first background's gradient to
        // the right end of its last one's, even if the plan leaves those sections empty.
        const Background& first = backgroundFor(kindOfChapter(chapter), 0);
        const Background& last = backgroundFor(kindOfChapter(chapter), kVariantsPerKind - 1);
        ThemeColours head = themeColours(first), tail = themeColours(last);
        chapters += fmt::format("{},{},{}-{}", c + 1, titles[c], head.gradientLeft.hexText(),
                                tail.gradientRight.hexText());
        themes += fmt::format("{},{}", c + 1, titles[c]);
        for (int s = 0; s < kSections; ++s) {
            int count = plan[c][static_cast<std::size_t>(s)];
            if (count == 0) {
                // An unused section still fills its 4 columns here and 8 in the themes; otherwise
                // the sections after it would shift left.
                chapters += ",,0,,";
                themes += ",,0,,,0,0,0,0";
                continue;
            }
            const Background& bg = backgroundFor(kindOfChapter(chapter), s);
            const ThemeColours t = themeColours(bg);
            const std::string& title = bg.kind->sections[static_cast<std::size_t>(s)];
            chapters += fmt::format(",{},{},{},{}", title, count, bg.name, bg.name);
            themes +=
                fmt::format(",{},{},{},{},{},{},{},{}", title, t.cell.hexText(), bg.kind->particle, bg.name,
                            t.greeting.hexText(), t.circle.hexText(), t.text.hexText(), t.tips.hexText());
        }
        chapters += "\n";
        themes += "\n";
    }
    writeFile(out / "MapData/UI_leveldata.csv", chapters);
    writeFile(out / "MapData/Game_leveldata.csv", themes);
}

// A gift every 4 levels at first, then further apart; a row beyond the last level keeps the points
// lookup of the final level inside the table. Level 22 carries no gift.
constexpr int kNoGiftLevel = 22;
// The step depends on the level just left: 16 leads to 20, 20 to 26, 194 to 200, 200 to 210 and
// 1000 to 1016.
int giftStep(int level) {
    return level < 20 ? 4 : level < 200 ? 6 : level < 1000 ? 10 : 16;
}

// The values index the reward cells in giftTable, so their order must match its columns coin,
// hint, hummer, rocket, bee.
enum class Reward { Coin, Hint, Hammer, Rocket, Bee };
constexpr std::array kRewardCycle = {Reward::Coin, Reward::Hint,   Reward::Coin, Reward::Hammer,
                                     Reward::Coin, Reward::Rocket, Reward::Coin, Reward::Bee};

void giftTable(int lastLevel, const std::filesystem::path& out) {
    std::string text = "index,level,coin,hint,hummer,rocket,bee,point\n";
    int index = 0;
    for (int level = 4;; level += giftStep(level)) {
        if (level == kNoGiftLevel) continue;
        std::array<int, 5> cells{};
        // The reward follows the row number, not the level: row 0 gives coins, row 7 bees, row 8
        // coins again.
        Reward reward = kRewardCycle[static_cast<std::size_t>(index) % kRewardCycle.size()];
        // Integer division raises the coins in steps: 20 below level 500, 30 from 500, 40 from
        // 1000 and 50 from 1500 on.
        int coins = 20 + 10 * std::min(3, level / 500);
        int bees = 3;
        cells[static_cast<std::size_t>(reward)] = reward == Reward::Coin  ? coins
                                                  : reward == Reward::Bee ? bees
                                                                          : 1;
        // Climbs from near 1 to 3.75 at lastLevel, fastest early on: a quarter of the way gives 1
        // + 2.75 * 0.5 = 2.375 before rounding. The min holds the row past the end at 3.75.
        double point = 1.0 + 2.75 * std::sqrt(std::min(1.0, static_cast<double>(level) / lastLevel));
        text += fmt::format("{},{},{},{},{},{},{},{:.2f}\n", index, level, cells[0], cells[1], cells[2],
                            cells[3], cells[4], point);
        ++index;
        // Tested after the row is written, so exactly one row lies past the end: a lastLevel of 10
        // gives rows for 4, 8 and 12.
        if (level > lastLevel) break;
    }
    writeFile(out / "MapData/GiftBox.csv", text);
}

// Emitter positions of each effect, in percent of the screen from its centre, and their rotations.
struct Placement {
    std::string name;
    std::vector<std::array<double, 5>> emitters; // x, y, rx, ry, rz
};

// Turns one column of the emitter list into comma-separated text; field 0 of Snow_1 becomes
// "-35,0,35".
std::string joined(const std::vector<std::array<double, 5>>& e, std::size_t field) {
    std::string text;
    for (const auto& row : e)
        text += (text.empty() ? "" : ",") + fmt::format("{:g}", row[field]);
    return text;
}

void particleTable(const std::filesystem::path& out) {
    std::vector<Placement> placements = {
        {"Snow_1", {{-35, 52, 90, 0, 0}, {0, 54, 90, 0, 0}, {35, 52, 90, 0, 0}}},
        {"Leaves_1", {{-45, 40, 90, 0, -20}, {45, 30, 90, 0, 20}}},
        {"Leaves_2", {{-45, 45, 90, 0, -25}, {0, 52, 90, 0, 0}, {45, 45, 90, 0, 25}}},
        {"Bubbles_1", {{-30, -48, -90, 0, 0}, {30, -48, -90, 0, 0}}},
        {"Fireflies_1", {{-25, -30, 0, 0, 0}, {25, -35, 0, 0, 0}}},
        {"Fireflies_2", {{0, -20, 0, 0, 0}}},
        {"Sand_1", {{-52, -10, 0, 90, 0}, {-52, -30, 0, 90, 0}}},
        {"Stars_1", {{-30, 35, 0, 0, 0}, {10, 42, 0, 0, 0}, {35, 28, 0, 0, 0}}},
        {"Petals_1", {{-45, 35, 90, 0, -15}, {45, 40, 90, 0, 15}}},
        {"Petals_2", {{-40, 30, 90, 0, -10}, {40, 25, 90, 0, 10}}},
    };
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : placements) {
        // The five strings run in parallel: the nth number in each belongs to the nth emitter.
        list.push_back({{"name", p.name},
                        {"offect_X", joined(p.emitters, 0)},
                        {"offect_Y", joined(p.emitters, 1)},
                        {"Rotation_X", joined(p.emitters, 2)},
                        {"Rotation_Y", joined(p.emitters, 3)},
                        {"Rotation_Z", joined(p.emitters, 4)}});
    }
    writeFile(out / "MapData/PrefabParticale.json", list.dump(1) + "\n");
}

constexpr int kBoardRows = 100, kNamePool = 240, kAvatarCount = 9;
constexpr int kTopScore = 486000, kLastScore = 21000, kPlayersNum = 268400;

void rankTables(const std::filesystem::path& out) {
    // Names, pictures and account ids all draw from this one generator in turn, so an added or
    // removed draw changes everything after it.
    Rng rng(0x7a4b1eULL);
    auto names = inventedNames(rng, kBoardRows + kNamePool);
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < kBoardRows; ++i) {
        double t = static_cast<double>(i) / (kBoardRows - 1);
        // Falls geometrically from kTopScore in row 0 to about kLastScore in row 99. The square
        // root steepens the top of the board: row 1 gets about 354400, where plain t would give
        // about 470800.
        int score =
            static_cast<int>(kTopScore * std::pow(static_cast<double>(kLastScore) / kTopScore, std::sqrt(t)));
        std::string picture = rng.below(8) == 0 ? "" : std::to_string(rng.below(kAvatarCount) + 1);
        rows.push_back({{"user_brilliance", score},
                        {"user_game_name", names[static_cast<std::size_t>(i)]},
                        {"user_game_picture", picture},
                        {"#account_id", fmt::format("{:016x}", rng.next())}});
    }
    nlohmann::json board = {{"UpdateTime", {{"date", "2026-12-01"}, {"playersNum", kPlayersNum}}},
                            {"Data", rows}};
    writeFile(out / "Rank/rankNew.json", board.dump(1) + "\n");
    nlohmann::json pool = nlohmann::json::array();
    // Starts after the names used on the board, so the pool takes the remaining kNamePool entries.
    for (int i = kBoardRows; i < kBoardRows + kNamePool; ++i)
        pool.push_back({{"user_name", names[static_cast<std::size_t>(i)]}});
    writeFile(out / "Rank/user_name_pool.json", pool.dump(1) + "\n");
}

} // namespace

void makeTables(const TableOptions& options) {
    Plan plan = readPlan(options.plan);
    // Levels are numbered straight through all chapters, so the sum of the section counts is the
    // number of the last one.
    int lastLevel = 0;
    for (const auto& c : plan)
        for (int n : c)
            lastLevel += n;
    chapterTables(plan, options.out);
    giftTable(lastLevel, options.out);
    particleTable(options.out);
    rankTables(options.out);
}

} // namespace media
