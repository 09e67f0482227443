#pragma once

#include "engine/core/random.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A value drawn uniformly between two ends for each new particle.
struct Range {
    float min = 0.0f;
    float max = 0.0f;
};

struct ColorRange {
    glm::vec4 min{1, 1, 1, 1}; // straight rgba, 0..1
    glm::vec4 max{1, 1, 1, 1};
};

struct Burst {
    float time = 0.0f; // seconds into each cycle
    int count = 0;
};

// Piecewise linear over a particle's life (0 at birth, 1 at death); empty means 1 throughout.
template <class T> using LifeCurve = std::vector<std::pair<float, T>>;

enum class SimulationSpace { Local, World };

// How an emitter looks and moves. Units are those of the emitter's parent: canvas units in a canvas,
// world units in a scene. Angles in degrees; direction 90 is up.
struct ParticleSettings {
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    float prewarm = 0.0f; // seconds run at once when it plays on awake, so a looping effect starts full
    int maxParticles = 200;
    float rate = 10.0f; // particles a second
    std::vector<Burst> bursts;
    Range lifetime{1.0f, 1.0f};
    Range speed{1.0f, 1.0f};
    Range size{0.1f, 0.1f};
    Range rotation{0.0f, 0.0f};        // at birth
    Range angularVelocity{0.0f, 0.0f}; // degrees a second
    ColorRange color;
    glm::vec3 gravity{0, 0, 0}; // acceleration in the simulation space
    float shapeRadius = 0.0f;   // particles start anywhere on a disc of this radius
    float direction = 90.0f;
    float spread = 360.0f; // the whole arc the start directions are drawn from
    LifeCurve<float> sizeOverLife;
    LifeCurve<glm::vec4> colorOverLife; // multiplies the start colour
    SimulationSpace space = SimulationSpace::Local;
    std::string texture; // resource path; empty draws soft round dots
};

struct Particle {
    glm::vec3 position{0, 0, 0}; // in the simulation space
    glm::vec3 velocity{0, 0, 0};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 0.0f;
    float size = 0.0f;
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 color{1, 1, 1, 1};
};

// The simulation of one emitter, apart from any node: the same seed and steps give the same particles.
class ParticleEmitter {
public:
    ParticleSettings settings;

    void seed(uint64_t seed) { random_.reseed(seed); }
    void play();
    // Stops emitting; live particles finish their lives unless clear is asked for.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    bool emitting() const { return emitting_; }
    bool alive() const { return emitting_ || !particles_.empty(); }
    float time() const { return time_; }

    // emitterToSpace maps the emitter's own space to the simulation space: identity for local
    // simulation, the emitter's world matrix for world simulation.
    void advance(float dt, const glm::mat4& emitterToSpace = glm::mat4(1.0f));
    void emit(int count, const glm::mat4& emitterToSpace = glm::mat4(1.0f));
    const std::vector<Particle>& particles() const { return particles_; }

private:
    float draw(const Range& range);
    void emitDue(float from, float to, const glm::mat4& emitterToSpace);

    SeededRandom random_{0};
    std::vector<Particle> particles_;
    float time_ = 0.0f;    // within the current cycle
    float pending_ = 0.0f; // fraction of a particle owed by the steady rate
    bool emitting_ = false;
    bool firstStep_ = false; // the cycle has just begun: bursts at its very start are due
};

// A curve's value at life fraction t.
float sample(const LifeCurve<float>& curve, float t);
glm::vec4 sample(const LifeCurve<glm::vec4>& curve, float t);

} // namespace engine
