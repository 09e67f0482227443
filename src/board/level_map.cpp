/*
 * Turns the text of the chapter and theme tables into LevelMap and GameLevelMap records. tableRows
 * splits a text into lines, tableCells splits a line into cells, and the two row parsers pick
 * cells by position. Chapter rows have to be parsed in table order, because each takes its first
 * level and first section from the row before it. Cells missing at the end of a row read as empty
 * text.
 */
#include "board/level_map.h"

#include "foundation/utils.h"

#include <array>
#include <fmt/format.h>

namespace board {
namespace {

// The search resumes where the last piece was cut out. `what` must not be empty, or the loop would
// find it at the same place forever.
void eraseAll(std::string& text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

// Two digits become 0 to 1: "80" is 128, so 128 / 255 or about 0.5. With fewer than two characters
// left at `at` the result is 0.
float hexByte(std::string_view hex, std::size_t at) {
    if (at + 2 > hex.size()) return 0;
    int value = 0;
    for (char c : hex.substr(at, 2)) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : 0;
        value = value * 16 + digit;
    }
    return static_cast<float>(value) / 255.0f;
}

// The shared empty string lets callers hold a reference even for a cell the row lacks.
const std::string& cell(const std::vector<std::string>& cells, std::size_t i) {
    static const std::string empty;
    return i < cells.size() ? cells[i] : empty;
}

} // namespace

std::vector<std::string> tableCells(std::string line) {
    for (std::string_view junk : {"\t", "\r", "\n"})
        eraseAll(line, junk);
    std::vector<std::string> cells;
    std::size_t from = 0;
    // Commas split without regard to quotes, and empty cells are kept so that later ones hold
    // their positions: "a,,b" gives "a", "" and "b".
    for (auto comma = line.find(','); comma != std::string::npos; comma = line.find(',', from)) {
        cells.push_back(line.substr(from, comma - from));
        from = comma + 1;
    }
    cells.push_back(line.substr(from));
    return cells;
}

std::vector<std::string> tableRows(std::string_view text) {
    std::vector<std::string> rows;
    // Starting at the first line end skips the header; a text without one has no rows.
    std::size_t from = text.find('\n');
    while (from != std::string_view::npos) {
        auto end = text.find('\n', from + 1);
        // The last line may lack a line end, in which case the rest of the text is taken. A "\r"
        // stays in the row until tableCells removes it.
        std::string row(text.substr(from + 1, end == std::string_view::npos ? end : end - from - 1));
        if (row.empty() || row == "\r") break;
        rows.push_back(std::move(row));
        from = end;
    }
    return rows;
}

Colour parseHexColour(std::string_view text, bool zeroIsBlack) {
    std::string hex(zeroIsBlack && text == "0" ? "000000" : text);
    // The prefix has to go before the digits are counted: "0xFF8000" has eight characters and
    // would otherwise pass for a colour with alpha. Without it the result is red 1, green about
    // 0.5, blue 0 and alpha 1.
    eraseAll(hex, "0x");
    eraseAll(hex, "#");
    float alpha = hex.size() == 8 ? hexByte(hex, 6) : 1.0f;
    return {hexByte(hex, 0), hexByte(hex, 2), hexByte(hex, 4), alpha};
}

LevelMap parseChapterRow(const std::vector<std::string>& cells, const LevelMap* previous) {
    LevelMap map;
    map.index = VelmorGame::Utils::ParserInt(cell(cells, 0), 0);
    map.dataUseMinLevel = 6 * (map.index - 1);
    map.Title = cell(cells, 1);
    const std::string& gradient = cell(cells, 2);
    auto dash = gradient.find('-');
    // The cell holds left and right colours around a dash. Without a dash the whole cell is the
    // left colour and the right one becomes opaque black.
    map.leftColor = parseHexColour(gradient.substr(0, dash), true);
    map.rightColor = parseHexColour(dash == std::string::npos ? "" : gradient.substr(dash + 1), true);
    for (int s = 0; s < LevelMap::kSections; ++s) {
        // Four cells per section after the first three: section 0 starts at cell 3, section 4 at
        // cell 19.
        const std::size_t at = 3 + 4 * static_cast<std::size_t>(s);
        LevelMap::SectionRef ref = map.section(s);
        *ref.title = cell(cells, at);
        *ref.count = VelmorGame::Utils::ParserInt(cell(cells, at + 1), 0);
        *ref.path = cell(cells, at + 2);
        *ref.bigPath = cell(cells, at + 3);
    }
    // The order matters: the level range needs the section counts read above, and CountSection
    // needs the PageConten that CountPage works out.
    map.CountMinMax(previous);
    map.CountPage();
    map.CountSection(previous);
    return map;
}

GameLevelMap parseThemeRow(const std::vector<std::string>& cells) {
    constexpr std::size_t kCellsPerSection = 8;
    constexpr int kFirstOptionalPicture = 3; // sections 4 and 5 may have no picture
    constexpr std::size_t kShortestPath = 2;
    GameLevelMap row;
    row.BitTitle = cell(cells, 1);
    for (int k = 0; k < LevelMap::kSections; ++k) {
        // Eight cells per section after the first two, so section 4 uses cells 34 to 41.
        const std::size_t b = 2 + kCellsPerSection * static_cast<std::size_t>(k);
        row.titleaName.push_back(cell(cells, b));
        row.cloorName.push_back(cell(cells, b + 1));
        row.particaleName.push_back(cell(cells, b + 2));
        const std::string& picture = cell(cells, b + 3);
        // BgPathName may end up with only three or four entries, so check its size before indexing
        // it by section.
        if (k < kFirstOptionalPicture || picture.size() > kShortestPath) row.BgPathName.push_back(picture);
        Colour greeting = parseHexColour(cell(cells, b + 4), true);
        row.GreetingLeft.push_back(greeting);
        row.GreetingRight.push_back(greeting);
        row.circleColor.push_back(parseHexColour(cell(cells, b + 5), true));
        row.textColor.push_back(parseHexColour(cell(cells, b + 6), true));
        row.TipsColor.push_back(parseHexColour(cell(cells, b + 7), true));
    }
    return row;
}

} // namespace board

