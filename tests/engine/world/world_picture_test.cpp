/*
 * Paints small scenes into a 540 by 960 window and judges the result by the pixels read back and
 * by the number of draw calls. The first test covers depth order, turned quads and particles both
 * in the world and on a canvas. The second checks when a quad that fills the window lets the
 * painter skip what lies behind it. Scenes are stepped where particles need time, then painted,
 * and pixels are read after that.
 */
#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "engine/world/canvas_particles.h"
#include "engine/world/particle_system.h"
#include "engine/world/quad.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// Cards and cameras have to agree on this layer, since a camera draws the layers in its culling
// mask. The second test also uses the next layer up for its lower camera.
constexpr int kLayer = 8;
const Color kInk = Color::rgb(0x3a3560);

// Adds a one-quad node to the scene. The returned reference lets a caller adjust the quad or its
// node afterwards, as the second test does with layer and alpha. It stays usable as long as the
// scene does.
Quad& card(Scene& scene, const char* name, glm::vec3 at, glm::vec3 euler, glm::vec2 size, uint32_t rgb) {
    Node& node = scene.create(name);
    node.layer = kLayer;
    node.localPosition = at;
    node.localEuler = euler;
    auto& quad = node.add<Quad>();
    quad.size = size;
    // The quad takes its colour as floats with their own alpha, so the card starts out opaque.
    quad.color = {Color::rgb(rgb).r, Color::rgb(rgb).g, Color::rgb(rgb).b, 1.0f};
    return quad;
}

// Window pixels as 0xAARRGGBB.
std::vector<uint32_t> readPixels(Renderer& renderer) {
    glm::ivec2 size = renderer.outputSize();
    std::vector<uint32_t> pixels(static_cast<size_t>(size.x * size.y));
    // The last argument is the length of a row in bytes: four bytes a pixel and no padding, which
    // matches the tightly packed vector.
    SDL_RenderReadPixels(renderer.raw(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4);
    return pixels;
}

} // namespace

TEST(WorldPicture, TurnedQuadsSortedByDepthAndParticleBurstsInTheSceneAndInACanvas) {
    Window window{{"world", {540, 960}, true, false}};
    Renderer& renderer = window.renderer();
    Scene scene;
    // A fixed seed makes the sparks land in the same places on each run. It has to be set before
    // the particle systems are added, because a system without its own seed draws from this source
    // when it is added.
    scene.setRandom(std::make_unique<SeededRandom>(11));

    Node& eye = scene.create("Camera");
    eye.localPosition = {0, 0, 10};
    auto& camera = eye.add<Camera>();
    camera.cullingMask = layerBit(kLayer);

    // Made nearest first, so only the depth sort can put them in order.
    card(scene, "gold", {0, -1.2f, 2}, {0, 35, -15}, {1.2f, 1.2f}, 0xffc933);
    card(scene, "green", {0, -1.2f, 0}, {40, 30, 0}, {2.6f, 2.0f}, 0x2fbf8f);
    card(scene, "violet", {-0.2f, -0.6f, -2}, {0, 0, 20}, {3.2f, 2.4f}, 0x7d6bf0);
    card(scene, "cream", {1.0f, 0.8f, -1}, {0, 60, 10}, {1.4f, 1.0f}, 0xfffaf0);

    Node& sparks = scene.create("Sparks");
    sparks.layer = kLayer;
    sparks.localPosition = {0, 2.2f, 3};
    ParticleSettings burst;
    burst.looping = false;
    burst.rate = 0;
    burst.bursts = {{0.0f, 80}};
    burst.lifetime = {1.0f, 1.6f};
    burst.speed = {0.8f, 2.2f};
    burst.size = {0.12f, 0.3f};
    burst.gravity = {0, -1.5f, 0};
    burst.color = {{1.0f, 0.79f, 0.2f, 1}, {1, 1, 1, 1}};
    burst.colorOverLife = {{0.0f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1.0f, {1, 1, 1, 0}}};
    burst.space = SimulationSpace::World;
    auto& particles = sparks.add<ParticleSystem>(burst);

    // Sparks in a canvas above the scene, in canvas units.
    Node& overlay = scene.create("Overlay");
    overlay.add<Canvas>().sortOrder = 1;
    Node& corner = scene.create("Corner", &overlay);
    corner.rect.anchoredPosition = {-380, -820};
    ParticleSettings flat = burst;
    // The canvas sparks reuse the burst but simulate in the node's own space. Speed, size and
    // gravity grow about a hundredfold or more because they are now in canvas units.
    flat.space = SimulationSpace::Local;
    flat.speed = {150, 320};
    flat.size = {24, 60};
    flat.gravity = {0, -200, 0};
    flat.color = {{0.18f, 0.75f, 0.56f, 1}, {1, 1, 1, 1}};
    corner.add<ParticleSystem>(flat);
    corner.add<CanvasParticles>();
    // 24 frames are 0.4 s, well under the shortest life of 1 s, so the full burst of 80 must still
    // be there.
    for (int i = 0; i < 24; ++i)
        scene.step(1.0f / 60.0f);
    ASSERT_EQ(particles.emitter.particles().size(), 80u);

    Painter painter(scene, renderer);
    painter.background = kInk;
    painter.paint();
    // With the variable set, the picture is kept in that folder for a person to look at. Otherwise
    // it goes to the temporary folder and is removed again.
    const char* keep = std::getenv("LETTERWING_PICTURES");
    std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
    std::filesystem::path file = dir / "world-scene.png";
    ASSERT_TRUE(renderer.savePng(file.string()));
    if (!keep) std::filesystem::remove(file);
    auto pixels = readPixels(renderer);
    // Looks up the painted colour at a world point. Rows follow each other, so the index is y *
    // 540 + x, which ties it to the window's width, and the point must project inside the window.
    // The mask drops alpha so the result compares with a plain RGB value.
    auto at = [&](glm::vec3 p) {
        glm::vec2 px = camera.worldToScreen(p);
        return pixels[static_cast<size_t>(static_cast<int>(px.y) * 540 + static_cast<int>(px.x))] & 0xffffffu;
    };
    // The probes all use z 0, since the camera looks straight along z and depth does not move a
    // point on screen.
    EXPECT_EQ(at({0, -1.2f, 0}), 0xffc933u);     // gold, nearest, over green and violet
    EXPECT_EQ(at({-0.9f, -1.2f, 0}), 0x2fbf8fu); // green over violet
    EXPECT_EQ(at({-1.0f, -0.3f, 0}), 0x7d6bf0u); // violet alone
    EXPECT_EQ(at({1.0f, 0.8f, 0}), 0xfffaf0u);   // cream, turned on y
    EXPECT_EQ(at({1.2f, -2.8f, 0}), 0x3a3560u);  // nothing there
    // Counts pixels in the top 300 rows that differ from the background. A loose lower bound is
    // enough, as the exact number depends on how the edges are rasterized.
    int lit = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 540; ++x)
            lit += (pixels[static_cast<size_t>(y * 540 + x)] & 0xffffffu) != 0x3a3560u;
    EXPECT_GT(lit, 2000); // the sparks above the cards
    // Counts whatever is not background, of any hue, because the sparks range from green to white
    // and fade.
    int green = 0;
    for (int y = 800; y < 960; ++y)
        for (int x = 0; x < 200; ++x)
            green += (pixels[static_cast<size_t>(y * 540 + x)] & 0xffffffu) != 0x3a3560u;
    EXPECT_GT(green, 1000); // the canvas's sparks in the lower left corner
}

