#pragma once

#include "engine/render/color.h"

#include <string>

namespace engine {
class Animator;
class Image;
class Node;
} // namespace engine

// A butterfly drawn flat on the interface: two hinged wings with their pattern, and a body. Its wings
// rest half open ("rest") and beat ("fly", then back to rest).
namespace butterfly_picture {

// What one wing shows: its outline and pattern pictures and their colours.
struct WingPicture {
    std::string shape, pattern;
    engine::Color base, accent;
};
// What the body shows: its picture and tint.
struct BodyPicture {
    std::string sprite;
    engine::Color tint;
};

// A whole butterfly's pictures.
struct Picture {
    WingPicture wings;
    BodyPicture body;
};

// One wing on its hinge: the outline with the pattern over it.
struct Wing {
    engine::Node* hinge = nullptr;
    engine::Image *shape = nullptr, *pattern = nullptr;
    void show(const WingPicture& picture) const;
};

struct Parts {
    engine::Node* root = nullptr;
    Wing left, right;
    engine::Image* body = nullptr;
    engine::Animator* wings = nullptr;
};

// The pictures of a place's kind.
WingPicture WingOf(int place, int kind);
BodyPicture BodyOf(int place, int kind);
Picture PictureOf(int place, int kind);
void showBody(engine::Image& body, const BodyPicture& picture);
void show(const Parts& parts, const Picture& picture);

// `span` is the width from wing tip to wing tip, in canvas units.
Parts build(engine::Node& parent, std::string name, float span);
// Takes the pictures and colours of a place's kind.
void paint(const Parts& parts, int place, int kind);

} // namespace butterfly_picture
