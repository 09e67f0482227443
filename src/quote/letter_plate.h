#pragma once

#include "engine/core/node.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

class GameLetter;
using Colour = glm::vec4;

// Sets the children of its node on a circle, the first on top and the rest clockwise.
class CycleLayout : public engine::Component {
public:
    int Radius = 275;
    int StartAngle = 90;
    bool IsAutoRotateSelfToCenter = true;
    void SetCycleLayout();
};

// The small letter wheel of one blank, made of the board's wheel letters.
class LetterPlate : public engine::Component {
public:
    // The board's letter pool, shared with the quote wheels.
    struct Links {
        std::function<std::vector<GameLetter*>(int)> letterPool;
        std::function<void(GameLetter&)> returnLetter;
    };
    static inline Links links;

    std::vector<GameLetter*> gameLetters;
    CycleLayout* cycle = nullptr;
    GameLetter* letter = nullptr; // template reference, not used
    float lineThickness = 46;

    struct Sizes {
        float line, scale;
    };
    // Line thickness and letter scale by the number of letters.
    static Sizes SizesFor(int letters);
    // The pick radius in world units.
    static float FingerDistance(int letters);

    void InitSelf(const std::vector<std::string>& partList, Colour color, Colour ncolor, Colour scolor);
    void SetLettersPos();
    void LettertoZero();
    void RecycleLetters();
    void ClearSelf() { gameLetters.clear(); }
};
