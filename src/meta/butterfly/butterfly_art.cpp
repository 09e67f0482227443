#include "meta/butterfly/butterfly_art.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/world/camera.h"
#include "engine/world/particle_system.h"
#include "engine/world/quad.h"
#include "engine/world/trigger.h"
#include "meta/butterfly/butter_fly3d.h"
#include "meta/butterfly/tree_base.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace butterfly_art {

namespace {

using engine::Color;
using engine::Node;

constexpr Color rgb(uint32_t hex) {
    return Color::rgb(hex);
}

// Nine kinds in each of the four places.
const std::array<Kind, kAllKinds> kKinds{{
    {"Sunny Meadow", 0, 0, rgb(0xffc933), rgb(0xff7a3d)}, {"Clover Blue", 1, 1, rgb(0x6fb7ff), rgb(0x2f4fbf)},
    {"Buttercup", 2, 2, rgb(0xffe46b), rgb(0x7d6bf0)},    {"Peach Dot", 0, 0, rgb(0xffa98a), rgb(0xffffff)},
    {"Mint Sail", 1, 0, rgb(0x7fe0b8), rgb(0x2f8f6f)},    {"Poppy Eye", 2, 2, rgb(0xff5a5a), rgb(0xffd24a)},
    {"Daisy White", 0, 1, rgb(0xfdf8ea), rgb(0xffb347)},  {"Honey Band", 1, 1, rgb(0xffb347), rgb(0x5a3d1e)},
    {"Sky Flutter", 2, 0, rgb(0x9fd4ff), rgb(0xffffff)},  {"Moss Glider", 1, 1, rgb(0x8fcf5f), rgb(0x2f5f2f)},
    {"Fern Shade", 0, 0, rgb(0x4fae7a), rgb(0xe8ffd0)},   {"Acorn Wing", 2, 1, rgb(0xc98a4b), rgb(0x4a2e17)},
    {"Owl Eye", 0, 2, rgb(0xb08a6a), rgb(0xfff0c0)},      {"Pine Needle", 1, 0, rgb(0x2f8f6f), rgb(0xc8f0a0)},
    {"Amber Leaf", 2, 1, rgb(0xff9f3d), rgb(0x6a3b12)},   {"Toadstool", 0, 0, rgb(0xe8483f), rgb(0xffffff)},
    {"Lichen", 1, 2, rgb(0xb5d99c), rgb(0x35603a)},       {"Night Oak", 2, 1, rgb(0x3a3560), rgb(0x7fe0b8)},
    {"Rose Petal", 0, 0, rgb(0xff8fb1), rgb(0xffffff)},   {"Tulip Flame", 1, 1, rgb(0xff5f7e), rgb(0xffc933)},
    {"Lilac Eye", 2, 2, rgb(0xc7a6ff), rgb(0x3a3560)},    {"Sunflower", 0, 1, rgb(0xffd23f), rgb(0x6a3b12)},
    {"Peony Swirl", 1, 0, rgb(0xffb0d0), rgb(0xd0408a)},  {"Lemon Zest", 2, 0, rgb(0xf4f06a), rgb(0x4fae7a)},
    {"Coral Bell", 0, 2, rgb(0xff7f6a), rgb(0xfff3d6)},   {"Orchid Tail", 1, 1, rgb(0xe07ae0), rgb(0xffffff)},
    {"Marigold", 2, 1, rgb(0xffa31a), rgb(0xb8420f)},     {"Violet Dusk", 1, 2, rgb(0x7d6bf0), rgb(0xffc933)},
    {"Plum Velvet", 0, 1, rgb(0x8a3f9e), rgb(0xf5d0ff)},  {"Amethyst", 2, 0, rgb(0xb58cff), rgb(0xffffff)},
    {"Moon Glow", 0, 2, rgb(0xe6e0ff), rgb(0x5b4bb8)},    {"Starlit", 1, 0, rgb(0x3f3a8f), rgb(0xfff3a6)},
    {"Lavender", 2, 1, rgb(0xcbb6ff), rgb(0x7d6bf0)},     {"Royal Iris", 1, 2, rgb(0x5b4bb8), rgb(0xffc933)},
    {"Heather", 0, 0, rgb(0xd99ad9), rgb(0x6a2a7a)},      {"Twilight", 2, 2, rgb(0x2a2060), rgb(0xff8fd0)},
}};

glm::vec4 tint(Color c) {
    return {c.r, c.g, c.b, c.a};
}

engine::Quad& quad(Node& parent, std::string name, std::string texture, glm::vec2 size, glm::vec2 pivot,
                   glm::vec3 at) {
    Node& node = parent.scene().create(std::move(name), &parent);
    node.layer = kSceneLayer;
    node.localPosition = at;
    auto& q = node.add<engine::Quad>();
    q.texture = std::move(texture);
    q.size = size;
    q.pivot = pivot;
    return q;
}

constexpr glm::vec2 kWing{1.1f, 1.1f};
constexpr float kRestTilt = 25; // degrees the wings lean back at rest

// One wing on its hinge; the left wing is the right one mirrored.
Node& wing(Node& body, const Kind& kind, bool left) {
    Node& hinge = body.scene().create(left ? "wingL" : "wingR", &body);
    hinge.layer = kSceneLayer;
    hinge.localEuler = {0, left ? -kRestTilt : kRestTilt, 0};
    const glm::vec2 pivot{left ? 1.0f : 0.0f, 0.5f};
    auto& face =
        quad(hinge, "wing", fmt::format("Butterfly/wing_{}", kind.wing), kWing, pivot, {0, 0.05f, 0});
    face.color = tint(kind.base);
    auto& marks = quad(hinge, "pattern", fmt::format("Butterfly/pattern_{}", kind.pattern), kWing, pivot,
                       {0, 0.05f, 0.01f});
    marks.color = tint(kind.accent);
    if (left) face.uv = marks.uv = {1, 0, 0, 1};
    return hinge;
}

// A loop of the wings between two angles (degrees about the body's axis): `open` to `closed` and back.
std::shared_ptr<engine::Clip> wingLoop(const char* name, float open, float closed, float seconds) {
    auto clip = std::make_shared<engine::Clip>(name, seconds, true);
    for (auto [path, side] : {std::pair{"wingL", -1.0f}, std::pair{"wingR", 1.0f}}) {
        clip->euler(
            path,
            {{0, {0, side * open, 0}}, {seconds / 2, {0, side * closed, 0}}, {seconds, {0, side * open, 0}}},
            engine::Interp::Smooth);
    }
    return clip;
}

// Resting wings lean and breathe; in flight they beat, and slow down as the butterfly comes in.
void addWingTimelines(Node& root) {
    auto& wings = root.add<engine::Animator>();
    wings.addState("stay", wingLoop("stay", kRestTilt, kRestTilt + 14, 2.6f));
    wings.addState("fly", wingLoop("fly", 12, 78, 0.22f));
    wings.addState("fly_end", wingLoop("fly_end", 18, 66, 0.4f));
    wings.addState("wait", wingLoop("wait", 20, 58, 0.9f));
    for (const char* perch : {"stay_3clock", "stay_9clock", "stay_11clock", "stay_12clock", "stay_1clock"})
        wings.addTransition({"", "stay", perch});
    for (const char* state : {"fly", "fly_end", "wait"})
        wings.addTransition({"", state, state});
    wings.addTransition({"", "fly", "fly_start"});
}

// The glitter that follows a large butterfly.
Node& sparkles(Node& root, const Kind& kind) {
    engine::ParticleSettings glitter;
    glitter.rate = 9;
    glitter.lifetime = {0.6f, 1.1f};
    glitter.speed = {0.2f, 0.6f};
    glitter.size = {0.08f, 0.2f};
    glitter.shapeRadius = 0.7f;
    glitter.gravity = {0, -0.4f, 0};
    glitter.color = {tint(Color::rgb(0xfff3a6)), tint(kind.accent)};
    Node& node = root.scene().create("effect", &root);
    node.layer = kSceneLayer;
    node.localPosition = {0, 0, 0.05f};
    node.add<engine::ParticleSystem>(glitter);
    node.setActive(false);
    return node;
}

} // namespace

