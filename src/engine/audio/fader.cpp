/*
 * Moves a value linearly to a target: fadeTo records the start and duration, and repeated advance
 * calls do the moving.
 */
#include "engine/audio/fader.h"

#include <algorithm>

namespace engine {

void Fader::set(float value) {
    value_ = target_ = value;
    fading_ = false;
}

void Fader::fadeTo(float target, float seconds) {
    // Lands at once, so advance never reports this one as finished.
    if (seconds <= 0.0f) {
        set(target);
        return;
    }
    from_ = value_;
    target_ = target;
    duration_ = seconds;
    elapsed_ = 0.0f;
    fading_ = true;
}

bool Fader::advance(float dt) {
    if (!fading_) return false;
    elapsed_ += std::max(dt, 0.0f);
    if (elapsed_ >= duration_) {
        set(target_);
        return true;
    }
    value_ = from_ + (target_ - from_) * (elapsed_ / duration_);
    return false;
}

} // namespace engine
