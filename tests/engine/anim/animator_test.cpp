/*
 * Checks how clips drive nodes through two players: Animator, a state machine with triggers and
 * events, and ClipAnimation, which plays clips by name. The tests add clips, move time with
 * scene.step, and often read the panel's position as a clock, since slide moves it evenly from 0
 * to 10. Event callbacks can append to the fixture's log, so both the order of events and the pose
 * at each one can be compared.
 */
#include "engine/anim/animator.h"
#include "engine/anim/animators.h"
#include "engine/anim/clip_animation.h"
#include "engine/core/scene.h"

#include <gtest/gtest.h>

using engine::Animator;
using engine::Clip;
using engine::Interp;
using engine::Node;
using engine::Scene;

namespace {

using Log = std::vector<std::string>;

// A clip that moves "Panel" along x from 0 to 10 over its length.
std::shared_ptr<Clip> slide(std::string name, float length, bool loop = false) {
    auto clip = std::make_shared<Clip>(std::move(name), length, loop);
    // With two keys the position is 10 * time / length, so a 0.4 s clip stands at 2.5 after 0.1 s.
    clip->position("Panel", {{0.0f, {0, 0, 0}}, {length, {10, 0, 0}}});
    return clip;
}

// The members are built in this order: the scene must exist before its nodes, and the log comes
// first so that it outlives the callbacks that write to it.
struct AnimatorTest : ::testing::Test {
    Log log;
    Scene scene;
    Node& dialog = scene.create("Dialog");
    Node& panel = dialog.addChild("Panel");
    Animator& anim = dialog.add<Animator>();