const Kind& KindOf(int place, int kind) {
    const int p = std::clamp(place, 0, kPlaces - 1), k = std::clamp(kind, 0, kKindsPerPlace - 1);
    return kKinds[static_cast<std::size_t>(kindIndex(p, k))];
}

ButterFly3d& Build(Node& holder, int place, int kind) {
    const Kind& look = KindOf(place, kind);
    Node& root = holder.scene().create(fmt::format("butterfly {}", look.name), &holder);
    root.layer = kSceneLayer;
    wing(root, look, true);
    wing(root, look, false);
    quad(root, "body", "Butterfly/body", {0.22f, 0.9f}, {0.5f, 0.5f}, {0, 0, 0.02f});
    addWingTimelines(root);
    auto& self = root.add<ButterFly3d>();
    self.animator = root.get<engine::Animator>();
    self.effect = &sparkles(root, look);
    // The finger's sweep sends it off.
    auto& contact = root.add<engine::Collider>();
    contact.radius = 0.7f;
    contact.onEnter = [handle = root.handle()](engine::Collider& other) {
        auto* node = handle.get();
        if (!node || other.tag != TreeBase::kTouchTag) return;
        auto* butterfly = node->get<ButterFly3d>();
        if (butterfly && !butterfly->_isFreezed) butterfly->GoFly();
    };
    return self;
}

