/*
 * Loads the chapter and theme tables, reads level files on demand and finds the chapter, section,
 * theme and level that belong to a level. An index into levelMaps is also used in gameLevelMaps,
 * so both tables must list the chapters in the same order. Level files are read a chapter at a
 * time and kept in gameLevelsDic. Methods taking a level index count from 0, while the tables
 * count from 1, hence the added one.
 */
#include "board/game_map.h"

#include "board/board_wiring.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "foundation/utils.h"
#include "screens/ui_theme.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <sstream>

namespace {
// How far each table may move the loading bar in all.
constexpr float kChapterTableShare = 8;
constexpr float kThemeTableShare = 18;
// A board with no letters, or a word off its own grid, could not be built: the level is left out.
bool buildable(const GameLevel& level) {
    // Cells count from 0, so a width of 5 allows columns 0 to 4.
    const auto onGrid = [&level](glm::vec2 at) {
        return at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(level.width) &&
               at.y < static_cast<float>(level.height);
    };
    return !level.TipAnswer.empty() && std::all_of(level.levelData.begin(), level.levelData.end(), onGrid);
}

} // namespace

std::optional<std::string> GameMap::readResource(std::string_view name, std::string_view extension) const {
    // Binary mode keeps the bytes as they are in the file, with no newline translation.
    std::ifstream in(resourceRoot / fmt::format("{}.{}", name, extension), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void GameMap::addProgress(float amount) {
    if (UIControl* control = UIControl::selfInstance) control->mLoadingProgress += amount;
}

void GameMap::setProgress(float value) {
    if (UIControl* control = UIControl::selfInstance) control->mLoadingProgress = value;
}

std::string GameMap::readTable(std::string_view name) const {
    auto text = readResource(name, "csv");
    if (!text) spdlog::error("missing resource {}", name);
    // A missing table becomes empty text, so loading goes on after the error is logged.
    return text.value_or("");
}

// Each row read moves the loading bar by its share of `total`.
template <class Parse> void GameMap::readRows(std::string_view text, float total, Parse parse) {
    const auto rows = board::tableRows(text);
    // The added one avoids dividing by zero for an empty table and leaves the bar just short of
    // `total`: 15 rows sharing 8 move it by 0.5 each, 7.5 together.
    const float share = total / static_cast<float>(rows.size() + 1);
    for (const std::string& row : rows) {
        addProgress(share);
        parse(board::tableCells(row));
    }
}

void GameMap::loadStep1() {
    readcsv(readTable(CHAPTER_TABLE));
}

void GameMap::readcsv(std::string_view text) {
    readRows(text, kChapterTableShare, [this](const std::vector<std::string>& cells) {
        const LevelMap* previous = levelMaps.empty() ? nullptr : &levelMaps.back();
        // The row is parsed before push_back can move the vector's storage, so `previous` is still
        // valid while it is used. The first row gets null.
        levelMaps.push_back(board::parseChapterRow(cells, previous));
    });
}

void GameMap::readGameLevelCSV() {
    readThemeTable(readTable(THEME_TABLE));
}

void GameMap::readThemeTable(std::string_view text) {
    readRows(text, kThemeTableShare, [this](const std::vector<std::string>& cells) {
        gameLevelMaps.push_back(board::parseThemeRow(cells));
    });
}

// Returns (chapter, section), both from 0. Say chapter 0 ends at level 20 and chapter 1 covers 21
// to 50 in sections of 10 and 20. Index 34 is level 35; less 20 it is 15th in its chapter, less 10
// leaves 5, and the second section takes that below zero, giving (1, 1). A level outside the table
// also gives (0, 0), so callers cannot tell it from the first section.
glm::vec2 GameMap::certaninPage(int level) const {
    int n = level + 1;
    for (std::size_t p = 0; p < levelMaps.size(); ++p) {
        const LevelMap& map = levelMaps[p];
        if (n < map.minLevel || n > map.maxLevel) continue;
        if (p > 0) n -= levelMaps[p - 1].maxLevel;
        for (std::size_t s = 0; s < map.ContentView.size(); ++s) {
            n -= map.ContentView[s];
            if (n <= 0) return {static_cast<float>(p), static_cast<float>(s)};
        }
    }
    return {0, 0};
}

// The first level number of section `expand`, counted from 0, in chapter `item`. With minLevel 21
// and a first section of 10 levels, expand 1 gives 31. An expand outside 1 to kMaxExpand gives the
// chapter's first level, and an unknown chapter gives 0.
int GameMap::certainRadomPage(int item, int expand) const {
    constexpr int kMaxExpand = 4;
    if (item < 0 || static_cast<std::size_t>(item) >= levelMaps.size()) return 0;
    const LevelMap& map = levelMaps[static_cast<std::size_t>(item)];
    int level = map.minLevel;
    if (expand < 1 || expand > kMaxExpand) return level;
    for (int s = 0; s < expand; ++s)
        level += map.count(s);
    return level;
}

LevelTheme GameMap::levelTheme(int level) const {
    LevelTheme theme;
    glm::vec2 page = certaninPage(level);
    auto p = static_cast<std::size_t>(page.x);
    auto s = static_cast<std::size_t>(page.y);
    // A chapter without a theme row gets the default theme.
    if (p >= gameLevelMaps.size()) return theme;
    const GameLevelMap& row = gameLevelMaps[p];
    // A list shorter than the section index yields an empty value, so a short row cannot be read
    // past its end.
    auto at = [s](const auto& list) {
        return s < list.size() ? list[s] : typename std::decay_t<decltype(list)>::value_type{};
    };
    theme.useLevelTitie = row.BitTitle;
    theme.useLevelSecTitle = at(row.titleaName);
    theme.useLevelColor = board::parseHexColour(at(row.cloorName), false);
    theme.useParticcaleName = at(row.particaleName);
    theme.useImagePath = at(row.BgPathName);
    theme.useGreetingColorLeft = at(row.GreetingLeft);
    theme.useGreetingColorRight = at(row.GreetingRight);
    theme.useCircleColor = at(row.circleColor);
    theme.useTextColor = at(row.textColor);
    theme.useTipsBannerColor = at(row.TipsColor);
    // The last section of the last chapter has no next picture: it keeps its own. A section the chapter
    // does not have leaves an empty picture cell, which is no picture either.
    if (s + 1 < row.BgPathName.size() && !row.BgPathName[s + 1].empty())
        theme.useImageNextPath = row.BgPathName[s + 1];
    else if (p + 1 < gameLevelMaps.size() && !gameLevelMaps[p + 1].BgPathName.empty())
        theme.useImageNextPath = gameLevelMaps[p + 1].BgPathName.front();
    else
        theme.useImageNextPath = theme.useImagePath;
    return theme;
}

void GameMap::returnLevlInfo(int level) {
    UIControl* control = UIControl::selfInstance;
    if (!control) return;
    const LevelTheme theme = levelTheme(level);
    // The controller has room for one theme: asking about another level overwrites what
    // board::fromControl reads back.
    board::toControl(theme, *control);
    UITheme::ReadAhead(theme.useImagePath, theme.useImageNextPath);
}

std::string GameMap::GetLevelJsonPath(int pageNum) const {
    if (pageNum > kLastGroupSection) return std::string(LEVEL_JSON_PATH_NORMAL);
    // A levelNameGroup that is set takes precedence over the player's own group.
    const std::string& group = levelNameGroup.empty() ? GameUser::Instance().ABTEXT : levelNameGroup;
    if (group == "ATEXT") return std::string(LEVEL_JSON_PATH_A);
    if (group == "BTEXT" || group == "CTEXT") return std::string(LEVEL_JSON_PATH_B);
    return {};
}

// `number` counts from 1, unlike the index given to certaninPage, and both ends of a chapter's
// range belong to it.
std::optional<int> GameMap::chapterOfLevel(int number) const {
    for (std::size_t p = 0; p < levelMaps.size(); ++p)
        if (levelMaps[p].minLevel <= number && number <= levelMaps[p].maxLevel) return static_cast<int>(p);
    return std::nullopt;
}

// A section's levels, always as many as the chapter table gives it, so that a missing or short file
// leaves absent levels in its place rather than shifting the later sections onto other numbers.
std::vector<GameLevel> GameMap::readSection(int section) const {
    std::vector<GameLevel> levels;
    // Sections count from 1 and levelName from 0, so section 1 reads levelName[0].
    if (section >= 1 && static_cast<std::size_t>(section) <= levelName.size()) {
        const std::string name =
            GetLevelJsonPath(section) + "/" + levelName[static_cast<std::size_t>(section - 1)];
        auto text = readResource(name, "json");
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object and so takes the same path as a missing file.
        nlohmann::json file = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!text || !file.is_object()) spdlog::error("missing or unreadable level file {}", name);
        for (std::size_t k = 1; file.is_object() && k <= file.size(); ++k) {
            // The slot is added before its member is looked up, so place k - 1 belongs to level k
            // even when level k turns out absent.
            GameLevel& level = levels.emplace_back();
            auto member = file.find(fmt::format("level_{:03}", k));
            if (member == file.end() || !member->is_object()) continue; // a gap stays an absent level
            // A field of another type reads as empty: json's value() would throw out of the loader.
            const auto text = [&member](const char* key) {
                auto at = member->find(key);
                return at != member->end() && at->is_string() ? at->get<std::string>() : std::string{};
            };
            Data data;
            data.b = text("b");
            data.c = text("c");
            data.d = text("d");
            if (auto e = member->find("e"); e != member->end() && e->is_array())
                for (const auto& line : *e)
                    if (line.is_string()) data.e.push_back(line.get<std::string>());
            level.setData(static_cast<int>(k), data.b, data.c, data.d, data.e);
            level.path = name;
            // A level without words already counts as absent and is not reported as damaged.
            if (level.present() && !buildable(level)) {
                spdlog::error("level {} of {} is damaged; left out", k, name);
                // A fresh GameLevel has index 0, so present() turns false while the slot keeps its
                // place.
                level = GameLevel{};
            }
        }
    }
    return levels;
}

void GameMap::DoReadLevelJson(int pageIndex) {
    if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= levelMaps.size()) return;
    const std::string key = fmt::format("{}{}", PAGE_LEVEL_SAVE_TAG, pageIndex);
    // A chapter is stored even when its files were missing, so this check also stops a failed read
    // from being repeated.
    if (gameLevelsDic.contains(key)) return;
    const LevelMap& map = levelMaps[static_cast<std::size_t>(pageIndex)];
    std::vector<GameLevel> page;
    // Section numbers run on from chapter to chapter, while ContentView starts at 0 in each: with
    // minSection 6, section 8 takes ContentView[2].
    for (int s = map.minSection; s <= map.maxSection; ++s) {
        std::vector<GameLevel> levels = readSection(s);
        // Fits the section to the table's count. If the table says 10 and the file held 8, two
        // absent levels are added and the next section still starts at place 10; surplus levels
        // are cut off.
        levels.resize(
            static_cast<std::size_t>(map.ContentView[static_cast<std::size_t>(s - map.minSection)]));
        for (GameLevel& level : levels)
            page.push_back(std::move(level));
    }
    gameLevelsDic.emplace(key, std::move(page));
}

