/*
 * Drives a Scene frame by frame and compares what its nodes report with exact sequences. Recorder
 * components on the nodes append "name:event" strings to one log owned by the fixture, and take()
 * hands that log over and empties it, so an expectation covers just what happened since the
 * previous take(). Adding a component to an active node logs awake and enable at once, which is
 * why tests call take() after building their nodes and before the first step(). The later tests
 * look at scene services instead: timers, templates, time and the random source.
 */
#include "engine/core/random.h"
#include "engine/core/recorder.h"
#include "engine/routine/routine.h"

#include <gtest/gtest.h>
#include <stdexcept>

using engine::Node;
using engine::Scene;
using enginetest::Recorder;

namespace {

struct SceneTest : ::testing::Test {
    std::vector<std::string> log; // outlives the scene, whose teardown still logs
    Scene scene;

    // Returns the new component by reference so that a test can hang a callback such as onUpdate
    // on it after it has been added.
    Recorder& record(Node& node, std::string name) { return node.add<Recorder>(log, std::move(name)); }
    // The exchange leaves the same vector object in place, only empty, so recorders that write to
    // it carry on undisturbed.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(SceneTest, HandleGoesStaleAtDestroyButNodeStaysUntilFrameEnd) {
    Node& a = scene.create("a");
    Node& child = a.addChild("child");
    auto handle = a.handle();
    auto childHandle = child.handle();
    // The recorder sits on the child, not on the destroyed node, so its log shows that teardown
    // reaches descendants.
    record(child, "c");
    take();

    a.destroy();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(scene.find("a"), nullptr);
    EXPECT_EQ(scene.root().children().size(), 1u); // still there until the frame ends
    EXPECT_TRUE(take().empty());

    scene.step(0.016f);
    // No start or update appears although a frame ran: a node destroyed before its first frame
    // goes straight to disable and destroy.
    EXPECT_EQ(take(), (Log{"c:disable", "c:destroy"}));
    EXPECT_TRUE(scene.root().children().empty());

