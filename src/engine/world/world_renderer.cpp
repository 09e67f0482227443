#include "engine/world/world_renderer.h"

#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/world/particle_system.h"
#include "engine/world/quad.h"
#include "engine/world/world_view.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

namespace engine {
namespace {

constexpr int kDotSize = 64; // the default particle: a round dot with a soft rim

Color toColor(const glm::vec4& c) {
    return {c.r, c.g, c.b, c.a};
}

glm::vec2 project(const glm::mat4& m, glm::vec3 p) {
    return glm::vec2(m * glm::vec4(p, 1.0f));
}

void collectCameras(Node& node, std::vector<Camera*>& out) {
    if (!node.activeSelf() || node.destroyed()) return;
    for (const auto& component : node.components()) {
        if (auto* camera = dynamic_cast<Camera*>(component.get()); camera && camera->enabled())
            out.push_back(camera);
    }
    for (const auto& child : node.children())
        collectCameras(*child, out);
}

PixelRect pixels(const Viewport& v) {
    return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
            static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
}

} // namespace

WorldRenderer::WorldRenderer(Renderer& renderer) : renderer_(renderer) {}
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
    const Texture* texture = quad.texture.empty() ? nullptr : renderer_.textures().get(quad.texture);
    if (!quad.texture.empty() && !texture) return; // the cache has named it in the log
    auto corners = quad.corners();
    const glm::vec2 uvs[4] = {
        {quad.uv.x, quad.uv.w}, {quad.uv.z, quad.uv.w}, {quad.uv.z, quad.uv.y}, {quad.uv.x, quad.uv.y}};
    Mesh mesh;
    int first = 0;
    for (int i = 0; i < 4; ++i) {
        int index = mesh.add({project(worldToPixels, corners[i]), toColor(quad.color), uvs[i]});
        if (i == 0) first = index;
    }
    mesh.quad(first, first + 1, first + 2, first + 3);
    renderer_.draw(mesh, texture);
}

void WorldRenderer::drawParticles(const ParticleSystem& system, const glm::mat4& worldToPixels) {
    const auto& particles = system.emitter.particles();
    if (particles.empty()) return;
    const std::string& path = system.settings().texture;
    const Texture* texture = path.empty() ? softDot() : renderer_.textures().get(path);
    if (!texture) return;
    glm::mat4 m = worldToPixels * system.simulationToWorld();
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

const Texture* WorldRenderer::softDot() {
    if (dot_) return dot_.get();
    std::vector<Uint32> pixels(kDotSize * kDotSize);
    const float radius = kDotSize * 0.5f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            float alpha = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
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
