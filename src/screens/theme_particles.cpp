#include "screens/theme_particles.h"

#include "engine/core/scene.h"
#include "engine/world/canvas_particles.h"
#include "engine/world/particle_system.h"
#include "screens/layout_kit.h"
#include "screens/ui_theme.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace screens {
namespace {

using engine::Node;
using engine::ParticleSettings;

// Where a template puts its emitters before the particle table moves them: percent of the reference
// screen from its centre.
constexpr glm::vec2 kReference{UITheme::kPictureWidth, UITheme::kPictureHeight};

// Every effect fades in after its birth and out before its death, so nothing pops.
const engine::LifeCurve<glm::vec4> kFadeInOut = {
    {0, {1, 1, 1, 0}}, {0.12f, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
// Twinkles rise and fall over their whole life.
const engine::LifeCurve<glm::vec4> kTwinkle = {{0, {1, 1, 1, 0}}, {0.5f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};

glm::vec4 rgba(unsigned hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255, static_cast<float>((hex >> 8) & 0xff) / 255,
            static_cast<float>(hex & 0xff) / 255, alpha};
}

// A looping effect that starts full: particles born steadily, each fading in and out over its life.
ParticleSettings steady(float rate, engine::Range speed, engine::Range size, engine::Range lifetime,
                        int most) {
    ParticleSettings s;
    s.rate = rate;
    s.speed = speed;
    s.size = size;
    s.lifetime = lifetime;
    s.prewarm = lifetime.max;
    s.colorOverLife = kFadeInOut;
    s.maxParticles = most;
    return s;
}

// Pieces that drift down from the top over the whole height: snow, leaves, petals. They live long
// enough to cross the screen at the slowest speed.
ParticleSettings falling(float rate, engine::Range speed, engine::Range size) {
    ParticleSettings s =
        steady(rate, speed, size, {kReference.y / speed.max * 1.2f, kReference.y / speed.min * 1.1f}, 60);
    s.direction = 270;
    s.spread = 50;
    s.shapeRadius = 300;
    return s;
}

ParticleSettings tumbling(ParticleSettings s, const char* texture, engine::ColorRange color) {
    s.texture = texture;
    s.color = color;
    s.rotation = {0, 360};
    s.angularVelocity = {-70, 70};
    s.gravity = {6, 0, 0}; // a light wind
    return s;
}

ParticleSettings snow() {
    ParticleSettings s = falling(1.2f, {110, 180}, {12, 28});
    s.color = {rgba(0xffffff, 0.85f), rgba(0xeef4ff, 0.6f)};
    return s;
}

ParticleSettings leaves(glm::vec4 from, glm::vec4 to) {
    return tumbling(falling(0.35f, {120, 190}, {46, 72}), "Particles/leaf", {from, to});
}

ParticleSettings petals(glm::vec4 from, glm::vec4 to) {
    return tumbling(falling(0.4f, {100, 160}, {30, 48}), "Particles/petal", {from, to});
}

// Bubbles rise from the sea floor and fade halfway up.
ParticleSettings bubbles() {
    ParticleSettings s = steady(0.8f, {70, 130}, {18, 46}, {7, 11}, 20);
    s.texture = "Particles/bubble";
    s.direction = 90;
    s.spread = 24;
    s.shapeRadius = 240;
    s.color = {rgba(0xffffff, 0.7f), rgba(0xd8f4ff, 0.5f)};
    return s;
}

// Soft lights that wander slowly near the ground.
ParticleSettings fireflies(float radius) {
    ParticleSettings s = steady(2.5f, {8, 36}, {14, 26}, {3, 6}, 24);
    s.shapeRadius = radius;
    s.color = {rgba(0xfff3a0, 0.9f), rgba(0xd8ff8a, 0.7f)};
    s.colorOverLife = kTwinkle;
    return s;
}

// Grains blown across from the left edge.
ParticleSettings sand() {
    ParticleSettings s =
        steady(5, {260, 420}, {8, 16}, {kReference.x / 420 * 1.4f, kReference.x / 260 * 1.1f}, 40);
    s.direction = 0;
    s.spread = 14;
    s.shapeRadius = 160;
    s.gravity = {0, -10, 0};
    s.color = {rgba(0xfff4dc, 0.85f), rgba(0xf6d29a, 0.75f)};
    return s;
}

// Sparkles that come and go in the upper sky.
ParticleSettings stars() {
    ParticleSettings s = steady(1.5f, {0, 6}, {16, 34}, {2, 4}, 16);
    s.texture = "Particles/sparkle";
    s.shapeRadius = 300;
    s.rotation = {0, 45};
    s.color = {rgba(0xffffff, 0.95f), rgba(0xfff2c0, 0.8f)};
    s.colorOverLife = kTwinkle;
    return s;
}

struct Effect {
    const char* name;
    ParticleSettings settings;
    std::vector<glm::vec2> spots; // percent of the screen from its centre
};

const std::vector<Effect>& effects() {
    static const std::vector<Effect> all = {
        {"Snow_1", snow(), {{-35, 52}, {0, 54}, {35, 52}}},
        {"Leaves_1", leaves(rgba(0x8cc56a, 0.9f), rgba(0xe6c65a, 0.85f)), {{-45, 40}, {45, 30}}},
        {"Leaves_2", leaves(rgba(0xe8703a, 0.9f), rgba(0xc8402e, 0.85f)), {{-45, 45}, {0, 52}, {45, 45}}},
        {"Bubbles_1", bubbles(), {{-30, -48}, {30, -48}}},
        {"Fireflies_1", fireflies(320), {{-25, -30}, {25, -35}}},
        {"Fireflies_2", fireflies(520), {{0, -20}}},
        {"Sand_1", sand(), {{-52, -10}, {-52, -30}}},
        {"Stars_1", stars(), {{-30, 35}, {10, 42}, {35, 28}}},
        {"Petals_1", petals(rgba(0xffd6e6, 0.95f), rgba(0xfff6c8, 0.9f)), {{-45, 35}, {45, 40}}},
        {"Petals_2", petals(rgba(0xff6fa0, 0.9f), rgba(0xffa860, 0.85f)), {{-40, 30}, {40, 25}}},
    };
    return all;
}

// Each emitter has a seed of its own: scenery must not move what the game draws from the scene's source.
Node& buildEffect(Node& parent, const Effect& effect, uint64_t seed) {
    Node& root = kit::fill(parent, effect.name);
    Node& content = kit::fill(root, "content");
    kit::fill(content, "still"); // nothing stands still in these effects
    Node& emitters = kit::fill(content, "emitters");
    for (std::size_t k = 0; k < effect.spots.size(); ++k) {
        Node& emitter = kit::place(emitters, "emitter" + std::to_string(k), {0, 0});
        emitter.rect.anchoredPosition = effect.spots[k] * kReference * 0.01f;
        emitter.add<engine::ParticleSystem>(effect.settings, seed + k);
        emitter.add<engine::CanvasParticles>();
    }
    return root;
}

} // namespace

void registerThemeParticles(engine::Scene& scene) {
    constexpr uint64_t kSeedsPerEffect = 16;
    uint64_t seed = 1;
    for (const Effect& effect : effects()) {
        scene.registerTemplate(
            std::string(UITheme::kEffects) + effect.name,
            [&effect, seed](Node& parent) -> Node& { return buildEffect(parent, effect, seed); });
        seed += kSeedsPerEffect;
    }
}

} // namespace screens
