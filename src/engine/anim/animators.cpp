#include "engine/anim/animators.h"

#include <algorithm>

namespace engine {

void Animators::add(Animator& animator) {
    if (std::find(list_.begin(), list_.end(), &animator) == list_.end()) list_.push_back(&animator);
}

void Animators::remove(Animator& animator) {
    std::replace(list_.begin(), list_.end(), &animator, (Animator*)nullptr);
}

void Animators::tick() {
    std::erase(list_, nullptr);
}

size_t Animators::count() const {
    return std::count_if(list_.begin(), list_.end(), [](auto* a) { return a; });
}

} // namespace engine
