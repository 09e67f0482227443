/*
 * Checks the level and dictionary tools at two depths. The first tests call the level_tools
 * functions directly, with levels and JSON built in memory and results returned as values. The
 * later ones drive the CheatLevel component, which applies such functions to a GameMap and to
 * files below two static root folders. Those roots are shared by the process, so the fixture
 * points them into a temp folder and clears them afterwards.
 */
#include "board/game_map.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "platform/storage/files.h"
#include "platform/temp_folder.h"
#include "services/dev/cheat_level.h"
#include "services/dev/level_tools.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using level_tools::Finding;

namespace {

// Each line reads column, row, direction (H or V) and word, counted from 0 at the top left. The
// path is set because findings quote it in their text.
GameLevel makeLevel(const std::string& letters, int width, int height,
                    const std::vector<std::string>& lines) {
    GameLevel level;
    level.setData(1, letters, std::to_string(width), std::to_string(height), lines);
    level.path = "Level/test";
    return level;
}

// Four words crossing at three cells.
GameLevel crossing() {
    // The shared cells are S at 0,0 (SEAT and STAR), T at 3,0 (SEAT and TEA) and R at 0,3 (STAR
    // and RATES). Both words agree on the letter at each of them, so the level has no clash.
    return makeLevel("SEATR", 5, 4, {"0,0,H,SEAT", "0,0,V,STAR", "3,0,V,TEA", "0,3,H,RATES"});
}

std::vector<Finding> findings(const GameLevel& level) {
    std::vector<Finding> kinds;
    for (const auto& report : level_tools::FindBugs(level, 7))
        kinds.push_back(report.finding);
    return kinds;
}

// A level object of a level file with `answers` words of `wordLength` letters over "TEA".
nlohmann::json levelObject(int answers, std::size_t wordLength) {
    nlohmann::json e = nlohmann::json::array();
    // Each word gets a row of its own, so the words never cross.
    for (int i = 0; i < answers; ++i)
        e.push_back(fmt::format("0,{},H,{}", i, std::string("TEA").substr(0, wordLength)));
    return {{"b", "TEA"}, {"c", "3"}, {"d", "9"}, {"e", e}};
}

} // namespace

// The first three columns count words of 3, 4 and 5 letters: TEA, then SEAT and STAR, then RATES.
// The last column counts shared cells, 3 here. An empty level still gives a full line of zeros.
TEST(LevelChecks, CountLineCountsAnswersByLengthAndSharedCells) {
    EXPECT_EQ(level_tools::CountLine(crossing()), "1,2,1,0,0,3");
    EXPECT_EQ(level_tools::CountLine(GameLevel{}), "0,0,0,0,0,0");
}

TEST(LevelChecks, FindingsInTheOrderTheyAreChecked) {
    struct Case {
        const char* what;
        GameLevel level;
        std::vector<Finding> found;
    };
    // Each level breaks one rule and keeps the others where it can. TACT needs two T's and CAT has
    // one, but the word fits its 4 by 1 grid. CAT and SAT want C and S in the same cell. CAT on a
    // grid two wide puts its T at column 2, outside. The order matters, as cases[2] is used again
    // below.
    const Case cases[] = {
        {"sound level", crossing(), {}},
        {"flie word", makeLevel("FLIE", 4, 1, {"0,0,H,FLIE"}), {Finding::FlieWord}},
        // A letter the wheel lacks is also one it holds too rarely: the check stops before the cells.
        {"missing letter",
         makeLevel("CAT", 1, 1, {"0,0,H,CAR", "0,0,V,CAR"}),
         {Finding::MissingLetter, Finding::LetterShort}},
        {"letter short", makeLevel("CAT", 4, 1, {"0,0,H,TACT"}), {Finding::LetterShort}},
        {"cell clash", makeLevel("CATS", 3, 3, {"0,0,H,CAT", "0,0,V,SAT"}), {Finding::CellClash}},
        {"off grid", makeLevel("CAT", 2, 1, {"0,0,H,CAT"}), {Finding::OffGrid}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findings(c.level), c.found) << c.what;
    const auto missing = level_tools::FindBugs(cases[2].level, 7);
    EXPECT_EQ(missing[0].text, "Level/test CAT 存在BUG词 CAR");
}

// The xref tags go but the word between them stays, and an entry that is not an object passes
// through unchanged. The remaining keys come out in alphabetical order, so partOfSpeech now stands
// before text.
TEST(DictionaryText, DefinitionsLoseTheirSourcesAndCrossReferenceMarks) {
    const char* json = R"([{"word": "rust", "text": "A <xref>reddish</xref> coat", "partOfSpeech": "noun",
        "citations": [], "exampleUses": [], "relatedWords": [], "textProns": [], "labels": [], "notes": [],
        "wordnikUrl": "u", "attributionUrl": "a", "attributionText": "t", "sourceDictionary": "s"}, "kept"])";
    EXPECT_EQ(level_tools::StripDefinitions(json),
              R"([{"partOfSpeech":"noun","text":"A reddish coat"},"kept"])");
    // Empty text, an object in place of the array and a cut-off array each give no result, not an
    // empty one.
    for (const char* bad : {"", "{\"text\": \"x\"}", "[{"})
        EXPECT_EQ(level_tools::StripDefinitions(bad), std::nullopt) << bad;
}

