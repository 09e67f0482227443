/*
 * Builds triangle lists for rectangles: rounded and feathered, plain, nine-sliced or partly
 * filled. The shape functions append to the caller's mesh, so several shapes can share one, and
 * each new index is offset by the vertices already there. Rounded shapes are stitched from
 * concentric contours and closed with a fan, while the others are grids, quads or fans with
 * texture coordinates. Positions are y up and v runs down, so each textured shape flips v.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

// The returned index stays valid until clear(), since vertices are only ever appended.
int Mesh::add(const Vertex& v) {
    vertices.push_back(v);
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::triangle(int a, int b, int c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::quad(int a, int b, int c, int d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void Mesh::clear() {
    vertices.clear();
    indices.clear();
}

// Passing the vertex count taken before a shape was added as `first` moves that shape alone. There
// is no divide by w, so a perspective matrix would give wrong positions.
void Mesh::transform(const glm::mat4& matrix, size_t first) {
    for (size_t i = first; i < vertices.size(); ++i) {
        glm::vec4 p = matrix * glm::vec4(vertices[i].position, 0.0f, 1.0f);
        vertices[i].position = {p.x, p.y};
    }
}

// Multiplies alpha as well, so a feathered edge with alpha 0 stays transparent.
void Mesh::tint(const Color& color, size_t first) {
    for (size_t i = first; i < vertices.size(); ++i)
        vertices[i].color = vertices[i].color * color;
}

namespace {

struct Corner {
    glm::vec2 point;    // the rectangle's corner
    glm::vec2 diagonal; // outward, (+-1, +-1)
    float radius;
    float startAngle; // radians; the arc runs a quarter turn counter-clockwise from here
};

// Points per quarter arc, from the radius measured in feather widths (pixels).
int arcSegments(float radius, float feather) {
    // The count grows with the square root of the radius: 8 pixels give int(5.66) + 1 = 6
    // segments. Below half a pixel the corner becomes a single point.
    float pixels = radius / std::max(feather, 1e-4f);
    if (pixels < 0.5f) return 0;
    return std::clamp(static_cast<int>(std::sqrt(pixels) * 2.0f) + 1, 2, 24);
}

Color paintAt(const Paint& paint, glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    if (paint.gradient == Gradient::None) return paint.color;
    glm::vec2 size = glm::max(max - min, glm::vec2(1e-6f));
    // The feather's outer ring lies half a feather outside the rectangle, where t leaves 0..1; the
    // clamp below keeps the end colour there.
    float t = paint.gradient == Gradient::Vertical ? (max.y - p.y) / size.y : (p.x - min.x) / size.x;
    return Color::lerp(paint.color, paint.color2, std::clamp(t, 0.0f, 1.0f));
}

// The outline of the rectangle shrunk by `inset` (negative grows it), with the same number of points for
// every inset so that neighbouring contours can be stitched into rings.
std::vector<glm::vec2> contour(const std::array<Corner, 4>& corners, const std::array<int, 4>& segments,
                               float inset) {
    std::vector<glm::vec2> points;
    for (size_t k = 0; k < corners.size(); ++k) {
        const Corner& c = corners[k];
        glm::vec2 insetCorner = c.point - c.diagonal * inset;
        // Corner and radius shrink together, so the arc's centre stays put: radius 8 at inset 0.5
        // gives 7.5 about the same centre. Once the inset passes the radius, r is 0 and the
        // corner's points all fall on the inset corner, which keeps the point count equal.
        float r = std::max(c.radius - inset, 0.0f);
        int n = segments[k];
        for (int i = 0; i <= n; ++i) {
            // With no segments the one point sits in the middle of the quarter turn, on the
            // corner's diagonal.
            float angle = c.startAngle + (n == 0 ? glm::quarter_pi<float>()
                                                 : glm::half_pi<float>() * static_cast<float>(i) / n);
            glm::vec2 dir{std::cos(angle), std::sin(angle)};
            points.push_back(insetCorner + r * (dir - c.diagonal));
        }
    }
    return points;
}

} // namespace

void addRoundedRect(Mesh& mesh, const RoundedRect& s) {
    glm::vec2 size = s.max - s.min;
    if (size.x <= 0 || size.y <= 0) return;
    // Half the shorter side keeps neighbouring arcs from overlapping: a 100 by 20 rectangle allows
    // radii up to 10.
    float limit = std::min(size.x, size.y) * 0.5f;
    auto clampR = [&](float r) { return std::clamp(r, 0.0f, limit); };
    // Counter-clockwise from the bottom-right corner.
    std::array<Corner, 4> corners{{
        {{s.max.x, s.min.y}, {1, -1}, clampR(s.radii.bottomRight), -glm::half_pi<float>()},
        {{s.max.x, s.max.y}, {1, 1}, clampR(s.radii.topRight), 0.0f},
        {{s.min.x, s.max.y}, {-1, 1}, clampR(s.radii.topLeft), glm::half_pi<float>()},
        {{s.min.x, s.min.y}, {-1, -1}, clampR(s.radii.bottomLeft), glm::pi<float>()},
    }};
    std::array<int, 4> segments{};
    for (size_t k = 0; k < corners.size(); ++k)
        segments[k] = arcSegments(corners[k].radius, s.feather);

    struct Ring {
        float inset;
        bool outline;
        float alpha;
    };
    float half = s.feather * 0.5f;
    bool outlined = s.outlineWidth > 0;
    // Rings run from the outside in, and each adjacent pair becomes a band that blends their
    // colours. With feather 1 and outline 3 the insets are -0.5, 0.5, 2.5 and 3.5: fade in, solid
    // outline, then a one-pixel blend into the fill.
    std::vector<Ring> rings{{-half, outlined, 0.0f}, {half, outlined, 1.0f}};
    if (outlined) {
        // An outline no wider than the feather would put this ring on or outside the one at
        // `half`, folding the band over, so it is left out.
        if (s.outlineWidth > s.feather) rings.push_back({s.outlineWidth - half, true, 1.0f});
        rings.push_back({s.outlineWidth + half, false, 1.0f});
    }

    auto colorAt = [&](glm::vec2 p, bool outline, float alpha) {
        Color c = outline ? s.outline : paintAt(s.fill, p, s.min, s.max);
        c.a *= alpha;
        return c;
    };

    int previous = -1;
    size_t count = 0;
    for (const Ring& ring : rings) {
        std::vector<glm::vec2> points = contour(corners, segments, ring.inset);
        count = points.size();
        int first = static_cast<int>(mesh.vertices.size());
        for (glm::vec2 p : points)
            mesh.add({p, colorAt(p, ring.outline, ring.alpha), {0, 0}});
        if (previous >= 0) {
            for (size_t i = 0; i < count; ++i) {
                // The modulo joins the last point to the first and closes the ring.
                int j = static_cast<int>((i + 1) % count);
                int ii = static_cast<int>(i);
                mesh.quad(previous + ii, previous + j, first + j, first + ii);
            }
        }
        previous = first;
    }
    glm::vec2 centre = (s.min + s.max) * 0.5f;
    // The innermost ring is filled as a fan around the centre. A gradient is evaluated only at
    // vertices and interpolated between them.
    int hub = mesh.add({centre, colorAt(centre, false, 1.0f), {0, 0}});
    for (size_t i = 0; i < count; ++i) {
        mesh.triangle(hub, previous + static_cast<int>(i), previous + static_cast<int>((i + 1) % count));
    }
}

void addQuad(Mesh& mesh, glm::vec2 min, glm::vec2 max, const UvRect& uv, const Color& color) {
    int a = mesh.add({{min.x, min.y}, color, {uv.min.x, uv.max.y}});
    int b = mesh.add({{max.x, min.y}, color, {uv.max.x, uv.max.y}});
    int c = mesh.add({{max.x, max.y}, color, {uv.max.x, uv.min.y}});
    int d = mesh.add({{min.x, max.y}, color, {uv.min.x, uv.min.y}});
    mesh.quad(a, b, c, d);
}

void addNineSlice(Mesh& mesh, glm::vec2 min, glm::vec2 max, const Borders& b, const Borders& uvb,
                  const Color& color) {
    glm::vec2 size = max - min;
    // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each. The texture borders are not
    // scaled, so the whole corner picture is squeezed rather than cropped.
    float sx = b.left + b.right > size.x ? size.x / (b.left + b.right) : 1.0f;
    float sy = b.bottom + b.top > size.y ? size.y / (b.bottom + b.top) : 1.0f;
    std::array<float, 4> xs{min.x, min.x + b.left * sx, max.x - b.right * sx, max.x};
    std::array<float, 4> ys{min.y, min.y + b.bottom * sy, max.y - b.top * sy, max.y};
    std::array<float, 4> us{0, uvb.left, 1 - uvb.right, 1};
    std::array<float, 4> vs{1, 1 - uvb.bottom, uvb.top, 0};
    int first = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col)
            mesh.add({{xs[col], ys[row]}, color, {us[col], vs[row]}});
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Four vertices make a row, so i + 4 is the vertex directly above i.
            int i = first + row * 4 + col;
            mesh.quad(i, i + 1, i + 5, i + 4);
        }
    }
}

namespace {

// Maps a point by its share of the full rectangle, so a cut-down shape shows a cropped picture
// instead of a squeezed one. The floor on the size avoids dividing by zero.
glm::vec2 uvAt(const FilledQuad& q, glm::vec2 p) {
    glm::vec2 t = (p - q.min) / glm::max(q.max - q.min, glm::vec2(1e-6f));
    return {q.uv.min.x + (q.uv.max.x - q.uv.min.x) * t.x, q.uv.max.y + (q.uv.min.y - q.uv.max.y) * t.y};
}

// Where a ray from the centre at `angle` leaves the rectangle.
glm::vec2 edgePoint(const FilledQuad& q, float angle) {
    glm::vec2 centre = (q.min + q.max) * 0.5f, half = (q.max - q.min) * 0.5f;
    glm::vec2 dir{std::cos(angle), std::sin(angle)};
    // The nearer of the vertical and horizontal sides wins: in a 100 by 50 rectangle at angle 0,
    // tx is 50 and ty is 1e30, so the point is 50 right of the centre.
    float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
    float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
    return centre + dir * std::min(tx, ty);
}

float originAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right:
        return 0.0f;
    case FillOrigin::Top:
        return glm::half_pi<float>();
    case FillOrigin::Left:
        return glm::pi<float>();
    case FillOrigin::Bottom:
        return -glm::half_pi<float>();
    }
    return 0.0f;
}

void addRadial(Mesh& mesh, const FilledQuad& q, float amount) {
    float start = originAngle(q.origin);
    // Angles grow counter-clockwise with y up, so clockwise is a negative sweep: amount 0.25 from
    // the top runs from a half pi to 0, the right side.
    float sweep = glm::two_pi<float>() * amount * (q.clockwise ? -1.0f : 1.0f);
    // Corners must be vertices, so sample finely enough that no corner falls between two samples.
    constexpr int steps = 64;
    glm::vec2 centre = (q.min + q.max) * 0.5f;
    int hub = mesh.add({centre, q.color, uvAt(q, centre)});
    int last = -1;
    for (int i = 0; i <= steps; ++i) {
        glm::vec2 p = edgePoint(q, start + sweep * static_cast<float>(i) / steps);
        int v = mesh.add({p, q.color, uvAt(q, p)});
        if (last >= 0) mesh.triangle(hub, last, v);
        last = v;
    }
}

} // namespace

void addFilled(Mesh& mesh, const FilledQuad& q) {
    float amount = std::clamp(q.amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (q.method == FillMethod::Radial360) {
        // A full circle needs no fan; four vertices cover the rectangle.
        if (amount >= 1) {
            addQuad(mesh, q.min, q.max, q.uv, q.color);
            return;
        }
        addRadial(mesh, q, amount);
        return;
    }
    glm::vec2 min = q.min, max = q.max;
    glm::vec2 size = max - min;
    if (q.method == FillMethod::Horizontal) {
        // Any origin other than Right fills from the left; below, any other than Top fills from
        // the bottom.
        if (q.origin == FillOrigin::Right)
            min.x = max.x - size.x * amount;
        else
            max.x = min.x + size.x * amount;
    } else {
        if (q.origin == FillOrigin::Top)
            min.y = max.y - size.y * amount;
        else
            max.y = min.y + size.y * amount;
    }
    // UvRect.min is the picture's top-left, hence max.y in the first corner. Filling 0.25 from the
    // left uses the first quarter of the u range.
    UvRect uv{uvAt(q, {min.x, max.y}), uvAt(q, {max.x, min.y})};
    addQuad(mesh, min, max, uv, q.color);
}

} // namespace engine
