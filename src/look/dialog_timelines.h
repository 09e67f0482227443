#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
struct Clip;
class Animator;
class Node;
} // namespace engine

namespace look {

// The standard dialog motion: "Open" scales the panel up with a slight overshoot while the dialog
// fades in; "Close" is quicker, shrinking and fading out.
inline constexpr float kOpenSeconds = 0.32f;
inline constexpr float kCloseSeconds = 0.2f;

// Writes the dialog's opacity, 0 to 1 (its canvas group's alpha); may be empty.
using SetAlpha = std::function<void(engine::Node&, float)>;

std::shared_ptr<engine::Clip> openClip(const std::string& panelPath, const SetAlpha& setAlpha = {});
std::shared_ptr<engine::Clip> closeClip(const std::string& panelPath, const SetAlpha& setAlpha = {});

// Adds an animator with both states to the dialog's node (its panel at `panelPath` below it) and
// returns it, for the dialog's `anim`.
engine::Animator& addDialogTimelines(engine::Node& dialog, const std::string& panelPath,
                                     const SetAlpha& setAlpha = {});

} // namespace look