TEST(DictionaryText, ShownLinesAreNumberedWithTheirPartOfSpeech) {
    const auto lines = level_tools::DefinitionLines(
        R"([{"partOfSpeech": "noun", "text": "reddish coat"}, {"partOfSpeech": "verb", "text": "to corrode"}, {}])");
    EXPECT_EQ(lines, (std::vector<std::string>{"1.(noun) Reddish coat", "2.(verb) To corrode", "3.() "}));
}

// Only level_001 passes both tests: seven answers, and TEA uses all three letters. level_002 has
// nine answers but only the two-letter TE, level_003 has one answer too few, and level_004 is
// skipped without spoiling the rest.
TEST(LevelRegrouping, KeepsLevelsWithSevenAnswersAndOneAsLongAsTheLetters) {
    const nlohmann::json file = {{"level_001", levelObject(7, 3)},
                                 {"level_002", levelObject(9, 2)},
                                 {"level_003", levelObject(6, 3)},
                                 {"level_004", "not a level"}};
    EXPECT_EQ(level_tools::KeptLevels(file.dump()), std::vector<std::string>{levelObject(7, 3).dump()});
    EXPECT_TRUE(level_tools::KeptLevels("[").empty());
}

// 81 is five full files of 16 plus one level. Five files make a group, so the last level opens
// group 70 at part 1. Keys start again in each file, which is why the first one ends at level_016.
TEST(LevelRegrouping, FilesOfSixteenNamedByGroupAndPart) {
    const std::vector<std::string> levels(81, levelObject(7, 3).dump());
    const auto files = level_tools::RegroupFiles(levels);
    std::vector<std::string> names;
    for (const auto& [name, text] : files)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"base_level_group_69_1.json", "base_level_group_69_2.json",
                                               "base_level_group_69_3.json", "base_level_group_69_4.json",
                                               "base_level_group_69_5.json", "base_level_group_70_1.json"}));
    const auto first = nlohmann::json::parse(files[0].second);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_TRUE(first.contains("level_016"));
    EXPECT_EQ(nlohmann::json::parse(files[5].second).size(), 1u);
}

namespace {
// The tools over a small level index, writing into a folder of their own.
class CheatLevelTest : public ::testing::Test {
protected:
    TempFolder folder;
    engine::Scene scene;
    GameMap map;
    CheatLevel* cheat = nullptr;

    void SetUp() override {
        CheatLevel::dataRoot = folder / "data";
        CheatLevel::resourceRoot = folder / "resources";
        LevelMap chapter;
        chapter.minLevel = 1;
        chapter.maxLevel = 3;
        map.levelMaps = {chapter};
        map.gameLevelsDic["PAGE_0"] = {crossing(), GameLevel{},
                                       makeLevel("CATS", 3, 3, {"0,0,H,CAT", "0,0,V,SAT"})};
        cheat = &CheatLevel::Build(scene.root());
        cheat->gameMap = &map;
    }
    void TearDown() override {
        CheatLevel::dataRoot.clear();
        CheatLevel::resourceRoot.clear();
    }
    fs::path output(const std::string& name) const { return folder / "data" / "StreamingAssets" / name; }
};
} // namespace

