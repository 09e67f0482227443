/*
 * Checks the parts of the world layer through live scenes but without painting: camera mapping,
 * draw order, quad corners, trigger contacts and particle systems tied to their nodes. Small
 * helpers build cameras and quads on a shared layer, and the trigger tests share a fixture with
 * one moving pointer and two targets. Time passes through scene.step(), which is what updates
 * particles and reports contacts. Some checks run with no step in between on purpose, to show that
 * a change takes effect at once.
 */
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "engine/world/particle_system.h"
#include "engine/world/quad.h"
#include "engine/world/trigger.h"
#include "engine/world/world_draw.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kSceneLayer = 8;
constexpr float kFrame = 1.0f / 60.0f;

// Sets the viewport by hand because nothing is painted here, so the mapping tests have a known
// pixel size to work with.
Camera& addCamera(Scene& scene, glm::vec3 at, uint32_t mask = layerBit(kSceneLayer)) {
    Node& node = scene.create("Camera");
    node.localPosition = at;
    auto& camera = node.add<Camera>();
    camera.cullingMask = mask;
    camera.setViewport({0, 0, 540, 960});
    return camera;
}

Quad& addQuad(Scene& scene, const std::string& name, glm::vec3 at, int layer = kSceneLayer) {
    Node& node = scene.create(name);
    node.localPosition = at;
    node.layer = layer;
    return node.add<Quad>();
}

// An item carries either a quad or a particle system. The quad pointer decides which one to ask,
// so an item without a quad must have particles.
std::vector<std::string> names(const std::vector<WorldItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items)
        out.push_back(item.quad ? item.quad->node().name() : item.particles->node().name());
    return out;
}

} // namespace

TEST(Camera, ScreenAndWorldPointsMapBothWays) {
    Scene scene;
    Camera& camera = addCamera(scene, {1, 0, 10});
    camera.orthographicSize = 3.2f;
    EXPECT_TRUE(camera.portrait());
    EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);

    // orthographicSize is half the visible height, so the 960 pixels span 6.4 units, or 150 pixels
    // a unit. Half the width is 3.2 * 0.5625 = 1.8 units.
    const float halfWidth = 3.2f * 540 / 960;
    struct Case {
        glm::vec3 world;
        glm::vec2 pixel;
    };
    // World y points up while pixel rows count down, so y 3.2 lands on row 0. In the last case the
    // point is 0.9 to the right of the camera: 270 + 0.9 * 150 = 405, and 480 - 1.6 * 150 = 240.
    const Case cases[] = {{{1, 0, 0}, {270, 480}},
                          {{1, 3.2f, 0}, {270, 0}},
                          {{1 - halfWidth, -3.2f, 0}, {0, 960}},
                          {{1 + halfWidth / 2, 1.6f, 4}, {405, 240}}}; // depth does not move a point
    for (const auto& c : cases) {
        glm::vec2 pixel = camera.worldToScreen(c.world);
        EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3f);
        EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3f);
    }
    // The way back needs a distance, because a pixel alone says nothing about depth.
    glm::vec3 back = camera.screenToWorld({405, 240}, 10.0f);
    EXPECT_NEAR(back.x, 1 + halfWidth / 2, 1e-4f);
    EXPECT_NEAR(back.y, 1.6f, 1e-4f);
    EXPECT_NEAR(back.z, 0.0f, 1e-4f); // ten units in front of a camera at z 10

    // With the camera turned a quarter, a point one unit above its centre shows up 150 pixels to
    // the right, at 420, on the middle row.
    camera.node().localEuler.z = 90; // a turned camera turns the picture
    glm::vec2 up = camera.worldToScreen({1, 1, 0});
    EXPECT_NEAR(up.x, 270 + 960 / 6.4f, 1e-2f);
    EXPECT_NEAR(up.y, 480, 1e-2f);
}

