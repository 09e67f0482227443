#pragma once

#include "board/ui_game.h"
#include "engine/ui/text.h"
#include "word_screen_fixture.h"

// The board screen from its template on a real canvas, played by pointer events.
class BoardScreen : public WordScreenTest {
protected:
    UIGame* game = nullptr;
    static constexpr int kFlyTexts = 21; // as loading fills the pool

    void SetUp() override {
        loadLevels(R"({"level_001":{"b":"CATR","e":["0,0,H,CAT","0,0,V,CAR"],"c":"3","d":"3"},)"
                   R"("level_002":{"b":"DOG","e":["0,0,H,DOG"],"c":"3","d":"1"}})");
        board::registerBoardScreen(scene);
        game = scene.instantiate("Prefabs/UIGame", canvas->node())->get<UIGame>();
        control->uIGame = game;
        game->Show(true); // on the name stack, as the game opens it
        control->InitPool(0, 0, kFlyTexts, 0);
        control->useLevelColor = {0xf0 / 255.0f, 0x6a / 255.0f, 0x4f / 255.0f, 1};
        control->useCircleColor = {1, 1, 1, 1};
        control->useTextColor = {1, 1, 1, 1};
        canvas->layoutNow();
        ASSERT_TRUE(game->Init(0));
        for (int i = 0; i < 40; ++i)
            frame();
    }
    // Flying texts out of their pool.
    int flying() const { return kFlyTexts - static_cast<int>(control->flyTextPool->children().size()); }
    glm::vec2 letterAt(const std::string& letter) {
        for (const UIGame::WheelLetter& l : game->wheelLetters())
            if (l.letter == letter) return centre(*l.node);
        ADD_FAILURE() << "no letter " << letter;
        return {};
    }
    // Drags through the letters of the word in small steps, as a finger would.
    void swipe(const std::string& word) {
        glm::vec2 at = letterAt(word.substr(0, 1));
        input.pointerDown(at);
        frame();
        for (std::size_t i = 1; i < word.size(); ++i) {
            glm::vec2 to = letterAt(word.substr(i, 1));
            for (int s = 1; s <= 8; ++s) {
                input.pointerMove(at + (to - at) * (static_cast<float>(s) / 8));
                frame();
            }
            at = to;
        }
        input.pointerUp(at);
        frame();
    }
};
