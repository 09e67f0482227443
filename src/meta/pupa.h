#pragma once

#include "engine/core/node.h"

#include <array>

namespace engine {
class Animator;
class Text;
} // namespace engine

// The pupa icon of the boards and the pupa flights: a pupa of one of three types and its count.
class pupa : public engine::Component {
public:
    static pupa& Build(engine::Node& parent, float height);

    // Pops the icon in; a type outside 0 to 2 keeps the picture it had.
    void Init(int type);
    // "min/max"; "0/0" when min is -1.
    void setInfo(int min, int max);
    void shakeAni();

    std::array<engine::Node*, 3> pupaBkgs{}; // the drawing of each type, stalk included
    engine::Text* info = nullptr;
    engine::Animator* pupuaAni = nullptr;

private:
    void fire(const char* trigger);
};
