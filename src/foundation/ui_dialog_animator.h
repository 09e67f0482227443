#pragma once

#include <string_view>

namespace engine {
class Animator;
class Node;
} // namespace engine

// What the dialogs and UI steps ask of an animator, in one place.
namespace VelmorGame::dialog_anim {

void enable(engine::Animator& anim, bool on);
void play(engine::Animator& anim, std::string_view state);
void trigger(engine::Animator& anim, std::string_view name);
// Whether layer 0 is still in that state short of its end (normalised time below 1).
bool playing(const engine::Animator& anim, std::string_view state);
engine::Animator* find(const engine::Node& node);

} // namespace VelmorGame::dialog_anim
