#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct Time;
class Animated;

// The enabled animators and clip animations of a scene, stepped in the frame's animation stage after tweens.
class Animators {
public:
    explicit Animators(const Time& time) : time_(time) {}
    void add(Animated& animated);
    void remove(Animated& animated);
    void tick();
    size_t count() const;

private:
    const Time& time_;
    std::vector<Animated*> list_; // removal leaves a null, dropped at the end of the next tick
};

} // namespace engine
