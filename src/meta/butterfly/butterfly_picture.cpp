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

engine::Image& picture(Node& parent, std::string name, glm::vec2 size, glm::vec2 pivot) {
    Node& node = parent.scene().create(std::move(name), &parent);
    node.rect.sizeDelta = size;
    node.rect.pivot = pivot;
    auto& image = node.add<engine::Image>();
    image.raycastTarget = false;
    return image;
}

// A hinge at the body; the left one is the right one mirrored.
Node& hinge(Node& root, const char* name, float side, float wingSize, engine::Image*& wing,
            engine::Image*& pattern) {
    Node& node = root.scene().create(name, &root);
    node.rect.sizeDelta = {wingSize, wingSize};
    node.rect.pivot = {0, 0.5f};
    node.localScale = {side * kRestOpen, 1, 1};
    wing = &picture(node, "wing", {wingSize, wingSize}, {0.5f, 0.5f});
    pattern = &picture(node, "pattern", {wingSize, wingSize}, {0.5f, 0.5f});
    return node;
}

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

Parts build(Node& parent, std::string name, float span) {
    Parts parts;
    Node& root = parent.scene().create(std::move(name), &parent);
    root.rect.sizeDelta = {span, span};
    parts.root = &root;
    const float wingSize = span / 2;
    Node& right = hinge(root, "wingR", 1, wingSize, parts.rightWing, parts.rightPattern);
    Node& left = hinge(root, "wingL", -1, wingSize, parts.leftWing, parts.leftPattern);
    // Each hinge's box starts at the body, so its pictures, centred in it, grow out of the body.
    for (Node* wing : {&right, &left})
        wing->rect.anchoredPosition = {0, 0};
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

void paint(const Parts& parts, int place, int kind) {
    const auto& look = butterfly_art::KindOf(place, kind);
    for (auto* wing : {parts.leftWing, parts.rightWing}) {
        wing->setSprite(fmt::format("Butterfly/wing_{}", look.wing));
        wing->color = look.base;
    }
    for (auto* pattern : {parts.leftPattern, parts.rightPattern}) {
        pattern->setSprite(fmt::format("Butterfly/pattern_{}", look.pattern));
        pattern->color = look.accent;
    }
}

} // namespace butterfly_picture
