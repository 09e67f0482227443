#pragma once

#include "engine/core/node.h"

#include <initializer_list>
#include <string>

namespace board::layout {

// A child of a fixed size, centred in its parent unless moved.
inline engine::Node& sized(engine::Node& parent, std::string name, glm::vec2 size, glm::vec2 at = {0, 0}) {
    engine::Node& node = parent.addChild(std::move(name));
    node.rect.sizeDelta = size;
    node.rect.anchoredPosition = at;
    return node;
}

inline engine::Node& stretched(engine::Node& parent, std::string name) {
    engine::Node& node = parent.addChild(std::move(name));
    node.rect.stretch();
    return node;
}

} // namespace board::layout

class UIGame;
namespace engine {
struct Clip;
class Animator;
} // namespace engine

namespace board {
// The board's event panel and the victory panel's rewards; the victory panel must be built.
void buildRewards(engine::Node& root, UIGame& game);
// The reward events of a victory entry clip that rests at `restAt`, and their handlers.
void addRewardEvents(engine::Clip& clip, float restAt);
void bindRewardEvents(engine::Animator& anim, engine::Node& root);
// The side buttons shrink away for the victory panel and come back with the next board.
void sideButtonsTrack(engine::Clip& clip, bool away);

using BoardCall = void (UIGame::*)();
struct BoardEvent {
    const char* name;
    BoardCall call;
};
// Each named event of the animator calls its operation on the board at `root`.
void bindBoardEvents(engine::Animator& anim, engine::Node& root, std::initializer_list<BoardEvent> events);
// A press on `button` calls the operation on the board at `root`; a node without a button gets one.
void onBoardClick(engine::Node& button, engine::Node& root, BoardCall call);
} // namespace board
