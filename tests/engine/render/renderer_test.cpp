/*
 * Draws into a real 540 by 960 window and checks the result by saving the frame as a PNG and
 * reading pixels back. Other tests look at the caches behind the renderer, which hold pictures,
 * glyphs and font faces, mostly by comparing pointers: the same pointer means that nothing was
 * loaded twice. A call to renderer.clear() starts a frame, and that is when the caches do their
 * deferred work, such as uploading prefetched pictures, trimming to the budget or noticing a new
 * window size. Test pictures are written to a folder of their own, which is removed after the
 * test.
 */
#include "engine/render/log_capture.h"
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
};

// Reads a pixel of a PNG the renderer wrote.
Rgba pixelOf(const std::string& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    EXPECT_NE(loaded, nullptr) << file;
    // The expectation above has already failed the test, so zeros are enough here and the code
    // below is spared a null surface.
    if (!loaded) return {};
    // On a little-endian machine this format lies in memory as R, G, B, A, the order in which the
    // bytes are read below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    // Rows are pitch bytes apart, which can be more than width times 4.
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgba out{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return out;
}

// GoogleTest builds a new fixture for each test, so the window and its caches start fresh every
// time. The window opens before SetUp() and closes after TearDown().
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs of the same test in other builds out of this folder.
        dir = std::filesystem::temp_directory_path() /
              ("lw-render-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    Window window{{"test", {540, 960}, true, false}};
    // Refers into the window, so it has to stay declared after it.
    Renderer& renderer = window.renderer();
};

// Draws a plain rectangle in output pixels, counted from the top left with y down, so the same
// coordinates can be passed to pixelOf().
void fillPixels(Renderer& r, glm::vec2 min, glm::vec2 max, Color c) {
    Mesh mesh;
    addQuad(mesh, min, max, {}, c);
    r.draw(mesh);
}

} // namespace

// Both results fit a shape of 1280 by 2276. In a wide window the height decides: 1080 * 1280 /
// 2276 is 607.4, giving 607. In a narrow, tall one the width decides: 640 * 2276 / 1280 = 1138.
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
    // Clips are x, y, width and height. The second spans 50 to 250 and the first 0 to 100, so 50
    // to 100 is left on both axes.
    EXPECT_EQ(*renderer.clip(), (PixelRect{50, 50, 50, 50}));
    fillPixels(renderer, {0, 0}, {540, 960}, Color::rgb(0xffffff));
    renderer.popClip();
    EXPECT_EQ(*renderer.clip(), (PixelRect{0, 0, 100, 100}));
    renderer.popClip();
    // With the last clip gone there is none at all, reported as null and not as a full-window
    // rectangle.
    EXPECT_EQ(renderer.clip(), nullptr);
    std::string file = (dir / "clip.png").string();
    ASSERT_TRUE(renderer.savePng(file));
    // One point lies in both clips, one in the first alone and one in the second alone. The clips
    // were popped before saving, but they had taken effect when the fill was drawn.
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
    // The same pointer shows that the second request was served from the cache.
    EXPECT_EQ(renderer.textures().get("bg_image/red"), red);

    // Created just before the failing request, so the captured text cannot come from the earlier
    // loads.
    LogCapture log;
    EXPECT_EQ(renderer.textures().get("bg_image/nowhere"), nullptr);
    EXPECT_NE(log.text().find("bg_image/nowhere"), std::string::npos);
}

