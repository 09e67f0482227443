/*
 * Moves, ages and spawns the particles of one emitter. advance first updates the live particles
 * and removes the dead, then walks the emission clock, handing each stretch of a cycle to emitDue,
 * which calls emit for bursts and for the steady rate. The random source is shared by all draws,
 * so their number and order decide what a seed produces.
 */
#include "engine/world/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Expects points in rising time and holds the end values outside them. With points (0, 0), (0.5,
// 1) and (1, 0), t = 0.75 lies halfway along the second piece and gives 0.5.
template <class T> T sampleCurve(const LifeCurve<T>& curve, float t, T none) {
    if (curve.empty()) return none;
    if (t <= curve.front().first) return curve.front().second;
    for (size_t i = 1; i < curve.size(); ++i) {
        const auto& [t1, v1] = curve[i];
        if (t <= t1) {
            const auto& [t0, v0] = curve[i - 1];
            float span = t1 - t0;
            float f = span > 0.0f ? (t - t0) / span : 1.0f;
            return v0 + (v1 - v0) * f;
        }
    }
    return curve.back().second;
}

} // namespace

float sample(const LifeCurve<float>& curve, float t) {
    return sampleCurve(curve, t, 1.0f);
}
glm::vec4 sample(const LifeCurve<glm::vec4>& curve, float t) {
    return sampleCurve(curve, t, glm::vec4(1.0f));
}

float ParticleEmitter::draw(const Range& range) {
    return random_.range(range.min, range.max);
}

// Restarts the clock but keeps live particles and the random state; while already emitting it
// changes nothing.
void ParticleEmitter::play() {
    if (emitting_) return;
    emitting_ = true;
    time_ = 0.0f;
    pending_ = 0.0f;
    firstStep_ = true;
}

void ParticleEmitter::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) clear();
}

void ParticleEmitter::emit(int count, const glm::mat4& emitterToSpace) {
    // The matrix without its translation: velocities turn and scale with the emitter but must not
    // pick up its position.
    const glm::mat3 linear(emitterToSpace);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        Particle p;
        float angle = glm::radians(settings.direction + settings.spread * (random_.value() - 0.5f));
        glm::vec3 heading{std::cos(angle), std::sin(angle), 0.0f};
        float placeAngle = glm::two_pi<float>() * random_.value();
        float placeRadius = settings.shapeRadius * std::sqrt(random_.value()); // even over the disc
        glm::vec3 local{placeRadius * std::cos(placeAngle), placeRadius * std::sin(placeAngle), 0.0f};
        p.position = glm::vec3(emitterToSpace * glm::vec4(local, 1.0f));
        p.velocity = linear * (heading * draw(settings.speed));
        // Kept above zero because advance divides age by it.
        p.lifetime = std::max(draw(settings.lifetime), 1e-3f);
        p.startSize = draw(settings.size);
        p.rotation = draw(settings.rotation);
        p.angularVelocity = draw(settings.angularVelocity);
        p.startColor = glm::mix(settings.color.min, settings.color.max, random_.value());
        p.color = p.startColor * sample(settings.colorOverLife, 0.0f);
        p.size = p.startSize * sample(settings.sizeOverLife, 0.0f);
        particles_.push_back(p);
    }
}

// Bursts and the steady rate due in the cycle time (from, to].
void ParticleEmitter::emitDue(float from, float to, const glm::mat4& emitterToSpace) {
    for (const Burst& burst : settings.bursts) {
        // The start of the stretch is left out, since the previous step already covered it, except
        // at the beginning of a cycle, where a burst at time 0 would otherwise never fire.
        bool started = burst.time > from || (firstStep_ && burst.time >= from);
        if (started && burst.time <= to) emit(burst.count, emitterToSpace);
    }
    // The fraction is carried over: at 10 a second and steps of 0.04 s, 0.4 is owed, then 0.8,
    // then 1.2, which emits one and keeps 0.2. Particles refused by maxParticles are not owed
    // later.
    pending_ += settings.rate * (to - from);
    int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    emit(whole, emitterToSpace);
}

void ParticleEmitter::advance(float dt, const glm::mat4& emitterToSpace) {
    dt = std::max(dt, 0.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        float life = std::min(p.age / p.lifetime, 1.0f);
        p.size = p.startSize * sample(settings.sizeOverLife, life);
        p.color = p.startColor * sample(settings.colorOverLife, life);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;

    // A long step may pass the end of several cycles: each one's bursts still fire.
    float left = dt;
    // With duration 1, time_ 0.9 and a step of 0.3, the first pass covers 0.9 to 1.0 and the
    // second covers 0 to 0.2 of the next cycle.
    while (emitting_) {
        float end = std::min(time_ + left, settings.duration);
        emitDue(time_, end, emitterToSpace);
        firstStep_ = false;
        left -= end - time_;
        time_ = end;
        if (time_ < settings.duration) break;
        if (!settings.looping) {
            emitting_ = false;
            break;
        }
        time_ = 0.0f;
        firstStep_ = true;
        // A step ending exactly on the cycle's end leaves the new cycle's first bursts to the next
        // call. A zero duration uses up no time, so without this exit the loop would not end.
        if (left <= 0.0f || settings.duration <= 0.0f) break;
    }
}

} // namespace engine