// The third line counts the cell where CAT and SAT meet as shared although their letters differ.
// FIndBugLevel returns true past that clash, and false once the middle level asks for a second T.
TEST_F(CheatLevelTest, CountsWriteOneLinePerLevelAndChecksWalkToTheEnd) {
    ASSERT_TRUE(cheat->CountCSV());
    EXPECT_EQ(platform::readFile(output("Dictonary")), "1,2,1,0,0,3\n0,0,0,0,0,0\n2,0,0,0,0,1\n");
    EXPECT_TRUE(cheat->FIndBugLevel()) << "a clash is logged and the walk goes on";
    map.gameLevelsDic["PAGE_0"][1] = makeLevel("CAT", 4, 1, {"0,0,H,TACT"});
    EXPECT_FALSE(cheat->FIndBugLevel()) << "a word the letters cannot spell stops the walk";
}

TEST_F(CheatLevelTest, DefinitionsAreWrittenUnderTheWordsOwnNameOnly) {
    const char* json = R"([{"text": "a <xref>coat</xref>", "citations": []}])";
    ASSERT_TRUE(cheat->updateJson(json, "rust"));
    EXPECT_EQ(platform::readFile(output("Dictonary/rust.csv")), R"([{"text":"a coat"}])");
    ASSERT_TRUE(cheat->updateJson("[]", "rust"));
    EXPECT_EQ(platform::readFile(output("Dictonary/rust.csv")), "[]") << "an earlier file is replaced";
    // From the Dictonary folder, ../escape would land in StreamingAssets as escape.csv, the path
    // checked below. Words that are empty, climb up or hold a slash are refused before anything is
    // written there.
    for (const char* word : {"", "..", "../escape", "a/b", "/tmp/x"})
        EXPECT_FALSE(cheat->updateJson(json, word)) << word;
    EXPECT_FALSE(fs::exists(folder / "data" / "StreamingAssets" / "escape.csv"));
    EXPECT_FALSE(cheat->updateJson("not json", "rust"));
}

// A plain file now sits at StreamingAssets, so no folder can be made there. Both writers must
// answer false and not throw.
TEST_F(CheatLevelTest, AFileThatCannotBeCreatedIsReportedAsNotWritten) {
    fs::create_directories(folder / "data");
    platform::writeFileAtomically(folder / "data" / "StreamingAssets", "a file where a folder belongs");
    EXPECT_FALSE(cheat->CountCSV());
    EXPECT_FALSE(cheat->updateJson("[]", "rust"));
}

// The resource is read again at each call, so the file written between the two calls shows up.
// Lines are joined without a final line break, and a missing part of speech leaves empty brackets.
TEST_F(CheatLevelTest, TheShownDefinitionsComeFromTheResourceFolder) {
    cheat->changeToSHowText();
    EXPECT_EQ(cheat->textText->text(), "") << "no resource: nothing shown";
    fs::create_directories(folder / "resources" / "testDic");
    platform::writeFileAtomically(folder / "resources" / "testDic" / "RUST.json",
                                  R"([{"partOfSpeech": "noun", "text": "reddish coat"}, {"text": "decay"}])");
    cheat->changeToSHowText();
    EXPECT_EQ(cheat->textText->text(), "1.(noun) Reddish coat\n2.() Decay");
}

TEST_F(CheatLevelTest, TheKeyBWritesTheCounts) {
    engine::Input input{scene};
    scene.addSystem(input);
    scene.step(1 / 60.0f);
    EXPECT_FALSE(fs::exists(output("Dictonary")));
    input.key(engine::InputKey::B);
    scene.step(1 / 60.0f);
    // The input is local to this test and dies before the fixture's scene, so the scene must let
    // go of it first.
    scene.removeSystem(input);
    EXPECT_TRUE(fs::exists(output("Dictonary")));
}
