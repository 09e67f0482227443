/*
 * Follows level data from text files to ready levels: parsing one level's words into cells, naming
 * the section files for a player group, and loading a chapter on demand by a level index that runs
 * through the chapters. Most tests use a map outside any scene and call it directly. The loader
 * tests put a second map into a scene instead, because its second step spreads over frames and
 * moves on with scene.step. Broken or absent data must leave a gap and never shift later levels.
 */
#include "board/game_map.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/list_view.h"
#include "foundation/app/ui_control.h"
#include "foundation/profile_fixture.h"
#include "quote/ui_levels_challenge.h"
#include "stopped_control.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(WordLines, RunAcrossOrDownAndMarkTheCoinWord) {
    GameLevel level;
    // An entry is column, row, direction and word. H adds to the column, V to the row, and a B
    // marks the coin word. The last three entries are dropped: an unknown direction, too few
    // fields, and a column that is no number. The height "x" is no number either and becomes 0.
    level.setData(4, "CATDOG", "5", "x",
                  {"2,3,V,CAT", "0,1,HB,DOG", "1,1,HV,ON", "9,9,Q,SKIP", "1,2", "a,0,H,BAD"});
    EXPECT_EQ(level.index, 4);
    EXPECT_EQ(level.answerString, (std::vector<std::string>{"C", "A", "T", "D", "O", "G"}));
    EXPECT_EQ(level.width, 5);
    EXPECT_EQ(level.height, 0);
    EXPECT_EQ(level.levelAnswers, (std::vector<std::string>{"CAT", "DOG", "ON"}));
    ASSERT_EQ(level.levelDatas.size(), 3u);
    EXPECT_EQ(level.levelDatas[0], (std::vector<glm::vec2>{{2, 3}, {2, 4}, {2, 5}}));
    EXPECT_EQ(level.levelDatas[2], (std::vector<glm::vec2>{{1, 1}, {2, 1}})); // H before V
    EXPECT_EQ(level.specialData, (std::vector<glm::vec2>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(level.ExtraWord, "DOG");
    // DOG and ON share (1,1) and (2,1): listed once per word.
    EXPECT_EQ(level.levelData.size(), 8u);
    EXPECT_EQ(std::count(level.levelData.begin(), level.levelData.end(), glm::vec2(1, 1)), 2);
    // levelAsnwer runs parallel to levelData: CAT fills places 0 to 2, so place 3 holds the D of
    // DOG.
    EXPECT_EQ(level.levelAsnwer[3], "D");
}

TEST(LevelNames, EachGroupNamesItsSectionsFromItsOwnFolder) {
    auto a = GameMap::levelNamesFor("ATEXT", 376);
    auto b = GameMap::levelNamesFor("BTEXT", 376);
    EXPECT_EQ(a.size(), 1868u);
    EXPECT_EQ(b.size(), 1878u);
    EXPECT_EQ(GameMap::levelNamesFor("CTEXT", 376), b);
    struct Case {
        const std::vector<std::string>* names;
        int section;
        const char* name;
    };
    // Sections count from 1. In group A the first eight lie in folders 0 to 3, and from section 9
    // each number has five: 8 + 372 * 5 = 1868, ending at 375_5. Group B changes its name prefix
    // after section 38, and 38 + 368 * 5 = 1878 ends at 377_5.
    for (auto [names, section, name] :
         {Case{&a, 1, "base_level_group_0_1"}, Case{&a, 4, "base_level_group_1_1"},
          Case{&a, 9, "base_level_group_4_1"}, Case{&a, 1868, "base_level_group_375_5"},
          Case{&b, 9, "Velmorbase_level_group_2_1"}, Case{&b, 38, "Velmorbase_level_group_9_4"},
          Case{&b, 39, "base_level_group_10_1"}, Case{&b, 1878, "base_level_group_377_5"}})
        EXPECT_EQ((*names)[static_cast<std::size_t>(section - 1)], name) << section;
}

// A small resource folder: chapter 1 has sections of 2 and 2 levels, chapter 2 one of 2.
class LevelLoadingTest : public ProfileTest {
protected:
    fs::path root = fs::temp_directory_path() / fmt::format("board-levels-{}", ::getpid());
    GameMap map;
    engine::Scene controlScene;
    StoppedControl control{controlScene};

    void SetUp() override {
        ProfileTest::SetUp();
        fs::remove_all(root);
        // Section files are numbered on through the chapters: chapter 1 uses 0_1 and 0_2, chapter
        // 2 uses 0_3. That makes level indices 0 to 3 for chapter 1, and 4 and 5 for chapter 2.
        write("MapData/UI_leveldata.csv", "h\n1,One,0-0,a,2,p,p,b,2,p,p,,0,,,,0,,,,0,,\n"
                                          "2,Two,0-0,c,2,p,p,,0,,,,0,,,,0,,,,0,,\n");
        write("LevelA/base_level_group_0_1.json", levels({"ONE", "TWO"}));
        // base_level_group_0_2 is missing.
        write("LevelA/base_level_group_0_3.json", levels({"FIVE", "SIX"}));
        user().ABTEXT = "ATEXT";
        map.resourceRoot = root;
        map.levelName = GameMap::levelNamesFor("ATEXT", map.mTotalJson);
        // Comes last, because it reads the chapter table written above from resourceRoot.
        map.loadStep1();
    }
    void TearDown() override {
        fs::remove_all(root);
        ProfileTest::TearDown();
    }
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    static std::string levels(std::vector<std::string> words) {
        std::string text = "{";
        // Builds one-word levels under keys such as level_001. Doubled braces are how fmt writes a
        // single one.
        for (std::size_t i = 0; i < words.size(); ++i)
            text += fmt::format(R"({}"level_{:03}":{{"b":"{}","e":["0,0,H,{}"],"c":"5","d":"1"}})",
                                i ? "," : "", i + 1, words[i], words[i]);
        return text + "}";
    }
    std::string wordOf(int index) {
        const GameLevel* level = map.GetGameLevelWithIndex(index);
        // A level that could not be loaded comes back as null, which the tests see as "none".
        return level ? level->levelAnswers.at(0) : "none";
    }
};

TEST_F(LevelLoadingTest, MissingFileLeavesItsLevelsAbsentWithoutShiftingLaterOnes) {
    EXPECT_EQ(wordOf(0), "ONE");
    EXPECT_EQ(wordOf(1), "TWO");
    EXPECT_EQ(wordOf(2), "none"); // from the missing file
    EXPECT_EQ(wordOf(3), "none");
    EXPECT_EQ(wordOf(4), "FIVE"); // chapter 2 keeps its own numbers
    EXPECT_EQ(wordOf(5), "SIX");
    EXPECT_EQ(wordOf(6), "none"); // past the last level
    // The map's index counts from 0 over both chapters, while the level's own index starts again
    // at 1 in chapter 2.
    EXPECT_EQ(map.GetGameLevelWithIndex(4)->index, 1);
}

TEST_F(LevelLoadingTest, AChapterIsLoadedWholeOnFirstUseAndThenKept) {
    EXPECT_TRUE(map.gameLevelsDic.empty());
    const GameLevel* first = map.GetGameLevelWithIndex(0);
    ASSERT_TRUE(map.gameLevelsDic.contains("PAGE_0"));
    EXPECT_EQ(map.gameLevelsDic.size(), 1u);
    // Four entries although one of the two files is missing: its two levels still hold their
    // places.
    EXPECT_EQ(map.gameLevelsDic["PAGE_0"].size(), 4u);
    // With the files gone, only the kept chapter can answer. The equal pointer also shows that the
    // level was not rebuilt.
    fs::remove_all(root / "LevelA");
    EXPECT_EQ(map.GetGameLevelWithIndex(0), first); // found again without reading
    EXPECT_EQ(wordOf(1), "TWO");
}

TEST_F(LevelLoadingTest, AGapInAFileKeepsTheLaterLevelsInPlace) {
    // A level's place comes from the number in its key, not from its order in the file, and the
    // key x does not disturb it.
    write("LevelA/base_level_group_0_1.json",
          R"({"level_002":{"b":"TWO","e":["0,0,H,TWO"],"c":"3","d":"1"},"x":{}})");
    EXPECT_EQ(wordOf(0), "none");
    EXPECT_EQ(wordOf(1), "TWO");
}

TEST_F(LevelLoadingTest, SectionFoldersFollowTheGroup) {
    struct Case {
        const char* group;
        int section;
        const char* folder;
    };
    for (auto [group, section, folder] :
         {Case{"ATEXT", 1, "LevelA"}, Case{"BTEXT", 9, "LevelB"}, Case{"CTEXT", 9, "LevelB"},
          Case{"ATEXT", 424, "Level"}, Case{"BTEXT", 424, "Level"}, Case{"", 1, ""}}) {
        user().ABTEXT = group;
        EXPECT_EQ(map.GetLevelJsonPath(section), folder) << group << " " << section;
    }
    // Names built for group B are read from its folder even after a restored profile of group A.
    map.levelNameGroup = "BTEXT";
    user().ABTEXT = "ATEXT";
    EXPECT_EQ(map.GetLevelJsonPath(9), "LevelB");
}

TEST_F(LevelLoadingTest, ANewProfileIsGroupedByTheNumberDrawnAndKeepsItsGroup) {
    struct Case {
        int drawn;
        const char *group, *tag;
        int coinIndex;
    };
    // The draws sit on the edges of the bands: 0 to 10 is group A, 11 to 60 is C and 61 to 99 is
    // B. Group A gets coin index 9, the others 8.
    for (auto [drawn, group, tag, coinIndex] :
         {Case{0, "ATEXT", "A_player", 9}, Case{10, "ATEXT", "A_player", 9}, Case{11, "CTEXT", "C_player", 8},
          Case{60, "CTEXT", "C_player", 8}, Case{61, "BTEXT", "B_player", 8},
          Case{99, "BTEXT", "B_player", 8}}) {
        // A group is drawn only while this is empty, as the last lines of the test confirm, so it
        // is emptied for each draw. The recorded events are cleared too, so the count of 1 belongs
        // to this pass.
        user().ABTEXT.clear();
        control->ABTEXt = drawn;
        sink.calls.clear();
        map.assignLevelGroup();
        EXPECT_EQ(user().ABTEXT, group) << drawn;
        const analytics::Call* sentTag = find("custom_dimension");
        ASSERT_TRUE(sentTag) << drawn;
        EXPECT_EQ(std::get<std::string>(param(*sentTag, "value")), tag) << drawn;
        EXPECT_EQ(count("user_group"), 1) << drawn;
        EXPECT_EQ(user().firstShowExtraCoinIndex, coinIndex) << drawn;
    }
    user().ABTEXT = "BTEXT";
    control->ABTEXt = 0;
    map.assignLevelGroup();
    EXPECT_EQ(user().ABTEXT, "BTEXT");
}

TEST_F(LevelLoadingTest, LoaderSpreadsItsWorkOverFramesAndHandlesParticlesFiveAFrame) {
    write("MapData/Game_leveldata.csv", "h\n1,One\n2,Two\n");
    write("MapData/GiftBox.csv", "index\n0,4\n");
    std::string particles = "[";
    for (int i = 0; i < 8; ++i)
        particles += fmt::format(R"({}{{"name":"P{}","offect_X":"0","offect_Y":"0"}})", i ? "," : "", i);
    write("MapData/PrefabParticale.json", particles + "]");
    user().ABTEXT.clear();
    // Levels 0 to 3 belong to chapter 1, so progress 4 makes chapter 2 the current one, stored
    // under PAGE_1.
    user().levelProcress = 4;

    engine::Scene scene;
    GameMap& live = scene.create("GameMap").add<GameMap>();
    live.resourceRoot = root;
    live.loadStep1();
    control->ABTEXt = 5; // group A
    // A reference, so each check below reads the value as it stands after the latest step.
    const float& progress = control->mLoadingProgress;
    auto placed = [this] {
        std::vector<std::string> names;
        for (const PrefabsParticale& p : control->prefabsParticales)
            names.push_back(p.particaleName);
        return names;
    };
    auto lists = [this] { return control->leadBoardDatas_all.size(); };
    // The loader's last step reads the quotes and reports their unlock level.
    auto done = [this] { return count("quote_unlock_level"); };

    // The group and the level names are settled within this call; the rest waits for the scene's
    // steps.
    live.loadStep2();
    EXPECT_EQ(progress, 55);
    EXPECT_EQ(user().ABTEXT, "ATEXT");
    EXPECT_EQ(live.levelName.size(), 1868u);
    scene.step(0.016f);
    EXPECT_TRUE(live.gameLevelsDic.contains("PAGE_1")); // the current level's chapter
    EXPECT_FALSE(live.gameLevelsDic.contains("PAGE_0"));
    EXPECT_EQ(live.gameLevelMaps.size(), 2u);
    EXPECT_GT(progress, 70);
    scene.step(0.016f);
    // The gift table's reading adds its own share on the way to 100.
    EXPECT_GT(progress, 90);
    EXPECT_LT(progress, 100);
    EXPECT_EQ(control->levelGifts.size(), 1u);
    scene.step(0.016f);
    EXPECT_EQ(progress, 100);
    // The first particle is placed in the same step that brings progress to 100. The next step
    // adds five, making 6, and the one after adds the remaining two, making 8, and runs the final
    // loading work as well.
    EXPECT_EQ(placed(), (std::vector<std::string>{"P0"}));
    scene.step(0.016f);
    EXPECT_EQ(placed().size(), 6u);
    EXPECT_EQ(lists(), 0u);
    EXPECT_EQ(done(), 0);
    scene.step(0.016f);
    EXPECT_EQ(placed().size(), 8u);
    EXPECT_EQ(lists(), 6u); // the leaderboards' lists
    EXPECT_EQ(done(), 1);
}

// The chapter list is built with the scene, before the stored profile is read; loading counts its rows
// from the profile as read.
TEST_F(LevelLoadingTest, LoadingCountsTheQuoteChaptersOfTheProfileRead) {
    write("MapData/Game_leveldata.csv", "h\n1,One\n2,Two\n");
    write("MapData/GiftBox.csv", "index\n0,4\n");
    write("MapData/PrefabParticale.json", "[]");
    engine::Scene scene;
    engine::Node& canvas = scene.create("quoteCanvas");
    canvas.add<engine::Canvas>().resize({1080, 1920});
    UILevels_Challenge& chapters = UILevels_Challenge::build(canvas);
    chapters.InitListView();
    control->uILevels_Challenge = &chapters;
    // Changed after InitListView, so a row count taken when the list was built would be out of
    // date.
    user().quoteUnlockChapterCount = 3;
    user().quoteUnlockLevelCount = 20;

    GameMap& live = scene.create("GameMap").add<GameMap>();
    live.resourceRoot = root;
    live.loadStep1();
    live.loadStep2();
    // More steps than loading needs: the test above, with eight particles to place, is done after
    // five.
    for (int frame = 0; frame < 8; ++frame)
        scene.step(0.016f);
    EXPECT_EQ(count("quote_unlock_level"), 1);         // the loader's last step has run
    EXPECT_EQ(chapters.mLoopListView->itemCount(), 4); // three chapters and the locked one
}

} // namespace

