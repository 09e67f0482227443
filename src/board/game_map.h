#pragma once

#include "board/game_level.h"
#include "board/level_map.h"
#include "engine/core/node.h"
#include "engine/routine/routine.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ParticaleInfo;

// The chapter and theme tables, the level files of the player's group and the loaded levels.
class GameMap : public engine::Component {
public:
    static constexpr std::string_view LEVEL_JSON_PATH_A = "LevelA";
    static constexpr std::string_view LEVEL_JSON_PATH_B = "LevelB";
    static constexpr std::string_view LEVEL_JSON_PATH_C = "LevelC";
    static constexpr std::string_view LEVEL_JSON_PATH_NORMAL = "Level";
    static constexpr std::string_view PAGE_LEVEL_SAVE_TAG = "PAGE_";
    static constexpr std::string_view CHAPTER_TABLE = "MapData/UI_leveldata";
    static constexpr std::string_view THEME_TABLE = "MapData/Game_leveldata";
    static constexpr std::string_view GIFT_TABLE = "MapData/GiftBox";
    static constexpr std::string_view PARTICLE_TABLE = "MapData/PrefabParticale";
    // Sections past this one are shared by every group.
    static constexpr int kLastGroupSection = 423;

    std::vector<LevelMap> levelMaps;
    std::map<std::string, std::vector<GameLevel>> gameLevelsDic;
    std::vector<GameLevelMap> gameLevelMaps;
    std::vector<std::string> levelName;
    // The group `levelName` was built for: a restored profile of another group changes ABTEXT before
    // the restart rebuilds the names, and the files must still come from the names' own folder.
    std::string levelNameGroup;
    std::vector<GameLevel> tempGameLevel;
    int mTotalJson = 376;

    // Where resources are read: "MapData/UI_leveldata" is <resourceRoot>/MapData/UI_leveldata.csv.
    std::filesystem::path resourceRoot;

    // Chapter table; loading step 4.
    void loadStep1();
    // Starts the level loader routine; loading step 10.
    void loadStep2();
    void readGameLevelCSV();
    void loadStep3() { readGameLevelCSV(); }
    void readcsv(std::string_view text);
    void readThemeTable(std::string_view text);

    static Colour returnColor(std::string_view hex) { return board::parseHexColour(hex, true); }
    // (chapter position, section position) of the 0-based level; (0, 0) when no chapter holds it.
    glm::vec2 certaninPage(int level) const;
    int certainRadomPage(int item, int expand) const;
    LevelTheme levelTheme(int level) const;
    // What the theme shows when the level after `level` opens a new section: the chapter's title, the
    // coming section's title and its level range. Nothing while both stay in one section.
    struct SectionChange {
        std::string bigTitle, secTitle, information;
        bool newChapter = false;
    };
    std::optional<SectionChange> sectionChange(int level) const;
    void returnLevlInfo(int level);

    // The level with 0-based index, or nothing: past the last chapter, or from a file that is missing.
    const GameLevel* GetGameLevelWithIndex(int index);
    // Whether a chapter holds the 0-based level: false past the last level of the game.
    bool HasLevel(int index) const { return chapterOfLevel(index + 1).has_value(); }
    void DoReadLevelJson(int pageIndex);
    std::string GetLevelJsonPath(int pageNum) const;

    // The level file names of a group, entry s - 1 for global section s.
    static std::vector<std::string> levelNamesFor(std::string_view group, int totalJson);
    // The group a drawn number 0 to 99 puts a new player in.
    static std::string groupForNumber(int drawn);
    // Gives a profile without a group its group; the shown-extra-coin level follows the group.
    void assignLevelGroup();

    static engine::Routine starReadLevelJson(engine::NodeHandle self);

private:
    std::optional<std::string> readResource(std::string_view name, std::string_view extension) const;
    std::string readTable(std::string_view name) const;
    template <class Parse> void readRows(std::string_view text, float total, Parse parse);
    void addProgress(float amount);
    void setProgress(float value);
    void readCurrentPage();
    void readParticleTable(std::vector<ParticaleInfo>& into) const;
    std::vector<GameLevel> readSection(int section) const;
    const GameLevel* findLoaded(int number) const;
    std::optional<int> chapterOfLevel(int number) const;
};
