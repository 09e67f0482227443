#pragma once

#include "board/block.h"
#include "board/board_pieces.h"
#include "board/game_letter.h"
#include "board/game_map.h"
#include "board/screen_links.h"
#include "engine/ui/ui_fixture.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "platform/memory_preferences.h"
#include "services/analytics/ga_event.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

// A word screen's world on a real canvas: a fresh profile, a one-chapter level set of the given level
// file, the cell and letter templates, and pools that make pieces as they are asked for.
class WordScreenTest : public UiFixture {
protected:
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / fmt::format("word-screen-{}", ::getpid());
    platform::MemoryPreferences prefs;
    GameMap* map = nullptr;
    engine::Node* pool = nullptr;

    void loadLevels(const std::string& levelFile, const std::string& sections = "0-0") {
        // A board of an earlier test's scene may still be named as the level analytics reports.
        VelmorGame::GAEvent::boardLevel = nullptr;
        foundation::LocalStore::bind(&prefs);
        GameUser::ResetForTests();
        GameUser::ReadFromLocal();
        GameUser::Instance().ABTEXT = "ATEXT";
        std::filesystem::remove_all(root);
        write("MapData/UI_leveldata.csv", "h\n1,One," + sections + ",a,2,p,p,,0,,,,0,,,,0,,,,0,,\n");
        write("LevelA/base_level_group_0_1.json", levelFile);
        board::registerBoardPieces(scene);
        pool = &scene.create("pool");
        map = &scene.create("GameMap").add<GameMap>();
        map->resourceRoot = root;
        map->levelName = GameMap::levelNamesFor("ATEXT", map->mTotalJson);
        map->loadStep1();
        TouchBase::BindInput(input, scene);
    }
    void bindPools(board::ScreenLinks& links) {
        links.gameMap = map;
        links.blockPool = [this](int n) { return take<Block>(board::kBlockTemplate, n); };
        links.letterPool = [this](int n) { return take<GameLetter>(board::kLetterTemplate, n); };
        links.returnBlock = [this](Block& cell) { cell.node().setParent(pool); };
        links.returnLetter = [this](GameLetter& letter) { letter.node().setParent(pool); };
    }
    void TearDown() override {
        VelmorGame::GAEvent::boardLevel = nullptr;
        TouchBase::readPointer = nullptr;
        std::filesystem::remove_all(root);
        foundation::LocalStore::bind(nullptr);
        GameUser::ResetForTests();
    }
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    template <class T> std::vector<T*> take(const char* path, int n) {
        std::vector<T*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(scene.instantiate(path, *pool)->template get<T>());
        return out;
    }
    void settle(int frames) {
        for (int i = 0; i < frames; ++i)
            frame();
    }
};
