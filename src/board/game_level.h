#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

// One level's record inside a level file.
struct Data {
    std::string b;              // the wheel's letters, in wheel order
    std::vector<std::string> e; // word lines "x,y,FLAGS,WORD"
    std::string c;              // board width in cells
    std::string d;              // board height in cells
};

// One level as the board uses it. Cells are (column, row).
class GameLevel {
public:
    std::string TipAnswer;
    int index = 0; // number inside its file, from 1; 0 for a level whose file is missing
    std::vector<std::string> answerString;
    int width = 0, height = 0;
    std::string ExtraWord;
    std::vector<glm::vec2> levelData; // a cell shared by two words is listed twice
    std::vector<std::string> levelAsnwer;
    std::vector<glm::vec2> specialData;
    std::vector<std::vector<glm::vec2>> levelDatas;
    std::vector<std::string> levelAnswers;
    std::string path;
    std::vector<std::vector<glm::vec2>> specialDatas;

    void setData(int index, const std::string& answerString, const std::string& width,
                 const std::string& height, const std::vector<std::string>& str);
    // Lines flagged neither "H" nor "V", or with fewer than four parts or a coordinate that is not a
    // number, are skipped.
    void CountPos(const std::vector<std::string>& str);

    // A level is playable when its file was there and it has at least one word.
    bool present() const { return index > 0 && !levelAnswers.empty(); }
};
