#pragma once

#include "engine/core/node.h"
#include "engine/render/color.h"
#include "engine/render/geometry.h"

#include <glm/mat4x4.hpp>

namespace engine {

class Renderer;
struct PixelRect;

// What a graphic needs to draw itself: the matrix from its node's space to window pixels (y down) and
// the alpha of the canvas groups around it.
struct DrawContext {
    Renderer& renderer;
    glm::mat4 toPixels{1.0f};
    float alpha = 1.0f;
    float pixelsPerUnit() const; // along the node's x axis, node scale included
};

// Something drawn on a canvas in tree order. The colour's alpha multiplies with the canvas groups'.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Press feedback and the like multiply this in without touching `color`.
    Color tint = Color::white();

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    Rect rect() const { return node().localRect(); }

    virtual void draw(DrawContext& context);
    // Readies, before any drawing of the frame, what drawing will write to the renderer's shared
    // pages: a page changed under queued drawing makes the driver finish that drawing first.
    virtual void warm(DrawContext&) {}
    // Whether drawing now would hide every pixel of `window`, so that nothing below need be drawn.
    virtual bool hides(const DrawContext&, const PixelRect&) const { return false; }
    // Whether a point in the node's own space hits this graphic.
    virtual bool hitTest(glm::vec2 local) const { return rect().contains(local); }

protected:
    // Appends geometry in the node's own space; returns the picture to draw it with, if any.
    virtual const class Texture* build(Mesh& mesh, DrawContext& context) = 0;
    Color drawColor(const DrawContext& context) const;
    // Whether the node's rectangle, neither turned nor sheared, spans the whole of `window`.
    bool spans(const DrawContext& context, const PixelRect& window) const;

private:
    Mesh mesh_;
};

} // namespace engine
