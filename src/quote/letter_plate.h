#pragma once

#include "engine/core/node.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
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
    // Each letter's place now is its home.
    void SetLettersPos();
    void LettertoZero();
    // The letters spread to their homes, or gather at the centre; `action` runs when the last arrives.
    void Bloom(std::function<void()> action);
    void PackUp(std::function<void()> action);
    const std::vector<glm::vec3>& homes() const { return homes_; }
    // Its letters go back under the controller's letter pool, which the board shares.
    void RecycleLetters();
    void ClearSelf() { gameLetters.clear(); }

private:
    void MoveAll(bool home, std::function<void()> action);
    std::vector<glm::vec3> homes_; // in the wheel's own units
};