// Null means either that the chapter is not loaded yet or that the level is absent from it.
const GameLevel* GameMap::findLoaded(int number) const {
    for (const auto& [key, page] : gameLevelsDic) {
        // The chapter index is read back from the key after its tag; a key without a number gives
        // -1 and is skipped.
        int p = VelmorGame::Utils::ParserInt(std::string_view(key).substr(PAGE_LEVEL_SAVE_TAG.size()), -1);
        if (p < 0 || static_cast<std::size_t>(p) >= levelMaps.size()) continue;
        const LevelMap& map = levelMaps[static_cast<std::size_t>(p)];
        if (number < map.minLevel || number > map.maxLevel) continue;
        // Level 35 of a chapter that starts at 21 is at place 14.
        auto at = static_cast<std::size_t>(number - map.minLevel);
        if (at >= page.size() || !page[at].present()) return nullptr;
        // The pointer leads into the stored page, so it is borrowed and lasts no longer than that
        // page.
        return &page[at];
    }
    return nullptr;
}

const GameLevel* GameMap::GetGameLevelWithIndex(int index) {
    const int n = index + 1;
    if (const GameLevel* level = findLoaded(n)) return level;
    auto chapter = chapterOfLevel(n);
    if (!chapter) return nullptr;
    // Does nothing for a chapter already loaded, so asking again for an absent level reads no
    // files and the second search returns null.
    DoReadLevelJson(*chapter);
    return findLoaded(n);
}

