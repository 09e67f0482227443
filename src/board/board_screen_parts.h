#pragma once

#include "board/board_shared.h"

namespace engine {
class Animator;
class Button;
class Node;
class Shape;
class Text;
} // namespace engine

// The pieces the board screen and the guided level are both laid out from, in canvas units of the
// reference screen (1280 x 2276) from its centre.
namespace board::layout {

inline constexpr float kWheelDiameter = 760;
inline constexpr float kWheelY = -640;
inline constexpr float kWordY = -175;

struct Header {
    engine::Button* back;
    engine::Text* title;
    engine::Text* secTitle;
};
// The back button, and the level's title and section over the top of the screen.
Header header(engine::Node& root);

struct WordPill {
    engine::Node* box;
    engine::Node* textRect;
    engine::Text* text;
    engine::Shape* bg;
    engine::Animator* ani; // "Idle", "Win", "Repeat", "Wrong"; each ends in the event "tipLetterDone"
};
// The coral pill above the wheel that shows the word being spelled; it is its own first two children.
WordPill wordPill(engine::Node& root);

struct Wheel {
    engine::Node* area;
    engine::Shape* disc;
    engine::Node* letters;
    engine::Node* touchPos;
};
// The light disc the letters sit on, named "wheel".
Wheel wheel(engine::Node& root);

struct Victory {
    engine::Node* panel; // "victory", hidden, with a canvas group the clips fade
    VictoryPanel texts;
    engine::Node* star;
    engine::Node* gift;
    engine::Button* next;
};
// The victory panel: title, points, gift bar and Next.
Victory victoryPanel(engine::Node& root);

// The screen's animator with "Open", which switches "aniObjState" on and fades the screen in, ending in
// the event "gameInComplete" with the wheel at rest, and "Close", which fades it out.
engine::Animator& screenClips(engine::Node& root);
// A node's canvas group at alpha `a`: the setter of the clips' fade tracks.
void fadeGroup(engine::Node& node, float a);

} // namespace board::layout
