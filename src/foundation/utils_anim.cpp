/*
 * Starts clips on two kinds of animation player, runs callbacks after a delay, and poses a node on
 * a clip's first frame. The PlayAnim overloads pass their callback to WaitFor with the length read
 * from the clip, so it fires on elapsed time and not on an end event. The two side getters read
 * what SetScreenSize stored.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "foundation/utils.h"

#include <algorithm>

namespace VelmorGame {
namespace {

// Both stay 0 until SetScreenSize runs, and the side getters return 0 until then.
int screenWidth = 0;
int screenHeight = 0;

} // namespace

// Both parameters are taken by value so that they live in the coroutine across the wait.
engine::Routine Utils::DoWaitFor(float time, std::function<void()> cb) {
    co_await engine::Seconds{time};
    if (cb) cb();
}

void Utils::WaitFor(engine::Node& owner, float time, std::function<void()> cb) {
    owner.scene().routines().start(owner, DoWaitFor(time, std::move(cb)));
}

void Utils::PlayAnim(engine::Animator& anim, std::string_view clip, int layer, std::function<void()> cb) {
    anim.setSpeed(1.0f);
    anim.play(clip, layer, 0.0f);
    if (cb) WaitFor(anim.node(), anim.currentState(0).length, std::move(cb));
}

void Utils::PlayAnim(engine::ClipAnimation& anim, std::string_view clip, std::function<void()> cb) {
    auto* state = anim.state(clip);
    // With an unknown clip no wait starts, so cb never runs.
    if (!state) return;
    state->setTime(0.0f);
    state->speed = 1.0f;
    anim.play(clip);
    if (cb) WaitFor(anim.node(), state->length(), std::move(cb));
}

void Utils::PlayAnims(engine::ClipAnimation& anim, std::string_view clip, float time, float speed) {
    auto* state = anim.state(clip);
    if (!state) return;
    state->setTime(time);
    state->speed = speed;
    anim.play(clip);
}

void Utils::ShowFirstFrame(engine::ClipAnimation& anim) {
    anim.rewind();
    anim.play();
    anim.sample();
    anim.stop();
}

void Utils::ShowFirstFrame(engine::ClipAnimation& anim, std::string_view clip) {
    anim.rewind(clip);
    anim.play(clip);
    anim.sample();
    anim.stop(clip);
}

void Utils::ShowFirstFrame(engine::Animator& anim, std::string_view clip) {
    // The zero speed stays on the animator after this call; PlayAnim sets it back to 1.
    anim.setSpeed(0.0f);
    anim.play(clip, 0, 0.0f);
}

void Utils::SetScreenSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

float Utils::GetScreenHeightSide() {
    return static_cast<float>(std::max(screenWidth, screenHeight));
}

float Utils::GetScreenWidthSide() {
    return static_cast<float>(std::min(screenWidth, screenHeight));
}

} // namespace VelmorGame
