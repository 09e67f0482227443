#pragma once

class ExistingDBScript;
class GameMap;
class UIControl;
class UIGame;
struct LevelTheme;

namespace board {
// The theme fields the controller holds for the level last asked about.
void toControl(const LevelTheme& theme, UIControl& control);
LevelTheme fromControl(const UIControl& control);

// Connects the level map and the board screen to the controller: loading steps and progress, the theme
// fields, the pools, the name stack and ads.
void wireBoard(UIControl& control, GameMap& map, UIGame& game, ExistingDBScript* dictionary);
} // namespace board
