#pragma once

#include <string>

namespace engine {
class Animator;
class Image;
class Node;
} // namespace engine

// A butterfly drawn flat on the interface: two hinged wings with their pattern, and a body. Its wings
// rest half open ("rest") and beat ("fly", then back to rest).
namespace butterfly_picture {

struct Parts {
    engine::Node* root = nullptr;
    engine::Image *leftWing = nullptr, *rightWing = nullptr;
    engine::Image *leftPattern = nullptr, *rightPattern = nullptr;
    engine::Image* body = nullptr;
    engine::Animator* wings = nullptr;
};

// `span` is the width from wing tip to wing tip, in canvas units.
Parts build(engine::Node& parent, std::string name, float span);
// Takes the pictures and colours of a place's kind.
void paint(const Parts& parts, int place, int kind);

} // namespace butterfly_picture
