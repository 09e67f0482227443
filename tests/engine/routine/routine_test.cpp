/*
 * Drives coroutines through the scene's routine scheduler and checks in which frame each part of
 * their bodies runs. The coroutines append to a shared log, frames() advances the scene and take()
 * hands back what was logged since the last look. A body runs inside start() up to the first wait
 * that suspends it; after that scene.step() resumes it. Sentinel locals log the teardown of a
 * coroutine frame, which tells a routine that has ended from one that is still waiting.
 */
#include "engine/core/scene.h"
#include "engine/routine/routine.h"

#include <gtest/gtest.h>
#include <stdexcept>

using engine::Node;
using engine::Routine;
using engine::Scene;

namespace {

using Log = std::vector<std::string>;

// Notes its own end, so a test can see that a stopped routine's frame was really torn down.
struct Sentinel {
    Log* log;
    ~Sentinel() { log->push_back("frame gone"); }
};

// Parameters are copied into the coroutine frame, so the log comes as a pointer and must outlive
// the routine. With count 2 the body logs step 0 inside start(), step 1 one frame later and done
// after the second frame; the Sentinel logs last, when the locals are destroyed.
Routine steps(Log* log, int count) {
    Sentinel s{log};
    for (int i = 0; i < count; ++i) {
        log->push_back("step " + std::to_string(i));
        co_await engine::NextFrame{};
    }
    log->push_back("done");
}

struct RoutineTest : ::testing::Test {
    // Declared before scene and so destroyed after it: coroutine frames the scene still holds when
    // a test ends can log from their Sentinels.
    Log log;
    Scene scene;
    Node& owner = scene.create("owner");
    void frames(int n, float dt = 0.016f) {
        for (int i = 0; i < n; ++i)
            scene.step(dt);
    }
    Log take() { return std::exchange(log, {}); }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndEachNextFrameWaitsOneFrame) {
    auto id = scene.routines().start(owner, steps(&log, 2));
    EXPECT_EQ(take(), (Log{"step 0"}));
    EXPECT_TRUE(scene.routines().running(id));
    frames(1);
    EXPECT_EQ(take(), (Log{"step 1"}));
    frames(1);
    EXPECT_EQ(take(), (Log{"done", "frame gone"}));
    EXPECT_FALSE(scene.routines().running(id));
    // With count 0 the body never reaches a co_await, and the id 0 says that there is nothing left
    // to stop or to ask about.
    EXPECT_EQ(scene.routines().start(owner, steps(&log, 0)), 0u); // finished within the call
}

Routine waitSeconds(Log* log, float seconds, bool realtime) {
    if (realtime) {
        co_await engine::SecondsRealtime{seconds};
    } else {
        co_await engine::Seconds{seconds};
    }
    log->push_back("woke");
}

TEST_F(RoutineTest, SecondsCountScaledTimeAndRealtimeIgnoresTheScale) {
    scene.routines().start(owner, waitSeconds(&log, 0.4f, false));
    frames(3, 0.1f);
    EXPECT_TRUE(take().empty());
    frames(1, 0.1f); // 0.1 four times: exactly on time despite rounding
    EXPECT_EQ(take(), (Log{"woke"}));

    // Scaled time stands still from here to the end of the test. Three frames still bring 0.3 s of
    // real time, enough for the realtime wait. Both routines log the same word, so the count of 1
    // is what shows that the scaled one is still pending.
    scene.time().timeScale = 0.0f;
    scene.routines().start(owner, waitSeconds(&log, 0.2f, false));
    scene.routines().start(owner, waitSeconds(&log, 0.2f, true));
    frames(3, 0.1f);
    EXPECT_EQ(take(), (Log{"woke"}));
    EXPECT_EQ(scene.routines().count(), 1u);

    scene.routines().stopAll(owner);
    // The scale is still 0 here, so a wait of zero seconds has to end without scaled time moving
    // forward.
    scene.routines().start(owner, waitSeconds(&log, 0.0f, false));
    EXPECT_TRUE(take().empty()); // even zero seconds waits for the next frame
    frames(1);
    EXPECT_EQ(take(), (Log{"woke"}));
}

Routine waitsOnChild(Log* log) {
    Sentinel s{log};
    // The child is suspended inside this routine's wait, so ending the parent has to release two
    // coroutine frames, each with its own Sentinel.
    co_await steps(log, 5);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsTheRoutineAndFreesItsFrames) {
    Node& doomed = scene.create("doomed");
    scene.routines().start(doomed, steps(&log, 5));
    scene.routines().start(doomed, waitsOnChild(&log));
    // Drops the step 0 entries logged inside start().
    take();
    doomed.destroy();
    frames(1);
    EXPECT_EQ(take(), (Log{"frame gone", "frame gone", "frame gone"})); // the child's frame too
    EXPECT_EQ(scene.routines().count(), 0u);
}

// The id comes by pointer because start() returns it only after the body has run to its first
// wait. The first NextFrame is needed for that: before it, *self is still 0.
Routine stopsItself(Log* log, Scene* scene, engine::RoutineId* self) {
    Sentinel s{log};
    co_await engine::NextFrame{};
    // The body is executing at this moment, so its frame can only be torn down once it has reached
    // the next co_await.
    scene->routines().stop(*self);
    log->push_back("after stop"); // runs on to the next co_await
    co_await engine::NextFrame{};
    log->push_back("resumed after stop");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfIsNotResumedAgain) {
    engine::RoutineId self = 0;
    self = scene.routines().start(owner, stopsItself(&log, &scene, &self));
    frames(3);
    EXPECT_EQ(take(), (Log{"after stop", "frame gone"}));
}

TEST_F(RoutineTest, StopByIdTagAndOwnerEndsOnlyThoseAtOnce) {
    Node& other = scene.create("other");
    auto a = scene.routines().start(owner, steps(&log, 9), "a");
    scene.routines().start(owner, steps(&log, 9), "b");
    scene.routines().start(other, steps(&log, 9), "b");
    scene.routines().start(other, steps(&log, 9), "c");
    take();
    scene.routines().stop(a);
    // No frame runs between the stop and this check, so the teardown happens inside stop() itself.
    EXPECT_EQ(take(), (Log{"frame gone"}));
    scene.routines().stopTag("b");
    EXPECT_EQ(take(), (Log{"frame gone", "frame gone"}));
    EXPECT_EQ(scene.routines().count(), 1u);
    // Both of owner's routines are gone by now, so this changes nothing and c on the other node
    // stays.
    scene.routines().stopAll(owner);
    EXPECT_EQ(scene.routines().count(), 1u);
    scene.routines().stopAll(other);
    EXPECT_EQ(scene.routines().count(), 0u);
}

Routine child(Log* log, int frames, bool fail) {
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame{};
    // The exception surfaces at the parent's co_await, where the catch block logs its text.
    if (fail) throw std::runtime_error("child failed");
    log->push_back("child done");
}

Routine parent(Log* log, int childFrames, bool fail) {
    log->push_back("parent start");
    try {
        co_await child(log, childFrames, fail);
    } catch (const std::exception& e) {
        log->push_back(e.what());
    }
    log->push_back("parent done");
}

TEST_F(RoutineTest, AParentWaitsForItsChildAndSeesItsFailure) {
    scene.routines().start(owner, parent(&log, 2, false));
    EXPECT_EQ(take(), (Log{"parent start"}));
    frames(1);
    EXPECT_TRUE(take().empty());
    frames(1);
    // The end of the child resumes the parent within the same frame; waiting on a child costs no
    // frame of its own.
    EXPECT_EQ(take(), (Log{"child done", "parent done"}));

    scene.routines().start(owner, parent(&log, 0, false)); // child that never suspends
    EXPECT_EQ(take(), (Log{"parent start", "child done", "parent done"}));

    scene.routines().start(owner, parent(&log, 1, true));
    frames(1);
    EXPECT_EQ(take(), (Log{"parent start", "child failed", "parent done"}));
}

Routine throws() {
    // Moves the throw out of start() and into scene.step(), where the other routine must still get
    // its turn.
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnUncaughtExceptionEndsOnlyThatRoutine) {
    scene.routines().start(owner, throws(), "fails");
    scene.routines().start(owner, steps(&log, 3));
    take();
    frames(1);
    EXPECT_EQ(take(), (Log{"step 1"}));
    EXPECT_EQ(scene.routines().count(), 1u);
}

Routine untilFlag(Log* log, const bool* flag) {
    // The predicate holds the flag's address and not its value, so it sees later changes, and the
    // flag must outlive the wait.
    co_await engine::WaitUntil{[flag] { return *flag; }};
    log->push_back("flag seen");
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceOrOnTheFrameThePredicateHolds) {
    bool flag = true;
    scene.routines().start(owner, untilFlag(&log, &flag));
    EXPECT_EQ(take(), (Log{"flag seen"}));
    flag = false;
    scene.routines().start(owner, untilFlag(&log, &flag));
    frames(2);
    EXPECT_TRUE(take().empty());
    flag = true;
    frames(1);
    EXPECT_EQ(take(), (Log{"flag seen"}));
}

Routine atEndOfFrames(Log* log, const Scene* scene) {
    for (int i = 0; i < 2; ++i) {
        co_await engine::EndOfFrame{};
        log->push_back("end of frame " + std::to_string(scene->time().frameCount));
    }
}

struct StartsInUpdate : engine::Component {
    Log* log;
    explicit StartsInUpdate(Log* l) : log(l) {}
    void update(float) override {
        // The guard starts the routine in the first frame only; without it each later update would
        // start another.
        if (scene().time().frameCount == 1) scene().routines().start(node(), atEndOfFrames(log, &scene()));
    }
};

TEST_F(RoutineTest, EndOfFrameResumesThisFrameFromUpdateAndTheNextFromItself) {
    owner.add<StartsInUpdate>(&log);
    frames(3);
    // The first wait is made in update and ends within frame 1. The second is made while that
    // frame's end is being handled and must hold until frame 2; resuming it in the same pass would
    // log frame 1 twice.
    EXPECT_EQ(take(), (Log{"end of frame 1", "end of frame 2"}));
}

} // namespace
