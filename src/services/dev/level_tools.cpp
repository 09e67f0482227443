/*
 * Checks levels for content mistakes, trims dictionary JSON and sorts levels into new group files,
 * and returns each result to the caller. KeptLevels parses a level file, builds a GameLevel from
 * each entry so that KeepForRegroup can judge it, and gives back JSON texts that RegroupFiles
 * takes as they are. JSON is parsed with exceptions off, so malformed text is turned away by the
 * type check that follows each parse of outside text.
 */
#include "services/dev/level_tools.h"

#include "board/game_level.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

namespace level_tools {

namespace {
// Cell positions are floats, so two cells count as one place when their distance is below this,
// not when they are equal.
constexpr float kSamePlace = 1e-5f;
constexpr std::size_t kShortestCounted = 3, kLongestCounted = 7;
constexpr std::array<std::string_view, 2> kFlieWords{"FLIE", "FLLE"};
// Members of a definition that carry its sources and links rather than its meaning.
constexpr std::array<const char*, 11> kDroppedMembers{
    "sourceDictionary", "attributionText", "labels",       "citations",      "word",      "exampleUses",
    "textProns",        "notes",           "relatedWords", "attributionUrl", "wordnikUrl"};
constexpr std::array<std::string_view, 2> kXrefMarks{"<xref>", "</xref>"};

constexpr std::size_t kMinRegroupAnswers = 7;
constexpr std::size_t kLevelsPerFile = 16;
constexpr int kFirstGroup = 69, kPartsPerGroup = 5;

// The first earlier cell at the same place as cell `i`, or `i` itself when there is none.
std::size_t earlierAtSamePlace(const std::vector<glm::vec2>& cells, std::size_t i) {
    // Only earlier cells are searched, so the first cell at a place yields its own index: three
    // cells on one spot make two repeats.
    for (std::size_t j = 0; j < i; ++j)
        if (glm::distance(cells[j], cells[i]) < kSamePlace) return j;
    return i;
}

bool offGrid(const GameLevel& level, glm::vec2 at) {
    // The far edges are exclusive: with a width of 5, an x of 4 is inside and an x of 5 is off the
    // grid.
    return at.x < 0 || at.y < 0 || at.x >= static_cast<float>(level.width) ||
           at.y >= static_cast<float>(level.height);
}

std::optional<nlohmann::json> parseArray(std::string_view json) {
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array()) return std::nullopt;
    return parsed;
}

// An entry that is no object, a missing member and a member of another type all give an empty
// string, so callers need no checks of their own.
std::string textMember(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object()) return {};
    auto at = entry.find(key);
    return at != entry.end() && at->is_string() ? at->get<std::string>() : std::string{};
}

void eraseAll(std::string& text, std::string_view mark) {
    // The search goes on from the place of the erasure, since the following text has moved up to
    // it.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.erase(at, mark.size());
}
} // namespace

std::string CountLine(const GameLevel& level) {
    // Slot 0 stands for three letters, so a word of five letters is counted in slot 2. Answers
    // CAT, CAR and DOGS with one shared cell give "2,1,0,0,0,1".
    std::array<int, kLongestCounted - kShortestCounted + 1> byLength{};
    for (const std::string& word : level.levelAnswers)
        if (word.size() >= kShortestCounted && word.size() <= kLongestCounted)
            ++byLength[word.size() - kShortestCounted];
    int shared = 0;
    for (std::size_t i = 0; i < level.levelData.size(); ++i)
        if (earlierAtSamePlace(level.levelData, i) != i) ++shared;
    return fmt::format("{},{}", fmt::join(byLength, ","), shared);
}

std::vector<Report> FindBugs(const GameLevel& level, int levelNumber) {
    std::vector<Report> reports;
    const std::string& letters = level.TipAnswer;
    for (const std::string& word : level.levelAnswers) {
        if (std::find(kFlieWords.begin(), kFlieWords.end(), word) != kFlieWords.end())
            reports.push_back({Finding::FlieWord, fmt::format("FIND YOU +++++++++++++++ {}", levelNumber)});
        if (std::any_of(word.begin(), word.end(),
                        [&](char c) { return letters.find(c) == std::string::npos; }))
            reports.push_back(
                {Finding::MissingLetter, fmt::format("{} {} 存在BUG词 {}", level.path, letters, word)});
        for (char c : word) {
            // A word with two O's fails against a wheel with one. A letter the wheel lacks counts
            // as 0 there, so a word reported as MissingLetter fails here as well.
            if (std::count(word.begin(), word.end(), c) <= std::count(letters.begin(), letters.end(), c))
                continue;
            reports.push_back({Finding::LetterShort, fmt::format("BUG关卡 {} {}", levelNumber, word)});
            // Ends the whole check, so later answers and the cells are not looked at; the reports
            // gathered so far are still returned.
            return reports;
        }
    }
    const auto& cells = level.levelData;
    // Words that cross may share a cell as long as both put the same letter there. The loop stops
    // at the shorter of the two lists, so a cell without a letter is not compared.
    for (std::size_t i = 0; i < cells.size() && i < level.levelAsnwer.size(); ++i) {
        const std::size_t j = earlierAtSamePlace(cells, i);
        if (j != i && level.levelAsnwer[j] != level.levelAsnwer[i])
            reports.push_back({Finding::CellClash, fmt::format("FIND YOU______-BUG {}", levelNumber)});
    }
    // Gives one report for the level, however many cells lie outside.
    if (std::any_of(cells.begin(), cells.end(), [&](glm::vec2 at) { return offGrid(level, at); }))
        reports.push_back(
            {Finding::OffGrid, fmt::format("长度不一致 {} {}x{}", levelNumber, level.width, level.height)});
    return reports;
}

