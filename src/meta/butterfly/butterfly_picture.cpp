/*
 * Builds a butterfly from interface images and dresses it in the sprites and colours of a kind.
 * The two wings hang on hinge nodes, and the animator on the root moves them only by scaling those
 * hinges in x, so pictures and motion stay independent. Build the parts first, then show or paint
 * them, as often as the look changes.
 */
#include "meta/butterfly/butterfly_picture.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "meta/butterfly/butterfly_art.h"

#include <fmt/format.h>
#include <memory>

namespace butterfly_picture {

namespace {

using engine::Node;

constexpr float kRestOpen = 0.82f; // share of the full width a resting wing shows
constexpr float kBeatClosed = 0.2f;
constexpr float kBeatSeconds = 0.14f;
constexpr int kBeats = 4;
constexpr float kBodyTint = 0.45f;

engine::Image& picture(Node& parent, std::string name, glm::vec2 size, glm::vec2 pivot) {
    Node& node = parent.scene().create(std::move(name), &parent);
    node.rect.sizeDelta = size;
    node.rect.pivot = pivot;
    auto& image = node.add<engine::Image>();
    image.raycastTarget = false;
    return image;
}

// A hinge at the body; the left one is the right one mirrored.
Wing hinge(Node& root, const char* name, float side, float wingSize) {
    Wing wing;
    Node& node = root.scene().create(name, &root);
    node.rect.sizeDelta = {wingSize, wingSize};
    node.rect.pivot = {0, 0.5f};
    // The pivot on the box's left edge makes x scaling fold the wing towards the body, and a
    // negative scale throws it over to the other side. The start value matches the rest clip's
    // first key, so the wing does not jump.
    node.localScale = {side * kRestOpen, 1, 1};
    wing.hinge = &node;
    wing.shape = &picture(node, "wing", {wingSize, wingSize}, {0.5f, 0.5f});
    wing.pattern = &picture(node, "pattern", {wingSize, wingSize}, {0.5f, 0.5f});
    return wing;
}

// The wings narrow from 0.82 to 0.738 and return to the first value, which keeps the loop
// seamless. The left keys stay negative, or that wing would flip onto the right.
std::shared_ptr<engine::Clip> rest() {
    auto clip = std::make_shared<engine::Clip>("rest", 1.6f, true);
    clip->scale("wingL",
                {{0, {-kRestOpen, 1, 1}}, {0.8f, {-kRestOpen * 0.9f, 1, 1}}, {1.6f, {-kRestOpen, 1, 1}}},
                engine::Interp::Smooth);
    clip->scale("wingR",
                {{0, {kRestOpen, 1, 1}}, {0.8f, {kRestOpen * 0.9f, 1, 1}}, {1.6f, {kRestOpen, 1, 1}}},
                engine::Interp::Smooth);
    return clip;
}

// Four beats make nine keys, 0.14 seconds apart: even ones fully open, odd ones at 0.2. The last
// falls at 1.12 seconds, exactly the clip's length, with the wings open.
std::shared_ptr<engine::Clip> beat() {
    auto clip = std::make_shared<engine::Clip>("fly", kBeatSeconds * 2 * kBeats);
    std::vector<engine::TrackKey> left, right;
    for (int i = 0; i <= kBeats * 2; ++i) {
        const float open = i % 2 == 0 ? 1.0f : kBeatClosed;
        const float t = kBeatSeconds * static_cast<float>(i);
        left.push_back({t, {-open, 1, 1}});
        right.push_back({t, {open, 1, 1}});
    }
    clip->scale("wingL", left, engine::Interp::Smooth);
    clip->scale("wingR", right, engine::Interp::Smooth);
    return clip;
}

} // namespace

// A default Wing holds null images, and those are skipped.
void Wing::show(const WingPicture& look) const {
    if (shape) {
        shape->setSprite(look.shape);
        shape->color = look.base;
    }
    if (pattern) {
        pattern->setSprite(look.pattern);
        pattern->color = look.accent;
    }
}

void showBody(engine::Image& body, const BodyPicture& look) {
    body.setSprite(look.sprite);
    body.color = look.tint;
}

// KindOf clamps both numbers, so out-of-range ones give the nearest kind. Place 1, kind 3 is entry
// 12, which gives Butterfly/wing_0 and Butterfly/pattern_2.
WingPicture WingOf(int place, int kind) {
    const auto& look = butterfly_art::KindOf(place, kind);
    return {fmt::format("Butterfly/wing_{}", look.wing), fmt::format("Butterfly/pattern_{}", look.pattern),
            look.base, look.accent};
}

BodyPicture BodyOf(int place, int kind) {
    // The dark body takes a breath of its wings' colour.
    return {"Butterfly/body", engine::Color::lerp(engine::Color::rgb(0xffffff),
                                                  butterfly_art::KindOf(place, kind).base, kBodyTint)};
}

// A span of 200 gives wing boxes of 100 and a body of 20 by 84; at rest the wings cover about 164.
// The wings have no sprites until show or paint is called.
Parts build(Node& parent, std::string name, float span) {
    Parts parts;
    Node& root = parent.scene().create(std::move(name), &parent);
    root.rect.sizeDelta = {span, span};
    parts.root = &root;
    const float wingSize = span / 2;
    // The names "wingR" and "wingL" are also the track paths in both clips, so rename them
    // together.
    parts.right = hinge(root, "wingR", 1, wingSize);
    parts.left = hinge(root, "wingL", -1, wingSize);
    // Each hinge's box starts at the body, so its pictures, centred in it, grow out of the body.
    for (const Wing* wing : {&parts.right, &parts.left})
        wing->hinge->rect.anchoredPosition = {0, 0};
    parts.body = &picture(root, "body", {span * 0.1f, span * 0.42f}, {0.5f, 0.5f});
    parts.body->setSprite("Butterfly/body");
    auto& wings = root.add<engine::Animator>();
    wings.addState("rest", rest());
    wings.addState("fly", beat());
    wings.addTransition({"", "fly", "fly"});
    wings.addTransition({"fly", "rest", "", 1.0f});
    parts.wings = &wings;
    return parts;
}

Picture PictureOf(int place, int kind) {
    return {WingOf(place, kind), BodyOf(place, kind)};
}

// Both wings take the same pictures, because the hinge's scale does the mirroring.
void show(const Parts& parts, const Picture& look) {
    parts.left.show(look.wings);
    parts.right.show(look.wings);
    if (parts.body) showBody(*parts.body, look.body);
}

void paint(const Parts& parts, int place, int kind) {
    show(parts, PictureOf(place, kind));
}

} // namespace butterfly_picture
