/*
 * Gathers the quads and particle systems a camera sees, orders them from far to near and paints
 * them as meshes in window pixels. visibleBackToFront makes the list, windowCover finds the
 * nearest item that hides everything before it, and drawItems paints from a given index on. The
 * list holds plain pointers to components, so those must live until it has been drawn. Soft edges
 * come from vertices of zero alpha, not from the renderer.
 */
#include "engine/world/world_draw.h"

#include "engine/render/renderer.h"
#include "engine/world/camera.h"
#include "engine/world/canvas_particles.h"
#include "engine/world/particle_system.h"
#include "engine/world/quad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr float kFeather = 1.0f; // pixels over which a quad's edge fades out
constexpr int kDotSides = 16;    // the default particle: a round dot whose rim fades out
constexpr float kDotCore = 0.6f; // the part of its radius drawn solid

Color toColor(const glm::vec4& c) {
    return {c.r, c.g, c.b, c.a};
}

glm::vec2 project(const glm::mat4& m, glm::vec3 p) {
    return glm::vec2(m * glm::vec4(p, 1.0f));
}

// Corner i of both arrays belongs to corner i of the quad, so the two can be joined side by side.
struct Ring {
    std::array<glm::vec2, 4> inner, outer;
};

// Half a pixel inside and outside a convex quad's edges; nothing when it is too thin to have a rim.
std::optional<Ring> featherRing(const std::array<glm::vec2, 4>& p) {
    auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
    // The signed area: its size tells whether a rim fits and its sign gives the winding, which
    // reverses when the quad is seen from behind.
    float area = 0.5f * (cross(p[0], p[1]) + cross(p[1], p[2]) + cross(p[2], p[3]) + cross(p[3], p[0]));
    // Area over diagonal approximates the thickness of a long strip. A strip of 100 x 3 pixels has
    // area 300 against a limit of about 400 and gets no rim; one of 100 x 5 has 500 and does.
    if (std::abs(area) < kFeather * 4.0f * glm::distance(p[0], p[2])) return std::nullopt;
    float side = area > 0 ? 1.0f : -1.0f; // which hand the outside is on
    Ring ring;
    for (size_t i = 0; i < 4; ++i) {
        glm::vec2 in = glm::normalize(p[i] - p[(i + 3) % 4]);
        glm::vec2 out = glm::normalize(p[(i + 1) % 4] - p[i]);
        glm::vec2 n1 = glm::vec2(in.y, -in.x) * side;
        glm::vec2 n2 = glm::vec2(out.y, -out.x) * side;
        // Moves the corner so that both its edges shift by half a pixel. At a right angle the
        // normals (-1, 0) and (0, -1) give (-0.5, -0.5); the sharper the corner, the longer the
        // shift.
        glm::vec2 miter = (n1 + n2) * (0.5f * kFeather / (1.0f + glm::dot(n1, n2)));
        ring.inner[i] = p[i] - miter;
        ring.outer[i] = p[i] + miter;
    }
    return ring;
}

// A picture turned by degrees (counter-clockwise as seen, while pixels run y down).
void addSprite(Mesh& mesh, glm::vec2 center, float half, float degrees, const Color& color) {
    float angle = glm::radians(-degrees);
    glm::vec2 right = glm::vec2(std::cos(angle), std::sin(angle)) * half;
    // A quarter turn from right towards larger y, which is down on the screen, so the picture's
    // bottom row (v = 1) goes on that side.
    glm::vec2 down{-right.y, right.x};
    int a = mesh.add({center - right + down, color, {0, 1}});
    mesh.add({center + right + down, color, {1, 1}});
    mesh.add({center + right - down, color, {1, 0}});
    mesh.add({center - right - down, color, {0, 0}});
    mesh.quad(a, a + 1, a + 2, a + 3);
}

// A solid core and a rim that fades to nothing, with no picture needed.
void addDot(Mesh& mesh, glm::vec2 center, float radius, const Color& color) {
    int middle = mesh.add({center, color, {}});
    // The rim keeps the dot's own colour and loses only alpha, so the fade does not shift towards
    // another colour.
    Color clear = color.withAlpha(0.0f);
    for (int i = 0; i < kDotSides; ++i) {
        float angle = glm::two_pi<float>() * static_cast<float>(i) / kDotSides;
        glm::vec2 dir{std::cos(angle), std::sin(angle)};
        mesh.add({center + dir * radius * kDotCore, color, {}});
        mesh.add({center + dir * radius, clear, {}});
    }
    for (int i = 0; i < kDotSides; ++i) {
        // After the middle vertex come pairs of core and rim, so core i sits at middle + 1 + 2i
        // and its rim one further. The remainder in the next line joins the last side back to the
        // first.
        int core = middle + 1 + 2 * i;
        int next = middle + 1 + 2 * ((i + 1) % kDotSides);
        mesh.triangle(middle, core, next);
        mesh.quad(core, core + 1, next + 1, next);
    }
}

