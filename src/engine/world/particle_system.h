#pragma once

#include "engine/core/node.h"
#include "engine/world/particles.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <optional>

namespace engine {

// A particle emitter on a node. In a canvas its units are canvas units, in a scene world units.
// Unless given a seed it draws one from the scene's random source when it wakes, so a seeded scene
// replays the same particles. Switched off it stops and clears; switched on again it starts over when
// it plays on awake.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) { emitter.settings = std::move(settings); }
    // With its own seed it leaves the scene's random source alone, so that a decoration draws nothing that
    // the rest of the scene would have drawn.
    ParticleSystem(ParticleSettings settings, uint64_t seed) : ParticleSystem(std::move(settings)) {
        setSeed(seed);
    }

    ParticleEmitter emitter;
    ParticleSettings& settings() { return emitter.settings; }
    const ParticleSettings& settings() const { return emitter.settings; }

    void setSeed(uint64_t seed);
    void play() { emitter.play(); }
    void stop(bool clear = false) { emitter.stop(clear); }
    void clear() { emitter.clear(); }
    void emit(int count) { emitter.emit(count, toSimulation()); }
    bool alive() const { return emitter.alive(); }

    glm::mat4 toSimulation() const; // the node's own space to the space particles live in
    glm::mat4 simulationToWorld() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override { stop(true); }
    void update(float dt) override { emitter.advance(dt, toSimulation()); }

private:
    bool seeded_ = false;
};

} // namespace engine
