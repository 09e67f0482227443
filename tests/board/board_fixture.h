#pragma once

#include "board/ui_game.h"
#include "foundation/profile_fixture.h"
#include "level_set.h"
#include "services/analytics/ga_event.h"

// A board screen over a one-chapter level set, held by the controller as the game's board: level 1
// crosses CAT and CAR at the C, level 2 has no three-letter word.
class BoardTest : public ProfileTest, protected LevelSet {
protected:
    engine::Scene scene;
    UIGame* game = nullptr;

    BoardTest() : LevelSet("board-game") {}
    void SetUp() override {
        ProfileTest::SetUp();
        user().ABTEXT = "ATEXT";
        loadLevels(scene, R"({"level_001":{"b":"CATR","e":["0,0,H,CAT","0,0,V,CAR"],"c":"3","d":"3"},)"
                          R"("level_002":{"b":"WORD","e":["0,0,H,WORD","1,0,V,OW"],"c":"4","d":"2"}})");
        // No flying texts: found letters land at once, so each swipe is judged within its call.
        control->flyTextPool = {};
        game = &makeBoard();
    }
    void TearDown() override {
        // The board's level reader for analytics points into this scene; the next test has its own.
        VelmorGame::GAEvent::boardLevel = nullptr;
        ProfileTest::TearDown();
    }
    UIGame& makeBoard() {
        engine::Node& screen = scene.create("UIGame");
        UIGame& board = screen.add<UIGame>();
        board.blockParent = &screen.addChild("blockParent");
        board.TipLetterParent = &screen.addChild("TipLetterParent");
        board.width = 900;
        board.height = 900;
        control->uIGame = &board;
        board.Show(false); // on the name stack, as the game opens it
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