TEST_F(RendererTest, GlyphsAreRasterisedOnceAtTheirPixelSize) {
    Font* small = Fonts::shared().get(FontFamily::Interface, FontStyle::Bold, 20);
    Font* large = Fonts::shared().get(FontFamily::Interface, FontStyle::Bold, 80);
    ASSERT_TRUE(small && large);
    const Glyph* a = renderer.glyphs().get(*small, U'A');
    // The first glyph is still used after this lookup, so a cached glyph must keep its address
    // while others are added.
    const Glyph* b = renderer.glyphs().get(*large, U'A');
    EXPECT_EQ(renderer.glyphs().get(*small, U'A'), a);
    ASSERT_NE(a->page, nullptr);
    // The size ratio is 4; asking for more than 3 leaves room for rounding to whole pixels.
    EXPECT_GT(b->size.y, a->size.y * 3);
    EXPECT_LT(a->offset.y, 0); // the letter stands above the baseline
    // A space has nothing to draw and so no page; callers must check for null before asking for a
    // texture.
    EXPECT_EQ(renderer.glyphs().get(*small, U' ')->page, nullptr);
}

// A glyph added while the driver may still draw the last frame goes to the page's other texture, which
// must then hold the page's earlier glyphs too; the texture that only the frame before last drew with
// is free again.
TEST_F(RendererTest, NewGlyphsGoToThePageTextureTheLastFrameDidNotDrawWith) {
    Font* font = Fonts::shared().get(FontFamily::Interface, FontStyle::Bold, 80);
    ASSERT_TRUE(font);
    const Color black{0, 0, 0, 1};
    // The texture is asked for at the moment of drawing because a page can switch textures when a
    // glyph is added. The uv stays valid, since both textures share one layout.
    auto drawGlyph = [&](const Glyph& glyph) {
        Mesh mesh;
        addQuad(mesh, {100, 100}, {300, 300}, glyph.uv, Color::white());
        renderer.draw(mesh, glyph.page->texture());
    };
    renderer.clear(black);
    const Glyph* first = renderer.glyphs().get(*font, U'I');
    ASSERT_TRUE(first->page && first->page->texture());
    const Texture* drawnFirst = first->page->texture();
    drawGlyph(*first);

    renderer.clear(black);
    const Glyph* second = renderer.glyphs().get(*font, U'L');
    EXPECT_EQ(second->page, first->page);
    // The first texture was drawn with in the previous frame, so adding the L moves the page to
    // its other one.
    EXPECT_NE(second->page->texture(), drawnFirst);
    // Draws the old glyph on purpose: it was added before the switch and must be present in the
    // second texture too.
    drawGlyph(*first);
    const std::string file = (dir / "glyph.png").string();
    ASSERT_TRUE(renderer.savePng(file));
    EXPECT_GT(pixelOf(file, 200, 200).r, 200); // the bar of the I, from the other texture

    renderer.clear(black);
    // The returned glyph is not needed; adding it makes the page switch back, now that the second
    // texture is the one the last frame drew with.
    renderer.glyphs().get(*font, U'T');
    EXPECT_EQ(first->page->texture(), drawnFirst);
}

TEST_F(RendererTest, SizesOfABitmapFaceShareOneFaceAndItsGlyphs) {
    // A separate Fonts object, not the shared one, so that openFaces() counts nothing but the
    // faces opened here.
    Fonts fonts;
    Font* small = fonts.get(FontFamily::Emoji, FontStyle::Normal, 24);
    Font* large = fonts.get(FontFamily::Emoji, FontStyle::Normal, 96);
    ASSERT_TRUE(small && large);
    EXPECT_NE(small, large);
    EXPECT_EQ(small->raw(), large->raw());
    EXPECT_EQ(fonts.openFaces(), 1u);
    EXPECT_GT(large->scale(), small->scale() * 3); // one bitmap, drawn at each size
    // The glyph cache goes by face and not by size, so both sizes get the very same glyph.
    EXPECT_EQ(renderer.glyphs().get(*small, U'\U0001F98B'), renderer.glyphs().get(*large, U'\U0001F98B'));

    ASSERT_TRUE(fonts.get(FontFamily::Interface, FontStyle::Normal, 30));
    ASSERT_TRUE(fonts.get(FontFamily::Interface, FontStyle::Italic, 30)); // the same file, slanted
    ASSERT_TRUE(fonts.get(FontFamily::Interface, FontStyle::Normal, 31));
    // The emoji face plus three more: unlike the bitmap face, this family opens one per style and
    // size.
    EXPECT_EQ(fonts.openFaces(), 4u);
}

