/*
 * Feeds GameMap a chapter table and a theme table as plain text and checks the level ranges,
 * sections, colours and pictures it derives from them. The fixture parses both before each of its
 * tests, chapters first. Levels passed to the lookups count from 0, while the ranges and titles in
 * the parsed rows count from 1. returnLevlInfo hands its result to the controller, so the last
 * test puts a stopped one in place first.
 */
#include "board/game_map.h"
#include "stopped_control.h"

#include <gtest/gtest.h>

namespace {

constexpr float kByte = 1.0f / 255.0f;

// Two chapters: 10 + 8 + 12 levels, then 6 + 12 + 3.
constexpr std::string_view kChapters =
    "index,Title,Color,...\n"
    "1,Ember Ridge,836568-2B3D56,Foothills,10,m_1,m_1,Pine,8,m_2,m_2,Pass,12,m_3,m_3,,0,,,,0,,\r\n"
    "2,Coral Bay,FF8800-#00FF00,Cove,6,s_1,s_1,Light,12,s_2,s_2,Bay,3,s_3,s_3,,,,,,0,,\n"
    "\n"
    "3,Never Read,000000-000000,X,5,x,x,,0,,,,0,,,,0,,,,0,,\n";

// One section is eight cells. The leading comma lets it be appended straight to a row, so a row
// must not end in a comma before it.
std::string themeSection(const std::string& name, const std::string& picture) {
    return "," + name + ",FF8800,Leaves_1," + picture + ",995354,324762,FFFFFF,344262";
}

// The rows leave their fourth and fifth sections unused in two ways: the first with blank and "0"
// cells, the second with a blank name and picture but real colours.
std::string themeTable() {
    std::string text = "header\n1,Ember Ridge";
    for (const char* s : {"m_1", "m_2", "m_3"})
        text += themeSection(s, s);
    text += ",,0,,,0,0,0,0,,0,,,0,0,0,0\n2,Coral Bay";
    for (const char* s : {"s_1", "s_2", "s_3"})
        text += themeSection(s, s);
    text += themeSection("", "") + themeSection("", "") + "\n";
    return text;
}

struct LevelTablesTest : ::testing::Test {
    GameMap map;
    void SetUp() override {
        map.readcsv(kChapters);
        map.readThemeTable(themeTable());
    }
};

TEST_F(LevelTablesTest, ChapterRangesSectionsAndTitlesContinueFromThePreviousRow) {
    ASSERT_EQ(map.levelMaps.size(), 2u); // reading stops at the first empty line
    const LevelMap& first = map.levelMaps[0];
    EXPECT_EQ(first.TieleLevel_1, "LEVEL1-10");
    EXPECT_EQ(first.maxLevel, 30);
    EXPECT_EQ(first.maxSection, 3);
    const LevelMap& second = map.levelMaps[1];
    EXPECT_EQ(second.index, 2);
    EXPECT_EQ(second.Title, "Coral Bay");
    // Continues from the first chapter: 30 + 1 = 31, and 30 + 6 + 12 + 3 = 51 for the last level.
    EXPECT_EQ(second.minLevel, 31);
    EXPECT_EQ(second.maxLevel, 51);
    EXPECT_EQ(second.PageConten, 3);
    EXPECT_EQ(second.ContentView, (std::vector<int>{6, 12, 3}));
    EXPECT_EQ(second.TieleLevel_1, "LEVEL31-36");
    EXPECT_EQ(second.TieleLevel_2, "LEVEL37-48");
    EXPECT_EQ(second.TieleLevel_3, "LEVEL49-51");
    EXPECT_EQ(second.minSection, 4);
    EXPECT_EQ(second.maxSection, 6);
    EXPECT_EQ(second.map4Conten, 0); // an empty count cell removes the section
    // The cell FF8800-#00FF00 splits at the dash, and the # on one half makes no difference.
    EXPECT_EQ(second.leftColor, (Colour{1, 0x88 * kByte, 0, 1}));
    EXPECT_EQ(second.rightColor, (Colour{0, 1, 0, 1}));
}

TEST_F(LevelTablesTest, LevelsFallInTheirChapterAndSection) {
    struct Case {
        int level;
        glm::vec2 page;
    };
    // A page is the chapter, then the section within it, both from 0. Level 30 is the 31st, so it
    // opens chapter 1. Levels outside 0 to 50 give {0, 0}, the same answer as level 0.
    for (auto [level, page] :
         {Case{0, {0, 0}}, Case{10, {0, 1}}, Case{29, {0, 2}}, Case{30, {1, 0}}, Case{35, {1, 0}},
          Case{36, {1, 1}}, Case{47, {1, 1}}, Case{48, {1, 2}}, Case{51, {0, 0}}, Case{-3, {0, 0}}})
        EXPECT_EQ(map.certaninPage(level), page) << level;
    // The way back gives a section's first level counted from 1: 10 + 8 + 1 = 19. Chapter 1 has no
    // section 5, so its own first level, 31, comes back.
    EXPECT_EQ(map.certainRadomPage(0, 2), 19);
    EXPECT_EQ(map.certainRadomPage(1, 5), 31);
}

TEST(HexColour, ParsesPlainPrefixedAndTranslucentTexts) {
    const Colour orange{1, 0x88 * kByte, 0, 1};
    EXPECT_EQ(GameMap::returnColor("0"), (Colour{0, 0, 0, 1}));
    for (const char* text : {"FF8800", "#FF8800", "0xFF8800"})
        EXPECT_EQ(GameMap::returnColor(text), orange) << text;
    EXPECT_EQ(GameMap::returnColor("FF880080"), (Colour{1, 0x88 * kByte, 0, 128 * kByte}));
    // Only the table parser reads "0" as black; the controller's has no such case.
    EXPECT_EQ(board::parseHexColour("0", false), (Colour{0, 0, 0, 1}));
}

TEST_F(LevelTablesTest, ThemeTakesTheNextPictureFromTheNextSectionOrChapter) {
    ASSERT_EQ(map.gameLevelMaps.size(), 2u);
    EXPECT_EQ(map.gameLevelMaps[0].BgPathName.size(), 3u); // empty fourth and fifth pictures left out
    struct Case {
        int level;
        const char *title, *picture, *next;
    };
    for (auto [level, title, picture, next] :
         {Case{0, "m_1", "m_1", "m_2"}, Case{29, "m_3", "m_3", "s_1"}, Case{30, "s_1", "s_1", "s_2"},
          // The last section of the last chapter keeps its own picture.
          Case{50, "s_3", "s_3", "s_3"}}) {
        LevelTheme theme = map.levelTheme(level);
        EXPECT_EQ(theme.useLevelSecTitle, title) << level;
        EXPECT_EQ(theme.useImagePath, picture) << level;
        EXPECT_EQ(theme.useImageNextPath, next) << level;
    }
    LevelTheme theme = map.levelTheme(30);
    EXPECT_EQ(theme.useLevelTitie, "Coral Bay");
    EXPECT_EQ(theme.useParticcaleName, "Leaves_1");
    EXPECT_EQ(theme.useLevelColor, (Colour{1, 0x88 * kByte, 0, 1}));
    EXPECT_EQ(theme.useTextColor, (Colour{1, 1, 1, 1}));
    EXPECT_EQ(theme.useGreetingColorLeft, theme.useGreetingColorRight);

    // Declared after the scene, the controller's holder is destroyed first and clears the shared
    // instance while the scene still exists.
    engine::Scene scene;
    StoppedControl control(scene);
    map.returnLevlInfo(36);
    EXPECT_EQ(control->useImagePath, "s_2");
    EXPECT_EQ(control->useLevelTitie, "Coral Bay");
}

} // namespace
