#include "engine/world/canvas_particles.h"

#include "engine/world/particle_system.h"
#include "engine/world/world_draw.h"

#include <glm/matrix.hpp>

namespace engine {

void CanvasParticles::draw(DrawContext& context) {
    const auto* system = node().get<ParticleSystem>();
    if (!system || !system->enabled()) return;
    // The canvas hands over the node's own space; world-space particles are first brought into it.
    glm::mat4 toPixels = context.toPixels;
    if (system->settings().space == SimulationSpace::World) toPixels *= glm::inverse(node().worldMatrix());
    drawParticles(context.renderer, *system, toPixels, drawColor(context).a);
}

} // namespace engine