TEST_F(RendererTest, FontsLeftUnusedCloseAndOpenAgainWithTheirGlyphsKept) {
    Fonts fonts;
    ASSERT_TRUE(fonts.get(FontFamily::Interface, FontStyle::Bold, 40));
    Font* idle = fonts.get(FontFamily::Interface, FontStyle::Bold, 41);
    ASSERT_TRUE(idle);
    // Copied now because the face is closed during the loop, after which the old font pointer is
    // not used again.
    const std::uint32_t idleFace = idle->faceId();
    const Glyph* glyph = renderer.glyphs().get(*idle, U'W');
    // Size 40 is asked for in every frame and so stays in use, while size 41 is left alone until
    // it passes the idle limit, with 60 frames to spare.
    for (long long frame = 0; frame <= Fonts::kIdleFrames + 60; ++frame) {
        fonts.get(FontFamily::Interface, FontStyle::Bold, 40);
        fonts.endFrame();
    }
    EXPECT_EQ(fonts.openFaces(), 1u) << "only the face in use stays open";
    Font* again = fonts.get(FontFamily::Interface, FontStyle::Bold, 41);
    ASSERT_TRUE(again);
    EXPECT_EQ(fonts.openFaces(), 2u);
    // The id stands for the family, style and size, not for one opening of the face. That is what
    // lets the glyph cache find the W again after the font was closed.
    EXPECT_EQ(again->faceId(), idleFace);
    EXPECT_NE(fonts.get(FontFamily::Interface, FontStyle::Bold, 40)->faceId(), idleFace);
    EXPECT_EQ(renderer.glyphs().get(*again, U'W'), glyph) << "kept, not rasterised again";
}

namespace {

// An alpha below 255 gives a see-through picture, which the cache must not report as opaque.
void writePicture(const std::filesystem::path& file, glm::ivec2 size, Uint8 alpha = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 128, 255, alpha));
    std::filesystem::create_directories(file.parent_path());
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

// Asks SDL for the real size of the texture. Texture::size() reports the size of the picture file
// instead, and the two differ once a picture was decoded smaller.
glm::ivec2 decodedSize(const Texture& texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture.raw(), nullptr, nullptr, &w, &h);
    return {w, h};
}

} // namespace

TEST_F(RendererTest, PicturesLargerThanTheWindowAreDecodedJustLargeEnoughToCoverIt) {
    struct Case {
        const char* name;
        glm::ivec2 size, decoded;
        bool opaque;
    };
    // The scale is the larger of 540 / width and 960 / height, and never above 1. For "wide" these
    // are 0.25 and 0.5, so 0.5 gives 1080 by 960. For the 1080 by 480 picture the height would
    // need a scale of 2, so it keeps its size.
    const Case cases[] = {
        {"tall", {1280, 2276}, {540, 961}, true}, // 2276 * 540 / 1280 rounds up
        {"wide", {2160, 1920}, {1080, 960}, true},
        {"wider than the window only", {1080, 480}, {1080, 480}, true},
        {"see-through", {1080, 1920}, {540, 960}, false},
    };
    renderer.textures().setRoot(dir.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writePicture(dir / (std::string(c.name) + ".png"), c.size, c.opaque ? 255 : 200);
        const Texture* texture = renderer.textures().get(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->size(), c.size);
        EXPECT_EQ(decodedSize(*texture), c.decoded);
        EXPECT_EQ(texture->opaque(), c.opaque);
    }
}