    void note(const std::string& event) {
        anim.on(event, [this, event] { log.push_back(event + "@" + std::to_string(panel.localPosition.x)); });
    }
};

TEST_F(AnimatorTest, TracksWriteEveryKindOfPropertyAndHoldTheEndPose) {
    // Starts at -1 so that the 0 expected after the first step proves the setter ran.
    float alpha = -1.0f;
    auto clip = std::make_shared<Clip>("Open", 0.5f);
    // An empty path stands for the animator's own node, so the euler track turns the dialog itself
    // and not the panel.
    clip->scale("Panel", {{0.0f, {0, 0, 1}}, {0.5f, {1, 1, 1}}}, Interp::Smooth)
        .euler("", {{0.0f, {0, 0, 90}}, {0.5f, {0, 0, 0}}})
        .active("Panel", {{0.0f, false}, {0.25f, true}})
        .value("", {{0.0f, {0, 0, 0}}, {0.5f, {1, 0, 0}}}, [&](Node&, float a) { alpha = a; })
        .position("Missing/Node", {{0.0f, {1, 1, 1}}}); // skipped, the rest still plays
    anim.addState("Open", clip);
    scene.step(0.0f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(alpha, 0.0f);
    scene.step(0.1f);
    scene.step(0.1f);
    // At 0.2 s of 0.5 a linear track would have reached 0.4. The key that activates the panel, at
    // 0.25 s, is still ahead.
    EXPECT_LT(panel.localScale.x, 0.4f); // smooth: slower than linear near the start
    EXPECT_FALSE(panel.activeSelf());
    scene.step(0.1f);
    EXPECT_TRUE(panel.activeSelf());
    // At 0.3 s of 0.5 there is 40 percent of the turn left: 90 x 0.4 = 36.
    EXPECT_NEAR(dialog.localEuler.z, 36.0f, 1e-3f);
    EXPECT_TRUE(anim.isPlaying());
    // Brings the total to 0.7 s, past the 0.5 s end, so the exact comparisons below show that
    // nothing overshoots the last keys.
    for (int i = 0; i < 4; ++i)
        scene.step(0.1f);
    EXPECT_EQ(panel.localScale, glm::vec3(1, 1, 1));
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(dialog.localEuler.z, 0.0f);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_GE(anim.currentState().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, AnEventThatSetsSpeedZeroStopsExactlyThereInOneLongFrame) {
    auto clip = slide("Victory", 1.0f);
    clip->event(0.25f, "first").event(0.5f, "aniStop").event(0.75f, "later");
    anim.addState("Victory", clip);
    note("first");
    note("later");
    anim.on("aniStop", [&] {
        log.push_back("aniStop");
        anim.setSpeed(0.0f);
    });
    scene.step(0.0f);
    scene.step(0.1f);
    anim.setSpeed(8.0f); // the next frame covers the rest of the clip and more
    // At speed 8 this 0.1 s frame would carry the clip from 0.1 to 0.9 s, past all three events.
    // The callback at 0.5 s sets the speed to zero, so the rest of the frame is dropped and the
    // last event stays unfired.
    scene.step(0.1f);
    EXPECT_EQ(log, (Log{"first@2.500000", "aniStop"}));
    EXPECT_FLOAT_EQ(panel.localPosition.x, 5.0f);
    EXPECT_FLOAT_EQ(anim.currentState().normalizedTime, 0.5f);
    scene.step(0.1f);
    EXPECT_FLOAT_EQ(panel.localPosition.x, 5.0f); // stays until someone sets it going
    anim.setSpeed(1.0f);
    for (int i = 0; i < 6; ++i)
        scene.step(0.1f);
    // The event sees the pose of its own moment, 0.75 s, and not that of the frame's end at about
    // 0.8 s.
    EXPECT_EQ(log.back(), "later@7.500000");
    EXPECT_EQ(panel.localPosition.x, 10.0f);
}

TEST_F(AnimatorTest, EventsOfALongFrameFireInOrderAcrossLoopsAndTransitions) {
    auto loop = slide("Spin", 0.04f, true);
    // Two events share 0.02 s and must fire in the order they were added.
    loop->event(0.0f, "spinStart").event(0.02f, "spinHalf").event(0.02f, "spinHalfAgain");
    auto out = slide("Out", 0.02f);
    out->event(0.01f, "outEvent").event(0.015f, "outEnd");
    anim.addState("Spin", loop).addState("Out", out);
    // Two passes take 0.08 s of the 0.1 s frame and the remaining 0.02 s go to Out. The state is
    // left before a third pass begins, so spinStart is logged only twice.
    anim.addTransition({"Spin", "Out", "", 2.0f}); // after two passes
    for (auto e : {"spinStart", "spinHalf", "spinHalfAgain", "outEvent", "outEnd"})
        note(e);
    scene.step(0.1f);
    EXPECT_EQ(log,
              (Log{"spinStart@0.000000", "spinHalf@5.000000", "spinHalfAgain@5.000000", "spinStart@0.000000",
                   "spinHalf@5.000000", "spinHalfAgain@5.000000", "outEvent@5.000000", "outEnd@7.500000"}));
    EXPECT_TRUE(anim.currentState().is("Out"));
}

TEST_F(AnimatorTest, TriggersWaitUntilATransitionTakesThem) {
    anim.addState("Idle", slide("Idle", 1.0f, true))
        .addState("Open", slide("Open", 0.2f))
        .addState("Shown", slide("Shown", 1.0f, true))
        .addState("Close", slide("Close", 0.2f));
    anim.addTransition({"Open", "Shown", "", 1.0f});
    anim.addTransition({"Shown", "Close", "Out"});
    // An empty source lets this transition start from whichever state is current, here Idle.
    anim.addTransition({"", "Open", "In"});
    scene.step(0.0f);
    EXPECT_TRUE(anim.currentState().is("Idle"));

    anim.setTrigger("Out"); // nothing leaves Idle on "Out": it waits
    anim.setTrigger("In");
    scene.step(0.1f);
    EXPECT_TRUE(anim.currentState().is("Open"));
    EXPECT_FALSE(anim.triggerPending("In"));
    EXPECT_TRUE(anim.triggerPending("Out"));
    scene.step(0.1f); // Open ends and goes to Shown, where the pending "Out" is taken
    scene.step(0.1f);
    EXPECT_TRUE(anim.currentState().is("Close"));
    EXPECT_FALSE(anim.triggerPending("Out"));

    anim.setTrigger("Out");
    anim.resetTrigger("Out");
    EXPECT_FALSE(anim.triggerPending("Out"));
}

TEST_F(AnimatorTest, PlayingOpenAndWaitingForItsEndAsADialogDoes) {
    anim.addState("Idle", slide("Idle", 1.0f, true)).addState("Open", slide("Open", 0.25f));
    anim.play("Open");
    int frames = 0;
    // Steps before it tests, so play has a frame to take effect. With 0.1 s frames the 0.25 s clip
    // ends in the third one, and the state is still Open because no transition leaves it.
    do {
        scene.step(0.1f);
        ++frames;
    } while (anim.currentState().is("Open") && anim.currentState().normalizedTime < 1.0f);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(panel.localPosition.x, 10.0f);

    anim.play("Nothing"); // a logged error; the state stays
    EXPECT_TRUE(anim.currentState().is("Open"));
    EXPECT_FALSE(anim.hasState("Nothing"));
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsAndComesBackInItsDefaultState) {
    anim.addState("Idle", slide("Idle", 1.0f, true)).addState("Open", slide("Open", 1.0f));
    anim.play("Open");
    scene.step(0.1f);
    anim.setEnabled(false);
    scene.step(0.1f);
    EXPECT_FLOAT_EQ(panel.localPosition.x, 1.0f);
    anim.setEnabled(true);
    // Idle was added first, which makes it the default. The Open state that was interrupted is not
    // resumed.
    scene.step(0.1f);
    EXPECT_TRUE(anim.currentState().is("Idle"));
}

TEST_F(AnimatorTest, AnEventMayReplaceItsOwnCallbackOrDestroyTheAnimatedNode) {
    auto clip = slide("Go", 1.0f);
    clip->event(0.1f, "tick").event(0.2f, "tick").event(0.3f, "gone").event(0.4f, "tick");
    anim.addState("Go", clip);
    int first = 0, second = 0;
    // The first call replaces the very callback it runs in. The event at 0.2 s must then reach the
    // new one, so each counter ends at 1.
    anim.on("tick", [&] {
        ++first;
        anim.on("tick", [&] { ++second; });
    });
    // From here on the fixture's node and animator references must not be used, so the checks read
    // only the counters and the scene.
    anim.on("gone", [&] { dialog.destroy(); });
    scene.step(0.1f);
    scene.step(0.1f);
    scene.step(0.1f);
    scene.step(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1); // the event after "gone" never fires
    EXPECT_EQ(scene.animators().count(), 0u);
}

TEST(ClipAnimation, PlaysByNameWithItsOwnTimeAndSpeedAndRewindsAtTheEnd) {
    Scene scene;
    Node& root = scene.create("Root");
    Node& panel = root.addChild("Panel");
    auto& clips = root.add<engine::ClipAnimation>();
    clips.addClip(slide("Shake", 0.4f)).addClip(slide("Pulse", 0.4f, true));

    // Without a name the clip added first is played, here Shake.
    EXPECT_TRUE(clips.play());
    EXPECT_TRUE(clips.isPlaying("Shake"));
    scene.step(0.1f);
    EXPECT_FLOAT_EQ(panel.localPosition.x, 2.5f);
    clips.state("Shake")->speed = 2.0f;
    scene.step(0.1f);
    // The 0.1 s already played plus 0.1 s at speed 2 gives 0.3 s. The next step passes the end at
    // 0.4, which rewinds the time but leaves the pose.
    EXPECT_FLOAT_EQ(clips.state("Shake")->time(), 0.3f);
    scene.step(0.1f);
    EXPECT_FALSE(clips.isPlaying());
    EXPECT_EQ(panel.localPosition.x, 10.0f); // the last pose stays
    EXPECT_EQ(clips.state("Shake")->time(), 0.0f);

    // Rewind, play, sample, stop: the first frame is left on screen.
    clips.rewind("Pulse");
    clips.play("Pulse");
    // Writes the pose at time 0 without a scene step, which takes the panel back from 10 before
    // the clip is stopped.
    clips.sample();
    clips.stop("Pulse");
    EXPECT_EQ(panel.localPosition.x, 0.0f);
    EXPECT_FALSE(clips.isPlaying());

    clips.play("Pulse");
    clips.state("Pulse")->setTime(0.3f);
    scene.step(0.1f);
    scene.step(0.1f);
    EXPECT_TRUE(clips.isPlaying("Pulse")); // loops
    // Two steps of 0.1 from 0.3 make 0.5 s, which wraps to 0.1 in a 0.4 s loop.
    EXPECT_NEAR(clips.state("Pulse")->time(), 0.1f, 1e-5f);
    EXPECT_FALSE(clips.play("Missing"));
}

} // namespace
