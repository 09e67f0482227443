#include "engine/render/log_capture.h"
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
};

// Reads a pixel of a PNG the renderer wrote.
Rgba pixelOf(const std::string& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    EXPECT_NE(loaded, nullptr) << file;
    if (!loaded) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgba out{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return out;
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("lw-render-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    Window window{{"test", {540, 960}, true, false}};
    Renderer& renderer = window.renderer();
};

void fillPixels(Renderer& r, glm::vec2 min, glm::vec2 max, Color c) {
    Mesh mesh;
    addQuad(mesh, min, max, {}, c);
    r.draw(mesh);
}

} // namespace

TEST(WindowFit, PortraitWindowKeepsTheReferenceShape) {
    EXPECT_EQ(Window::fitPortrait({1920, 1080}), glm::ivec2(607, 1080));
    EXPECT_EQ(Window::fitPortrait({640, 2276}), glm::ivec2(640, 1138));
}

TEST_F(RendererTest, ScreenshotHoldsWhatWasDrawnThisFrame) {
    EXPECT_EQ(renderer.outputSize(), glm::ivec2(540, 960));
    renderer.clear(Color::rgb(0x000000));
    fillPixels(renderer, {10, 10}, {110, 60}, Color::rgb(0x2fbf8f));
    std::string file = (dir / "frame.png").string();
    ASSERT_TRUE(renderer.savePng(file));
    Rgba inside = pixelOf(file, 50, 30), outside = pixelOf(file, 200, 200);
    EXPECT_EQ(inside.r, 0x2f);
    EXPECT_EQ(inside.g, 0xbf);
    EXPECT_EQ(inside.b, 0x8f);
    EXPECT_EQ(outside.g, 0);
}

TEST_F(RendererTest, NestedClipsCutToTheirIntersection) {
    renderer.clear(Color::rgb(0x000000));
    renderer.pushClip({0, 0, 100, 100});
    renderer.pushClip({50, 50, 200, 200});
    EXPECT_EQ(*renderer.clip(), (PixelRect{50, 50, 50, 50}));
    fillPixels(renderer, {0, 0}, {540, 960}, Color::rgb(0xffffff));
    renderer.popClip();
    EXPECT_EQ(*renderer.clip(), (PixelRect{0, 0, 100, 100}));
    renderer.popClip();
    EXPECT_EQ(renderer.clip(), nullptr);
    std::string file = (dir / "clip.png").string();
    ASSERT_TRUE(renderer.savePng(file));
    EXPECT_EQ(pixelOf(file, 75, 75).r, 255);
    EXPECT_EQ(pixelOf(file, 25, 25).r, 0);
    EXPECT_EQ(pixelOf(file, 150, 150).r, 0);
}

TEST_F(RendererTest, PicturesLoadByPathWithoutExtensionAndAMissingOneIsNamed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    std::filesystem::create_directories(dir / "bg_image");
    ASSERT_EQ(IMG_SavePNG(s, (dir / "bg_image/red.png").c_str()), 0);
    SDL_FreeSurface(s);

    renderer.textures().setRoot(dir.string());
    const Texture* red = renderer.textures().get("bg_image/red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->size(), glm::ivec2(8, 4));
    EXPECT_EQ(renderer.textures().get("bg_image/red"), red);

    LogCapture log;
    EXPECT_EQ(renderer.textures().get("bg_image/nowhere"), nullptr);
    EXPECT_NE(log.text().find("bg_image/nowhere"), std::string::npos);
}

TEST_F(RendererTest, GlyphsAreRasterisedOnceAtTheirPixelSize) {
    Font* small = Fonts::shared().get(FontFamily::Interface, FontStyle::Bold, 20);
    Font* large = Fonts::shared().get(FontFamily::Interface, FontStyle::Bold, 80);
    ASSERT_TRUE(small && large);
    const Glyph* a = renderer.glyphs().get(*small, U'A');
    const Glyph* b = renderer.glyphs().get(*large, U'A');
    EXPECT_EQ(renderer.glyphs().get(*small, U'A'), a);
    ASSERT_NE(a->page, nullptr);
    EXPECT_GT(b->size.y, a->size.y * 3);
    EXPECT_LT(a->offset.y, 0); // the letter stands above the baseline
    EXPECT_EQ(renderer.glyphs().get(*small, U' ')->page, nullptr);
}
