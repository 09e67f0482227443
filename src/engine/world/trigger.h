#pragma once

#include "engine/core/node.h"
#include "engine/core/scene.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <set>
#include <string>
#include <utility>

namespace engine {

enum class ColliderShape { Circle, Box };

// A collider's shape in world units. Circles and boxes lie in the cameras' plane (x, y); halfDepth is
// how far along z it reaches, so that a collider moved far in front or behind touches nothing.
struct TriggerShape {
    ColliderShape shape = ColliderShape::Circle;
    glm::vec3 center{0, 0, 0};
    float radius = 0.5f;
    glm::vec2 halfSize{0.5f, 0.5f}; // box, not turned
    float halfDepth = 0.5f;
};

bool overlaps(const TriggerShape& a, const TriggerShape& b);

// A trigger on a node: tells when another trigger starts to overlap it, once for each entry.
class Collider : public Component {
public:
    Collider();
    ColliderShape shape = ColliderShape::Circle;
    float radius = 0.5f;        // circle, in the node's units
    glm::vec2 size{1.0f, 1.0f}; // box, in the node's units
    glm::vec2 offset{0.0f, 0.0f};
    float halfDepth = 0.5f;
    std::string tag;
    std::function<void(Collider& other)> onEnter;

    uint64_t id() const { return id_; }
    TriggerShape worldShape() const; // scaled by the node's world scale

private:
    uint64_t id_;
};

// Finds the colliders of a scene that have started to overlap since the last step and calls both
// sides' onEnter. Runs at the end of every frame; a pair calls again only after it has parted.
class Triggers : public FrameSystem {
public:
    explicit Triggers(Scene& scene);
    ~Triggers() override;
    Triggers(const Triggers&) = delete;
    Triggers& operator=(const Triggers&) = delete;

    void endOfFrame() override { step(); }
    void step();
    size_t touchingPairs() const { return touching_.size(); }

private:
    Scene& scene_;
    std::set<std::pair<uint64_t, uint64_t>> touching_;
};

} // namespace engine