namespace {

// A tree grown from its place's parameters. Branches are listed breadth first, so a stage that shows
// more of them keeps every branch, and every perch, of the stages before it.
struct TreeShape {
    float lean;   // degrees the trunk leans
    float spread; // degrees between two children
    float shrink; // a child's length over its parent's
    float root;   // how far the trunk reaches below its foot, down to its place's ground
    Color bark;
    Color leaves;
};
constexpr std::array<TreeShape, kPlaces> kTrees{{
    {4, 44, 0.72f, 0, rgb(0xb98556), rgb(0x8fdc6a)},
    {-3, 38, 0.72f, 1.9f, rgb(0x6e4a2f), rgb(0x3f9a5a)}, // the forest floor lies lower
    {6, 50, 0.70f, 0, rgb(0xb07a4f), rgb(0xff9fc4)},
    {-5, 48, 0.71f, 0, rgb(0x5b4b6e), rgb(0xb58cff)},
}};
constexpr std::array<int, TreeBase::kStages> kBranchesAtStage{1, 3, 5, 7, 11, 15, 23, 31};
constexpr float kTrunk = 3.7f;
constexpr float kGround = -6.5f; // the trunk stands behind the pupa bar, the crown below the title
constexpr float kPerchDepth = 0.5f;
constexpr float kCrownSide = 0.9f, kCrownDrop = -0.3f;
constexpr float kTrashDepthLeft = 1.0f, kTrashDepthRight = 2.0f;
// Perches beside the tree, wings and all, stay within the narrowest view: 5.4 units either side.
constexpr float kBesideScale = 0.38f;
constexpr float kCameraSize = 9.6f;
constexpr float kBackgroundDepth = -40;
constexpr float kBackgroundAspect = 0.8f; // of the pictures: width over height

struct Branch {
    glm::vec2 from, to;
    float angle; // degrees from straight up
    float width;
};

std::vector<Branch> grow(const TreeShape& shape, int place) {
    std::vector<Branch> out{{{0, kGround}, {0, kGround + kTrunk}, shape.lean, 0.9f}};
    for (std::size_t i = 0; out.size() < static_cast<std::size_t>(kBranchesAtStage.back()); ++i) {
        const Branch parent = out[i];
        const float length = glm::distance(parent.from, parent.to) * shape.shrink;
        for (int side : {-1, 1}) {
            // A small fixed wobble per branch keeps each place's tree its own.
            const float wobble =
                static_cast<float>(((i * 7 + static_cast<std::size_t>(place) * 3 + (side > 0 ? 5 : 0)) % 9)) -
                4.0f;
            const float angle = parent.angle + side * shape.spread / 2 + wobble * 2;
            const float rad = angle * 3.14159265f / 180.0f;
            out.push_back({parent.to, parent.to + glm::vec2{std::sin(rad), std::cos(rad)} * length, angle,
                           parent.width * 0.68f});
        }
    }
    return out;
}

// Each branch carries its perches, so a stage has room for the butterflies that grew it: three along a
// branch, and on the trunk its top, the crown's two sides and its middle.
std::vector<glm::vec2> perchesOf(const Branch& b, bool trunk) {
    const glm::vec2 along = b.to - b.from;
    if (trunk)
        return {b.to, b.to + glm::vec2{-kCrownSide, kCrownDrop}, b.to + glm::vec2{kCrownSide, kCrownDrop},
                b.from + along * 0.6f};
    return {b.to, b.from + along * 0.5f, b.from + along * 0.78f};
}

constexpr float kOverdraw = 1.06f; // a branch reaches a little into the one it carries

// The trunk as drawn: longer at its foot by `root` along the line it leans on, its top where it was.
Branch rooted(const Branch& trunk, float root) {
    const float rad = trunk.angle * 3.14159265f / 180.0f;
    const glm::vec2 along{std::sin(rad), std::cos(rad)};
    const glm::vec2 foot = trunk.from - along * root;
    const float length = glm::distance(trunk.from, trunk.to) + root / kOverdraw;
    return {foot, foot + along * length, trunk.angle, trunk.width};
}

void drawBranch(Node& stage, const Branch& b, const TreeShape& shape) {
    const glm::vec2 d = b.to - b.from;
    auto& q = quad(stage, "branch", "Butterfly/branch", {b.width, glm::length(d) * kOverdraw}, {0.5f, 0.0f},
                   {b.from, -0.5f});
    q.node().localEuler = {0, 0, -b.angle};
    q.color = tint(shape.bark);
}

Tree3d& buildStage(TreeBase& tree, Node& root, int place, int level, const std::vector<Branch>& branches) {
    const TreeShape& shape = kTrees[static_cast<std::size_t>(place)];
    Node& node = root.scene().create(fmt::format("tree{}", level), &root);
    node.layer = kSceneLayer;
    auto& stage = node.add<Tree3d>();
    stage.fatherBase = &tree;
    stage.trashDepths = {glm::vec3{0, 0, kTrashDepthLeft}, glm::vec3{0, 0, kTrashDepthRight}};
    stage.besideScale = kBesideScale;
    stage.butterFlyPres = [place](Node& holder, int kind) -> ButterFly3d& {
        return Build(holder, place, kind);
    };
    const int shown = kBranchesAtStage[static_cast<std::size_t>(level)];
    for (int i = 0; i < shown; ++i) {
        const Branch& b = branches[static_cast<std::size_t>(i)];
        drawBranch(node, i == 0 ? rooted(b, shape.root) : b, shape);
        const bool tip = 2 * i + 1 >= shown;
        if (tip) {
            const float size = 1.6f + 0.25f * static_cast<float>(level);
            auto& leaves = quad(node, "leaves", "Butterfly/leaves", {size, size}, {0.5f, 0.5f},
                                {b.to, -0.3f - 0.001f * static_cast<float>(i)});
            leaves.color = tint(shape.leaves);
        }
        for (glm::vec2 at : perchesOf(b, i == 0)) {
            Node& perch = root.scene().create("slot", &node);
            perch.layer = kSceneLayer;
            perch.localPosition = {at, kPerchDepth};
            auto& slot = perch.add<Slot3d>();
            slot.IsDown = std::abs(b.to.x - b.from.x) > std::abs(b.to.y - b.from.y);
            stage.slots.push_back(&slot);
        }
    }
    Node& holder = root.scene().create("butterflies", &node);
    holder.layer = kSceneLayer;
    stage.butterflyFather = &holder;
    return stage;
}

} // namespace