// Relies on toPixels putting the distance in front of the camera in z; larger is farther.
float distanceOf(const glm::mat4& toPixels, glm::vec3 world) {
    return (toPixels * glm::vec4(world, 1.0f)).z;
}

// An inactive or destroyed node hides its whole subtree, while a layer the camera does not see
// skips just that node's own components: its children are still visited.
void gather(const Node& node, const Camera& camera, const glm::mat4& toPixels, std::vector<WorldItem>& out) {
    if (!node.activeSelf() || node.destroyed()) return;
    if (camera.sees(node.layer)) {
        for (const auto& component : node.components()) {
            if (!component->enabled()) continue;
            if (auto* quad = dynamic_cast<const Quad*>(component.get())) {
                float sum = 0.0f;
                for (glm::vec3 corner : quad->corners())
                    sum += distanceOf(toPixels, corner);
                // The mean of the four corners is the distance of the rectangle's middle, wherever
                // the pivot lies.
                out.push_back({quad, nullptr, sum / 4.0f});
            } else if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get());
                       particles && !node.get<CanvasParticles>()) {
                // A system is sorted as one item by its node's position, so its particles are not
                // interleaved with quads.
                out.push_back({nullptr, particles, distanceOf(toPixels, node.worldPosition())});
            }
        }
    }
    for (const auto& child : node.children())
        gather(*child, camera, toPixels, out);
}

PixelRect pixels(const Viewport& v) {
    return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
            static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
}

} // namespace

std::vector<WorldItem> visibleBackToFront(Node& root, const Camera& camera) {
    std::vector<WorldItem> items;
    gather(root, camera, camera.toPixels(), items);
    // Stable, so items at equal distance keep tree order and the later one is painted on top.
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.distance > b.distance; });
    return items;
}

void drawWorld(Renderer& renderer, Node& root, const Camera& camera) {
    drawItems(renderer, visibleBackToFront(root, camera), 0, camera);
}

// Items before first are skipped; callers pass 0 or an index from windowCover. Painting is clipped
// to the camera's viewport, and each system's matrix takes its particles from their simulation
// space through the world to pixels.
void drawItems(Renderer& renderer, const std::vector<WorldItem>& items, std::size_t first,
               const Camera& camera) {
    glm::mat4 toPixels = camera.toPixels();
    renderer.pushClip(pixels(camera.viewport()));
    for (std::size_t i = first; i < items.size(); ++i) {
        const WorldItem& item = items[i];
        if (item.quad) drawQuad(renderer, *item.quad, toPixels);
        if (item.particles)
            drawParticles(renderer, *item.particles, toPixels * item.particles->simulationToWorld());
    }
    renderer.popClip();
}

namespace {

// Its faded rim lies wholly outside the window: a full pixel past each edge.
bool hidesWindow(Renderer& renderer, const Quad& quad, const glm::mat4& toPixels, glm::vec2 window) {
    if (quad.color.a < 1.0f) return false;
    // A texture that cannot be had means the quad is not painted at all, and one that is not
    // opaque lets things behind show, so neither can hide the window.
    if (!quad.texture.empty()) {
        const Texture* texture = renderer.textures().get(quad.texture);
        if (!texture || !texture->opaque()) return false;
    }
    std::array<glm::vec2, 4> at;
    const auto corners = quad.corners();
    for (std::size_t i = 0; i < 4; ++i)
        at[i] = project(toPixels, corners[i]);
    glm::vec2 lo = at[0], hi = at[0];
    for (glm::vec2 p : at)
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    constexpr float kSlack = 0.01f; // pixels
    // Each corner must sit at a corner of the bounding box, which holds for an upright quad or one
    // turned by quarter turns. The slack absorbs rounding in the projection.
    for (glm::vec2 p : at) {
        const bool onSide = std::abs(p.x - lo.x) < kSlack || std::abs(p.x - hi.x) < kSlack;
        const bool onEnd = std::abs(p.y - lo.y) < kSlack || std::abs(p.y - hi.y) < kSlack;
        if (!onSide || !onEnd) return false; // turned: corners of the window may show
    }
    // For a window 1280 pixels wide the quad must reach from -1 or less to 1281 or more.
    return lo.x <= -kFeather && lo.y <= -kFeather && hi.x >= window.x + kFeather &&
           hi.y >= window.y + kFeather;
}

} // namespace