// Compares the level at this index with the one after it. With sections of 10 and 20 starting at
// level 21, index 29 is level 30 in section 0 and the next is level 31 in section 1, so a change
// is reported with newChapter false.
std::optional<GameMap::SectionChange> GameMap::sectionChange(int level) const {
    const glm::vec2 a = certaninPage(level), b = certaninPage(level + 1);
    if (a.y == b.y) return std::nullopt;
    SectionChange change;
    change.newChapter = a.x != b.x;
    auto pa = static_cast<std::size_t>(a.x), pb = static_cast<std::size_t>(b.x);
    if (pa >= levelMaps.size() || pb >= levelMaps.size()) return change;
    LevelMap next = levelMaps[pb];
    // The big title belongs to the chapter being left; the section title and level text come from
    // the one being entered.
    change.bigTitle = levelMaps[pa].Title;
    // The whole chapter's range stands in when the section index is outside kSections; otherwise
    // the section's own range replaces it below.
    change.information = fmt::format("LEVEL {}-{}", next.minLevel, next.maxLevel);
    const int s = static_cast<int>(b.y);
    if (s >= 0 && s < LevelMap::kSections) {
        LevelMap::SectionRef section = next.section(s);
        change.secTitle = *section.title;
        change.information = *section.range;
    }
    return change;
}
