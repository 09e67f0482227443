#pragma once

#include "board/block.h"
#include "board/board_pieces.h"
#include "board/game_letter.h"
#include "board/game_map.h"
#include "board/screen_links.h"
#include "engine/core/scene.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// A one-chapter level set on disk, the map that reads it, and pools that make cells and letters as they
// are asked for; a word screen test plays on it.
class LevelSet {
protected:
    explicit LevelSet(const std::string& name)
        : root(std::filesystem::temp_directory_path() / fmt::format("{}-{}", name, ::getpid())) {}
    ~LevelSet() { std::filesystem::remove_all(root); }

    std::filesystem::path root;
    engine::Scene* levels = nullptr;
    engine::Node* pool = nullptr;
    GameMap* map = nullptr;

    void loadLevels(engine::Scene& scene, const std::string& levelFile, const std::string& sections = "0-0") {
        levels = &scene;
        std::filesystem::remove_all(root);
        write("MapData/UI_leveldata.csv", "h\n1,One," + sections + ",a,2,p,p,,0,,,,0,,,,0,,,,0,,\n");
        write("LevelA/base_level_group_0_1.json", levelFile);
        board::registerBoardPieces(scene);
        pool = &scene.create("pool");
        map = &scene.create("GameMap").add<GameMap>();
        map->resourceRoot = root;
        map->levelName = GameMap::levelNamesFor("ATEXT", map->mTotalJson);
        map->loadStep1();
    }
    void bindPools(board::ScreenLinks& links) {
        links.gameMap = map;
        links.blockPool = [this](int n) { return take<Block>(board::kBlockTemplate, n); };
        links.letterPool = [this](int n) { return take<GameLetter>(board::kLetterTemplate, n); };
        links.returnBlock = [this](Block& cell) { cell.node().setParent(pool); };
        links.returnLetter = [this](GameLetter& letter) { letter.node().setParent(pool); };
    }
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    template <class T> std::vector<T*> take(const char* path, int n) {
        std::vector<T*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(levels->instantiate(path, *pool)->template get<T>());
        return out;
    }
};
