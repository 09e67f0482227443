#pragma once

#include "engine/core/node.h"

class UIGame;

// Sits on the board's word display and hands its animation events on to the board.
class UIGame_Tipletter : public engine::Component {
public:
    UIGame* uIGame = nullptr;

    void Fade();     // the display's answer has played: show the swipe as it stands
    void clearAll(); // the board has flown out: the victory panel comes in
};