TEST(WorldView, QuadsAndParticlesDrawFromTheFarthestToTheNearestOnTheCamerasLayers) {
    Scene scene;
    Camera& camera = addCamera(scene, {0, 0, 10});
    addQuad(scene, "near", {0, 0, 3});
    addQuad(scene, "far", {0, 0, -2}).node().localEuler = {0, 80, 0}; // turned edge-on: its centre counts
    addQuad(scene, "middle-a", {0, 0, 0});
    addQuad(scene, "interface", {0, 0, 9}, kInterfaceLayer);
    addQuad(scene, "hidden", {0, 0, 5}).node().setActive(false);
    Node& group = scene.create("group");
    group.localPosition = {5, 5, 1};
    group.layer = kSceneLayer;
    group.add<ParticleSystem>();
    // Shares z 0 with middle-a and was created later. Its turn must not affect the order, and the
    // tie keeps the order of the tree.
    Quad& lower = addQuad(scene, "middle-b", {0, 0, 0});
    lower.node().localEuler = {30, 0, 45};

    // The inactive node and the one on the interface layer are left out. The particle system sorts
    // among the quads by its node's z of 1.
    EXPECT_EQ(names(visibleBackToFront(scene.root(), camera)),
              (std::vector<std::string>{"far", "middle-a", "middle-b", "group", "near"}));

    // Widening the mask brings in the interface quad, which is nearest at z 9. Disabling the
    // component alone is enough to drop middle-b, though its node stays active.
    camera.cullingMask |= layerBit(kInterfaceLayer);
    lower.setEnabled(false);
    EXPECT_EQ(names(visibleBackToFront(scene.root(), camera)),
              (std::vector<std::string>{"far", "middle-a", "group", "near", "interface"}));
}

TEST(Quad, CornersFollowTheNodeOnAllThreeAxes) {
    Scene scene;
    Quad& quad = addQuad(scene, "card", {2, 0, 0});
    quad.size = {2, 1};
    // Puts the node at the first corner instead of the centre, so corner 0 is the node's own
    // position. Corner 1 is then one width away, and corner 2 is one height up from that.
    quad.pivot = {0, 0};
    quad.node().localEuler = {0, 90, 0}; // turned about y: its width now runs along -z
    auto c = quad.corners();
    EXPECT_NEAR(c[0].x, 2, 1e-5f);
    EXPECT_NEAR(c[1].z, -2, 1e-5f);
    EXPECT_NEAR(c[2].y, 1, 1e-5f);
}

// Holds a pointer collider and two box targets, and records what each side is told. The targets
// note their index and the other collider's tag in hits, while the pointer just counts. Tests move
// the pointer and step the scene, then compare the lists.
class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        Node& p = scene.create("TouchPoint");
        pointer = &p.add<Collider>();
        pointer->tag = "TouchPoint";
        pointer->radius = 0.2f;
        // Deep enough to reach the targets at z 0 from anywhere near them, yet far too shallow to
        // reach them from z 1900, where one test parks the pointer.
        pointer->halfDepth = 100;
        for (int i = 0; i < 2; ++i) {
            Node& n = scene.create("Target" + std::to_string(i));
            // Three units between the targets keep the pointer from touching both at once, so a
            // sweep meets them one after the other, in index order.
            n.localPosition = {3.0f * i, 0, 0};
            auto& collider = n.add<Collider>();
            collider.shape = ColliderShape::Box;
            collider.size = {1, 1};
            // The index is captured by value because the callback outlives the loop variable.
            collider.onEnter = [this, i](Collider& other) { hits.push_back({i, other.tag}); };
            targets.push_back(&collider);
        }
        pointer->onEnter = [this](Collider&) { ++pointerHits; };
    }

    // Setting the position reports nothing by itself. The step after it finds the contacts, so one
    // call stands for one frame of movement.
    void moveTo(glm::vec3 at) {
        pointer->node().localPosition = at;
        scene.step(kFrame);
    }

    Scene scene;
    // Declared after the scene it works on, so it is built later and destroyed earlier.
    Triggers triggers{scene};
    Collider* pointer;
    std::vector<Collider*> targets;
    std::vector<std::pair<int, std::string>> hits;
    int pointerHits = 0;
};

