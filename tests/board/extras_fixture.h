#pragma once

#include "board/ui_dictionary.h"
#include "board/ui_extra_words.h"
#include "board_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "screens/ui_top.h"

// The board with the controller, the top bar and its two dictionary dialogs around it. Level 2 is
// replaced by `level2` before the first level is read.
class ExtrasTest : public BoardTest {
protected:
    // WORD across the top, WHO and DOS down from its ends, OWN across the bottom: four words, three
    // crossings.
    static constexpr const char* kFourWords =
        R"({"b":"WORDHSN","e":["0,0,H,WORD","0,0,V,WHO","3,0,V,DOS","0,2,H,OWN"],"c":"4","d":"3"})";

    UITop* top = nullptr;
    UIDictionary* dictionary = nullptr;
    UIExtraWords* extraWords = nullptr;

    void SetUp() override {
        BoardTest::SetUp();
        auto& canvas = scene.create("Canvas");
        canvas.add<engine::Canvas>().resize({540, 960});
        game->node().setParent(&canvas);
        top = &UITop::build(canvas);
        top->node().setActive(true);
        dictionary = &UIDictionary::build(canvas);
        extraWords = &UIExtraWords::build(canvas);
        control->uITop = top;
        control->uIGame = game;
        control->uIDictionary = dictionary;
        control->uIExtraWords = extraWords;
        game->Mask = &game->node().addChild("Mask");
    }
    void TearDown() override {
        resetRemoteValues();
        BoardTest::TearDown();
    }
    void level2(const std::string& record) {
        write("LevelA/base_level_group_0_1.json",
              R"({"level_001":{"b":"CATR","e":["0,0,H,CAT","0,0,V,CAR"],"c":"3","d":"3"},"level_002":)" +
                  record + "}");
    }
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f)
            scene.step(1 / 60.0f);
    }
    // The butterfly event runs on Tuesdays once its level is reached.
    void butterflyEvent() {
        setNow(2027, 1, 5, 12);
        remoteValues().isactivity = true;
        user().butterflyLockIndex = 0;
    }
    std::vector<int> states() const {
        std::vector<int> out;
        for (const Block* b : game->blocks)
            out.push_back(b->returnType());
        return out;
    }
};
