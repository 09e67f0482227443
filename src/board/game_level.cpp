/*
 * Turns one level's text fields into the lists the board is built from. setData splits the wheel
 * letters, reads the grid size and passes the word lines to CountPos, which works out each
 * letter's cell. Both append without clearing, so they expect a fresh GameLevel.
 */
#include "board/game_level.h"

#include "board/level_map.h"
#include "foundation/utils.h"

#include <climits>

void GameLevel::setData(int index_, const std::string& answerString_, const std::string& width_,
                        const std::string& height_, const std::vector<std::string>& str) {
    TipAnswer = answerString_;
    index = index_;
    for (char letter : answerString_)
        answerString.emplace_back(1, letter);
    width = VelmorGame::Utils::ParserInt(width_, 0);
    height = VelmorGame::Utils::ParserInt(height_, 0);
    CountPos(str);
}

// "2,1,H,CAT" lies on (2,1), (3,1) and (4,1); with V it runs through (2,1), (2,2) and (2,3).
// levelDatas and levelAnswers grow together, so one index serves both.
void GameLevel::CountPos(const std::vector<std::string>& str) {
    constexpr int kNoNumber = INT_MIN;
    for (const std::string& line : str) {
        std::vector<std::string> parts = board::tableCells(line);
        if (parts.size() < 4) continue;
        int x = VelmorGame::Utils::ParserInt(parts[0], kNoNumber);
        int y = VelmorGame::Utils::ParserInt(parts[1], kNoNumber);
        const std::string& flags = parts[2];
        const std::string& word = parts[3];
        if (x == kNoNumber || y == kNoNumber) continue;
        glm::vec2 step;
        // H is looked for first, so a line flagged with both letters runs across.
        if (flags.find('H') != std::string::npos)
            step = {1, 0};
        else if (flags.find('V') != std::string::npos)
            step = {0, 1};
        else
            continue;
        bool coin = flags.find('B') != std::string::npos;
        levelAnswers.push_back(word);
        specialDatas.push_back(specialData);
        std::vector<glm::vec2> cells;
        for (std::size_t i = 0; i < word.size(); ++i) {
            glm::vec2 at = glm::vec2(x, y) + step * static_cast<float>(i);
            levelAsnwer.emplace_back(1, word[i]);
            levelData.push_back(at);
            cells.push_back(at);
            if (coin) specialData.push_back(at);
        }
        // With several B lines the last one names the extra word.
        if (coin) ExtraWord = word;
        levelDatas.push_back(std::move(cells));
    }
}
