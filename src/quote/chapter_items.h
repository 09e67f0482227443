#pragma once

#include "engine/core/node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Shape;
class Text;
} // namespace engine

// One cell of the chapter list: the first blank's letters round the level's number.
struct QuoteLevelItemsData {
    std::vector<std::string> parts;
    int levelIndex = -1;
};

class ListItem20 : public engine::Component {
public:
    static constexpr int kCircleStart = 90;

    engine::Button* btnClick = nullptr;
    engine::Shape* face = nullptr;
    int aniState = 0;
    int LevelIndex = -1;
    std::vector<engine::Text*> levelLetter;
    engine::Text* levelNameText = nullptr;
    int levelName = -1;
    engine::Node* levelContent = nullptr;
    int showIndex = -1;
    float angle = kCircleStart;
    float r = 64;
    // Pressing a reached level: the quote screen takes over.
    std::function<void(int level)> onStart;

    void Init(const std::vector<std::string>& answer, int _levelName);
    void setAnswer();
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the parameter keeps the name the level cells share
    void UpdateAniState(int _Anistate);
    void starLevelIndex();
    void UpdateState() {}
};

class ListItem19 : public engine::Component {
public:
    std::vector<ListItem20*> items;
    engine::Node* lockContent = nullptr;
    engine::Node* unLockContent = nullptr;
    engine::Text* lockText = nullptr;
    engine::Button* btnClassic = nullptr; // on the locked panel: back to the board's next level
    engine::Text* classicText = nullptr;
    engine::Node* title = nullptr; // the list's heading, carried by chapter 0's row
    int index = -1;
    // The list leaves for the classic game.
    std::function<void()> onClassic;

    void SetItemData(const std::vector<QuoteLevelItemsData>& chapData_parts, int chapData_Index, int index);
    void GotoClassic();
};

// The cells of a chapter, from the first blanks the reader kept.
std::vector<QuoteLevelItemsData> ChapterCells(int chapter,
                                              const std::vector<std::vector<std::string>>& firstBlankChars);