// The pointers lead into this object, so they must not outlive it or be used after it is moved.
// Any number outside 0 to 3 gives the fifth section.
LevelMap::SectionRef LevelMap::section(int s) {
    switch (s) {
    case 0:
        return {&map1Title, &map1Conten, &map1Path, &bigMap1Path, &TieleLevel_1};
    case 1:
        return {&map2Title, &map2Conten, &map2Path, &bigMap2Path, &TieleLevel_2};
    case 2:
        return {&map3Title, &map3Conten, &map3Path, &bigMap3Path, &TieleLevel_3};
    case 3:
        return {&map4Title, &map4Conten, &map4Path, &bigMap4Path, &TieleLevel_4};
    default:
        return {&map5Title, &map5Conten, &map5Path, &bigMap5Path, &TieleLevel_5};
    }
}

// `s` must be 0 to 4, as the index is not checked.
int LevelMap::count(int s) const {
    const std::array counts{map1Conten, map2Conten, map3Conten, map4Conten, map5Conten};
    return counts[static_cast<std::size_t>(s)];
}

// Sections share out the levels that follow the previous chapter. With a previous maxLevel of 20
// and counts 3, 4, 5, 4, 4 the chapter spans 21 to 40, and the ranges begin LEVEL21-23,
// LEVEL24-27.
void LevelMap::CountMinMax(const LevelMap* previous) {
    int prev = previous ? previous->maxLevel : 0;
    int total = 0;
    for (int s = 0; s < kSections; ++s)
        total += count(s);
    minLevel = prev + 1;
    maxLevel = prev + total;
    int first = minLevel;
    for (int s = 0; s < kSections; ++s) {
        int last = s + 1 == kSections ? maxLevel : first + count(s) - 1;
        *section(s).range = fmt::format("LEVEL{}-{}", first, last);
        first += count(s);
    }
}

// Sections without levels get no page. The count adds to PageConten, so this may run only once per
// map.
void LevelMap::CountPage() {
    for (int s = 0; s < kSections; ++s) {
        if (count(s) == 0) continue;
        ++PageConten;
        ContentView.push_back(count(s));
    }
}

// With a previous maxSection of 10 and five pages, this chapter holds sections 11 to 15.
void LevelMap::CountSection(const LevelMap* previous) {
    int prev = previous ? previous->maxSection : 0;
    minSection = prev + 1;
    maxSection = prev + PageConten;
}
