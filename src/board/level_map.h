#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

using Colour = glm::vec4;

// One chapter of the chapter table: its title, gradient and up to five sections.
struct LevelMap {
    static constexpr int kSections = 5;

    int index = 0;
    std::string Title;
    Colour rightColor{0, 0, 0, 1};
    Colour leftColor{0, 0, 0, 1};
    int minSection = 0, maxSection = 0;
    std::string map1Title, map1Path;
    int map1Conten = 0;
    std::string bigMap1Path, TieleLevel_1;
    std::string map2Title, map2Path;
    int map2Conten = 0;
    std::string bigMap2Path, TieleLevel_2;
    std::string map3Title, map3Path;
    int map3Conten = 0;
    std::string bigMap3Path, TieleLevel_3;
    std::string map4Title, map4Path;
    int map4Conten = 0;
    std::string bigMap4Path, TieleLevel_4;
    std::string map5Title, map5Path;
    int map5Conten = 0;
    std::string bigMap5Path, TieleLevel_5;
    int minLevel = 0, maxLevel = 0;
    int PageConten = 0;
    std::vector<int> ContentView;
    std::vector<Colour> map1GreetingColor, map2GreetingColor, map3GreetingColor, map4GreetingColor;
    int dataUseMinLevel = 0;

    // One section's fields, so that readers and range sums walk sections by number (0-based).
    struct SectionRef {
        std::string* title;
        int* count;
        std::string* path;
        std::string* bigPath;
        std::string* range;
    };
    SectionRef section(int s);
    int count(int s) const;

    // `previous` is the row before this one, or nothing for chapter 1.
    void CountMinMax(const LevelMap* previous);
    void CountPage();
    void CountSection(const LevelMap* previous);
};

// One chapter's board theme; each list holds one entry per section in section order.
struct GameLevelMap {
    std::string BitTitle;
    std::vector<std::string> titleaName;
    std::vector<std::string> particaleName;
    std::vector<std::string> cloorName;
    std::vector<std::string> BgPathName;
    std::vector<Colour> GreetingLeft, GreetingRight;
    std::vector<Colour> circleColor;
    std::vector<Colour> textColor;
    std::vector<Colour> TipsColor;
};

// The theme of one level, as the controller's `use…` fields hold it.
struct LevelTheme {
    std::string useLevelTitie, useLevelSecTitle;
    Colour useLevelColor{1, 1, 1, 1};
    std::string useParticcaleName, useImagePath, useImageNextPath;
    Colour useGreetingColorLeft{1, 1, 1, 1}, useGreetingColorRight{1, 1, 1, 1};
    Colour useCircleColor{1, 1, 1, 1}, useTextColor{1, 1, 1, 1}, useTipsBannerColor{1, 1, 1, 1};
};

namespace board {
// Cells of one table line, with tabs and line ends removed.
std::vector<std::string> tableCells(std::string line);
// The lines of a table's text after its header, up to the first empty line.
std::vector<std::string> tableRows(std::string_view text);
// "RRGGBB" or "RRGGBBAA", optionally behind "#" or "0x"; `zeroIsBlack` lets the text "0" stand for black.
// Digits that are not hexadecimal read as 0.
Colour parseHexColour(std::string_view hex, bool zeroIsBlack);

LevelMap parseChapterRow(const std::vector<std::string>& cells, const LevelMap* previous);
GameLevelMap parseThemeRow(const std::vector<std::string>& cells);
} // namespace board
