/*
 * Finds overlapping colliders and reports the pairs that were not overlapping a step earlier. Each
 * step takes a snapshot of the active colliders' world shapes, tests every pair, replaces the
 * remembered set of touching pairs and only then runs callbacks. Pairs are remembered by id, so
 * they do not depend on the order of the tree.
 */
#include "engine/world/trigger.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

namespace engine {
namespace {

uint64_t nextColliderId = 1;

bool circleBox(const TriggerShape& circle, const TriggerShape& box) {
    glm::vec2 c(circle.center);
    glm::vec2 b(box.center);
    glm::vec2 nearest = glm::clamp(c, b - box.halfSize, b + box.halfSize);
    glm::vec2 d = c - nearest;
    return glm::dot(d, d) <= circle.radius * circle.radius;
}

struct Live {
    Collider* collider;
    NodeHandle node;
    TriggerShape shape;
};

void collect(Node& node, std::vector<Live>& out) {
    if (!node.activeSelf() || node.destroyed()) return;
    for (const auto& component : node.components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->enabled()) {
            out.push_back({collider, node.handle(), collider->worldShape()});
        }
    }
    for (const auto& child : node.children())
        collect(*child, out);
}

// The node is checked first, and the collider pointer is followed only after that.
bool stillThere(const Live& live) {
    return live.node && !live.node->destroyed() && live.collider->enabled();
}

void tell(Live& self, Live& other) {
    // Asked again before each call, because an earlier callback may have destroyed or disabled
    // either side.
    if (!stillThere(self) || !stillThere(other)) return;
    auto callback = self.collider->onEnter; // a callback may replace itself
    if (callback) callback(*other.collider);
}

} // namespace

// Shapes that merely touch count as overlapping, in depth as well as in the plane.
bool overlaps(const TriggerShape& a, const TriggerShape& b) {
    if (std::abs(a.center.z - b.center.z) > a.halfDepth + b.halfDepth) return false;
    using enum ColliderShape;
    if (a.shape == Circle && b.shape == Circle) {
        glm::vec2 d = glm::vec2(a.center) - glm::vec2(b.center);
        float reach = a.radius + b.radius;
        return glm::dot(d, d) <= reach * reach;
    }
    if (a.shape == Box && b.shape == Box) {
        glm::vec2 d = glm::abs(glm::vec2(a.center) - glm::vec2(b.center));
        glm::vec2 reach = a.halfSize + b.halfSize;
        return d.x <= reach.x && d.y <= reach.y;
    }
    return a.shape == Circle ? circleBox(a, b) : circleBox(b, a);
}

Collider::Collider() : id_(nextColliderId++) {}

TriggerShape Collider::worldShape() const {
    glm::mat4 world = node().worldMatrix();
    // The lengths of the matrix columns are the scales along the node's axes, without its turn. A
    // circle stays a circle by taking the larger: radius 0.5 under scale (2, 3) becomes 1.5.
    glm::vec2 scale{glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1]))};
    TriggerShape out;
    out.shape = shape;
    out.center = glm::vec3(world * glm::vec4(offset, 0.0f, 1.0f));
    out.radius = radius * std::max(scale.x, scale.y);
    out.halfSize = size * 0.5f * scale;
    out.halfDepth = halfDepth * glm::length(glm::vec3(world[2]));
    return out;
}

Triggers::Triggers(Scene& scene) : scene_(scene) {
    scene_.addSystem(*this);
}

Triggers::~Triggers() {
    scene_.removeSystem(*this);
}

void Triggers::step() {
    std::vector<Live> live;
    collect(scene_.root(), live);
    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<size_t, size_t>> entered;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (!overlaps(live[i].shape, live[j].shape)) continue;
            uint64_t a = live[i].collider->id(), b = live[j].collider->id();
            std::pair<uint64_t, uint64_t> key{std::min(a, b), std::max(a, b)};
            now.insert(key);
            if (!touching_.contains(key)) entered.emplace_back(i, j);
        }
    }
    // Replaced before the callbacks, so that a callback reading touchingPairs, or calling step
    // again, finds these pairs already recorded. A collider that was disabled has dropped out, so
    // its return counts as a new entry.
    touching_ = std::move(now);
    for (auto [i, j] : entered) {
        tell(live[i], live[j]);
        tell(live[j], live[i]);
    }
}

} // namespace engine