TEST_F(TriggerTest, EnterFiresOncePerEntryAndNotWhileStaying) {
    moveTo({-5, 0, 0});
    EXPECT_TRUE(hits.empty());
    // A quarter is exact in binary, so the loop really ends at x 3, on the second target. Several
    // of its 17 steps lie inside a target, yet each target may report once.
    for (float x = -1.0f; x <= 3.0f; x += 0.25f)
        moveTo({x, 0, 0}); // a sweep over both targets
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], (std::pair<int, std::string>{0, "TouchPoint"}));
    EXPECT_EQ(hits[1].first, 1);
    EXPECT_EQ(pointerHits, 2); // each side hears of it

    moveTo({3, 0, 0});
    moveTo({3, 0, 0});
    EXPECT_EQ(hits.size(), 2u);
    // Leaving through depth ends the contact just as leaving sideways does, so coming back counts
    // as a third entry.
    moveTo({3, 0, 1900}); // parked far in front: out of reach
    moveTo({3, 0, 0});
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(TriggerTest, ReEnablingOrReactivatingCountsAsANewEntryAndCallbacksMayChangeThings) {
    moveTo({0, 0, 0});
    ASSERT_EQ(hits.size(), 1u);
    // The step between switching off and on lets the contact end. The pointer stays at the origin
    // throughout, so the second entry comes from the target's state and not from movement.
    targets[0]->setEnabled(false);
    scene.step(kFrame);
    targets[0]->setEnabled(true);
    scene.step(kFrame);
    EXPECT_EQ(hits.size(), 2u);
    targets[0]->node().setActive(false);
    scene.step(kFrame);
    targets[0]->node().setActive(true);
    scene.step(kFrame);
    EXPECT_EQ(hits.size(), 3u);

    // The side told first (in tree order) clears its own callback and destroys the other side's node,
    // which then hears nothing.
    pointer->onEnter = [this](Collider& other) {
        // The callback goes on using what it captured after clearing the function that holds it.
        // Whoever calls it must therefore keep the callable alive until it returns.
        pointer->onEnter = nullptr;
        other.node().destroy();
        ++pointerHits;
    };
    int before = pointerHits;
    moveTo({3, 0, 0});
    EXPECT_EQ(pointerHits, before + 1);
    // Still three: target 1 was destroyed by the pointer's callback before its own turn came.
    EXPECT_EQ(hits.size(), 3u);
    // A further step at the same place must find no leftover pair with the destroyed collider.
    moveTo({3, 0, 0});
    EXPECT_EQ(triggers.touchingPairs(), 0u);
}

TEST(ParticleSystem, ASeededSceneReplaysTheSameParticlesInWorldSpace) {
    auto run = [](uint64_t seed) {
        Scene scene;
        // The system takes its seed from the scene's source when it is added, so the source has to
        // be replaced first.
        scene.setRandom(std::make_unique<SeededRandom>(seed));
        Node& holder = scene.create("holder");
        ParticleSettings settings;
        settings.space = SimulationSpace::World;
        settings.speed = {0.5f, 2.0f};
        settings.bursts = {{0.0f, 20}};
        auto& system = holder.add<ParticleSystem>(settings);
        // Half a second passes while the holder travels from 0 to 3.
        for (int i = 0; i < 30; ++i) {
            holder.localPosition.x += 0.1f; // moving the emitter leaves born particles where they are
            scene.step(kFrame);
        }
        std::vector<glm::vec3> at;
        for (const auto& p : system.emitter.particles())
            at.push_back(p.position);
        return at;
    };
    // At least the burst of 20 must be there. After that the positions are compared exactly, as
    // the same seed has to give the same run.
    auto first = run(5);
    ASSERT_GE(first.size(), 20u);
    EXPECT_EQ(first, run(5));
    EXPECT_NE(first, run(6));
    EXPECT_LT(first.front().x, 2.5f); // born near x = 0.1, long before the emitter reached 3
}

TEST(Camera, PaintsAsALayerAmongCanvasesAndStartsWithTheWindowsShape) {
    // Gives new cameras a shape before any of them exists. No viewport is set in this test, so the
    // portrait check depends on this call.
    Camera::setScreen({540, 960});
    Scene scene;
    Node& canvas = scene.create("Canvas");
    canvas.add<Canvas>().sortOrder = 100;
    auto& below = scene.create("Below").add<Camera>();
    below.depth = 50;
    auto& above = scene.create("Above").add<Camera>();
    above.depth = 150;
    EXPECT_TRUE(above.portrait()); // sized before anything was drawn
    EXPECT_FLOAT_EQ(above.aspect(), 540.0f / 960.0f);

    // A camera's depth and a canvas's sortOrder share one scale: 50, then 100, then 150. With
    // three layers and both ends known, the canvas must be in the middle.
    auto order = DrawLayer::sorted(scene);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &below);
    EXPECT_EQ(order[2], &above);
    above.node().destroy();
    scene.step(kFrame);
    EXPECT_EQ(DrawLayer::sorted(scene).size(), 2u);
}

