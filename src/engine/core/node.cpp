/*
 * Holds a tree of nodes together: ownership, activation, placement and delayed destruction. Each
 * node owns its children and components, while parent pointers lead back up for paths, active
 * state and matrices, which are recomputed on demand rather than cached. Changes of activity
 * funnel into Component::sync, which calls a component only when its effective state flips.
 * destroy() marks the subtree and queues its top node with the scene, so the objects stay in the
 * tree for a while after their slots are released.
 */
#include "engine/core/node.h"

#include "engine/core/scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <limits>
#include <spdlog/spdlog.h>

namespace engine {

Node* NodeHandle::get() const {
    return scene_ ? scene_->resolve(index_, generation_) : nullptr;
}

Node::Node(Scene& scene, std::string name, uint32_t index, uint32_t generation)
    : scene_(&scene), name_(std::move(name)), index_(index), generation_(generation) {}

Node::~Node() {
    // Children first, so that their slots are released while the parent still exists.
    children_.clear();
    components_.clear();
    // markDestroyed has already released the slot of a destroyed node; this covers one deleted
    // without destroy().
    if (!destroyed_) scene_->release(index_);
}

NodeHandle Node::handle() const {
    return NodeHandle(scene_, index_, generation_);
}

Node* Node::child(std::string_view name) const {
    for (auto& c : children_) {
        // Destroyed children stay in the list for a while, so a name must not match one of them.
        if (!c->destroyed_ && c->name_ == name) return c.get();
    }
    return nullptr;
}

// An empty path yields this node, and empty parts are skipped, so "/a//b" finds the same node as
// "a/b".
Node* Node::find(std::string_view path) const {
    const Node* at = this;
    while (at && !path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!part.empty()) at = at->child(part);
    }
    return const_cast<Node*>(at);
}

Node& Node::addChild(std::string name) {
    return scene_->create(std::move(name), this);
}

// Needs a parent. The index is looked up before the move, because the search compares pointers and
// the moved-from slot is null.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    auto it = siblings.begin() + siblingIndex();
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return owned;
}

void Node::setParent(Node* parent, bool keepWorldPosition) {
    if (!parent) parent = &scene_->root();
    if (parent == parent_) return;
    if (destroyed_ || !parent_) {
        spdlog::error("cannot re-parent node '{}': it is the root or destroyed", name_);
        return;
    }
    // Climbing from the new parent meets this node if the move would close a loop, which would cut
    // the subtree off from the root.
    for (const Node* n = parent; n; n = n->parent_) {
        if (n == this) {
            spdlog::error("cannot put node '{}' under its own descendant '{}'", name_, parent->name_);
            return;
        }
    }
    // Read before detaching, since the world matrix goes through the old parent. Only position is
    // kept; rotation and scale follow the new parent.
    glm::vec3 world = worldPosition();
    std::unique_ptr<Node> owned = detach();
    parent_ = parent;
    parent->children_.push_back(std::move(owned));
    if (keepWorldPosition) setWorldPosition(world);
    syncEnabled();
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int from = siblingIndex();
    // The index counts after removal: in A, B, C, moving A to 1 leaves B, C and inserts at 1,
    // giving B, A, C. Out-of-range values clamp to the ends.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Node> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(owned));
}

void Node::setAsLastSibling() {
    setSiblingIndex(std::numeric_limits<int>::max());
}
void Node::setAsFirstSibling() {
    setSiblingIndex(0);
}

std::string Node::path() const {
    if (!parent_) return {};
    std::string above = parent_->path();
    return above.empty() ? name_ : above + "/" + name_;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->active_) return false;
    }
    return true;
}

void Node::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    syncEnabled();
}

void Node::syncEnabled() {
    // Indexes, not iterators: a callback may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->sync();
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->syncEnabled();
}

Rect Node::localRect() const {
    glm::vec2 size = rect.sizeDelta;
    // Only stretched anchors depend on the parent's size; walking up for the rest is wasted.
    if (parent_ && rect.anchorMax != rect.anchorMin) {
        // Parent width 200, anchors 0 to 1 and sizeDelta -20 give 180; with pivot 0.5 the rect
        // runs from -90 to 90.
        Rect outer = parent_->localRect();
        size += outer.size() * (rect.anchorMax - rect.anchorMin);
    }
    Rect own;
    own.min = -rect.pivot * size;
    own.max = own.min + size;
    return own;
}

// The point of the parent's space where this node's pivot sits before localPosition is added.
static glm::vec2 referencePoint(const Node& node) {
    const RectTransform& r = node.rect;
    if (!node.parent()) return r.anchoredPosition;
    Rect outer = node.parent()->localRect();
    glm::vec2 lo = outer.min + outer.size() * r.anchorMin;
    glm::vec2 hi = outer.min + outer.size() * r.anchorMax;
    return lo + (hi - lo) * r.pivot + r.anchoredPosition;
}

glm::mat4 Node::localMatrix() const {
    glm::vec3 at = glm::vec3(referencePoint(*this), 0.0f) + localPosition;
    // Each product goes on the right, so a point is scaled first, then turned about Z, X and Y,
    // and moved last.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    // Most nodes are not turned; a rotation by zero would still cost a full product.
    if (localEuler.y != 0) m = glm::rotate(m, glm::radians(localEuler.y), {0, 1, 0});
    if (localEuler.x != 0) m = glm::rotate(m, glm::radians(localEuler.x), {1, 0, 0});
    if (localEuler.z != 0) m = glm::rotate(m, glm::radians(localEuler.z), {0, 0, 1});
    return glm::scale(m, localScale);
}

glm::mat4 Node::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Node::worldPosition() const {
    return glm::vec3(worldMatrix()[3]);
}

void Node::setWorldPosition(glm::vec3 world) {
    glm::vec3 inParent = parent_ ? parent_->worldToLocal(world) : world;
    localPosition = inParent - glm::vec3(referencePoint(*this), 0.0f);
}

glm::vec3 Node::worldToLocal(glm::vec3 world) const {
    // Needs an invertible matrix: a zero scale on this node or an ancestor leaves no inverse.
    return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1.0f));
}

glm::vec3 Node::localToWorld(glm::vec3 local) const {
    return glm::vec3(worldMatrix() * glm::vec4(local, 1.0f));
}

void Node::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before the scene hears of the component, as scene() and isActiveAndEnabled() read node_.
    c.node_ = this;
    components_.push_back(std::move(component));
    scene_->onAttached(c);
}

void Node::markDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    scene_->release(index_);
    for (auto& c : children_)
        c->markDestroyed();
}

void Node::notifyDestroyed() {
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->onDestroy();
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->notifyDestroyed();
}

void Node::destroy() {
    if (destroyed_) return;
    if (!parent_) {
        spdlog::error("the scene's root cannot be destroyed");
        return;
    }
    markDestroyed();
    scene_->pendingDestroy_.push_back(this);
}

Scene& Component::scene() const {
    return node_->scene();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    sync();
}

bool Component::isActiveAndEnabled() const {
    // node_ is null until attach, so enabling or disabling earlier only stores the flag.
    return enabled_ && node_ && !node_->destroyed() && node_->activeInHierarchy();
}

void Component::sync() {
    bool live = isActiveAndEnabled();
    if (live == live_) return;
    // Stored before the callback: if onEnable disables its own component, the nested sync sees
    // live_ true and calls onDisable. Stored afterwards, that call would be lost.
    live_ = live;
    if (live) {
        onEnable();
    } else {
        onDisable();
    }
}

} // namespace engine
