/*
 * Paints a scene's cameras as meshes in window pixels. drawAll gathers the enabled cameras, orders
 * them by depth, gives each the current viewport and passes it to draw, which clips to that
 * viewport and walks the far-to-near list from visibleBackToFront. An item becomes at most one
 * mesh: drawQuad adds a faded rim where the shape is thick enough, and drawParticles batches a
 * whole system. Both expect a matrix that already ends in pixels.
 */
#include "engine/world/world_renderer.h"

#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/world/particle_system.h"
#include "engine/world/quad.h"
#include "engine/world/world_view.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

namespace engine {
namespace {

constexpr int kDotSize = 64;     // the default particle: a round dot with a soft rim
constexpr float kFeather = 1.0f; // pixels over which a quad's edge fades out

Color toColor(const glm::vec4& c) {
    return {c.r, c.g, c.b, c.a};
}

// Drops z and w without dividing by w, so m has to be affine for the result to be right.
glm::vec2 project(const glm::mat4& m, glm::vec3 p) {
    return glm::vec2(m * glm::vec4(p, 1.0f));
}

// An inactive or destroyed node hides its whole subtree, while a disabled camera drops only
// itself; parents come before their children in out.
void collectCameras(Node& node, std::vector<Camera*>& out) {
    if (!node.activeSelf() || node.destroyed()) return;
    for (const auto& component : node.components()) {
        if (auto* camera = dynamic_cast<Camera*>(component.get()); camera && camera->enabled())
            out.push_back(camera);
    }
    for (const auto& child : node.children())
        collectCameras(*child, out);
}

struct Ring {
    std::array<glm::vec2, 4> inner, outer;
};

// Half a pixel inside and outside a convex quad's edges; nothing when it is too thin to have a rim.
std::optional<Ring> featherRing(const std::array<glm::vec2, 4>& p) {
    auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
    float area = 0.5f * (cross(p[0], p[1]) + cross(p[1], p[2]) + cross(p[2], p[3]) + cross(p[3], p[0]));
    // For a long rectangle this means thinner than about 4 pixels: 100 by 3 has area 300 against 4
    // * 100.04 and gets no rim, while 100 by 100 has 10000 against 566 and does.
    if (std::abs(area) < kFeather * 4.0f * glm::distance(p[0], p[2])) return std::nullopt;
    float side = area > 0 ? 1.0f : -1.0f; // which hand the outside is on
    Ring ring;
    for (size_t i = 0; i < 4; ++i) {
        glm::vec2 in = glm::normalize(p[i] - p[(i + 3) % 4]);
        glm::vec2 out = glm::normalize(p[(i + 1) % 4] - p[i]);
        glm::vec2 n1 = glm::vec2(in.y, -in.x) * side;
        glm::vec2 n2 = glm::vec2(out.y, -out.x) * side;
        // Dividing by 1 + dot stretches the corner offset so that both edges move by half a pixel.
        // For the square (0,0), (100,0), (100,100), (0,100), corner 0 has normals (-1,0) and
        // (0,-1), so the miter is (-0.5,-0.5) and inner is (0.5,0.5).
        glm::vec2 miter = (n1 + n2) * (0.5f * kFeather / (1.0f + glm::dot(n1, n2)));
        ring.inner[i] = p[i] - miter;
        ring.outer[i] = p[i] + miter;
    }
    return ring;
}

PixelRect pixels(const Viewport& v) {
    return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
            static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
}

} // namespace

WorldRenderer::WorldRenderer(Renderer& renderer) : renderer_(renderer) {}
// Defined here because the header only forward-declares Texture, and the unique_ptr needs the full
// type to delete it.
WorldRenderer::~WorldRenderer() = default;

Viewport WorldRenderer::currentViewport() const {
    if (viewport_) return *viewport_;
    glm::ivec2 size = renderer_.outputSize();
    return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

void WorldRenderer::fitCameras(Scene& scene) {
    std::vector<Camera*> cameras;
    collectCameras(scene.root(), cameras);
    for (Camera* camera : cameras)
        camera->setViewport(currentViewport());
}

void WorldRenderer::drawAll(Scene& scene) {
    std::vector<Camera*> cameras;
    collectCameras(scene.root(), cameras);
    // Stable, so cameras of equal depth keep tree order and the later one paints on top.
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) {
        camera->setViewport(currentViewport());
        draw(scene.root(), *camera);
    }
}

void WorldRenderer::draw(Node& root, const Camera& camera) {
    glm::mat4 toPixels = camera.toPixels();
    renderer_.pushClip(pixels(camera.viewport()));
    for (const WorldItem& item : visibleBackToFront(root, camera)) {
        if (item.quad) drawQuad(*item.quad, toPixels);
        if (item.particles) drawParticles(*item.particles, toPixels);
    }
    renderer_.popClip();
}

void WorldRenderer::drawQuad(const Quad& quad, const glm::mat4& worldToPixels) {
    // An empty name goes on with a null texture; only a name that yields none drops the quad.
    const Texture* texture = quad.texture.empty() ? nullptr : renderer_.textures().get(quad.texture);
    if (!quad.texture.empty() && !texture) return; // the cache has named it in the log
    auto corners = quad.corners();
    std::array<glm::vec2, 4> at;
    for (size_t i = 0; i < 4; ++i)
        at[i] = project(worldToPixels, corners[i]);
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
        renderer_.draw(mesh, texture);
        return;
    }
    // An inner quad and a rim that fades to nothing over one pixel: smooth edges without multisampling.
    for (size_t i = 0; i < 4; ++i)
        mesh.add({ring->inner[i], color, uvs[i]});
    for (size_t i = 0; i < 4; ++i)
        mesh.add({ring->outer[i], color.withAlpha(0.0f), uvs[i]});
    mesh.quad(0, 1, 2, 3);
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        // Inner corners are 0 to 3 and outer ones 4 to 7; the last side, i = 3, wraps to j = 0 and
        // joins 3, 0, 4, 7.
        mesh.quad(i, j, 4 + j, 4 + i);
    }
    renderer_.draw(mesh, texture);
}

