#pragma once

#include "engine/core/node.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Tweens;

enum class LoopType { Restart, Yoyo };

// Something whose opacity a tween can change; graphics implement it.
class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

class TweenRef;

// A change over time, bound to an owner node: it ends silently when the owner or its target is
// destroyed, and writes the exact end value when it completes. Start values are read when it starts,
// after its delay. Settings return the tween so that they chain:
//
//     tween::move(node, {0, 120, 0}, 0.3f).setEase(Ease::OutBack).onComplete([h = node.handle()] { ... });
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setEase(Ease ease);
    Tween& setEase(AnimationCurve curve); // read over 0..1
    Tween& setDelay(float seconds);
    Tween& setLoops(int loops, LoopType type = LoopType::Restart); // -1 repeats for ever
    Tween& setIgnoreTimeScale(bool ignore = true);
    Tween& setTag(std::string tag);
    Tween& onStart(std::function<void()> call);
    Tween& onUpdate(std::function<void()> call);
    Tween& onComplete(std::function<void()> call);
    Tween& setPaused(bool paused);

    // Ends the tween; with complete, its end value is written and onComplete runs first.
    void kill(bool complete = false);
    bool active() const { return !killed_; }
    bool paused() const { return paused_; }
    float duration() const { return duration_; } // one loop, without the delay
    float totalDuration() const;                 // delay and every loop; a huge number for endless loops
    const std::string& tag() const { return tag_; }
    NodeHandle owner() const { return owner_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    TweenRef ref();

protected:
    Tween(Node& owner, float duration);
    // Reads the start values; false when the target is gone.
    virtual bool begin() { return true; }
    // Shows the tween at an eased progress; false when the target is gone.
    virtual bool apply(float eased) = 0;
    // A new loop starts over from the beginning.
    virtual void restartLoop() {}

    float duration_;
    bool quiet_ = false; // set while a sequence plays this tween backwards: no callbacks

private:
    friend class Tweens;
    friend class Sequence;
    bool goTo(float position);   // seconds since the tween was made; false once it has ended
    void render(float position); // places it without callbacks or completion
    void rewind();
    bool seek(float fraction);
    float finalFraction() const;
    void locate(float t, bool finished, int& loop, float& fraction) const;
    bool die();
    static void fire(const std::function<void()>& call);

    NodeHandle owner_;
    Ease ease_ = Ease::OutQuad;
    std::unique_ptr<AnimationCurve> curve_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool killed_ = false;
    bool nested_ = false; // played by a sequence rather than by the scene
    int loop_ = 0;
    float position_ = 0.0f;
    long long createdFrame_ = 0;
    std::string tag_;
    std::function<void()> onStart_, onUpdate_, onComplete_;
};

// A checked, non-owning reference to a tween.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}
    bool active() const;
    void kill(bool complete = false) const;
    Tween* get() const;

private:
    std::weak_ptr<Tween> tween_;
};

// Tweens placed on one timeline. A tween put into a sequence is played by it, not by the scene.
class Sequence : public Tween {
public:
    explicit Sequence(Node& owner) : Tween(owner, 0.0f) {}
    Sequence& append(Tween& tween);
    Sequence& join(Tween& tween); // starts with the last appended or joined tween
    Sequence& insert(float at, Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> call);
    Sequence& insertCallback(float at, std::function<void()> call);

protected:
    bool apply(float eased) override;
    void restartLoop() override;

private:
    struct Item {
        float at;
        std::shared_ptr<Tween> tween; // or a callback
        std::function<void()> call;
        bool done = false;
    };
    void place(float at, Tween& tween);
    bool playForward(float to);
    bool playBackward(float to);
    bool advanceItems(float to);

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    float cursor_ = -1.0f; // where the timeline was last shown; before 0 until it starts
};

namespace tween {

// Target nodes are found by handle at every step; the target is the owner unless said otherwise.
Tween& move(Node& node, glm::vec3 to, float duration);      // local position
Tween& moveWorld(Node& node, glm::vec3 to, float duration); // world position
Tween& scale(Node& node, glm::vec3 to, float duration);
Tween& rotate(Node& node, glm::vec3 euler, float duration); // local euler degrees, the short way not sought
// Fades a graphic held by `holder` (dies with it).
Tween& fade(Node& holder, Fadeable& target, float to, float duration);
Tween& value(Node& owner, std::function<float()> get, std::function<void(float)> set, float to,
             float duration);
Tween& value(Node& owner, float from, float to, float duration, std::function<void(float)> set);
Tween& value(Node& owner, glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> set);
Tween& color(Node& owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
             float duration);
// Moves through the points in turn at an even speed, from where the node is when it starts;
// onWaypoint(i) runs when points[i] is reached, for each one even when several pass in one frame.
enum class Space { Local, World };
Tween& path(Node& node, std::vector<glm::vec3> points, float duration, Space space = Space::Local,
            std::function<void(int)> onWaypoint = {});
Sequence& sequence(Node& owner);
// Runs the call after the delay, unless the owner is gone by then.
Tween& delayedCall(Node& owner, float seconds, std::function<void()> call);

} // namespace tween

} // namespace engine
