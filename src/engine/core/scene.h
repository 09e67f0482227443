#pragma once

#include "engine/core/node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animators;
class RandomSource;
class Routines;
class Timers;
class Tweens;

// Frame time as the game sees it. deltaTime is scaled by timeScale and clamped after a long stall.
struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;         // scaled
    float unscaledDeltaTime = 0.0f; // real
    float smoothDeltaTime = 0.0f;
    double time = 0.0;                       // scaled, since start
    double unscaledTime = 0.0;               // real, since start
    static constexpr float smoothing = 0.2f; // weight of the newest frame in smoothDeltaTime
    long long frameCount = 0;
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maxDeltaTime = 0.1f; // a longer stall is clamped, not caught up
};

// Work the engine's frame does outside the scene tree: input, outside services, drawing.
// Systems run in the order of the frame; each stage is optional.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void input() {}       // before update: deliver pointer and key events
    virtual void completions() {} // before update: answers of outside services
    virtual void endOfFrame() {}  // after late update and routines' EndOfFrame: flush changed preferences
    virtual void draw() {}        // last
};

// A layout function that builds a template's nodes under the given parent.
using TemplateBuilder = std::function<Node&(Node& parent)>;

// The one scene: owns the node tree and the frame loop.
// Frame: input, completions, update, routines, tweens and animators, late update, EndOfFrame routines,
// end of frame (systems), deferred destruction, draw.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& root() { return *root_; }
    Node* find(std::string_view path) const;
    Node& create(std::string name, Node* parent = nullptr);

    // Templates by resource path ("Prefabs/ItemLevelSeries"); a missing one is a logged error naming it.
    void registerTemplate(std::string path, TemplateBuilder builder);
    Node* instantiate(std::string_view path, Node& parent);
    bool hasTemplate(std::string_view path) const;

    void addSystem(FrameSystem& system);
    void removeSystem(FrameSystem& system);

    // Runs one frame with the given real elapsed seconds.
    void step(float realSeconds);
    // Pause and focus reach every active component.
    void setPaused(bool paused);
    void setFocused(bool focused);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Routines& routines() { return *routines_; }
    Tweens& tweens() { return *tweens_; }
    Timers& timers() { return *timers_; }
    Animators& animators() { return *animators_; }
    // The engine's one source of chance; replace it to make a run repeatable or scripted.
    RandomSource& random() { return *random_; }
    void setRandom(std::unique_ptr<RandomSource> random);

private:
    friend class Node;
    friend class NodeHandle;
    friend class Component;
    struct Slot;
    Node* resolve(uint32_t index, uint32_t generation) const;
    uint32_t allocate(uint32_t& generation);
    void release(uint32_t index);
    void onAttached(Component& component);
    void collectGarbage();
    void advanceTime(float realSeconds);
    template <class Call> void eachLiveComponent(Call call);

    std::unique_ptr<Node> root_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<FrameSystem*> systems_;
    std::vector<Node*> pendingDestroy_;
    std::unique_ptr<Routines> routines_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<Animators> animators_;
    std::unique_ptr<RandomSource> random_;
    Time time_;
    struct Templates;
    std::unique_ptr<Templates> templates_;
};

} // namespace engine