void WorldRenderer::drawParticles(const ParticleSystem& system, const glm::mat4& worldToPixels) {
    const auto& particles = system.emitter.particles();
    if (particles.empty()) return;
    const std::string& path = system.settings().texture;
    const Texture* texture = path.empty() ? softDot() : renderer_.textures().get(path);
    if (!texture) return;
    glm::mat4 m = worldToPixels * system.simulationToWorld();
    // Sizes follow the length of the matrix's x column alone, so a non-uniform scale does not
    // stretch particles.
    float pixelsPerUnit = glm::length(glm::vec2(m[0]));
    Mesh mesh;
    mesh.vertices.reserve(particles.size() * 4);
    for (const Particle& p : particles) {
        glm::vec2 center = project(m, p.position);
        float half = p.size * 0.5f * pixelsPerUnit;
        float angle = glm::radians(-p.rotation); // pixels run y down, so a turn to the left is negative
        glm::vec2 right = glm::vec2(std::cos(angle), std::sin(angle)) * half;
        glm::vec2 down{-right.y, right.x};
        Color color = toColor(p.color);
        int a = mesh.add({center - right + down, color, {0, 1}});
        mesh.add({center + right + down, color, {1, 1}});
        mesh.add({center + right - down, color, {1, 0}});
        mesh.add({center - right - down, color, {0, 0}});
        mesh.quad(a, a + 1, a + 2, a + 3);
    }
    renderer_.draw(mesh, texture);
}

// Built on first use and kept in dot_; a failed creation leaves dot_ empty, so the next call tries
// again.
const Texture* WorldRenderer::softDot() {
    if (dot_) return dot_.get();
    std::vector<Uint32> pixels(kDotSize * kDotSize);
    const float radius = kDotSize * 0.5f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            // Solid out to d = 0.6, then a straight fall to 0 at the rim: d = 0.8 gives 0.5.
            // Corners have d above 1 and clamp to 0.
            float alpha = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
            // Even the clear texels are white, so linear filtering brings no dark fringe to the
            // rim and the vertex colour alone tints the dot.
            pixels[static_cast<size_t>(y * kDotSize + x)] =
                (static_cast<Uint32>(alpha * 255.0f + 0.5f) << 24) | 0xffffffu;
        }
    }
    SDL_Texture* raw = SDL_CreateTexture(renderer_.raw(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         kDotSize, kDotSize);
    if (!raw) return nullptr;
    SDL_UpdateTexture(raw, nullptr, pixels.data(), kDotSize * 4);
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raw, SDL_ScaleModeLinear);
    dot_ = std::make_unique<Texture>(raw, glm::ivec2{kDotSize, kDotSize});
    return dot_.get();
}

} // namespace engine
