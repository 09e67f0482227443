#pragma once

namespace engine {

// Turns variable frame time into whole fixed steps. Leftover time carries to the next frame; a stall
// gives at most maxSteps steps and the rest is dropped rather than caught up.
class FixedStep {
public:
    explicit FixedStep(float step = 0.02f, int maxSteps = 5) : step_(step), maxSteps_(maxSteps) {}

    int advance(float seconds) {
        accumulated_ += seconds;
        int steps = 0;
        while (accumulated_ >= step_ && steps < maxSteps_) {
            accumulated_ -= step_;
            ++steps;
        }
        if (steps == maxSteps_ && accumulated_ >= step_) accumulated_ = 0.0f;
        return steps;
    }
    float step() const { return step_; }
    float alpha() const { return accumulated_ / step_; } // how far into the next step, for smoothing

private:
    float step_;
    int maxSteps_;
    float accumulated_ = 0.0f;
};

} // namespace engine
