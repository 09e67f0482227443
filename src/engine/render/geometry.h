#pragma once

#include "engine/render/color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// Geometry is built in any 2D space (a node's own, y up) and transformed to pixels before drawing.
struct Vertex {
    glm::vec2 position{0, 0};
    Color color;
    glm::vec2 uv{0, 0}; // texture convention: v = 0 at the picture's top
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    int add(const Vertex& v);
    void triangle(int a, int b, int c);
    void quad(int a, int b, int c, int d); // counter-clockwise a, b, c, d
    void clear();
    bool empty() const { return indices.empty(); }
    // Applies a 2D affine part of the matrix to the vertices from `first` on.
    void transform(const glm::mat4& matrix, size_t first = 0);
    void tint(const Color& color, size_t first = 0);
};

struct CornerRadii {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
    static constexpr CornerRadii all(float r) { return {r, r, r, r}; }
    bool operator==(const CornerRadii&) const = default;
};

enum class Gradient { None, Vertical, Horizontal };

// Fill colours: with a gradient, `color` is at the top (vertical) or the left (horizontal), `color2` at
// the opposite edge.
struct Paint {
    Paint() = default;
    Paint(const Color& solid) : color(solid), color2(solid) {}
    Paint(const Color& from, const Color& to, Gradient direction)
        : color(from), color2(to), gradient(direction) {}
    Color color;
    Color color2;
    Gradient gradient = Gradient::None;
};

struct RoundedRect {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
    CornerRadii radii;
    Paint fill;
    float outlineWidth = 0;
    Color outline = Color::clear();
    float feather = 1; // width of the anti-aliased edge, in the same units: one pixel
};

// A rounded rectangle with feathered edges: its outermost ring of vertices has alpha 0, so edges are
// smooth without multisampling. Corner radii are clamped to half the shorter side.
void addRoundedRect(Mesh& mesh, const RoundedRect& shape);

struct UvRect {
    glm::vec2 min{0, 0}; // top-left in texture convention
    glm::vec2 max{1, 1};
};

void addQuad(Mesh& mesh, glm::vec2 min, glm::vec2 max, const UvRect& uv, const Color& color);

// Borders: left, bottom, right, top.
struct Borders {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// Nine-slice: corners keep their size, edges stretch along one axis, the centre along both. Borders wider
// than the rectangle shrink in proportion. `uvBorders` are fractions of the picture.
void addNineSlice(Mesh& mesh, glm::vec2 min, glm::vec2 max, const Borders& borders, const Borders& uvBorders,
                  const Color& color);

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: left or right; vertical: bottom or top; radial: the start angle's side (top, right, bottom,
// left).
enum class FillOrigin { Left, Right, Bottom, Top };

struct FilledQuad {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
    UvRect uv;
    Color color;
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;
    bool clockwise = true;
};

void addFilled(Mesh& mesh, const FilledQuad& quad);

} // namespace engine
