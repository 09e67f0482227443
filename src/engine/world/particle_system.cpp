#include "engine/world/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"

namespace engine {

void ParticleSystem::setSeed(uint64_t seed) {
    emitter.seed(seed);
    seeded_ = true;
}

glm::mat4 ParticleSystem::toSimulation() const {
    return settings().space == SimulationSpace::World ? node().worldMatrix() : glm::mat4(1.0f);
}

glm::mat4 ParticleSystem::simulationToWorld() const {
    return settings().space == SimulationSpace::World ? glm::mat4(1.0f) : node().worldMatrix();
}

void ParticleSystem::awake() {
    if (!seeded_) emitter.seed(scene().random().nextU32());
}

void ParticleSystem::onEnable() {
    if (!settings().playOnAwake) return;
    play();
    // Steps of a few frames each: enough for smooth lifetimes, cheap for an effect of many seconds.
    constexpr float kPrewarmStep = 1.0f / 15;
    for (float run = 0; run < settings().prewarm; run += kPrewarmStep)
        emitter.advance(kPrewarmStep, toSimulation());
}

} // namespace engine
