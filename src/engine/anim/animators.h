#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct Time;
class Animator;

// The enabled animators of a scene, stepped in the frame's animation stage after tweens.
class Animators {
public:
    explicit Animators(const Time& time) : time_(time) {}
    void add(Animator& animator);
    void remove(Animator& animator);
    void tick();
    size_t count() const;

private:
    const Time& time_;
    std::vector<Animator*> list_; // removal leaves a null until the next tick compacts
};

} // namespace engine
