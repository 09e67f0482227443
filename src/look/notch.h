#pragma once

namespace engine {
class Node;
} // namespace engine

// On a tall phone each screen's root starts lower, clear of the notch. What paints the whole window
// (scenery, a dimming mask) is marked as bleeding, and keeps reaching the window's top edge.
namespace look {

// Marks `node` as covering the window above its screen's lowered top edge. Every node between it and
// the root stretches with its parent's top, as a backdrop or a filled layer does.
void bleedOverTop(engine::Node& node);
bool bleedsOverTop(const engine::Node& node);

// Moves the top edge of `root` down by `by` canvas units, its bottom edge staying, and raises the top
// edge of each bleeding node below it by as much; what a bleeding node holds stays in the lowered frame.
void lowerTopEdge(engine::Node& root, float by);

} // namespace look
