#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Node;
class Scene;

// A checked reference to a node: it resolves to nothing once the node is destroyed, so callbacks
// that outlive their owner can ask before they touch it.
class NodeHandle {
public:
    NodeHandle() = default;
    Node* get() const;
    explicit operator bool() const { return get() != nullptr; }
    Node* operator->() const { return get(); }
    bool operator==(const NodeHandle&) const = default;
    bool isNull() const { return scene_ == nullptr; } // never bound, as opposed to bound and destroyed

private:
    friend class Node;
    friend class Scene;
    NodeHandle(Scene* scene, uint32_t index, uint32_t generation)
        : scene_(scene), index_(index), generation_(generation) {}
    Scene* scene_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Anchored rectangle in canvas units, y up. The anchors are fractions of the parent's rectangle;
// the node's reference point sits at the anchors' pivot-weighted point plus anchoredPosition.
struct RectTransform {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    void stretch() { anchorMin = {0, 0}, anchorMax = {1, 1}, sizeDelta = {0, 0}, anchoredPosition = {0, 0}; }
};

// A rectangle in a node's own space: origin at its bottom-left corner.
struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// One object of the scene tree. Nodes are owned by their parent (the root by the Scene); components by
// their node. Destruction is deferred to the end of the frame.
class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return *scene_; }
    NodeHandle handle() const;

    // Tree.
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* child(std::string_view name) const;
    Node* find(std::string_view path) const; // "a/b/c" below this node
    Node& addChild(std::string name);
    void setParent(Node* parent, bool keepWorldPosition = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    std::string path() const; // names from the root, joined by '/'

    // Activation: a node updates, draws and takes input only while it and all its ancestors are active.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Placement. Local position is in the parent's units: canvas units under a canvas, world units elsewhere.
    RectTransform rect;
    glm::vec3 localPosition{0, 0, 0}; // added to the anchored reference point
    glm::vec3 localEuler{0, 0, 0};    // degrees, applied Z, then X, then Y
    glm::vec3 localScale{1, 1, 1};
    int layer = 5;

    Rect localRect() const; // in own space, from the parent's rect and the anchors
    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;
    glm::vec3 worldPosition() const;
    void setWorldPosition(glm::vec3 world);
    glm::vec3 worldToLocal(glm::vec3 world) const;
    glm::vec3 localToWorld(glm::vec3 local) const;

    // Components.
    template <class T, class... Args> T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attach(std::move(owned));
        return component;
    }
    // Attaches a component made beforehand, so that its fields are set before it wakes.
    template <class T> T& add(std::unique_ptr<T> owned) {
        static_assert(std::is_base_of_v<Component, T>);
        T& component = *owned;
        attach(std::move(owned));
        return component;
    }
    template <class T> T* get() const {
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T> T* getInParent() const {
        for (const Node* n = this; n; n = n->parent_) {
            if (auto* found = n->get<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void destroy(); // at the end of the frame; the handle resolves to nothing from now on
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    Node(Scene& scene, std::string name, uint32_t index, uint32_t generation);
    void attach(std::unique_ptr<Component> component);
    void syncEnabled(); // onEnable/onDisable for this subtree where the effective state changed
    void markDestroyed();
    void notifyDestroyed();         // onDestroy for this subtree
    std::unique_ptr<Node> detach(); // out of the parent's children; the caller owns it

    Scene* scene_;
    std::string name_;
    uint32_t index_;
    uint32_t generation_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
};

// Behaviour attached to a node. The scene calls these in frame order while the node is active in the
// hierarchy and the component enabled; awake once on attach, start before the first update.
class Component {
public:
    virtual ~Component() = default;
    Node& node() const { return *node_; }
    Scene& scene() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void start() {}
    virtual void update(float /*dt*/) {}
    virtual void lateUpdate(float /*dt*/) {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class Scene;
    void sync(); // calls onEnable or onDisable when isActiveAndEnabled differs from what was last told

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool live_ = false; // last state told through onEnable/onDisable
};

} // namespace engine
