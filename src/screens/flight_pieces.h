#pragma once

#include "engine/core/node.h"

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

// The button of every reward dialog: a click hides it before its action runs, so a reward is taken once
// per showing.
class CollectBtn : public engine::Component {
public:
    using BtnClick = std::function<void()>;

    engine::Button* selfBtn = nullptr;
    engine::CanvasGroup* selfCGroup = nullptr;
    BtnClick btnClick;

    void RegistEvent(BtnClick action);
    void SelfClick();
    void HideSelf();
    void ShowSelf();
};

// A found letter on its way into a cell; the board fills its fields.
class FlyText : public engine::Component {
public:
    engine::Text* showText = nullptr;
    engine::Node* textScale = nullptr;
    engine::Node* rectTransform = nullptr;
    int index = 0;

    void setIndex(int _index) { index = _index; }
};

// Three letters on a small ring.
class textItem : public engine::Component {
public:
    std::vector<engine::Node*> levelLetter;
    int showIndex = 3;
    float angle = 90;
    float r = 76;

    void start() override { setAnswer(); }
    void setAnswer();
};

// A row of markers kept on the cubic curve through four reference points.
class TextParticale : public engine::Component {
public:
    engine::Node *p1 = nullptr, *p2 = nullptr, *p3 = nullptr, *p4 = nullptr; // start, end, two controls
    std::string point;                                                       // the marker template
    int nultiple = 12;
    std::vector<glm::vec3> allPoints;

    void update(float dt) override;
    // The curve from `start` through the controls to `end` at t = i / n for i = 0 … n.
    static std::vector<glm::vec3> curve(glm::vec3 start, glm::vec3 c1, glm::vec3 c2, glm::vec3 end, int n);
};