std::optional<std::string> StripDefinitions(std::string_view json) {
    auto entries = parseArray(json);
    if (!entries) return std::nullopt;
    for (auto& entry : *entries) {
        if (!entry.is_object()) continue;
        // Erasing a key that is absent does nothing, and only the entry's own members go, not
        // those of nested objects.
        for (const char* member : kDroppedMembers)
            entry.erase(member);
    }
    std::string text = entries->dump();
    // The marks are cut from the finished text, which reaches strings at every depth. They hold no
    // character that dump escapes, so they appear there as written.
    for (std::string_view mark : kXrefMarks)
        eraseAll(text, mark);
    return text;
}

std::optional<std::vector<std::string>> DefinitionLines(std::string_view json) {
    auto entries = parseArray(json);
    if (!entries) return std::nullopt;
    std::vector<std::string> lines;
    for (const auto& entry : *entries) {
        std::string text = textMember(entry, "text");
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes of UTF-8 text can give where char is signed.
        if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        // Each entry takes a number even without text or part of speech: an empty second entry
        // becomes "2.() ".
        lines.push_back(fmt::format("{}.({}) {}", lines.size() + 1, textMember(entry, "partOfSpeech"), text));
    }
    return lines;
}

bool KeepForRegroup(const GameLevel& level) {
    if (level.levelAnswers.size() < kMinRegroupAnswers) return false;
    return std::any_of(level.levelAnswers.begin(), level.levelAnswers.end(),
                       [&](const std::string& word) { return word.size() >= level.TipAnswer.size(); });
}

std::vector<std::string> KeptLevels(std::string_view fileText) {
    std::vector<std::string> kept;
    const nlohmann::json file = nlohmann::json::parse(fileText, nullptr, false);
    if (!file.is_object()) return kept;
    // Looking the names up by number keeps number order, and the member count is the highest
    // number tried. Numbers without an object under them are skipped.
    for (std::size_t k = 1; k <= file.size(); ++k) {
        auto member = file.find(fmt::format("level_{:03}", k));
        if (member == file.end() || !member->is_object()) continue;
        std::vector<std::string> lines;
        if (auto e = member->find("e"); e != member->end() && e->is_array())
            for (const auto& line : *e)
                if (line.is_string()) lines.push_back(line.get<std::string>());
        GameLevel level;
        level.setData(static_cast<int>(k), textMember(*member, "b"), textMember(*member, "c"),
                      textMember(*member, "d"), lines);
        // The GameLevel serves only for the decision; the entry's own JSON is kept, so members not
        // read here survive.
        if (KeepForRegroup(level)) kept.push_back(member->dump());
    }
    return kept;
}

std::vector<std::pair<std::string, std::string>> RegroupFiles(const std::vector<std::string>& levels) {
    std::vector<std::pair<std::string, std::string>> files;
    // Forty levels make files of 16, 16 and 8, and the names inside each file start again at
    // level_001.
    for (std::size_t first = 0; first < levels.size(); first += kLevelsPerFile) {
        const int file = static_cast<int>(files.size());
        nlohmann::json object = nlohmann::json::object();
        const std::size_t end = std::min(levels.size(), first + kLevelsPerFile);
        for (std::size_t i = first; i < end; ++i)
            object[fmt::format("level_{:03}", i - first + 1)] =
                nlohmann::json::parse(levels[i], nullptr, false);
        // The file index counts from 0: files 0 to 4 become group 69 parts 1 to 5, and file 5
        // becomes group 70 part 1.
        files.emplace_back(fmt::format("base_level_group_{}_{}.json", kFirstGroup + file / kPartsPerGroup,
                                       file % kPartsPerGroup + 1),
                           object.dump());
    }
    return files;
}

} // namespace level_tools
