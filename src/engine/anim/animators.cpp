/*
 * Steps the enabled animation components of a scene, one after another in the order they were
 * added. Removal during a pass just empties a slot, so the positions of the others hold until the
 * pass is over.
 */
#include "engine/anim/animators.h"

#include "engine/anim/animated.h"
#include "engine/core/guard.h"
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

void Animators::add(Animated& animated) {
    // One removed and added again within a pass gets a new slot at the back.
    if (std::find(list_.begin(), list_.end(), &animated) == list_.end()) list_.push_back(&animated);
}

void Animators::remove(Animated& animated) {
    std::replace(list_.begin(), list_.end(), &animated, static_cast<Animated*>(nullptr));
}

void Animators::tick() {
    // Those enabled during the pass start on the next frame; indexes survive the list growing.
    size_t count = list_.size();
    for (size_t i = 0; i < count; ++i) {
        Animated* a = list_[i];
        if (!a) continue;
        guarded(a->node().name(),
                [&] { a->advance(a->unscaledTime ? time_.unscaledDeltaTime : time_.deltaTime); });
    }
    std::erase(list_, nullptr);
}

size_t Animators::count() const {
    return std::count_if(list_.begin(), list_.end(), [](const Animated* a) { return a != nullptr; });
}

} // namespace engine