std::optional<std::size_t> windowCover(Renderer& renderer, const std::vector<WorldItem>& items,
                                       const Camera& camera) {
    const glm::ivec2 window = renderer.outputSize();
    const PixelRect view = pixels(camera.viewport());
    // Painting is clipped to the viewport, so a camera that leaves part of the window free cannot
    // hide it, however large its quads are.
    if (view.x > 0 || view.y > 0 || view.x + view.w < window.x || view.y + view.h < window.y)
        return std::nullopt;
    const glm::mat4 toPixels = camera.toPixels();
    // Walks from the nearest item to the farthest, so the first hit allows the most to be skipped.
    // The test comes before the decrement, which keeps the unsigned index from wrapping, also for
    // an empty list.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i].quad && hidesWindow(renderer, *items[i].quad, toPixels, glm::vec2(window))) return i;
    }
    return std::nullopt;
}

void drawQuad(Renderer& renderer, const Quad& quad, const glm::mat4& worldToPixels) {
    const Texture* texture = quad.texture.empty() ? nullptr : renderer.textures().get(quad.texture);
    if (!quad.texture.empty() && !texture) return; // the cache has named it in the log
    auto corners = quad.corners();
    std::array<glm::vec2, 4> at;
    for (size_t i = 0; i < 4; ++i)
        at[i] = project(worldToPixels, corners[i]);
    // In the order of Quad::corners, which begins at the bottom left: uv holds left, top, right,
    // bottom, so that corner takes x and w. The full picture gives (0, 1), (1, 1), (1, 0), (0, 0).
    const std::array<glm::vec2, 4> uvs{
        {{quad.uv.x, quad.uv.w}, {quad.uv.z, quad.uv.w}, {quad.uv.z, quad.uv.y}, {quad.uv.x, quad.uv.y}}};
    Color color = toColor(quad.color);
    Mesh mesh;
    auto ring = featherRing(at);
    if (!ring) { // seen edge-on: too thin for a rim
        int a = mesh.add({at[0], color, uvs[0]});
        for (size_t i = 1; i < 4; ++i)
            mesh.add({at[i], color, uvs[i]});
        mesh.quad(a, a + 1, a + 2, a + 3);
        renderer.draw(mesh, texture);
        return;
    }
    // An inner quad and a rim that fades to nothing over one pixel: smooth edges without multisampling.
    for (size_t i = 0; i < 4; ++i)
        mesh.add({ring->inner[i], color, uvs[i]});
    // These become vertices 4 to 7 and share the texture points of 0 to 3. The fixed indices below
    // rely on the mesh having been empty.
    for (size_t i = 0; i < 4; ++i)
        mesh.add({ring->outer[i], color.withAlpha(0.0f), uvs[i]});
    mesh.quad(0, 1, 2, 3);
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        // One strip for each side; the last, i = 3, wraps round to vertices 3, 0, 4 and 7.
        mesh.quad(i, j, 4 + j, 4 + i);
    }
    renderer.draw(mesh, texture);
}

// Puts the whole system into one mesh and one draw, in the order the emitter keeps its particles.
// The matrix must start from the simulation space, and alpha fades every particle alike.
void drawParticles(Renderer& renderer, const ParticleSystem& system, const glm::mat4& simulationToPixels,
                   float alpha) {
    const auto& particles = system.emitter.particles();
    if (particles.empty() || alpha <= 0.0f) return;
    const std::string& path = system.settings().texture;
    const Texture* texture = path.empty() ? nullptr : renderer.textures().get(path);
    if (!path.empty() && !texture) return; // the cache has named it in the log
    const glm::mat4& m = simulationToPixels;
    // Sizes follow the length of the x axis on screen alone, so particles stay square or round
    // even under uneven scale. At 355.6 pixels a unit, size 0.1 gives a half width of about 17.8
    // pixels.
    float pixelsPerUnit = glm::length(glm::vec2(m[0]));
    Mesh mesh;
    // Four corners for a picture; for a dot, a middle and 16 pairs of core and rim, 33 in all.
    mesh.vertices.reserve(particles.size() * (texture ? 4 : 2 * kDotSides + 1));
    for (const Particle& p : particles) {
        glm::vec2 center = project(m, p.position);
        float half = p.size * 0.5f * pixelsPerUnit;
        Color color = toColor(p.color);
        color.a *= alpha;
        if (texture) {
            addSprite(mesh, center, half, p.rotation, color);
        } else {
            addDot(mesh, center, half, color);
        }
    }
    renderer.draw(mesh, texture);
}

} // namespace engine
