/*
 * Draws a pupa entirely from coloured shapes, all scaled from one height, so it can be made at any
 * size. The butterfly kind is first turned into a type, and the type picks a row of the colour
 * table. Both steps clamp, so an odd saved number still gives a picture.
 */
#include "meta/butterfly/pupa_picture.h"

#include "engine/core/scene.h"
#include "engine/ui/shape.h"

#include <algorithm>
#include <array>

namespace pupa_picture {

namespace {

using engine::Color;
using engine::Node;

struct Colours {
    Color light, dark, band;
};
// One row per type, in type order; raising kTypes needs a new row here.
constexpr std::array<Colours, kTypes> kColours{{
    {Color::rgb(0xb8f07a), Color::rgb(0x4fae3a), Color::rgb(0xfff3a6)},
    {Color::rgb(0xffe07a), Color::rgb(0xe09a12), Color::rgb(0xfffaf0)},
    {Color::rgb(0xd9c2ff), Color::rgb(0x7d6bf0), Color::rgb(0xffc933)},
}};

engine::Shape& shape(Node& parent, std::string name, glm::vec2 size, glm::vec2 at, Color color) {
    Node& node = parent.scene().create(std::move(name), &parent);
    node.rect.sizeDelta = size;
    node.rect.anchoredPosition = at;
    auto& s = node.add<engine::Shape>();
    s.color = color;
    s.raycastTarget = false;
    return s;
}

} // namespace

// Integer division groups the kinds by threes: kind 7 gives 7 / 3 = 2, and kind 12 gives 4,
// clamped to 2.
int typeOfKind(int kind) {
    return std::clamp(kind / 3, 0, kTypes - 1);
}

Node& build(Node& parent, std::string name, float height, int type) {
    const Colours& c = kColours[static_cast<std::size_t>(std::clamp(type, 0, kTypes - 1))];
    const float u = height / 100; // the drawing is 100 units high
    Node& root = parent.scene().create(std::move(name), &parent);
    root.rect.sizeDelta = {height * 0.6f, height};
    shape(root, "stalk", {3 * u, 22 * u}, {0, 39 * u}, Color::rgb(0x6e4a2f)).radii =
        engine::CornerRadii::all(1.5f * u);
    // The pupa swings from the top of its stalk.
    Node& pupa = root.scene().create("pupa", &root);
    pupa.rect.sizeDelta = {44 * u, 78 * u};
    // The pivot at the middle of the top edge makes a rotation swing the whole body, bands and
    // shine included.
    pupa.rect.pivot = {0.5f, 1};
    pupa.rect.anchoredPosition = {0, 30 * u};
    auto& body = shape(pupa, "body", {44 * u, 78 * u}, {0, 0}, c.light);
    body.gradient = engine::Gradient::Vertical;
    body.color2 = c.dark;
    body.radii = {18 * u, 18 * u, 22 * u, 22 * u};
    body.shadowColor = Color::rgb(0x0b1424, 0.3f);
    body.shadowSoftness = 10 * u;
    body.shadowOffset = {0, -3 * u};
    // Each band is narrower and lower than the last: widths 34, 28 and 22 units at heights 14, -2
    // and -18.
    for (int i = 0; i < 3; ++i)
        shape(pupa, "band", {(34 - i * 6) * u, 4 * u}, {0, (14 - i * 16) * u}, c.band).radii =
            engine::CornerRadii::all(2 * u);
    shape(pupa, "shine", {8 * u, 30 * u}, {-10 * u, 12 * u}, Color::rgb(0xffffff, 0.45f)).radii =
        engine::CornerRadii::all(4 * u);
    return root;
}

} // namespace pupa_picture
