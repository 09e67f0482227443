#pragma once

#include <memory>
#include <vector>

namespace engine {

struct Time;
class Tween;

// Runs the scene's tweens in the frame's tween stage.
class Tweens {
public:
    explicit Tweens(const Time& time);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    void tick();
    size_t count() const;

private:
    const Time& time_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace engine
