#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// Paints the particle system of its node among the canvas's widgets, in tree order, faded with the
// canvas groups around it. World cameras leave such a system to its canvas.
class CanvasParticles : public Graphic {
public:
    CanvasParticles() { raycastTarget = false; }
    void draw(DrawContext& context) override;
    bool hitTest(glm::vec2) const override { return false; }

protected:
    const Texture* build(Mesh&, DrawContext&) override { return nullptr; }
};

} // namespace engine
