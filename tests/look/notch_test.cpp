#include "engine/ui/ui_fixture.h"
#include "look/notch.h"
#include "look/widgets.h"

#include <gtest/gtest.h>

namespace {

using engine::Node;

struct Span {
    glm::vec2 min, max; // window pixels, y down
};

struct Piece {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, at, size;
};

// Content of every anchoring kind a screen uses.
constexpr Piece kPieces[] = {
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 260}, {200, 100}},
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 330}, {1120, 1000}},
    {"top", {1, 1}, {1, 1}, {1, 1}, {-90, -100}, {120, 120}},
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.3f}, {0, -20}, {-80, -300}},
};

class Notch : public UiFixture {
protected:
    static constexpr float kBy = 100;

    Node& screen(std::string name) {
        Node& root = scene.create(std::move(name), &canvas->node());
        root.rect.stretch();
        return root;
    }
    void addPieces(Node& parent) {
        for (const Piece& p : kPieces) {
            Node& node = scene.create(p.name, &parent);
            node.rect = {p.anchorMin, p.anchorMax, p.pivot, p.at, p.size};
        }
    }
    Span spanOf(const Node& node) const {
        const engine::Rect r = node.localRect();
        const glm::vec2 a = canvas->toScreen(node, r.min), b = canvas->toScreen(node, r.max);
        return {glm::min(a, b), glm::max(a, b)};
    }
    void expectSpan(const Span& got, const Span& want, const std::string& what) const {
        EXPECT_NEAR(got.min.x, want.min.x, 0.01f) << what;
        EXPECT_NEAR(got.min.y, want.min.y, 0.01f) << what;
        EXPECT_NEAR(got.max.x, want.max.x, 0.01f) << what;
        EXPECT_NEAR(got.max.y, want.max.y, 0.01f) << what;
    }
};

// A lowered screen loses its top band; a backdrop in it, and a marked layer deep inside a filled one,
// still cover the window, and what the backdrop holds sits where it would on the lowered screen itself.
TEST_F(Notch, BleedsCoverTheWindowWhileWhatTheyHoldStaysWithTheScreen) {
    Node& plain = screen("plain");
    addPieces(plain);
    Node& dialog = screen("dialog");
    Node& mask = look::backdrop(dialog);
    addPieces(mask);
    Node& sky = look::fill(look::fill(dialog, "layer"), "sky");
    look::bleedOverTop(sky);
    look::bleedOverTop(sky); // marking twice is marking once
    Node& content = look::fill(dialog, "content");

    look::lowerTopEdge(plain, kBy);
    look::lowerTopEdge(dialog, kBy);

    const glm::vec2 window(screenSize);
    const Span whole{{0, 0}, window}, lowered{{0, kBy * canvas->scale()}, window};
    expectSpan(spanOf(dialog), lowered, "root");
    expectSpan(spanOf(content), lowered, "content");
    expectSpan(spanOf(mask), whole, "backdrop");
    expectSpan(spanOf(sky), whole, "marked layer");
    for (const Piece& p : kPieces)
        expectSpan(spanOf(*mask.child(p.name)), spanOf(*plain.child(p.name)), p.name);
}

} // namespace
