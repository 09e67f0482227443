#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

class Block;
class GameLetter;
class GameLevel;

namespace board {

// What a word screen holds of the level it plays: its pooled cells and wheel letters, the cells of
// each word, and the level's own lists, borrowed and never changed.
struct BorrowedLevel {
    std::vector<Block*> blocks;
    std::vector<GameLetter*> gameLetters;
    const std::vector<std::string>* answerList = nullptr;
    const std::vector<glm::vec2>* levelData = nullptr;
    const std::vector<glm::vec2>* speciladData = nullptr;
    const std::vector<std::string>* answerString = nullptr;
    const std::vector<std::string>* cheatAnswer = nullptr;
    const std::vector<std::vector<glm::vec2>>* cheatAnswerPos = nullptr;
    std::vector<std::vector<Block*>> useBlocks;
    int areaWidth = 0, areaLength = 0;

    // Takes the level's own lists, not copies, and its grid size.
    void borrowLevel(const GameLevel& level);
};

} // namespace board
