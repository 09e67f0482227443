/*
 * Forwards the word display's animation events to the board and drops them while uIGame is null.
 */
#include "board/ui_game_tipletter.h"

#include "board/ui_game.h"

void UIGame_Tipletter::Fade() {
    if (uIGame) uIGame->updateTipLetter();
}

void UIGame_Tipletter::clearAll() {
    if (uIGame) uIGame->victoryReadyToShow();
}
