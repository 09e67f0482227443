/*
 * Paints canvases through a window's renderer, saves the result as a PNG and checks single pixels,
 * so the finished picture is what counts. The CanvasDraw fixture makes a temporary folder with a
 * red picture, points the texture store at it and removes it at the end. Tests place boxes by
 * centre and size in canvas units, call shoot() and find the pixels to look at with toScreen() or
 * centre(). Some also count draw calls, and the two scaling tests resize the canvas without
 * painting.
 */
#include "engine/render/log_capture.h"
#include "engine/render/window.h"
#include "engine/ui/picture.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

#include <filesystem>
#include <functional>
#include <stdlib.h>

using namespace engine;

namespace {

constexpr Color black = Color::rgb(0x000000), white = Color::rgb(0xffffff), red = Color::rgb(0xff0000),
                blue = Color::rgb(0x0000ff);

class CanvasDraw : public UiFixture {
protected:
    CanvasDraw() {
        painter.background = black;
        // A folder of this run's own: other builds on the machine run the same test at the same time.
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) /
             ("lw-canvas-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              "-XXXXXX"))
                .string();
        // mkdtemp writes the real name over the Xs in the buffer itself, so pattern names the new
        // folder afterwards. The failure is only recorded, because an ASSERT cannot return from a
        // constructor.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make " << pattern;
        dir = pattern;
        std::filesystem::create_directories(dir / "ui");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        // Sprites are named relative to the root and without the extension, so setSprite("ui/red")
        // finds this file.
        IMG_SavePNG(s, (dir / "ui/red.png").c_str());
        SDL_FreeSurface(s);
        window.renderer().textures().setRoot(dir.string());
    }
    ~CanvasDraw() override { std::filesystem::remove_all(dir); }

    Image& image(Node& parent, glm::vec2 at, glm::vec2 size, Color color) {
        auto& img = *box(parent, "image", at, size).get<Image>();
        img.color = color;
        return img;
    }
    // Each call overwrites the previous shot. A draw call count read afterwards belongs to this
    // one paint.
    Picture shoot() {
        painter.paint();
        std::string file = (dir / "shot.png").string();
        EXPECT_TRUE(window.renderer().savePng(file));
        return Picture(file);
    }

    // Must stay ahead of painter, which is built from this window's renderer; members are built in
    // the order of their declaration.
    Window window{{"test", screenSize, true, false}};
    Painter painter{scene, window.renderer()};
    std::filesystem::path dir;
};

} // namespace

TEST_F(CanvasDraw, GroupsFadeTheirSubtreeAndMasksClipIt) {
    Node& faded = scene.create("faded", &canvas->node());
    faded.rect.stretch();
    faded.add<CanvasGroup>().alpha = 0.5f;
    Image& half = image(faded, {-300, 0}, {400, 400}, white);
    Node& mask = box(canvas->node(), "mask", {300, 0}, {200, 200});
    // The mask's own box has the background's colour, so only the blue child can show at the
    // points checked.
    mask.get<Image>()->color = black;
    mask.add<RectMask>();
    Image& clipped = image(mask, {0, 0}, {600, 600}, blue);

    Picture shot = shoot();
    // White at half alpha over black gives 127.5; the tolerance of 2 covers rounding.
    EXPECT_TRUE(shot.at(centre(half.node())).near(Color::rgb(0x808080), 2));
    EXPECT_TRUE(shot.at(centre(clipped.node())).near(blue));
    glm::vec2 outside = canvas->toScreen(mask, {150, 0}); // inside the child, outside the mask
    EXPECT_TRUE(shot.at(outside).near(black));
}

TEST_F(CanvasDraw, HigherCanvasesPaintOnTop) {
    // The top canvas is made before the bottom one, so creation order cannot give the expected
    // result. The boxes reach 100, 200 and 300 units from the centre, so the points 0, 150 and 250
    // each show a different canvas.
    Canvas& top = addCanvas("Butterfly", CanvasOrder::Butterfly);
    Canvas& bottom = addCanvas("Background", CanvasOrder::Background);
    Image& over = image(top.node(), {0, 0}, {200, 200}, red);
    image(bottom.node(), {0, 0}, {600, 600}, blue);
    image(canvas->node(), {0, 0}, {400, 400}, white);
    Picture shot = shoot();
    EXPECT_TRUE(shot.at(centre(over.node())).near(red));
    EXPECT_TRUE(shot.at(canvas->toScreen(canvas->node(), {150, 0})).near(white));
    EXPECT_TRUE(shot.at(canvas->toScreen(canvas->node(), {250, 0})).near(blue));
}

