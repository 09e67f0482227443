/*
 * Builds the opening and closing clips of a dialog and registers them as two animator states. Both
 * clips scale the panel, and they drive opacity only when a SetAlpha callback is given.
 */
#include "look/dialog_timelines.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/node.h"

namespace look {

namespace {
constexpr float kStartScale = 0.82f;
constexpr float kOvershoot = 1.05f;
constexpr float kCloseScale = 0.9f;
} // namespace

std::shared_ptr<engine::Clip> openClip(const std::string& panelPath, const SetAlpha& setAlpha) {
    auto clip = std::make_shared<engine::Clip>("Open", kOpenSeconds);
    // The scale runs from 0.82 at 0 s through 1.05 at 0.208 s to 1 at 0.32 s.
    clip->scale(panelPath,
                {{0, {kStartScale, kStartScale, 1}},
                 {kOpenSeconds * 0.65f, {kOvershoot, kOvershoot, 1}},
                 {kOpenSeconds, {1, 1, 1}}},
                engine::Interp::Smooth);
    // Opacity is full at 0.16 s, half way through the clip, before the overshoot peaks.
    if (setAlpha) clip->value("", {{0, {0, 0, 0}}, {kOpenSeconds * 0.5f, {1, 0, 0}}}, setAlpha);
    return clip;
}

std::shared_ptr<engine::Clip> closeClip(const std::string& panelPath, const SetAlpha& setAlpha) {
    auto clip = std::make_shared<engine::Clip>("Close", kCloseSeconds);
    // Starts at the scale openClip ends on, so closing a fully open panel causes no jump.
    clip->scale(panelPath, {{0, {1, 1, 1}}, {kCloseSeconds, {kCloseScale, kCloseScale, 1}}},
                engine::Interp::Smooth);
    if (setAlpha) clip->value("", {{0, {1, 0, 0}}, {kCloseSeconds, {0, 0, 0}}}, setAlpha);
    return clip;
}

engine::Animator& addDialogTimelines(engine::Node& dialog, const std::string& panelPath,
                                     const SetAlpha& setAlpha) {
    auto& animator = dialog.add<engine::Animator>();
    animator.addState("Open", openClip(panelPath, setAlpha));
    animator.addState("Close", closeClip(panelPath, setAlpha));
    return animator;
}

} // namespace look
