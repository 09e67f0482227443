#pragma once

#include "board/block.h"
#include "board/board_pieces.h"
#include "board/game_letter.h"
#include "board/game_map.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// A one-chapter level set on disk, the map that reads it, and the game's controller, stopped before its
// start-up, holding that map and the real pools of cells, letters, flying texts and coins; a word screen
// test plays on it.
class LevelSet {
protected:
    explicit LevelSet(const std::string& name)
        : root(std::filesystem::temp_directory_path() / fmt::format("{}-{}", name, ::getpid())) {}
    ~LevelSet() {
        if (UIControl::selfInstance == control) UIControl::selfInstance = nullptr;
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    engine::Scene* levels = nullptr;
    engine::Node* pool = nullptr; // where the pooled pieces wait, out of sight
    GameMap* map = nullptr;
    UIControl* control = nullptr;

    void loadLevels(engine::Scene& scene, const std::string& levelFile, const std::string& sections = "0-0") {
        levels = &scene;
        std::filesystem::remove_all(root);
        write("MapData/UI_leveldata.csv", "h\n1,One," + sections + ",a,2,p,p,,0,,,,0,,,,0,,,,0,,\n");
        write("LevelA/base_level_group_0_1.json", levelFile);
        board::registerBoardPieces(scene);
        map = &scene.create("GameMap").add<GameMap>();
        map->resourceRoot = root;
        map->levelName = GameMap::levelNamesFor("ATEXT", map->mTotalJson);
        map->loadStep1();
        placeControl(scene);
    }
    void placeControl(engine::Scene& scene) {
        if (!control) {
            engine::Node& node = scene.create("UIControl");
            node.setActive(false);
            control = &node.add<UIControl>();
            scene.routines().stopAll(node);
        }
        // A controller a screen test placed already gets the pools too.
        if (!pool) {
            pool = &scene.create("Pools");
            pool->setActive(false);
            control->blockPool = scene.create("blockPool", pool).handle();
            control->letterPool = scene.create("letterPool", pool).handle();
            control->flyTextPool = scene.create("flyTextPool", pool).handle();
            control->coinPool = scene.create("coinPool", pool).handle();
            control->block = board::kBlockTemplate;
            control->gameLetter = board::kLetterTemplate;
            control->flyText = board::kFlyTextTemplate;
        }
        UIControl::selfInstance = control;
        control->gameMap = map;
    }
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
};