TreeBase& BuildPlace(Node& parent, int place) {
    place = std::clamp(place, 0, kPlaces - 1);
    Node& root = parent.scene().create(fmt::format("ButterflyScene{}", place), &parent);
    root.layer = kSceneLayer;
    auto& tree = root.add<TreeBase>();
    tree.sceneID = place;

    Node& eye = root.scene().create("butterFlyCamera", &root);
    eye.localPosition = {0, 0, 50};
    eye.setActive(false); // paints once the place is opened, never over loading or another screen
    tree.butterFlyCamera = &eye;
    auto& camera = eye.add<engine::Camera>();
    camera.orthographicSize = kCameraSize;
    camera.cullingMask = engine::layerBit(kSceneLayer);

    // The picture is as wide as a tablet shows; a phone sees its middle.
    constexpr float kBackgroundHeight = kCameraSize * 2.1f;
    const std::string background = fmt::format("Butterfly/bg_{}", place);
    quad(root, "BG", background, {kBackgroundHeight * kBackgroundAspect, kBackgroundHeight}, {0.5f, 0.5f},
         {0, 0, kBackgroundDepth});
    tree.backgroundPicture = background;
    const auto branches = grow(kTrees[static_cast<std::size_t>(place)], place);
    for (int level = 0; level < TreeBase::kStages; ++level)
        tree.tree3Ds.push_back(&buildStage(tree, root, place, level, branches));
    Node& finger = root.scene().create("touchPoint", &root);
    finger.layer = kSceneLayer;
    finger.localPosition = {0, 0, 1900};
    auto& reach = finger.add<engine::Collider>();
    reach.tag = TreeBase::kTouchTag;
    reach.radius = 0.4f;
    reach.halfDepth = 100;
    tree.touchPoint = &finger;
    tree.SetStage(0);
    return tree;
}

} // namespace butterfly_art