TEST_F(CanvasDraw, PicturesDrawFilledOrNotAtAllWhenMissing) {
    Image& fill = image(canvas->node(), {0, 300}, {400, 200}, white);
    fill.setSprite("ui/red");
    fill.type = ImageType::Filled;
    fill.fillAmount = 0.5f;
    // Capturing starts before the missing sprite is set, so the message is caught whether it comes
    // from setSprite or from painting.
    LogCapture log;
    Image& missing = image(canvas->node(), {0, -300}, {400, 200}, white);
    missing.setSprite("ui/absent");
    Picture shot = shoot();
    EXPECT_TRUE(shot.at(canvas->toScreen(fill.node(), {-100, 0})).near(red));
    // Half of the 400 units is filled from the left, so x = -100 is painted and x = 100 is bare.
    EXPECT_TRUE(shot.at(canvas->toScreen(fill.node(), {100, 0})).near(black));
    EXPECT_TRUE(shot.at(centre(missing.node())).near(black));
    EXPECT_NE(log.text().find("ui/absent"), std::string::npos);
    EXPECT_EQ(fill.pictureSize(), glm::ivec2(16, 16));
}

TEST_F(CanvasDraw, LetterboxShowsExactlyTheReferenceCentred) {
    canvas->scaleMode = CanvasScale::Letterbox;
    canvas->resize({1000, 900});
    EXPECT_EQ(canvas->size(), glm::vec2(1280, 2276));
    // The ratios are 1000 / 1280 = 0.78 and 900 / 2276 = 0.395, and the smaller one lets both
    // sides fit. The width then takes 506 pixels and leaves 247 on either side.
    float scale = 900.0f / 2276;
    EXPECT_FLOAT_EQ(canvas->scale(), scale);
    glm::vec2 left = canvas->toScreen(canvas->node(), {-640, 1138});
    EXPECT_NEAR(left.x, (1000 - 1280 * scale) / 2, 1e-3);
    // Canvas y grows upwards and screen y downwards, so the top edge at 1138 lands on row 0.
    EXPECT_NEAR(left.y, 0, 1e-3);
    // The canvas node spans the interface camera's height in world units.
    EXPECT_FLOAT_EQ(canvas->node().localScale.y * canvas->size().y, Canvas::worldHeight);
}

// Matching both sides equally: a window wider than the reference grows the canvas's width and
// shrinks its height by the same factor, and the scale is the mean of the two ratios.
TEST_F(CanvasDraw, MatchingBothSidesSplitsTheDifference) {
    canvas->referenceSize = {1700, 2600};
    canvas->scaleMode = CanvasScale::MatchBoth;
    canvas->resize({1536, 2048});
    // The mean is the geometric one: 0.904 and 0.788 give 0.844. The canvas becomes about 1821 by
    // 2428, which is 1.071 times wider and 1.071 times lower than the reference.
    const float scale = std::sqrt(1536.0f / 1700 * (2048.0f / 2600));
    EXPECT_FLOAT_EQ(canvas->scale(), scale);
    EXPECT_NEAR(canvas->size().x, 1536 / scale, 1e-2);
    EXPECT_NEAR(canvas->size().y, 2048 / scale, 1e-2);
    EXPECT_GT(canvas->size().x, 1700);
    EXPECT_LT(canvas->size().y, 2600);
}

TEST_F(CanvasDraw, EmojiKeepTheirOwnColoursInInkText) {
    Node& n = box(canvas->node(), "avatar", {0, 0}, {600, 300});
    n.get<Image>()->color = white;
    auto& text = scene.create("label", &n).add<Text>();
    text.node().rect.stretch();
    text.settings.size = 200;
    text.settings.hAlign = HAlign::Center;
    text.settings.vAlign = VAlign::Middle;
    text.color = Color::rgb(0x3a3560);
    text.setText("\xf0\x9f\xa6\x8b"); // butterfly
    Picture shot = shoot();
    int colourful = 0;
    glm::vec2 c = centre(n);
    for (int dx = -40; dx <= 40; dx += 2) {
        for (int dy = -40; dy <= 40; dy += 2) {
            Pixel p = shot.at(c + glm::vec2(dx, dy));
            // Counts a sample whose strongest and weakest channels differ by more than 80. The ink
            // has a spread of 0x60 - 0x35 = 43 and white has none, so a butterfly drawn in ink
            // would count nothing.
            colourful += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80;
        }
    }
    EXPECT_GT(colourful, 20);
}

