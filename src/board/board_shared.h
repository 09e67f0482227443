#pragma once

#include "board/game_level.h"
#include "board/level_map.h"
#include "foundation/touch_base.h"

#include <cstddef>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Block;
class GameLetter;
class GameMap;
class UIControl;
namespace engine {
class Node;
class Text;
class Tween;
} // namespace engine

// What the board screen and the guided level do alike.
namespace board {

// What both word screens ask of the controller and the screens around it. A screen that is not in the
// game is skipped.
UIControl* control(); // none when a screen runs without the game
GameMap* gameMap();
std::vector<Block*> takeBlocks(int n);
std::vector<GameLetter*> takeLetters(int n);
void returnBlock(Block& cell);
void returnLetter(GameLetter& letter);
LevelTheme theme(); // the controller's fields of the level last asked about
void playSound(std::string_view name);
void showAds(); // nothing waits for the ad
void updateTop();
// The theme with the coming level's pictures, opening.
void showTheme();
// A section ended: the theme's big title, section title and level text of the coming section.
void chapterEnded(const std::string& bigTitle, const std::string& secTitle, const std::string& information);
// The theme's level pass; its end shows the board and starts its entry routine.
void levelPass();

// Where the first letter of an n-letter word sits in the word display, and the step to the next.
std::pair<float, float> flyLetterStart(int n);

// A screen point in the world, through the canvas of `node`, whose height is the interface camera's view.
glm::vec3 screenToWorld(const engine::Node& node, glm::vec3 screen);

// A touch of the screen's pump: the marker follows the finger in the world, and a move or a lift goes on
// to the screen's HoldTouch or EndTouch.
template <class Screen> void passTouch(Screen& screen, int touchType, glm::vec3 touchPos) {
    glm::vec3 world = screenToWorld(screen.node(), touchPos);
    world.z = 0;
    if (screen.TouchPos) screen.TouchPos->setWorldPosition(world);
    using Type = TouchBase::TouchBaseType;
    if (touchType == static_cast<int>(Type::TouchMove))
        screen.HoldTouch(world, touchPos);
    else if (touchType == static_cast<int>(Type::TouchFinished))
        screen.EndTouch(world, touchPos);
}

// A pooled cell under `parent`, shown and centred, with nothing of its last level, growing from nothing
// to `scale` over `seconds`.
engine::Tween& growCell(Block& cell, engine::Node* parent, float scale, float seconds);

// The swipe in progress on a screen's wheel.
struct Swipe {
    const std::vector<GameLetter*>& letters;
    std::vector<int>& saveIndex; // the chosen letters, in order
    std::string& touchText;      // their word
    glm::vec2& DrawStarPos;      // where the last chosen letter sits, for the line to the finger
    int givenBackState;          // the look of a letter given back
};
// Moving back onto a chosen letter: the board gives the last one back from the letter before it only;
// the guided level gives back every letter after the one reached.
enum class GiveBack { LastFromBefore, AllAfter };

// The letters within `radius` of the finger join the swipe in wheel order, each told to `taken` as it
// joins; the scan ends at the first chosen letter under the finger, which gives letters back by `rule`.
void pickLetters(const Swipe& swipe, glm::vec2 finger, float radius, GiveBack rule,
                 const std::function<void(int index)>& taken);

// The chain sound of the count-th chosen wheel letter.
std::string selectSound(std::size_t count);

// Every shown cell at the positions of `word` shakes along the word's direction.
void shakeWord(const std::vector<Block*>& word, const std::vector<Block*>& cells);

// The victory panel's texts and gift bar.
struct VictoryPanel {
    engine::Text* brillanceText = nullptr;
    engine::Text* BarText = nullptr;
    engine::Text* btnNextText = nullptr;
    engine::Text* VictoryText = nullptr;
    engine::Node* barSize = nullptr;
};
inline constexpr float kGiftBarWidth = 930, kGiftBarHeight = 70;

// Fills the panel for the level just won; returns the bar's step for one level (0 when not shown).
float fillVictoryPanel(const VictoryPanel& panel, const std::string& title, const std::string& section,
                       bool isNew, bool giftOpen);

// The victory timelines' sound events and the sound each plays.
struct SoundEvent {
    const char* event;
    const char* sound;
};
inline constexpr SoundEvent kVictorySounds[] = {
    {"music_title_in", "title_in"},
    {"music_bill_well_played", "bill_well_played"},
    {"music_bill_word_already", "bill_word_already"},
    {"music_bill_level_number_increment", "bill_level_number_increment"},
    {"music_play_gift_open", "gift_open"},
    {"music_play_game_win", "game_win"},
    {"music_play_game_grow_bar", "bill_win_progress_bar"}};

// Points grouped by thousands, as the panel shows them.
std::string points(long long value);

} // namespace board