TEST(ParticleSystem, SwitchedOffItClearsAndSwitchedOnItStartsOver) {
    Scene scene;
    Node& node = scene.create("Puff");
    ParticleSettings once;
    once.looping = false;
    once.rate = 0;
    once.bursts = {{0.0f, 10}};
    once.lifetime = {5, 5};
    auto& puff = node.add<ParticleSystem>(once);
    // 80 frames are about 1.33 s. The particles live for 5 s, so the burst is still whole although
    // emission has ended.
    for (int i = 0; i < 80; ++i)
        scene.step(kFrame); // past its one cycle
    EXPECT_FALSE(puff.emitter.emitting());
    EXPECT_EQ(puff.emitter.particles().size(), 10u);
    node.setActive(false);
    EXPECT_FALSE(puff.alive());
    node.setActive(true);
    scene.step(kFrame);
    // Ten again and not twenty: the old particles went when the node was switched off, and the
    // burst played anew.
    EXPECT_EQ(puff.emitter.particles().size(), 10u);

    // Without playOnAwake the system stays idle through a step, but a direct emit() still works.
    once.playOnAwake = false;
    auto& idle = scene.create("Idle").add<ParticleSystem>(once);
    scene.step(kFrame);
    EXPECT_FALSE(idle.alive());
    idle.emit(3);
    EXPECT_EQ(idle.emitter.particles().size(), 3u);
}

TEST(ParticleSystem, APrewarmedEffectStartsAsIfItHadBeenRunningAndStartsFullAgainWhenSwitchedOn) {
    Scene scene;
    Node& node = scene.create("Snow");
    ParticleSettings snow;
    snow.rate = 4;
    snow.lifetime = {10, 10};
    // Six seconds at four a second make 24 particles, and with lives of 10 s none has died yet.
    // The checks allow one more or less for births right at the ends of the span.
    snow.prewarm = 6;
    auto& system = node.add<ParticleSystem>(snow);
    // Six seconds at four a second, the oldest born about six seconds ago.
    auto oldest = [&system] {
        float age = 0;
        for (const auto& p : system.emitter.particles())
            age = std::max(age, p.age);
        return age;
    };
    // No step has run yet, so the particles must be there as soon as the system is added.
    EXPECT_NEAR(static_cast<float>(system.emitter.particles().size()), 24, 1);
    EXPECT_GT(oldest(), 5.5f);
    EXPECT_TRUE(system.emitter.emitting());
    // Again there is no step between the switch and the count: switching the node on has to refill
    // the effect by itself.
    node.setActive(false);
    node.setActive(true);
    EXPECT_NEAR(static_cast<float>(system.emitter.particles().size()), 24, 1);
}

TEST(ParticleSystem, WithItsOwnSeedItLeavesTheScenesRandomSourceAlone) {
    enum class Seed { NoEmitter, Own, Scene };
    // Starts from the same scene seed for each variant and returns the next number of the scene's
    // source. If adding the system has drawn from that source, the sequence has moved on and the
    // number differs.
    auto nextDraw = [](Seed seed) {
        Scene scene;
        scene.setRandom(std::make_unique<SeededRandom>(9));
        Node& node = scene.create("Glow");
        if (seed == Seed::Own) node.add<ParticleSystem>(ParticleSettings{}, 77);
        if (seed == Seed::Scene) node.add<ParticleSystem>(ParticleSettings{});
        return scene.random().nextU32();
    };
    // The first check would also pass if no system ever drew from the scene. The second rules that
    // out.
    EXPECT_EQ(nextDraw(Seed::Own), nextDraw(Seed::NoEmitter));
    EXPECT_NE(nextDraw(Seed::Scene), nextDraw(Seed::NoEmitter));
}