// A camera whose nearest opaque quad reaches past every edge of the window paints from that quad on,
// and no layer below it; a turned, see-through or smaller one hides nothing.
TEST(WorldPicture, AnOpaqueQuadOverTheWholeWindowHidesWhatLiesBehindIt) {
    struct Case {
        const char* name;
        float turn, alpha, size;
        bool hides;
    };
    const Case cases[] = {
        {"whole window", 0, 1, 10, true},
        {"turned", 10, 1, 10, false},
        {"see-through", 0, 0.5f, 10, false},
        {"smaller than the window", 0, 1, 3, false},
    };
    Window window{{"world", {540, 960}, true, false}};
    Renderer& renderer = window.renderer();
    for (const Case& c : cases) {
        Scene scene;
        Node& below = scene.create("Below");
        below.localPosition = {0, 0, 10};
        // The lower camera sees a layer of its own. The other camera's greater depth puts it on
        // top, so its cover can hide this camera's picture too.
        below.add<Camera>().cullingMask = layerBit(kLayer + 1);
        Node& top = scene.create("Top");
        top.localPosition = {0, 0, 10};
        auto& camera = top.add<Camera>();
        camera.cullingMask = layerBit(kLayer);
        camera.depth = 10;
        card(scene, "under", {0, 0, 0}, {0, 0, 0}, {1, 1}, 0x2fbf8f).node().layer = kLayer + 1;
        card(scene, "behind", {0, 0, -1}, {0, 0, 0}, {1, 1}, 0x7d6bf0);
        // The one quad that varies: it is turned about z by the case's angle and gets the case's
        // alpha and size.
        card(scene, "cover", {0, 0, 0}, {0, 0, c.turn}, {c.size, c.size}, 0xfffaf0).color.a = c.alpha;
        card(scene, "front", {0, 0, 1}, {0, 0, 0}, {1, 1}, 0xffc933);
        Painter painter(scene, renderer);
        painter.paint();
        // A hiding cover leaves two draws, the cover and the card in front. Otherwise the card
        // under it and the one behind it are drawn as well, which makes four.
        EXPECT_EQ(renderer.drawCalls(), c.hides ? 2 : 4) << c.name;
        // This is the centre of the window, row 480 and column 270. The front card must show there
        // whether or not anything was skipped.
        EXPECT_EQ(readPixels(renderer)[480 * 540 + 270] & 0xffffffu, 0xffc933u) << c.name;
    }
}
