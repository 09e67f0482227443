#include "engine/core/scene.h"

#include "engine/anim/animators.h"
#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/core/timers.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"

#include <algorithm>
#include <map>
#include <spdlog/spdlog.h>

namespace engine {

struct Scene::Slot {
    Node* node = nullptr;
    uint32_t generation = 1;
};

struct Scene::Templates {
    std::map<std::string, TemplateBuilder, std::less<>> builders;
};

Scene::Scene()
    : routines_(std::make_unique<Routines>(time_)), tweens_(std::make_unique<Tweens>(time_)),
      timers_(std::make_unique<Timers>(time_)), animators_(std::make_unique<Animators>(time_)),
      random_(std::make_unique<SeededRandom>()), templates_(std::make_unique<Templates>()) {
    uint32_t generation = 0;
    uint32_t index = allocate(generation);
    root_.reset(new Node(*this, "root", index, generation));
    slots_[index].node = root_.get();
}

Scene::~Scene() {
    // Every node is torn down as if destroyed, while the managers its components may call still exist.
    for (auto& child : root_->children_)
        child->destroy();
    collectGarbage();
    root_.reset();
}

Node* Scene::resolve(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.node : nullptr;
}

uint32_t Scene::allocate(uint32_t& generation) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    generation = slots_[index].generation;
    return index;
}

void Scene::release(uint32_t index) {
    Slot& slot = slots_[index];
    slot.node = nullptr;
    ++slot.generation; // every handle to the old node now resolves to nothing
    freeSlots_.push_back(index);
}

Node* Scene::find(std::string_view path) const {
    return root_->find(path);
}

Node& Scene::create(std::string name, Node* parent) {
    if (!parent) parent = root_.get();
    uint32_t generation = 0;
    uint32_t index = allocate(generation);
    auto node = std::unique_ptr<Node>(new Node(*this, std::move(name), index, generation));
    slots_[index].node = node.get();
    node->parent_ = parent;
    Node& made = *node;
    parent->children_.push_back(std::move(node));
    if (parent->destroyed_) made.destroy(); // goes with the parent at the end of the frame
    return made;
}

void Scene::registerTemplate(std::string path, TemplateBuilder builder) {
    templates_->builders[std::move(path)] = std::move(builder);
}

bool Scene::hasTemplate(std::string_view path) const {
    return templates_->builders.find(path) != templates_->builders.end();
}

Node* Scene::instantiate(std::string_view path, Node& parent) {
    auto it = templates_->builders.find(path);
    if (it == templates_->builders.end()) {
        spdlog::error("missing template '{}'", path);
        return nullptr;
    }
    TemplateBuilder build = it->second; // a builder may register templates
    return &build(parent);
}

void Scene::addSystem(FrameSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void Scene::removeSystem(FrameSystem& system) {
    std::erase(systems_, &system);
}

void Scene::setRandom(std::unique_ptr<RandomSource> random) {
    if (random) random_ = std::move(random);
}

void Scene::onAttached(Component& component) {
    component.awake();
    component.sync();
}

template <class Call> void Scene::eachLiveComponent(Call call) {
    // A snapshot: components added during the pass wait for the next pass, and each is checked again
    // before its call because an earlier call may have switched it off.
    std::vector<Component*> live;
    std::vector<const Node*> stack{root_.get()};
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        if (!node->active_ || node->destroyed_) continue;
        for (auto& c : node->components_) {
            if (c->enabled_) live.push_back(c.get());
        }
        for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    for (Component* c : live) {
        if (c->isActiveAndEnabled()) guarded(c->node().name(), [&] { call(*c); });
    }
}

void Scene::advanceTime(float realSeconds) {
    float real = std::clamp(realSeconds, 0.0f, Time::maxDeltaTime);
    time_.unscaledDeltaTime = real;
    time_.deltaTime = real * std::max(time_.timeScale, 0.0f);
    time_.smoothDeltaTime =
        time_.frameCount == 0
            ? time_.deltaTime
            : time_.smoothDeltaTime + (time_.deltaTime - time_.smoothDeltaTime) * Time::smoothing;
    time_.time += time_.deltaTime;
    time_.unscaledTime += real;
    ++time_.frameCount;
}

void Scene::step(float realSeconds) {
    advanceTime(realSeconds);
    auto systems = systems_; // a system may add or remove systems
    for (auto* s : systems)
        s->input();
    for (auto* s : systems)
        s->completions();
    float dt = time_.deltaTime;
    auto startOnce = [](Component& c) {
        if (c.started_) return;
        c.started_ = true;
        c.start();
    };
    eachLiveComponent([&](Component& c) {
        startOnce(c);
        c.update(dt);
    });
    routines_->tick();
    timers_->tick();
    tweens_->tick();
    animators_->tick();
    eachLiveComponent([&](Component& c) {
        startOnce(c);
        c.lateUpdate(dt);
    });
    routines_->endOfFrame();
    for (auto* s : systems)
        s->endOfFrame();
    collectGarbage();
    for (auto* s : systems)
        s->draw();
}

void Scene::setPaused(bool paused) {
    eachLiveComponent([paused](Component& c) { c.onPause(paused); });
}

void Scene::setFocused(bool focused) {
    eachLiveComponent([focused](Component& c) { c.onFocus(focused); });
}

static bool inside(const Node* node, const Node* subtree) {
    for (; node; node = node->parent()) {
        if (node == subtree) return true;
    }
    return false;
}

void Scene::collectGarbage() {
    // onDisable and onDestroy may destroy more nodes; keep going until none is left.
    while (!pendingDestroy_.empty()) {
        std::vector<Node*> batch;
        batch.swap(pendingDestroy_);
        // A node whose parent is also destroyed goes with it; decide that before anything is deleted.
        std::erase_if(batch, [](Node* n) { return n->parent_ && n->parent_->destroyed_; });
        for (Node* node : batch) {
            std::unique_ptr<Node> owned = node->detach();
            guarded(owned->name(), [&] {
                owned->syncEnabled(); // onDisable, since a destroyed node is no longer active
                owned->notifyDestroyed();
            });
            // Nodes made under it by those calls go with it.
            std::erase_if(pendingDestroy_, [&](Node* n) { return inside(n, owned.get()); });
        }
    }
}

} // namespace engine
