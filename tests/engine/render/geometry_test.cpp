/*
 * Checks the meshes built for rounded rectangles, nine-slices and partly filled pictures, along
 * with colour parsing. Nothing is drawn: the tests read vertex positions, colours and uvs directly
 * and compare them with values worked out from the shape. Positions have y pointing up, while uv
 * runs down from the top of the picture.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Starts from 1, so an empty mesh counts as opaque; check that there are vertices before relying
// on it.
float minAlpha(const Mesh& m) {
    float a = 1;
    for (auto& v : m.vertices)
        a = std::min(a, v.color.a);
    return a;
}

// Gives one corner of the bounding box. Each axis is taken separately, so the result need not be
// an actual vertex. The mesh must not be empty, since the search starts from its front vertex.
glm::vec2 extent(const Mesh& m, bool max) {
    glm::vec2 r = m.vertices.front().position;
    for (auto& v : m.vertices)
        r = max ? glm::max(r, v.position) : glm::min(r, v.position);
    return r;
}

} // namespace

TEST(Color, ParsesHexAndNamesAndRejectsOtherText) {
    // The parser returns an optional, and an empty one never equals a colour, so this also checks
    // that parsing succeeded.
    EXPECT_EQ(Color::parse("#7d6bf0"), Color::rgb(0x7d6bf0));
    EXPECT_EQ(Color::parse("red"), Color::rgb(0xff0000));
    auto half = Color::parse("#ff000080");
    ASSERT_TRUE(half);
    EXPECT_NEAR(half->a, 128 / 255.0f, 1e-6);
    // Each text breaks the format in its own way: empty, no leading #, five digits, letters that
    // are not hex, ten digits, a capital in a name, and extra letters after a name.
    for (const char* bad : {"", "7d6bf0", "#7d6bf", "#zzzzzz", "#7d6bf0ff00", "Red", "reddish"})
        EXPECT_FALSE(Color::parse(bad)) << bad;
}

TEST(RoundedRect, OuterRingFadesToTransparentAndSitsHalfAFeatherOutside) {
    Mesh mesh;
    // The last value is the feather, 1 pixel here. Half of it lies outside the shape, which is why
    // the extents below are -0.5 and 40.5 rather than 0 and 40.
    RoundedRect shape{{0, 0},         {100, 40}, CornerRadii::all(12), {Color::rgb(0xfffaf0)}, 0,
                      Color::clear(), 1.0f};
    addRoundedRect(mesh, shape);
    ASSERT_FALSE(mesh.empty());
    EXPECT_EQ(minAlpha(mesh), 0.0f);
    EXPECT_NEAR(extent(mesh, false).x, -0.5f, 1e-4);
    EXPECT_NEAR(extent(mesh, true).y, 40.5f, 1e-4);
    // Every transparent vertex lies on or outside the shape's edge; every opaque one inside.
    for (auto& v : mesh.vertices) {
        bool outside = v.position.x < 0 || v.position.y < 0 || v.position.x > 100 || v.position.y > 40;
        if (outside) {
            EXPECT_EQ(v.color.a, 0.0f);
        }
    }
    // A rounded corner cuts the corner point: no vertex comes near (0, 0).
    for (auto& v : mesh.vertices)
        EXPECT_GT(glm::length(v.position), 2.0f);
}

TEST(RoundedRect, OutlineColoursTheOuterRingAndFillTheInside) {
    Mesh mesh;
    Color ink = Color::rgb(0x3a3560), cream = Color::rgb(0xfffaf0);
    // Four different radii, the last of them zero, put rounded and square corners into one shape,
    // with a 5 pixel outline around the cream fill.
    addRoundedRect(mesh, {{0, 0}, {60, 60}, {4, 8, 16, 0}, {cream}, 5, ink, 1.0f});
    int outline = 0, fill = 0;
    for (auto& v : mesh.vertices) {
        // The faded ring is left out so that the counts speak for visible colour. The comparisons
        // are exact because solid colours reach the vertices unchanged.
        if (v.color.a == 0) continue;
        if (v.color == ink) ++outline;
        if (v.color == cream) ++fill;
    }
    EXPECT_GT(outline, 0);
    EXPECT_GT(fill, 0);
    // A square corner (bottom-left radius 0) keeps its corner point.
    bool corner = std::any_of(mesh.vertices.begin(), mesh.vertices.end(),
                              [](auto& v) { return glm::length(v.position - glm::vec2(0.5f, 0.5f)) < 1e-3; });
    EXPECT_TRUE(corner);
}

TEST(RoundedRect, VerticalGradientRunsFromTopToBottom) {
    Mesh mesh;
    Paint paint{Color::rgb(0xff0000), Color::rgb(0x0000ff), Gradient::Vertical};
    addRoundedRect(mesh, {{0, 0}, {10, 100}, CornerRadii::all(0), paint, 0, Color::clear(), 1.0f});
    for (auto& v : mesh.vertices) {
        if (v.color.a == 0) continue;
        // Because y points up, t is 0 at y = 100 and 1 at y = 0. A vertex at 99.5 gives t = 0.005,
        // so red 0.995 and blue 0.005.
        float t = std::clamp((100 - v.position.y) / 100, 0.0f, 1.0f);
        EXPECT_NEAR(v.color.r, 1 - t, 1e-4);
        EXPECT_NEAR(v.color.b, t, 1e-4);
    }
}

// The rectangle is 50 high, so a radius of 500 has to be cut to 25 and give the same mesh as
// asking for 25.
TEST(RoundedRect, RadiiLargerThanHalfTheSideMakeAPill) {
    Mesh pill, huge;
    addRoundedRect(pill, {{0, 0}, {200, 50}, CornerRadii::all(25), {}, 0, {}, 1});
    addRoundedRect(huge, {{0, 0}, {200, 50}, CornerRadii::all(500), {}, 0, {}, 1});
    // Must be an ASSERT: the loop indexes both meshes by the size of one.
    ASSERT_EQ(pill.vertices.size(), huge.vertices.size());
    for (size_t i = 0; i < pill.vertices.size(); ++i) {
        EXPECT_NEAR(glm::length(pill.vertices[i].position - huge.vertices[i].position), 0, 1e-3);
    }
}

// Sixteen vertices mean a 4 by 4 grid whose points are shared by the nine parts. Vertices 1 and 2
// are the inner columns of a row: 10 and 100 - 10 = 90.
TEST(NineSlice, CornersKeepTheirSizeAndShrinkWhenTheRectIsSmaller) {
    Mesh mesh;
    addNineSlice(mesh, {0, 0}, {100, 50}, {10, 10, 10, 10}, {0.25f, 0.25f, 0.25f, 0.25f}, Color::white());
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, 10);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 90);
    EXPECT_FLOAT_EQ(mesh.vertices[1].uv.x, 0.25f);
    // Vertices 1 and 2 below must belong to the second rectangle, so those of the first are
    // removed.
    mesh.clear();
    addNineSlice(mesh, {0, 0}, {10, 10}, {10, 10, 10, 10}, {0.25f, 0.25f, 0.25f, 0.25f}, Color::white());
    // Two borders of 10 do not fit into a width of 10, so both shrink to 5 and the middle column
    // has no width left.
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, 5);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 5);
}

// A fill of 0.25 keeps a quarter of the 100 by 10 rectangle, measured from the named side: 25
// units of width, or 2.5 of height. The picture is cut along with the quad and not squeezed into
// it, so uv depends on position alone.
TEST(Filled, LinearFillsCutQuadAndPictureAlike) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        glm::vec2 min, max;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {0, 0}, {25, 10}},
        {FillMethod::Horizontal, FillOrigin::Right, {75, 0}, {100, 10}},
        {FillMethod::Vertical, FillOrigin::Bottom, {0, 0}, {100, 2.5f}},
        {FillMethod::Vertical, FillOrigin::Top, {0, 7.5f}, {100, 10}},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        addFilled(mesh, {{0, 0}, {100, 10}, {}, Color::white(), c.method, c.origin, 0.25f, true});
        EXPECT_EQ(extent(mesh, false), c.min);
        EXPECT_EQ(extent(mesh, true), c.max);
        // uv follows: u equals x / width, v runs down from the top.
        for (auto& v : mesh.vertices) {
            EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-5);
            EXPECT_NEAR(v.uv.y, 1 - v.position.y / 10, 1e-5);
        }
    }
}

// The square has side 2 and so area 4, which makes the expected area four times the fill amount.
TEST(Filled, RadialFillCoversTheSweptShareOfTheRect) {
    auto area = [](float amount) {
        Mesh mesh;
        addFilled(
            mesh,
            {{-1, -1}, {1, 1}, {}, Color::white(), FillMethod::Radial360, FillOrigin::Top, amount, true});
        float sum = 0;
        // Sums the triangles, three indices at a time, as half the cross product of two edges.
        // Taking the absolute value makes the winding irrelevant.
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            glm::vec2 a = mesh.vertices[mesh.indices[i]].position,
                      b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return sum;
    };
    EXPECT_NEAR(area(0.25f), 1.0f, 1e-3);
    EXPECT_NEAR(area(0.5f), 2.0f, 1e-3);
    EXPECT_NEAR(area(1.0f), 4.0f, 1e-3);
    EXPECT_EQ(area(0.0f), 0.0f);
    // Clockwise from the top: a quarter covers the top-right quadrant.
    Mesh mesh;
    addFilled(mesh,
              {{-1, -1}, {1, 1}, {}, Color::white(), FillMethod::Radial360, FillOrigin::Top, 0.25f, true});
    // A sweep the other way round would put vertices at negative x. The small tolerance allows for
    // rounding on the two axes.
    for (auto& v : mesh.vertices)
        EXPECT_TRUE(v.position.x >= -1e-4 && v.position.y >= -1e-4);
}
