/*
 * Carries a level's theme between a LevelTheme and the controller, and hands the controller the
 * map, the board screen, the dictionary and the piece templates. Both copy directions walk the
 * same two tables of member pointers, so a field listed once travels both ways and a field left
 * out travels in neither.
 */
#include "board/board_wiring.h"

#include "board/board_pieces.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "foundation/app/ui_control.h"

#include <utility>

namespace board {
namespace {

// The theme fields the controller holds for the level last asked about, by name on both sides.
const std::pair<std::string LevelTheme::*, std::string UIControl::*> kThemeTexts[] = {
    {&LevelTheme::useLevelTitie, &UIControl::useLevelTitie},
    {&LevelTheme::useLevelSecTitle, &UIControl::useLevelSecTitle},
    {&LevelTheme::useParticcaleName, &UIControl::useParticcaleName},
    {&LevelTheme::useImagePath, &UIControl::useImagePath},
    {&LevelTheme::useImageNextPath, &UIControl::useImageNextPath}};
// Colours need a table of their own because the field's type is part of a member pointer's type.
const std::pair<Colour LevelTheme::*, Colour UIControl::*> kThemeColours[] = {
    {&LevelTheme::useLevelColor, &UIControl::useLevelColor},
    {&LevelTheme::useGreetingColorLeft, &UIControl::useGreetingColorLeft},
    {&LevelTheme::useGreetingColorRight, &UIControl::useGreetingColorRight},
    {&LevelTheme::useCircleColor, &UIControl::useCircleColor},
    {&LevelTheme::useTextColor, &UIControl::useTextColor},
    {&LevelTheme::useTipsBannerColor, &UIControl::useTipsBannerColor}};

} // namespace

void toControl(const LevelTheme& theme, UIControl& control) {
    for (auto [from, to] : kThemeTexts)
        control.*to = theme.*from;
    for (auto [from, to] : kThemeColours)
        control.*to = theme.*from;
}

// A theme field that is in neither table comes back with the default of a fresh LevelTheme.
LevelTheme fromControl(const UIControl& control) {
    LevelTheme theme;
    for (auto [to, from] : kThemeTexts)
        theme.*to = control.*from;
    for (auto [to, from] : kThemeColours)
        theme.*to = control.*from;
    return theme;
}

namespace {

// Both links capture the map by reference, so the map must still exist whenever a loading step is
// called.
void wireMap(UIControl& control, GameMap& map) {
    control.gameMap = &map;
    control.links.loadStep1 = [&map] { map.loadStep1(); };
    control.links.loadStep2 = [&map] { map.loadStep2(); };
}

} // namespace

// The controller receives plain addresses and a null dictionary is stored as it is.
void wireBoard(UIControl& control, GameMap& map, UIGame& game, ExistingDBScript* dictionary) {
    wireMap(control, map);
    control.uIGame = &game;
    control.existingDBScript = dictionary;
    control.block = kBlockTemplate;
    control.gameLetter = kLetterTemplate;
}

} // namespace board
