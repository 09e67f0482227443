/*
 * Checks the animation helpers by stepping a scene in sixtieths of a second. WaitFor and PlayAnim
 * call back once their time has passed, ShowFirstFrame poses a node and leaves it stopped, and the
 * screen-side getters read a size set beforehand.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/clip_animation.h"
#include "engine/core/scene.h"
#include "foundation/utils.h"

#include <gtest/gtest.h>

namespace {

using VelmorGame::Utils;

std::shared_ptr<engine::Clip> growClip(std::string name, float length) {
    auto clip = std::make_shared<engine::Clip>(std::move(name), length);
    clip->scale("", {{0, {0.5f, 0.5f, 1}}, {length, {1, 1, 1}}});
    return clip;
}

void run(engine::Scene& scene, float seconds) {
    // Whole frames are stepped, so the time run can exceed the request by up to about one frame;
    // the checks keep well clear of that.
    for (float t = 0; t < seconds; t += 1.0f / 60)
        scene.step(1.0f / 60);
}

TEST(UtilsAnim, WaitForCallsBackAfterItsTimeAndNotOnceItsOwnerIsGone) {
    engine::Scene scene;
    engine::Node& owner = scene.create("owner");
    int calls = 0;
    Utils::WaitFor(owner, 0.5f, [&] { ++calls; });
    run(scene, 0.4f);
    EXPECT_EQ(calls, 0);
    run(scene, 0.2f);
    EXPECT_EQ(calls, 1);

    engine::Node& doomed = scene.create("doomed");
    Utils::WaitFor(doomed, 0.2f, [&] { ++calls; });
    // Destroying the owner cancels the wait, so the count stays at 1 well past the 0.2 seconds.
    doomed.destroy();
    run(scene, 0.5f);
    EXPECT_EQ(calls, 1);
}

TEST(UtilsAnim, PlayAnimCallsBackAfterTheStatesLength) {
    engine::Scene scene;
    engine::Node& node = scene.create("panel");
    auto& anim = node.add<engine::Animator>();
    anim.addState("Idle", growClip("Idle", 1.0f)).addState("Open", growClip("Open", 0.3f));
    // Starting from a stopped animator shows that PlayAnim sets the speed back to 1 itself.
    anim.setSpeed(0);
    bool done = false;
    Utils::PlayAnim(anim, "Open", 0, [&] { done = true; });
    EXPECT_EQ(anim.speed(), 1.0f);
    EXPECT_TRUE(anim.currentState().is("Open"));
    run(scene, 0.2f);
    EXPECT_FALSE(done);
    run(scene, 0.2f);
    EXPECT_TRUE(done);
}

TEST(UtilsAnim, ShowFirstFrameLeavesTheClipsFirstPoseStopped) {
    engine::Scene scene;
    engine::Node& node = scene.create("badge");
    auto& clips = node.add<engine::ClipAnimation>();
    clips.addClip(growClip("Pop", 0.4f));
    // This scale is found nowhere in the clip, so 0.5 can only come from its first pose.
    node.localScale = {2, 2, 2};
    Utils::ShowFirstFrame(clips, "Pop");
    EXPECT_FLOAT_EQ(node.localScale.x, 0.5f);
    EXPECT_FALSE(clips.isPlaying());
    run(scene, 0.5f);
    EXPECT_FLOAT_EQ(node.localScale.x, 0.5f);
}

TEST(UtilsAnim, ScreenSidesFollowTheLongerAndShorterEdge) {
    Utils::SetScreenSize(1920, 1080);
    EXPECT_EQ(Utils::GetScreenHeightSide(), 1920);
    EXPECT_EQ(Utils::GetScreenWidthSide(), 1080);
    Utils::SetScreenSize(540, 960);
    EXPECT_EQ(Utils::GetScreenHeightSide(), 960);
    EXPECT_EQ(Utils::GetScreenWidthSide(), 540);
}

} // namespace
