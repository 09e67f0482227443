/*
 * Checks the node tree: lookup by path, sibling order, moving between parents, anchored rectangles
 * and rotation. The tests build a small scene and read the results back at once, without stepping
 * it. Positions worked out by hand are compared through expectNear, which allows for rounding.
 */
#include "engine/core/recorder.h"

#include <gtest/gtest.h>

using engine::Node;
using engine::Scene;

namespace {

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> out;
    for (auto& c : parent.children())
        out.push_back(c->name());
    return out;
}

TEST(Node, FindWalksPathsAndSkipsDestroyedNodes) {
    Scene scene;
    Node& a = scene.create("a");
    Node& b = a.addChild("b");
    Node& c = b.addChild("c");
    EXPECT_EQ(scene.find("a/b/c"), &c);
    EXPECT_EQ(a.find("b/c"), &c);
    EXPECT_EQ(scene.find(c.path()), &c);
    EXPECT_EQ(scene.find("a/x/c"), nullptr);
    // An empty path names the node itself.
    EXPECT_EQ(a.find(""), &a);
    Node& twin = a.addChild("b"); // same name: the first live one wins
    EXPECT_EQ(a.child("b"), &b);
    // No step runs before the next lookup, so a destroyed node must be skipped at once.
    b.destroy();
    EXPECT_EQ(a.child("b"), &twin);
}

TEST(Node, SiblingOrderMovesAndClamps) {
    Scene scene;
    Node& p = scene.create("p");
    for (auto n : {"a", "b", "c", "d"})
        p.addChild(n);
    // The index counts places after the node is taken out: b, c, d remain, and place 2 puts it
    // before d.
    p.child("a")->setSiblingIndex(2);
    EXPECT_EQ(names(p), (std::vector<std::string>{"b", "c", "a", "d"}));
    p.child("b")->setAsLastSibling();
    EXPECT_EQ(names(p), (std::vector<std::string>{"c", "a", "d", "b"}));
    p.child("d")->setAsFirstSibling();
    // An index past the end means last, so d, c, a, b becomes d, a, b, c.
    p.child("c")->setSiblingIndex(99);
    EXPECT_EQ(names(p), (std::vector<std::string>{"d", "a", "b", "c"}));
    EXPECT_EQ(p.child("b")->siblingIndex(), 2);
}

TEST(Node, ReparentKeepsWorldPositionWhenAskedAndRefusesCycles) {
    Scene scene;
    Node& from = scene.create("from");
    from.localPosition = {10, 0, 0};
    Node& to = scene.create("to");
    to.localPosition = {0, 5, 0};
    to.localScale = {2, 2, 2};
    to.localEuler = {0, 0, 90};
    Node& item = from.addChild("item");
    item.localPosition = {1, 1, 0};
    expectNear(item.worldPosition(), {11, 1, 0});

    item.setParent(&to, true);
    EXPECT_EQ(item.parent(), &to);
    expectNear(item.worldPosition(), {11, 1, 0});

    Node& other = from.addChild("other");
    other.localPosition = {1, 1, 0};
    other.setParent(&to); // keeps local values instead
    expectNear(other.localPosition, {1, 1, 0});
    // Scaling (1, 1) by 2 gives (2, 2), the 90 degree turn makes it (-2, 2), and the parent's
    // offset of 5 in y gives (-2, 7).
    expectNear(other.worldPosition(), {-2, 7, 0});

    // Accepting this would make item its own ancestor, so the call must leave the tree as it is.
    to.setParent(&item); // item is below to
    EXPECT_EQ(to.parent(), &scene.root());
    item.setParent(nullptr);
    EXPECT_EQ(item.parent(), &scene.root());
}

TEST(Node, ReparentUnderAnInactiveNodeDisablesItsComponents) {
    // Declared before the scene, because the recorder refers to it and may still write while the
    // scene is torn down.
    std::vector<std::string> log;
    Scene scene;
    Node& off = scene.create("off");
    off.setActive(false);
    Node& item = scene.create("item");
    item.add<enginetest::Recorder>(log, "i");
    // Drops the entries from adding the component, leaving those of the two moves.
    log.clear();
    item.setParent(&off);
    item.setParent(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"i:disable", "i:enable"}));
}

TEST(Node, AnchorsPlaceAndSizeTheRectangle) {
    Scene scene;
    Node& canvas = scene.create("canvas");
    canvas.rect.sizeDelta = {1280, 2276};
    Node& bar = canvas.addChild("bar");
    // Stretched across the top, 200 high, hanging from the top edge.
    bar.rect.anchorMin = {0, 1};
    bar.rect.anchorMax = {1, 1};
    bar.rect.pivot = {0.5f, 1};
    bar.rect.sizeDelta = {-40, 200};
    engine::Rect r = bar.localRect();
    // The anchors span the full 1280 and sizeDelta adds -40.
    EXPECT_FLOAT_EQ(r.size().x, 1240);
    EXPECT_FLOAT_EQ(r.size().y, 200);
    EXPECT_FLOAT_EQ(r.max.y, 0); // pivot on the top edge
    // The canvas is centred on the origin, so its top edge lies at 2276 / 2 = 1138.
    expectNear(bar.worldPosition(), {0, 1138, 0});

    Node& full = canvas.addChild("full");
    full.rect.stretch();
    EXPECT_FLOAT_EQ(full.localRect().size().y, 2276);
    expectNear(full.worldPosition(), {0, 0, 0});

    Node& corner = canvas.addChild("corner");
    corner.rect.anchorMin = corner.rect.anchorMax = {0, 0};
    corner.rect.anchoredPosition = {50, 60};
    corner.localPosition = {0, 0, 3};
    // From the corner at (-640, -1138) the offset (50, 60) leads to (-590, -1078), while z comes
    // from localPosition.
    expectNear(corner.worldPosition(), {-590, -1078, 3});
    expectNear(corner.worldToLocal(corner.localToWorld({7, 8, 0})), {7, 8, 0});

    corner.setWorldPosition({0, 0, 0});
    expectNear(corner.worldPosition(), {0, 0, 0});
}

// Each case would end elsewhere in another order. With Y before X the first would give +Y, and
// with Y before Z the second would give -Z.
TEST(Node, EulerAppliesZThenXThenY) {
    Scene scene;
    Node& n = scene.create("n");
    n.localEuler = {90, 90, 0};
    // Z is zero here, so +X goes through X (unchanged) and then Y: to -Z.
    expectNear(n.localToWorld({1, 0, 0}), {0, 0, -1});
    n.localEuler = {0, 90, 90};
    // Z turns +X to +Y; Y leaves +Y alone.
    expectNear(n.localToWorld({1, 0, 0}), {0, 1, 0});
}

} // namespace
