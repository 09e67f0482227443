/*
 * Runs tweens, paths and sequences on a scene's clock and checks the values written, the order of
 * callbacks and how many tweens remain. Where exact times matter, a test first calls
 * scene.step(0.0f), which starts the new tweens without using up time, so the elapsed time is then
 * the plain sum of the steps. A tween belongs to the node it is made with, and count() shows that
 * the scene drops it once it ends, is killed, throws or loses its owner. Easings and curves are
 * called directly, without a scene.
 */
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>
#include <stdexcept>

using engine::Ease;
using engine::Node;
using engine::Scene;
namespace tween = engine::tween;

namespace {

using Log = std::vector<std::string>;

struct TweenTest : ::testing::Test {
    Scene scene;
    Node& node = scene.create("node");
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            scene.step(dt);
    }
};

TEST(Ease, EveryEasingIsExactAtBothEndsAndBackAndElasticOvershoot) {
    // Walks the enum by number, so it relies on values that run from 0 to InOutBounce without
    // gaps; an easing added after that one would not be covered.
    for (int k = 0; k <= static_cast<int>(Ease::InOutBounce); ++k) {
        auto e = static_cast<Ease>(k);
        EXPECT_EQ(engine::ease(e, 0.0f), 0.0f) << k;
        EXPECT_EQ(engine::ease(e, 1.0f), 1.0f) << k;
        EXPECT_NEAR(engine::ease(e, 0.999f), 1.0f, 0.05f) << k; // no jump at the end
    }
    EXPECT_FLOAT_EQ(engine::ease(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(engine::ease(Ease::InQuad, 0.5f), 0.25f);
    // The Out form mirrors the In form: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(engine::ease(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::ease(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_LT(engine::ease(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(engine::ease(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(engine::ease(Ease::OutElastic, 0.2f), 1.0f);
    // The first arc is 7.5625 * t * t, and 2.75 squared is 7.5625, so it reaches 1 at t = 1 /
    // 2.75.
    EXPECT_FLOAT_EQ(engine::ease(Ease::OutBounce, 1.0f / 2.75f), 1.0f); // first landing
}

TEST(AnimationCurve, PassesThroughItsKeysWithTheirSlopesAndHoldsOutside) {
    // A key is a time, a value and two tangents. The times come as 0, 1, 0.5, so the curve has to
    // sort them.
    engine::AnimationCurve curve{
        {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 1.0f, 1.0f}};
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[1].time, 0.5f); // kept in order
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(9.0f), 2.0f);
    // Near a key the slope is the key's tangent.
    EXPECT_NEAR((curve.evaluate(0.501f) - curve.evaluate(0.499f)) / 0.002f, 1.0f, 0.01f);
    auto line = engine::AnimationCurve::linear(0, 10, 2, 20);
    // From 10 at time 0 to 20 at time 2 the slope is 5, which gives 10 + 2.5.
    EXPECT_FLOAT_EQ(line.evaluate(0.5f), 12.5f);
    auto smooth = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.evaluate(0.5f), 0.5f);
    // A cubic with flat ends gives 3 * 0.01 - 2 * 0.001 = 0.028 here, well below the straight
    // line.
    EXPECT_LT(smooth.evaluate(0.1f), 0.1f);
    // A key at a time already taken replaces the old one, so the count stays at 3.
    curve.addKey({0.5f, 7.0f, 0, 0});
    EXPECT_EQ(curve.keys().size(), 3u);
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 7.0f);
    EXPECT_EQ(engine::AnimationCurve{}.evaluate(0.3f), 0.0f);
}

TEST_F(TweenTest, StartsFromWhereTheNodeIsAfterItsDelayAndEndsExactly) {
    node.localPosition = {0.1f, 0.2f, 0.3f};
    glm::vec3 to{0.7f, -0.3f, 1.9f};
    int completed = 0;
    tween::move(node, to, 0.3f).setDelay(0.2f).setEase(Ease::InOutSine).onComplete([&] { ++completed; });
    scene.step(0.0f); // starts it
    frames(1);
    node.localPosition = {1, 1, 1}; // moved during the delay: this is the start
    frames(2);
    // The tween is now 0.1 s past its delay. Had it captured its start when it was made, x would
    // be rising from 0.1 towards 0.7; coming down from 1 it is still above 0.7.
    EXPECT_GT(node.localPosition.x, 0.7f);
    frames(2);
    EXPECT_EQ(node.localPosition, to);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(scene.tweens().count(), 0u);
}