    // A new node in the freed slot must not revive the old handles.
    Node& b = scene.create("b");
    EXPECT_FALSE(handle);
    EXPECT_EQ(b.handle().get(), &b);
}

// The step shows that collection repeats until nothing is left. Node a is already dying and gets
// no update, while b still runs its whole frame. At the end a is torn down, its callback destroys
// b, and b follows in the same step.
TEST_F(SceneTest, DestroyFromOnDestroyAndNodesMadeThereAreCollectedTheSameFrame) {
    Node& a = scene.create("a");
    Node& b = scene.create("b");
    auto& ra = record(a, "a");
    record(b, "b");
    auto bHandle = b.handle();
    ra.onDestroyed = [&] {
        bHandle->destroy();
        a.addChild("late"); // under a dying node: goes with it
    };
    take();
    a.destroy();
    scene.step(0.016f);
    EXPECT_EQ(take(),
              (Log{"b:start", "b:update", "b:late", "a:disable", "a:destroy", "b:disable", "b:destroy"}));
    // An empty root covers the "late" child too, which has no recorder and so leaves no trace in
    // the log.
    EXPECT_TRUE(scene.root().children().empty());
}

TEST_F(SceneTest, ActivationReachesTheSubtreeButNotWhatIsOffByItself) {
    Node& top = scene.create("top");
    Node& mid = top.addChild("mid");
    Node& off = mid.addChild("off");
    record(top, "t");
    record(mid, "m");
    off.setActive(false);
    record(off, "o");
    // The node "off" was inactive when its recorder was added: awake runs all the same, but enable
    // waits until the node is active.
    EXPECT_EQ(take(), (Log{"t:awake", "t:enable", "m:awake", "m:enable", "o:awake"}));

    top.setActive(false);
    // Parents are told before children, and "o" is silent because it was never enabled.
    EXPECT_EQ(take(), (Log{"t:disable", "m:disable"}));
    EXPECT_FALSE(mid.activeInHierarchy());
    // Switching a parent off leaves the child's own flag alone, which is how the scene knows what
    // to bring back later.
    EXPECT_TRUE(mid.activeSelf());

    off.setActive(true); // still under an inactive node
    EXPECT_TRUE(take().empty());
    top.setActive(true);
    EXPECT_EQ(take(), (Log{"t:enable", "m:enable", "o:enable"}));

    // Disabling the component logs m:disable right away. The later off and on of top then skip
    // "m", since its own switch is still off, but pass through its node to reach "o".
    mid.get<Recorder>()->setEnabled(false);
    top.setActive(false);
    top.setActive(true);
    EXPECT_EQ(take(), (Log{"m:disable", "t:disable", "o:disable", "t:enable", "o:enable"}));
}

TEST_F(SceneTest, ACallbackThatSwitchesItsNodeOffLeavesTheStateConsistent) {
    Node& n = scene.create("n");
    n.setActive(false);
    auto& r = record(n, "n");
    // The callback re-enters setActive() while the outer setActive(true) is still running. The
    // outer call must not go on as if the node were active, or the component would end up enabled
    // on an inactive node.
    r.onEnabled = [&] { n.setActive(false); };
    take();
    n.setActive(true);
    EXPECT_EQ(take(), (Log{"n:enable", "n:disable"}));
    scene.step(0.016f);
    EXPECT_TRUE(take().empty()); // inactive: no start, no update
}

// A node made during the update pass gets awake and enable on the spot but misses that pass. It is
// started before the late pass, so its first frame reads start, late and its first update comes
// one frame later.
TEST_F(SceneTest, StartComesBeforeTheFirstUpdateEvenWhenAddedMidFrame) {
    Node& a = scene.create("a");
    auto& ra = record(a, "a");
    bool added = false;
    ra.onUpdate = [&] {
        // Without this guard the second step would create another "b" and upset the expected log.
        if (added) return;
        added = true;
        record(scene.create("b"), "b");
    };
    take();
    scene.step(0.016f);
    EXPECT_EQ(take(), (Log{"a:start", "a:update", "b:awake", "b:enable", "a:late", "b:start", "b:late"}));
    scene.step(0.016f);
    EXPECT_EQ(take(), (Log{"a:update", "b:update", "a:late", "b:late"}));
}

// Logs one line at each of the two points where a frame resumes routines, and never finishes by
// itself. The coroutine keeps a reference to the log, not a copy, so the log has to outlive it.
engine::Routine noteEachStage(std::vector<std::string>& log) {
    for (;;) {
        co_await engine::NextFrame{};
        log.push_back("routine");
        co_await engine::EndOfFrame{};
        log.push_back("endOfFrame-routine");
    }
}

struct StageSystem : engine::FrameSystem {
    std::vector<std::string>& log;
    explicit StageSystem(std::vector<std::string>& l) : log(l) {}
    void input() override { log.push_back("input"); }
    void completions() override { log.push_back("completions"); }
    void endOfFrame() override { log.push_back("endOfFrame"); }
    void draw() override { log.push_back("draw"); }
};

TEST_F(SceneTest, FrameRunsItsStagesInOrder) {
    StageSystem system(log);
    scene.addSystem(system);
    Node& a = scene.create("a");
    record(a, "a");
    scene.routines().start(a, noteEachStage(log));
    // The first step is thrown away because it holds a:start; the second shows a frame in its
    // steady form.
    scene.step(0.016f);
    take();
    scene.step(0.016f);
    EXPECT_EQ(take(), (Log{"input", "completions", "a:update", "routine", "a:late", "endOfFrame-routine",
                           "endOfFrame", "draw"}));
    // The system is a local that dies before the fixture's scene does. Once removed, its four
    // lines vanish and the remaining stages keep their order.
    scene.removeSystem(system);
    scene.step(0.016f);
    EXPECT_EQ(take(), (Log{"a:update", "routine", "a:late", "endOfFrame-routine"}));
}

TEST_F(SceneTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Node& a = scene.create("a");
    // The recorder logs before it calls onUpdate, so a:update appears although the callback
    // throws. The throw costs a neither its late call nor its update in the next frame.
    record(a, "a").onUpdate = [] { throw std::runtime_error("update failed"); };
    record(scene.create("b"), "b");
    int timerCalls = 0;
    // The timer survives its own exception. It fires once in the first frame (0.01 within 0.016)
    // and twice in the second (0.02 and 0.03 within 0.032).
    scene.timers().every(a, 0.01f, [&] {
        // Counting comes before the throw, otherwise no firing would be seen.
        ++timerCalls;
        throw std::runtime_error("timer failed");
    });
    take();
    scene.step(0.016f);
    scene.step(0.016f);
    EXPECT_EQ(take(), (Log{"a:start", "a:update", "b:start", "b:update", "a:late", "b:late", "a:update",
                           "b:update", "a:late", "b:late"}));
    EXPECT_EQ(timerCalls, 3); // every 0.01 s over 0.032 s
}

TEST_F(SceneTest, PauseAndFocusReachOnlyActiveComponents) {
    record(scene.create("on"), "on");
    Node& off = scene.create("off");
    record(off, "off");
    off.setActive(false);
    take();
    scene.setPaused(true);
    scene.setFocused(false);
    scene.setPaused(false);
    EXPECT_EQ(take(), (Log{"on:pause", "on:blur", "on:resume"}));
}

TEST_F(SceneTest, TemplatesBuildByPathAndAMissingOneGivesNothing) {
    // The builder attaches its nodes to the given parent and returns the top one, which
    // instantiate() passes on as a pointer so that an unknown name can give null.
    scene.registerTemplate("Prefabs/Item", [](Node& parent) -> Node& {
        Node& item = parent.addChild("Item");
        item.addChild("Label");
        return item;
    });
    Node& list = scene.create("list");
    EXPECT_TRUE(scene.hasTemplate("Prefabs/Item"));
    Node* made = scene.instantiate("Prefabs/Item", list);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(scene.find("list/Item/Label"), made->child("Label"));
    // Paths leave out the scene's root and start at its child, and find() takes the same form.
    EXPECT_EQ(made->path(), "list/Item");
    EXPECT_EQ(scene.instantiate("Prefabs/Nothing", list), nullptr);
    EXPECT_FALSE(scene.hasTemplate("Prefabs/Nothing"));
}

TEST_F(SceneTest, TimeIsScaledClampedAndSmoothed) {
    auto& t = scene.time();
    t.timeScale = 0.5f;
    scene.step(0.02f);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.01f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.02f);
    EXPECT_FLOAT_EQ(t.smoothDeltaTime, 0.01f); // the first frame is its own average
    // The stall is cut to maxDeltaTime before scaling. The totals below show the limit: 0.02 + 0.1
    // = 0.12 s unscaled, and 0.01 + 0.05 = 0.06 s at half speed.
    scene.step(5.0f);                          // a stall
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, engine::Time::maxDeltaTime);
    EXPECT_FLOAT_EQ(t.deltaTime, engine::Time::maxDeltaTime * 0.5f);
    // The smoothed value moves towards the long frame without jumping to it, so it lies between
    // 0.01 and 0.05.
    EXPECT_GT(t.smoothDeltaTime, 0.01f);
    EXPECT_LT(t.smoothDeltaTime, t.deltaTime);
    EXPECT_NEAR(t.time, 0.06, 1e-6);
    EXPECT_NEAR(t.unscaledTime, 0.12, 1e-6);
    EXPECT_EQ(t.frameCount, 2);
    // A negative frame time counts as zero, so time never runs backwards.
    scene.step(-1.0f);
    EXPECT_EQ(t.deltaTime, 0.0f);
}

TEST_F(SceneTest, RandomSourceIsReplaceable) {
    // Overriding nextU32() is enough because range() and value() are built on it: a zero draw
    // gives the low end of both, 3 and 0.
    struct Always : engine::RandomSource {
        uint32_t nextU32() override { return 0; }
    };
    scene.setRandom(std::make_unique<Always>());
    EXPECT_EQ(scene.random().range(3, 9), 3);
    EXPECT_EQ(scene.random().value(), 0.0f);
}

} // namespace
