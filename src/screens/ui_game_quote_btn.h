#pragma once

#include "engine/core/node.h"

#include <functional>

namespace engine {
class Animator;
class Button;
} // namespace engine

// The quote-mode button on home and on the victory screen: where a press leads depends on the screen on
// top of the name stack.
class UIGameQuoteBtn : public engine::Component {
public:
    // What a press needs of the quote mode and the board; the app binds them.
    struct Links {
        std::function<bool()> levelOutBorder;     // UIQuoteGame::IsLevelOutBorder
        std::function<void()> openChapterList;    // UILevels_Challenge shown
        std::function<void()> showQuoteGuide;     // UIQuoteGame::ShowQuoteGuide
        std::function<void(int)> startQuoteLevel; // UIQuoteGame shown, DoInitGame(level) started
        std::function<void()> victoryToQuote;     // UIGame::victoryToQuote
    };
    static inline Links links;

    engine::Button* quoteBtn = nullptr;
    engine::Animator* btnAni = nullptr;
    engine::Node* Tips = nullptr;

    void start() override;
    void ShowQuote();
    void newUnlcolLevel();
    void refreshState();

private:
    static void enterFromHome();
};