TEST_F(TweenTest, AnOwnerDestroyedUnderItsTweenIsNeverTouchedAgain) {
    Node& other = scene.create("other");
    int completed = 0;
    tween::scale(node, {2, 2, 2}, 0.5f).onComplete([&] { ++completed; });
    // Used only as a flag. The callback captures the pointer by reference, so clearing it after
    // destroy() makes any later write fail the test.
    Node* watched = &other;
    tween::value(other, 0.0f, 1.0f, 0.5f, [&](float) {
        EXPECT_TRUE(watched) << "written after its owner was destroyed";
    }).onComplete([&] { ++completed; });
    frames(2);
    node.destroy();
    other.destroy();
    watched = nullptr;
    frames(10);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(scene.tweens().count(), 0u);
}

// Each leg, on completing, starts the next one on the same node: the callback replaces itself.
void leg(Node& node, std::vector<glm::vec3> stops, Log* log) {
    if (stops.empty()) return;
    // Copied out before the erase, which would invalidate a reference to the first element.
    glm::vec3 to = stops.front();
    stops.erase(stops.begin());
    // The remaining stops are captured by value, so they survive the return of leg(). The node is
    // captured by reference and must outlive the whole chain.
    tween::move(node, to, 0.2f).onComplete([&node, stops, log] {
        log->push_back("leg done");
        leg(node, stops, log);
    });
}

TEST_F(TweenTest, AnOnCompleteThatStartsANewTweenOnTheSameTarget) {
    Log log;
    leg(node, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, &log);
    // Three legs of 0.2 s need six frames; twelve leave room for frames spent starting them.
    frames(12);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(node.localPosition, glm::vec3(0, 1, 0));
}

TEST_F(TweenTest, APathReportsEveryWaypointInOrderEvenWithinOneFrame) {
    std::vector<int> reached;
    std::vector<glm::vec3> points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}};
    // Linear easing makes the distance proportional to time over the whole path, here 20 units per
    // second, whatever the length of a segment.
    tween::path(node, points, 0.25f, tween::Space::Local, [&](int i) {
        reached.push_back(i);
    }).setEase(Ease::Linear);
    scene.step(0.0f);
    scene.step(0.06f); // 1.2 units along a path of 5 units in 0.25 s
    EXPECT_EQ(reached, (std::vector<int>{0}));
    EXPECT_NEAR(node.localPosition.x, 1.2f, 1e-4f);
    scene.step(0.1f); // 3.2 units: two more points in this one frame
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    // Of the 3.2 units three run along x and 0.2 goes up the fourth segment.
    EXPECT_NEAR(node.localPosition.y, 0.2f, 1e-4f);
    scene.step(0.1f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(node.localPosition, points.back());
}

