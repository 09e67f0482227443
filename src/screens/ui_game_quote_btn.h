#pragma once

#include "engine/core/node.h"

#include <functional>
#include <string_view>

namespace engine {
class Animator;
class Button;
} // namespace engine

// The quote-mode button on home and on the victory screen: where a press leads depends on the screen on
// top of the name stack.
class UIGameQuoteBtn : public engine::Component {
public:
    engine::Button* quoteBtn = nullptr;
    engine::Animator* btnAni = nullptr;
    engine::Node* Tips = nullptr;

    void start() override;
    void ShowQuote();
    void newUnlcolLevel();
    void refreshState();
    // The button that wears the new-level badge: home's, where the player picks the mode; none when the
    // game has no home screen.
    static UIGameQuoteBtn* BadgeCarrier();

    // The events that report the way in, from the home screen and from the victory screen.
    static constexpr std::string_view kFromHome = "star_quote_game_home";
    static constexpr std::string_view kFromVictory = "star_quote_game_zorv";

    // Into the quote mode, reported under `event`: the chapter list when every unlocked level is won,
    // else the tutorial or the frontier level; `beforeLevel` runs once the level is chosen.
    static void EnterQuoteMode(std::string_view event, const std::function<void()>& beforeLevel = {});

private:
    static void enterFromHome();
};
