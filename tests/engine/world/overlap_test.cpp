/*
 * Runs a table of shape pairs through one overlap test and checks the answer in both argument
 * orders, so a result that depends on which shape comes first fails. Edges that just meet count as
 * touching, and depth is a separate condition on top of the flat shapes.
 */
#include "engine/world/trigger.h"

#include <gtest/gtest.h>

using engine::ColliderShape;
using engine::TriggerShape;

namespace {

TriggerShape circle(float x, float y, float r, float z = 0, float halfDepth = 0.5f) {
    return {ColliderShape::Circle, {x, y, z}, r, {0, 0}, halfDepth};
}
TriggerShape box(float x, float y, float hw, float hh) {
    return {ColliderShape::Box, {x, y, 0}, 0, {hw, hh}, 0.5f};
}

} // namespace

TEST(Overlap, ShapesInTheCameraPlane) {
    struct Case {
        const char* what;
        TriggerShape a, b;
        bool touching;
    };
    // The corner case has overlapping bounds but no contact: the circle's centre is 0.6 off the
    // corner on both axes, about 0.849 away, against a radius of 0.8. In depth, the half depths
    // add up to 200, so 150 apart touches and 1900 apart does not.
    const Case cases[] = {
        {"circles that touch", circle(0, 0, 1), circle(2, 0, 1), true},
        {"circles apart", circle(0, 0, 1), circle(2.01f, 0, 1), false},
        {"boxes that share an edge", box(0, 0, 1, 1), box(2, 0.5f, 1, 1), true},
        {"boxes apart on y", box(0, 0, 1, 1), box(0, 2.5f, 1, 1), false},
        {"circle on a box's side", circle(1.5f, 0, 0.6f), box(0, 0, 1, 1), true},
        {"circle off a box's corner", circle(1.6f, 1.6f, 0.8f), box(0, 0, 1, 1), false},
        {"box around a circle", box(0, 0, 5, 5), circle(1, 1, 0.1f), true},
        {"same place, far in depth", circle(0, 0, 1, 1900, 100), circle(0, 0, 1, 0, 100), false},
        {"same place, within depth", circle(0, 0, 1, 150, 100), circle(0, 0, 1, 0, 100), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::overlaps(c.a, c.b), c.touching) << c.what;
        EXPECT_EQ(engine::overlaps(c.b, c.a), c.touching) << c.what << " (swapped)";
    }
}
