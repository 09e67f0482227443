#pragma once

#include "engine/core/node.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class Animator;
class Graphic;
class Text;
} // namespace engine

using Colour = glm::vec4;

// One letter of the wheel; also a letter plate of the quote mode.
class GameLetter : public engine::Component {
public:
    enum State { Idle = 0, Open = 1, Close = 2 };

    // Template references.
    engine::Text* TipLetter = nullptr;
    engine::Graphic* Bg = nullptr; // the disc
    engine::Node* Line = nullptr;  // height: the line's thickness, width: its length
    engine::Graphic* barBG = nullptr;
    engine::Animator* animator = nullptr;

    glm::vec3 Pos{0, 0, 0};  // home position, world
    glm::vec3 rect{0, 0, 0}; // anchored position taken at Init
    Colour normalColor{1, 1, 1, 1};
    Colour selectColor{1, 1, 1, 1};
    int index = 0;
    float linLength = 0;

    void Init(const std::string& _tip, Colour color, Colour nColor, Colour sColor, int _length, int _index);
    void UpdateState(int _type);
    void setColor(Colour _nColor, Colour _sColor) { normalColor = _nColor, selectColor = _sColor; }
    void setPos();
    void setPos(glm::vec3 pos) { Pos = pos; }
    void setPlayAnimation(std::string_view trigger);
    void setIndex(int _index) { index = _index; }
    int getIndex() const { return index; }
    const std::string& letter() const;
    // Turns the line towards a world point and stretches it there, in the letter's own units.
    void aimLine(glm::vec3 world, int thickness);
    // The line drawn back into the letter.
    void dropLine();
    // Animation events of the open and close clips.
    void animationEventOpen();
    void animationEventClose();

private:
    void paintLabel(Colour colour);
};
