#pragma once

#include "board/block.h"
#include "board/board_pieces.h"
#include "board/game_letter.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "foundation/profile_fixture.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

// A board screen over a one-chapter level set: level 1 crosses CAT and CAR at the C, level 2 has
// no three-letter word.
class BoardTest : public ProfileTest {
protected:
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / fmt::format("board-game-{}", ::getpid());
    engine::Scene scene;
    engine::Node* pool = nullptr;
    GameMap* map = nullptr;
    UIGame* game = nullptr;
    bool missing = false;

    void SetUp() override {
        ProfileTest::SetUp();
        std::filesystem::remove_all(root);
        write("MapData/UI_leveldata.csv", "h\n1,One,0-0,a,2,p,p,,0,,,,0,,,,0,,,,0,,\n");
        write("LevelA/base_level_group_0_1.json",
              R"({"level_001":{"b":"CATR","e":["0,0,H,CAT","0,0,V,CAR"],"c":"3","d":"3"},)"
              R"("level_002":{"b":"WORD","e":["0,0,H,WORD","1,0,V,OW"],"c":"4","d":"2"}})");
        user().ABTEXT = "ATEXT";
        board::registerBoardPieces(scene);
        pool = &scene.create("pool");
        map = &scene.create("GameMap").add<GameMap>();
        map->resourceRoot = root;
        map->levelName = GameMap::levelNamesFor("ATEXT", map->mTotalJson);
        map->loadStep1();
        game = &makeBoard();
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        ProfileTest::TearDown();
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
    UIGame& makeBoard() {
        engine::Node& screen = scene.create("UIGame");
        UIGame& board = screen.add<UIGame>();
        board.blockParent = &screen.addChild("blockParent");
        board.TipLetterParent = &screen.addChild("TipLetterParent");
        board.width = 900;
        board.height = 900;
        board.links.gameMap = map;
        board.links.blockPool = [this](int n) { return take<Block>(board::kBlockTemplate, n); };
        board.links.letterPool = [this](int n) { return take<GameLetter>(board::kLetterTemplate, n); };
        board.links.returnBlock = [this](Block& b) { b.node().setParent(pool); };
        board.links.returnLetter = [this](GameLetter& l) { l.node().setParent(pool); };
        board.links.levelMissing = [this] { missing = true; };
        return board;
    }
    void swipe(const std::string& word) {
        game->touchText = word;
        game->FindAnswer(true);
        game->touchText.clear();
    }
    // Ends the process without shutdown: only what was saved comes back.
    void kill() {
        GameUser::ResetForTests();
        GameUser::ReadFromLocal();
    }
};
