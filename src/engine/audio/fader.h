#pragma once

namespace engine {

// A gain that moves in a straight line to a target over a given time. Starting a fade ends the
// running one, which hands over from wherever it had got to; the end writes the exact target.
class Fader {
public:
    explicit Fader(float value = 1.0f) : value_(value), target_(value) {}

    float value() const { return value_; }
    float target() const { return target_; }
    bool fading() const { return fading_; }

    void set(float value);
    void fadeTo(float target, float seconds);
    // Moves on by dt seconds; true when a fade reached its target during this call.
    bool advance(float dt);

private:
    float value_;
    float from_ = 0.0f;
    float target_;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    bool fading_ = false;
};

} // namespace engine
