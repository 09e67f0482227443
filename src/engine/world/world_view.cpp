/*
 * Walks the node tree once, takes each visible item's depth as the z that the camera's pixel
 * matrix gives, and sorts so that farther items are painted first.
 */
#include "engine/world/world_view.h"

#include "engine/world/camera.h"
#include "engine/world/canvas_particles.h"
#include "engine/world/particle_system.h"
#include "engine/world/quad.h"

#include <algorithm>

namespace engine {
namespace {

float distanceOf(const glm::mat4& toPixels, glm::vec3 world) {
    return (toPixels * glm::vec4(world, 1.0f)).z;
}

void gather(const Node& node, const Camera& camera, const glm::mat4& toPixels, std::vector<WorldItem>& out) {
    if (!node.activeSelf() || node.destroyed()) return;
    // A layer the camera does not see skips only this node's own components; its children are
    // still visited and tested by their own layer.
    if (camera.sees(node.layer)) {
        for (const auto& component : node.components()) {
            if (!component->enabled()) continue;
            if (auto* quad = dynamic_cast<const Quad*>(component.get())) {
                float sum = 0.0f;
                for (glm::vec3 corner : quad->corners())
                    sum += distanceOf(toPixels, corner);
                // The mean corner depth stands for the whole quad: corners at 2, 2, 4 and 4 sort
                // as 3.
                out.push_back({quad, nullptr, sum / 4.0f});
            } else if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get());
                       particles && !node.get<CanvasParticles>()) {
                // The whole system sorts by its node's position, wherever its particles have
                // moved.
                out.push_back({nullptr, particles, distanceOf(toPixels, node.worldPosition())});
            }
        }
    }
    for (const auto& child : node.children())
        gather(*child, camera, toPixels, out);
}

} // namespace

std::vector<WorldItem> visibleBackToFront(Node& root, const Camera& camera) {
    std::vector<WorldItem> items;
    gather(root, camera, camera.toPixels(), items);
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.distance > b.distance; });
    return items;
}

} // namespace engine