// A damaged entry is left out, without an exception and without moving its neighbours.
TEST_F(LevelLoadingTest, ADamagedLevelIsLeftOutAndItsNeighboursStay) {
    // Every record is well-formed JSON and only its values are wrong, so the file itself still
    // parses and level_002 can be read.
    constexpr const char* kDamaged[] = {
        R"({"b":5,"e":["0,0,H,ONE"],"c":"3","d":"1"})",               // letters of another type
        R"({"b":"ONE","e":["0,0,H,ONE"],"c":[],"d":{}})",             // sizes of another type
        R"({"b":"ONE","e":["-5,99999,H,ONE"],"c":"3","d":"1"})",      // a word off the grid
        R"({"b":"ONE","e":["2147483647,0,H,ONE"],"c":"3","d":"-3"})", // a negative size
        R"({"b":"","e":["0,0,H,ONE"],"c":"3","d":"1"})",              // no letters
    };
    for (const char* damaged : kDamaged) {
        SCOPED_TRACE(damaged);
        // A loaded chapter is kept, so without this the later passes would check the first record
        // again instead of their own.
        map.gameLevelsDic.clear();
        write("LevelA/base_level_group_0_1.json",
              std::string{R"({"level_001":)"} + damaged +
                  R"(,"level_002":{"b":"TWO","e":["0,0,H,TWO"],"c":"3","d":"1"}})");
        // This first lookup loads the whole chapter, so an exception raised by the damaged record
        // would surface here.
        EXPECT_NO_THROW(EXPECT_EQ(wordOf(0), "none"));
        EXPECT_EQ(wordOf(1), "TWO");
    }
}
