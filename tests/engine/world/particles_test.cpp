/*
 * Drives a particle emitter by hand, with no scene around it, and inspects the particle list after
 * chosen time steps. Settings go in first, then play() or emit() brings particles to life, and
 * advance() moves time on. Lifetimes are picked so that a count has one cause: long ones rule out
 * deaths, and a stop rules out births.
 */
#include "engine/world/particles.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

// Gives speed, size, spin and colour ranges with some width, so a different seed has something to
// change.
engine::ParticleSettings sparks() {
    engine::ParticleSettings s;
    s.rate = 30.0f;
    s.bursts = {{0.0f, 12}};
    s.lifetime = {0.5f, 1.5f};
    s.speed = {1.0f, 4.0f};
    s.size = {0.1f, 0.3f};
    s.angularVelocity = {-90.0f, 90.0f};
    s.color = {{1, 0.8f, 0.2f, 1}, {1, 1, 1, 1}};
    s.gravity = {0, -9.8f, 0};
    s.shapeRadius = 0.5f;
    return s;
}

// The seed has to be set before play(), so that the first burst already draws from it. The list is
// returned by value because the emitter ends with this function.
std::vector<engine::Particle> run(uint32_t seed, int frames) {
    engine::ParticleEmitter emitter;
    emitter.settings = sparks();
    emitter.seed(seed);
    emitter.play();
    for (int i = 0; i < frames; ++i)
        emitter.advance(1.0f / 60.0f);
    return emitter.particles();
}

// Compares floats exactly, without a tolerance: a replay has to repeat the same arithmetic in the
// same order. The index loop relies on the size check before it.
bool same(const std::vector<engine::Particle>& a, const std::vector<engine::Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].position != b[i].position || a[i].color != b[i].color || a[i].size != b[i].size ||
            a[i].rotation != b[i].rotation)
            return false;
    }
    return true;
}

} // namespace

TEST(Particles, ASeedReplaysTheSameParticles) {
    auto first = run(42, 90);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(same(first, run(42, 90)));
    EXPECT_FALSE(same(first, run(43, 90)));
}

TEST(Particles, BurstsAndRateEmitOnScheduleAndALongStepMissesNoCycle) {
    engine::ParticleEmitter emitter;
    emitter.settings.looping = false;
    emitter.settings.lifetime = {10, 10};
    emitter.settings.rate = 10;
    emitter.settings.bursts = {{0.0f, 5}, {0.5f, 3}};
    emitter.play();
    emitter.advance(0.0f);
    EXPECT_EQ(emitter.particles().size(), 5u); // a burst at 0 comes at once
    // Twelve steps reach 1.2 s, past the single one-second cycle. The rate adds 10 and not 12, so
    // nothing is emitted after the cycle ends. With lives of 10 s nothing has died either, which
    // is why the emitter is still alive.
    for (int i = 0; i < 12; ++i)
        emitter.advance(0.1f);
    EXPECT_EQ(emitter.particles().size(), 5u + 3u + 10u);
    EXPECT_FALSE(emitter.emitting());
    EXPECT_TRUE(emitter.alive());

    engine::ParticleEmitter looping;
    looping.settings.lifetime = {10, 10};
    looping.settings.rate = 0;
    looping.settings.bursts = {{0.0f, 2}};
    looping.play();
    looping.advance(2.5f); // cycles begin at 0, 1 and 2
    EXPECT_EQ(looping.particles().size(), 6u);
    EXPECT_TRUE(looping.emitting());

    // The cycle starting at 3 would add two particles to the six alive. The cap of seven lets one
    // of them in.
    looping.settings.maxParticles = 7;
    looping.advance(1.0f);
    EXPECT_EQ(looping.particles().size(), 7u);
}

TEST(Particles, GravityLifeCurvesAndDeath) {
    engine::ParticleEmitter emitter;
    auto& s = emitter.settings;
    s.rate = 0;
    s.speed = {0, 0};
    s.size = {2, 2};
    s.lifetime = {1, 1};
    s.gravity = {0, -10, 0};
    s.sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    s.colorOverLife = {{0.0f, {1, 1, 1, 1}}, {0.5f, {1, 0, 0, 0.5f}}, {1.0f, {1, 0, 0, 0}}};
    // Works without play(), so this one particle is the whole population.
    emitter.emit(1);
    for (int i = 0; i < 50; ++i)
        emitter.advance(0.01f);
    ASSERT_EQ(emitter.particles().size(), 1u);
    const auto& p = emitter.particles()[0];
    // Falling for half a second covers 0.5 * 10 * 0.25 = 1.25. The wide tolerance leaves room for
    // error from moving in steps of 0.01 s.
    EXPECT_NEAR(p.position.y, -0.5f * 10 * 0.25f, 0.05f);
    // Half way through life the size curve gives 0.5, and 0.5 * 2 is 1. The colour curve is on its
    // middle key, red at half alpha.
    EXPECT_NEAR(p.size, 1.0f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.g, 0.0f, 1e-4f);
    // Brings the age to 1.01 s. The extra step makes sure the sum of rounded steps really passes
    // the lifetime of 1.
    for (int i = 0; i < 51; ++i)
        emitter.advance(0.01f);
    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_FALSE(emitter.alive());
}

TEST(Particles, WorldSpaceParticlesStayWhereTheyWereBorn) {
    engine::ParticleEmitter emitter;
    emitter.settings.speed = {0, 0};
    emitter.settings.rate = 0;
    glm::mat4 there = glm::translate(glm::mat4(1.0f), {10, 0, 0});
    emitter.emit(3, there);
    // Advancing with another transform must not drag the particles along: the transform given to
    // emit() counts at birth. Neither space nor shapeRadius is set here, so the exact 10 rests on
    // their defaults.
    emitter.advance(0.5f, glm::translate(glm::mat4(1.0f), {-4, 0, 0}));
    for (const auto& p : emitter.particles())
        EXPECT_FLOAT_EQ(p.position.x, 10.0f);
}

TEST(Particles, StopLetsParticlesFinishUnlessCleared) {
    engine::ParticleEmitter emitter;
    emitter.settings.lifetime = {1, 1};
    emitter.play();
    emitter.advance(0.5f);
    size_t born = emitter.particles().size();
    ASSERT_GT(born, 0u);
    emitter.stop();
    // At 0.7 s nothing has reached its lifetime of 1 s, so an unchanged count means that nothing
    // was born after the stop.
    emitter.advance(0.2f);
    EXPECT_EQ(emitter.particles().size(), born);
    EXPECT_TRUE(emitter.alive());
    emitter.stop(true);
    EXPECT_FALSE(emitter.alive());
}

TEST(Particles, LifeCurvesInterpolateAndHoldTheirEnds) {
    // 0.4 lies midway between the keys at 0.2 and 0.6, which gives 3. Outside the keys the nearest
    // end value holds, and an empty curve gives 1, which leaves a multiplied value unchanged.
    engine::LifeCurve<float> curve{{0.2f, 2.0f}, {0.6f, 4.0f}};
    EXPECT_FLOAT_EQ(engine::sample(curve, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(engine::sample(curve, 0.4f), 3.0f);
    EXPECT_FLOAT_EQ(engine::sample(curve, 1.0f), 4.0f);
    EXPECT_FLOAT_EQ(engine::sample(engine::LifeCurve<float>{}, 0.5f), 1.0f);
}
