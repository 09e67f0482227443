#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct Time;
class Node;
class Tween;

// Runs the scene's tweens in the frame's tween stage.
class Tweens {
public:
    explicit Tweens(const Time& time);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Takes a tween made by the helpers of tween.h; it starts playing on the next frame.
    template <class T> T& add(std::shared_ptr<T> tween) {
        T& added = *tween;
        adopt(std::move(tween));
        return added;
    }
    void killAll(const Node& owner, bool complete = false);
    void killTag(std::string_view tag, bool complete = false);
    size_t count() const; // active tweens played by the scene

    void tick();

private:
    void adopt(std::shared_ptr<Tween> tween);
    template <class Match> void killWhere(Match match, bool complete);

    const Time& time_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace engine
