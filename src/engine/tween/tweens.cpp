#include "engine/tween/tweens.h"

#include "engine/core/scene.h"

namespace engine {

Tweens::Tweens(const Time& time) : time_(time) {}
Tweens::~Tweens() = default;
void Tweens::tick() {}
size_t Tweens::count() const {
    return tweens_.size();
}

} // namespace engine
