/*
 * Checks the parts that turn uneven frame times into exact counts, namely timers and the
 * fixed-step accumulator, and the seeded random source. Timers are reached through a Scene and
 * advance with its step(), while FixedStep and SeededRandom are used on their own. Frame lengths
 * are picked so that the expected counts can be worked out by hand.
 */
#include "engine/core/fixed_step.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/timers.h"

#include <gtest/gtest.h>

using engine::Node;
using engine::Scene;

namespace {

// The repeating timer fires at 0.02 and 0.04 in the first frame, then five more times up to 0.14,
// which makes 7. A firing due right at the end of a frame still belongs to it. The single one is
// due at 0.05 and falls in the second frame.
TEST(Timers, AfterFiresOnceOnTimeAndEveryCatchesUpInALongFrame) {
    Scene scene;
    Node& owner = scene.create("owner");
    int once = 0, repeated = 0;
    scene.timers().after(owner, 0.05f, [&] { ++once; });
    scene.timers().every(owner, 0.02f, [&] { ++repeated; });
    scene.step(0.04f);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(repeated, 2);
    scene.step(0.1f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 7);
    scene.step(0.1f);
    EXPECT_EQ(once, 1);
}

TEST(Timers, UnscaledTimersRunWhileTimeIsStopped) {
    Scene scene;
    Node& owner = scene.create("owner");
    int scaled = 0, real = 0;
    scene.timers().after(owner, 0.01f, [&] { ++scaled; });
    scene.timers().after(
        owner, 0.01f, [&] { ++real; }, engine::Clock::Unscaled);
    // Zero scale makes the scaled delta 0, so the default clock stands still while the unscaled
    // one moves on by 0.02.
    scene.time().timeScale = 0.0f;
    scene.step(0.02f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

TEST(Timers, EndWithTheirOwnerAndMayCancelThemselves) {
    Scene scene;
    Node& owner = scene.create("owner");
    int fired = 0;
    // Declared before the call because the lambda captures it by reference, while every() returns
    // the id only afterwards.
    engine::TimerId self = 0;
    self = scene.timers().every(owner, 0.01f, [&] {
        ++fired;
        scene.timers().cancel(self);
    });
    Node& doomed = scene.create("doomed");
    scene.timers().every(doomed, 0.01f, [&] { ADD_FAILURE() << "owner is gone"; });
    // The owner is destroyed before the step, so its timer must stay silent although the node
    // itself is not collected until the frame ends.
    doomed.destroy();
    scene.step(0.05f);
    // A 0.05 s frame has room for five firings; cancelling from within the first must also stop
    // the catch-up.
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(scene.timers().pending(self));
    EXPECT_EQ(scene.timers().count(), 0u);
}

// The counts fit a step of 0.02 s. Three frames of 0.016 add up to 0.016, 0.032 and, after one
// step, 0.028, giving 0, 1, 1. One second would need 50 steps but is held to 5, and the rest is
// dropped: had it been carried over, the 0.019 frame would have stepped again.
TEST(FixedStep, CarriesLeftoversAndDropsAStall) {
    struct Case {
        std::vector<float> frames;
        std::vector<int> steps;
    };
    for (const Case& c : {Case{{0.016f, 0.016f, 0.016f}, {0, 1, 1}}, Case{{0.05f, 0.015f}, {2, 1}},
                          Case{{1.0f, 0.019f}, {5, 0}}}) {
        engine::FixedStep fixed;
        for (size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(fixed.advance(c.frames[i]), c.steps[i]) << i;
    }
}

TEST(Random, SeedGivesTheSameSequenceAndRangesHold) {
    engine::SeededRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.nextU32();
        EXPECT_EQ(x, b.nextU32());
        // The |= does not short-circuit, so c draws in every round and stays level with a and b.
        differs |= x != c.nextU32();
    }
    EXPECT_TRUE(differs);
    for (int i = 0; i < 2000; ++i) {
        int n = a.range(-3, 4);
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 4);
        float f = a.value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
    // An empty range gives back its bound.
    EXPECT_EQ(a.range(5, 5), 5);
}

} // namespace