TEST_F(TweenTest, AWorldPathEndsOnItsLastPointUnderAMovedParent) {
    Node& parent = scene.create("parent");
    parent.localPosition = {5, 5, 0};
    parent.localScale = {2, 2, 2};
    Node& child = parent.addChild("child");
    std::vector<int> reached;
    // World points must be converted for the moved and scaled parent: world (2, 0) is local ((2 -
    // 5) / 2, (0 - 5) / 2) = (-1.5, -2.5).
    tween::path(child, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0.1f, tween::Space::World,
                [&](int i) { reached.push_back(i); });
    scene.step(0.0f);
    frames(1); // every point within one frame
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(child.worldPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(child.worldPosition().y, 0.0f, 1e-5f);
}

TEST_F(TweenTest, ASequenceKeepsTheOrderOfItsPartsInOneLongFrame) {
    Log log;
    Node& other = scene.create("other");
    auto& s = tween::sequence(node);
    // The first move takes 0 to 0.02 and the joined scale 0 to 0.04. The appended callback falls
    // at 0.04, after the longer of the two, and the interval leads to the last move from 0.05 to
    // 0.06. Inserted callbacks sit at the times given and do not move the other parts.
    s.append(tween::move(node, {1, 0, 0}, 0.02f).onComplete([&] { log.push_back("move"); }))
        .join(tween::scale(other, {3, 3, 3}, 0.04f).onComplete([&] { log.push_back("scale"); }))
        .appendCallback([&] { log.push_back("after scale"); })
        .appendInterval(0.01f)
        .append(tween::move(other, {0, 2, 0}, 0.01f).onComplete([&] { log.push_back("other move"); }))
        .insertCallback(0.03f, [&] { log.push_back("at 0.03"); })
        .insertCallback(0.0f, [&] { log.push_back("at 0"); });
    s.onComplete([&] { log.push_back("sequence"); });
    EXPECT_FLOAT_EQ(s.duration(), 0.06f);
    scene.step(0.0f);
    EXPECT_EQ(log, (Log{"at 0"}));
    frames(1);
    // The whole timeline passes within one 0.1 s frame, so callbacks must follow their times and
    // not the order in which they were added. Two are due at 0.04, and the scale's own completion
    // comes before the callback appended after it.
    EXPECT_EQ(log, (Log{"at 0", "move", "at 0.03", "scale", "after scale", "other move", "sequence"}));
    EXPECT_EQ(node.localPosition, glm::vec3(1, 0, 0));
    EXPECT_EQ(other.localScale, glm::vec3(3, 3, 3));
    EXPECT_EQ(other.localPosition, glm::vec3(0, 2, 0));
    EXPECT_EQ(scene.tweens().count(), 0u);
}

TEST_F(TweenTest, ASequenceOutlivesAPartWhoseTargetIsDestroyed) {
    Log log;
    Node& doomed = scene.create("doomed");
    auto& s = tween::sequence(node);
    s.append(tween::move(doomed, {1, 0, 0}, 0.1f).onComplete([&] { log.push_back("doomed moved"); }))
        .append(tween::move(node, {2, 0, 0}, 0.1f))
        .appendCallback([&] { log.push_back("end"); });
    scene.step(0.0f);
    scene.step(0.05f);
    // Destroyed half-way through its part, which therefore never completes. The sequence belongs
    // to node and goes on to its second part and the callback.
    doomed.destroy();
    for (int i = 0; i < 3; ++i)
        scene.step(0.1f);
    EXPECT_EQ(log, (Log{"end"}));
    EXPECT_EQ(node.localPosition, glm::vec3(2, 0, 0));
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        engine::LoopType type;
        int loops;
        float end;
        int completions;
    };
    // The loop count includes the first pass, so a yoyo ends on 0 after two passes and on 1 after
    // three. The completion runs once for the whole tween and not once for each pass.
    for (const Case& c :
         {Case{engine::LoopType::Restart, 3, 1.0f, 1}, Case{engine::LoopType::Yoyo, 2, 0.0f, 1},
          Case{engine::LoopType::Yoyo, 3, 1.0f, 1}}) {
        float x = 0.0f;
        int done = 0;
        tween::value(node, 0.0f, 1.0f, 0.2f, [&](float v) { x = v; })
            .setLoops(c.loops, c.type)
            .setEase(Ease::Linear)
            .onComplete([&] { ++done; });
        scene.step(0.0f);
        frames(1);
        EXPECT_NEAR(x, 0.5f, 1e-5f);
        frames(2);
        EXPECT_NEAR(x, 0.5f, 1e-5f); // half-way through the second loop, whichever way it runs
        // The longest case lasts 3 * 0.2 = 0.6 s, and these frames bring the total to 1.3 s.
        frames(10);
        EXPECT_EQ(x, c.end);
        EXPECT_EQ(done, c.completions);
    }
}

TEST_F(TweenTest, ASequenceThatLoopsReplaysItsPartsFromTheirStart) {
    Log log;
    node.localPosition = {0, 0, 0};
    auto& s = tween::sequence(node);
    s.append(tween::move(node, {1, 0, 0}, 0.1f).setEase(Ease::Linear)).appendCallback([&] {
        log.push_back("end of pass");
    });
    s.setLoops(2);
    scene.step(0.0f);
    scene.step(0.05f);
    EXPECT_NEAR(node.localPosition.x, 0.5f, 1e-5f);
    // At 0.15 s the second pass is half done. If the start were captured anew for it, the node
    // would go from 1 to 1 and x would be 1.
    scene.step(0.1f); // the first pass ends inside this frame
    EXPECT_EQ(log, (Log{"end of pass"}));
    EXPECT_NEAR(node.localPosition.x, 0.5f, 1e-5f); // started over from the captured start
    frames(1);
    EXPECT_EQ(log, (Log{"end of pass", "end of pass"}));
    EXPECT_EQ(node.localPosition, glm::vec3(1, 0, 0));
}

