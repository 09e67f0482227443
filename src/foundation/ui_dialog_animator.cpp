/*
 * Forwards the dialogs' animator requests to the engine, so the callers need only a forward
 * declaration of Animator.
 */
#include "foundation/ui_dialog_animator.h"

#include "engine/anim/animator.h"

namespace VelmorGame::dialog_anim {

void enable(engine::Animator& anim, bool on) {
    anim.setEnabled(on);
}

void play(engine::Animator& anim, std::string_view state) {
    anim.play(state);
}

void trigger(engine::Animator& anim, std::string_view name) {
    anim.setTrigger(name);
}

// Both tests are needed: a finished clip can stay the current state, with a time of 1 or more.
bool playing(const engine::Animator& anim, std::string_view state) {
    const auto info = anim.currentState(0);
    return info.is(state) && info.normalizedTime < 1.0f;
}

engine::Animator* find(const engine::Node& node) {
    return node.get<engine::Animator>();
}

} // namespace VelmorGame::dialog_anim