namespace {

// A way of laying something over the whole window; each either hides what is below or lets it show.
struct Overlay {
    const char* name;
    bool hides;
    std::function<void(Image&, Node& holder)> shape;
};

} // namespace

TEST_F(CanvasDraw, WhatHidesTheWholeWindowLeavesEverythingBelowUnpainted) {
    // A cover hides what is below only if it is opaque, unclipped and upright and reaches every
    // edge; each entry marked false breaks one of these conditions.
    const Overlay overlays[] = {
        {"plain colour", true, [](Image&, Node&) {}},
        {"opaque picture", true, [](Image& img, Node&) { img.setSprite("ui/red"); }},
        {"translucent colour", false, [](Image& img, Node&) { img.color.a = 0.9f; }},
        {"picture with see-through pixels", false, [](Image& img, Node&) { img.setSprite("ui/glass"); }},
        {"faded group", false, [](Image& img, Node&) { img.node().add<CanvasGroup>().alpha = 0.9f; }},
        {"masked", false, [](Image&, Node& holder) { holder.add<RectMask>(); }},
        {"short of an edge", false,
         [](Image& img, Node&) {
             img.node().rect.sizeDelta = {0, -4};
         }},
        {"turned", false,
         [](Image& img, Node&) {
             img.node().localEuler = {0, 0, 1};
         }},
        {"fitted to its picture", false,
         [](Image& img, Node&) {
             img.setSprite("ui/red");
             // The picture is square, so keeping its shape leaves part of any canvas that is not
             // square uncovered.
             img.preserveAspect = true;
         }},
    };
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ABGR8888);
    // Alpha 128 makes each pixel half see-through. The file is written before the loop runs the
    // entry that loads it.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 128));
    IMG_SavePNG(s, (dir / "ui/glass.png").c_str());
    SDL_FreeSurface(s);
    Canvas& bottom = addCanvas("Background", CanvasOrder::Background);
    image(bottom.node(), {0, 0}, {600, 600}, blue);
    for (const Overlay& overlay : overlays) {
        SCOPED_TRACE(overlay.name);
        Node& holder = scene.create("holder", &canvas->node());
        holder.rect.stretch();
        // The boxes under, cover and above are siblings made in this order, which is also the
        // order in which they are painted.
        Node& under = box(holder, "under", {0, 0}, {300, 300});
        under.get<Image>()->color = white;
        Node& cover = scene.create("cover", &holder);
        cover.rect.stretch();
        Image& img = cover.add<Image>();
        img.color = red;
        overlay.shape(img, holder);
        Image& above = image(holder, {0, 500}, {100, 100}, white);
        // The nodes have just been made and changed, so their rectangles must be brought up to
        // date before painting decides whether the cover reaches the edges.
        canvas->layoutNow();

        Picture shot = shoot();
        // The four are the blue box on the other canvas, under, cover and above. A hiding cover
        // leaves itself and above, so what it skips includes the lower canvas.
        const long long drawn = overlay.hides ? 2 : 4;
        EXPECT_EQ(window.renderer().drawCalls(), drawn);
        EXPECT_TRUE(shot.at(centre(above.node())).near(white));
        if (overlay.hides) {
            EXPECT_TRUE(shot.at(centre(under)).near(red));
        }
        holder.destroy();
        // A frame runs after the destruction so that the next pass counts its own boxes only.
        frame();
    }
}

TEST_F(CanvasDraw, InvisibleGeometryIsNotSentToTheDevice) {
    image(canvas->node(), {0, 0}, {600, 600}, Color::clear());
    image(canvas->node(), {0, 0}, {200, 200}, white);
    Picture shot = shoot();
    // The one call belongs to the white box. The point at x = 250 lies inside the clear box only,
    // so it keeps the background.
    EXPECT_EQ(window.renderer().drawCalls(), 1);
    EXPECT_TRUE(shot.at(canvas->toScreen(canvas->node(), {250, 0})).near(black));
}