TEST_F(TweenTest, AYoyoSequenceWithANestedSequencePlaysBackWithoutCallingAgain) {
    Log log;
    Node& other = scene.create("other");
    auto& inner = tween::sequence(node);
    inner.append(tween::move(other, {0, 4, 0}, 0.1f).setEase(Ease::Linear)).appendCallback([&] {
        log.push_back("inner end");
    });
    auto& outer = tween::sequence(node);
    outer.append(tween::move(node, {2, 0, 0}, 0.1f).setEase(Ease::Linear)).append(inner);
    outer.setLoops(2, engine::LoopType::Yoyo).onComplete([&] { log.push_back("done"); });
    // Counts a single pass, although two loops are already set.
    EXPECT_FLOAT_EQ(outer.duration(), 0.2f);
    scene.step(0.0f);
    scene.step(0.05f);
    EXPECT_NEAR(node.localPosition.x, 1.0f, 1e-5f);
    scene.step(0.1f);
    // At 0.15 s inner is half-way through. If it also ran by itself from the beginning, y would
    // already be 4.
    EXPECT_NEAR(other.localPosition.y, 2.0f, 1e-5f);
    // The total of 0.25 s mirrors to 0.15 s on the timeline, so y is 2 again, while the way back
    // has not yet reached node's own move and x stays at 2.
    scene.step(0.1f); // turned at 0.2 s; going back
    EXPECT_EQ(log, (Log{"inner end"}));
    EXPECT_NEAR(other.localPosition.y, 2.0f, 1e-5f);
    EXPECT_EQ(node.localPosition.x, 2.0f);
    for (int i = 0; i < 3; ++i)
        scene.step(0.1f);
    EXPECT_EQ(log, (Log{"inner end", "done"}));
    EXPECT_EQ(node.localPosition, glm::vec3(0, 0, 0)); // an even count of yoyo passes ends at the start
    EXPECT_EQ(other.localPosition, glm::vec3(0, 0, 0));
}

TEST_F(TweenTest, IgnoringTimeScaleRunsWhileTheGameIsStopped) {
    float scaled = 0.0f, real = 0.0f;
    tween::value(node, 0.0f, 1.0f, 0.2f, [&](float v) { scaled = v; });
    tween::value(node, 0.0f, 1.0f, 0.2f, [&](float v) { real = v; }).setIgnoreTimeScale();
    scene.time().timeScale = 0.0f;
    frames(4);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(real, 1.0f);
}

// A minimal target for tween::fade, which gets its start from alpha() and writes through
// setAlpha(). The node given to fade is the owner, not what is faded.
struct Glow : engine::Fadeable {
    float a = 1.0f;
    float alpha() const override { return a; }
    void setAlpha(float v) override { a = v; }
};

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesAndKillsByOwnerAndTag) {
    Glow glow;
    int done = 0;
    // The handle from ref() can still be asked whether the tween is active after the tween has
    // gone.
    auto ref = tween::fade(node, glow, 0.0f, 1.0f).onComplete([&] { ++done; }).ref();
    scene.step(0.0f);
    frames(2);
    float mid = glow.a;
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    ref.kill();
    frames(2);
    EXPECT_EQ(glow.a, mid);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(ref.active());

    // Killing with true goes straight to the end value and calls onComplete, although no step has
    // run yet.
    auto finish = tween::fade(node, glow, 0.25f, 1.0f).onComplete([&] { ++done; }).ref();
    finish.kill(true); // before it ever started
    EXPECT_EQ(glow.a, 0.25f);
    EXPECT_EQ(done, 1);

    tween::move(node, {5, 0, 0}, 1.0f).setTag("slide");
    tween::scale(node, {5, 5, 5}, 1.0f);
    // Only the tagged move is completed; the scale without a tag is left for killAll.
    scene.tweens().killTag("slide", true);
    EXPECT_EQ(node.localPosition.x, 5.0f);
    EXPECT_EQ(scene.tweens().count(), 1u);
    scene.tweens().killAll(node);
    EXPECT_EQ(scene.tweens().count(), 0u);
}

TEST_F(TweenTest, ATweenWhoseCallbackThrowsEndsThere) {
    int updates = 0;
    tween::move(node, {1, 0, 0}, 1.0f).onUpdate([&] {
        ++updates;
        throw std::runtime_error("update failed");
    });
    frames(3);
    // The exception does not leave scene.step(). The tween is dropped in the first frame and the
    // other two no longer call it.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(scene.tweens().count(), 0u);
}

TEST_F(TweenTest, ADelayedCallRunsOnceUnlessItsOwnerIsGone) {
    Node& doomed = scene.create("doomed");
    int calls = 0;
    tween::delayedCall(node, 0.25f, [&] { ++calls; });
    tween::delayedCall(doomed, 0.25f, [&] { ++calls; });
    // After 0.2 s neither call is due. The next frame passes 0.25 s, when only one owner is left.
    frames(2);
    doomed.destroy();
    EXPECT_EQ(calls, 0);
    frames(5);
    EXPECT_EQ(calls, 1);
}

} // namespace
