#include "look/notch.h"

#include "engine/core/node.h"

namespace look {
namespace {

// A mark and nothing more: found by the lowering, never updated or drawn.
class BleedOverTop : public engine::Component {};

// Moves the bottom and top edges by `bottom` and `top` canvas units (up when positive).
void moveEdges(engine::Node& node, float bottom, float top) {
    engine::RectTransform& r = node.rect;
    r.sizeDelta.y += top - bottom;
    r.anchoredPosition.y += bottom * (1 - r.pivot.y) + top * r.pivot.y;
}

void holdContent(engine::Node& bleed, float by);

// `node` spans its screen's lowered frame: the bleeds below it come up to the window's top edge.
void raiseBleeds(engine::Node& node, float by) {
    for (const auto& child : node.children()) {
        if (bleedsOverTop(*child)) {
            moveEdges(*child, 0, by);
            holdContent(*child, by);
        } else {
            raiseBleeds(*child, by);
        }
    }
}

// `bleed` spans the whole window: what it holds goes back where the lowered frame puts it, so that a
// dialog's buttons on its backdrop stay clear of the notch and line up with the screen's content.
void holdContent(engine::Node& bleed, float by) {
    for (const auto& child : bleed.children()) {
        if (bleedsOverTop(*child)) {
            holdContent(*child, by);
            continue;
        }
        const engine::RectTransform& r = child->rect;
        moveEdges(*child, -by * r.anchorMin.y, -by * r.anchorMax.y);
        raiseBleeds(*child, by);
    }
}

} // namespace

void bleedOverTop(engine::Node& node) {
    if (!bleedsOverTop(node)) node.add<BleedOverTop>();
}

bool bleedsOverTop(const engine::Node& node) {
    return node.get<BleedOverTop>() != nullptr;
}

void lowerTopEdge(engine::Node& root, float by) {
    moveEdges(root, 0, -by);
    raiseBleeds(root, by);
}

} // namespace look
