#pragma once

#include "board/level_map.h"

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

class Block;
class GameLetter;
class GameMap;

namespace board {

// What both word screens, the board and the guided level, ask of the controller and the screens
// around them; an unset link is skipped.
struct ScreenLinks {
    GameMap* gameMap = nullptr;
    std::function<std::vector<Block*>(int)> blockPool;       // UIControl::getBlockPool
    std::function<std::vector<GameLetter*>(int)> letterPool; // UIControl::getLetterPool
    std::function<void(Block&)> returnBlock;                 // back under UIControl::blockPool
    std::function<void(GameLetter&)> returnLetter;           // back under UIControl::letterPool
    std::function<LevelTheme()> theme;                       // UIControl's use… fields
    std::function<glm::vec3(glm::vec3)> screenToWorld;       // the main camera
    std::function<void(std::string_view)> playSound;
    std::function<void()> showAds;   // UIControl::ShowAds; nothing waits for the ad
    std::function<void()> updateTop; // UITop::UpdateMoney
    std::function<void()> showTheme; // UITheme::Init with the coming level's pictures, then "Open"
    // A section ended: the theme's big title, section title and level text of the coming section.
    std::function<void(const std::string&, const std::string&, const std::string&)> chapterEnded;
    // UITheme::levelPassAni; its end shows the board and starts its entry routine.
    std::function<void()> levelPass;
};

} // namespace board
