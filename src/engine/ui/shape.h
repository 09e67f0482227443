#pragma once

#include "engine/render/geometry.h"
#include "engine/ui/graphic.h"

namespace engine {

// A rounded rectangle (or circle) drawn as geometry: outline, four corner radii, a two-colour gradient
// and a soft shadow, all anti-aliased at the window's pixel size.
class Shape : public Graphic {
public:
    CornerRadii radii;
    bool circle = false;
    float outlineWidth = 0;
    Color outlineColor = Color::clear();
    Gradient gradient = Gradient::None;
    Color color2 = Color::white(); // the gradient's other end: bottom or right
    Color shadowColor = Color::clear();
    glm::vec2 shadowOffset{0, -10};
    float shadowSoftness = 24;

protected:
    const Texture* build(Mesh& mesh, DrawContext& context) override;
};

} // namespace engine