// Read on a worker, a picture is uploaded at the start of a coming frame, or at once when asked for
// first; one that cannot be found is named just as a read one would be.
TEST_F(RendererTest, PrefetchedPicturesArriveAtAComingFrameAsIfRead) {
    writePicture(dir / "ahead.png", {64, 32});
    writePicture(dir / "asked.png", {16, 16}, 128);
    TextureCache& cache = renderer.textures();
    cache.setRoot(dir.string());
    LogCapture log;
    for (const char* path : {"ahead", "asked", "nowhere"})
        cache.prefetch(path);
    const Texture* asked = cache.get("asked");
    ASSERT_NE(asked, nullptr);
    EXPECT_FALSE(asked->opaque());
    // Taken before the next clear(), so the baseline holds the picture asked for and not yet the
    // one waiting for upload.
    const size_t withAsked = cache.bytes();
    // The worker's timing is unknown, so frames are run until the byte count changes. The limit of
    // 2000 turns an upload that never comes into a failed expectation, not a hang.
    for (int frame = 0; frame < 2000 && cache.bytes() == withAsked; ++frame) {
        renderer.clear(Color::rgb(0x000000));
        SDL_Delay(1);
    }
    EXPECT_EQ(cache.bytes(), withAsked + 64 * 32 * 4) << "uploaded without being asked for";
    const Texture* ahead = cache.get("ahead");
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->size(), glm::ivec2(64, 32));
    EXPECT_TRUE(ahead->opaque());
    EXPECT_EQ(cache.get("nowhere"), nullptr);
    EXPECT_NE(log.text().find("Missing picture 'nowhere'"), std::string::npos);
}

TEST_F(RendererTest, OverItsBudgetTheCacheLetsGoOfThePicturesDrawnLongestAgo) {
    // Four bytes per pixel, so 1024 bytes a picture; the budget below has room for two.
    constexpr size_t kPicture = 16 * 16 * 4;
    renderer.textures().setRoot(dir.string());
    renderer.textures().setBudget(2 * kPicture);
    for (const char* name : {"old", "older", "drawn"})
        writePicture(dir / (std::string(name) + ".png"), {16, 16});
    TextureCache& cache = renderer.textures();
    // Requested one frame before the other two, which makes it the picture unused for longest.
    ASSERT_NE(cache.get("older"), nullptr);
    renderer.clear(Color::clear());
    const Texture* old = cache.get("old");
    const Texture* drawn = cache.get("drawn");
    // Three pictures are held against a budget of two: the limit is not enforced in the middle of
    // a frame, but at the next clear().
    EXPECT_EQ(cache.bytes(), 3 * kPicture);
    Mesh mesh;
    addQuad(mesh, {0, 0}, {16, 16}, {}, Color::white());
    renderer.draw(mesh, drawn);
    const unsigned before = cache.generation();

    renderer.clear(Color::clear());
    EXPECT_EQ(cache.bytes(), 2 * kPicture);
    // The generation changes when pictures are let go, so code that keeps texture pointers can
    // tell that it must fetch them again.
    EXPECT_NE(cache.generation(), before);
    EXPECT_EQ(cache.get("drawn"), drawn);
    // It was never drawn, but being asked for in the last frame was recent enough to keep it.
    EXPECT_EQ(cache.get("old"), old);
    // The one let go loads again when asked for.
    ASSERT_NE(cache.get("older"), nullptr);
    EXPECT_EQ(cache.get("older")->size(), glm::ivec2(16, 16));
}

TEST_F(RendererTest, ALargerWindowDecodesThePicturesAgain) {
    renderer.textures().setRoot(dir.string());
    writePicture(dir / "bg.png", {1280, 2276});
    EXPECT_EQ(decodedSize(*renderer.textures().get("bg")), glm::ivec2(540, 961));
    SDL_SetWindowSize(window.raw(), 1080, 1920);
    // The new size is noticed when the frame starts. The texture is then fetched again, not reused
    // from before: 1080 / 1280 is the larger scale, and 2276 times that is 1920.4, rounded up to
    // 1921.
    renderer.clear(Color::clear());
    EXPECT_EQ(decodedSize(*renderer.textures().get("bg")), glm::ivec2(1080, 1921));
}
