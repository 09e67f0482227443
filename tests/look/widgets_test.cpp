/*
 * Builds a gift dialog out of the look widgets, paints it to a PNG and samples its pixels, then
 * taps it through the fixture to see which clicks arrive. LookDialog's build() sets panel, close
 * and collect, which are null until then, so a test calls it before using them, and two counters
 * record the clicks. A separate test asks the icon font for the glyphs the game names.
 */
#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

using engine::Node;

// Reads back a written screenshot for checks of what a player would see.
class Picture {
public:
    explicit Picture(const std::string& file) {
        // A file that cannot be loaded leaves surface_ null. near() reads through that pointer
        // without a check, so a test has to assert loaded() first.
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            // Converting to one fixed layout lets near() read red, green and blue as bytes 0, 1
            // and 2 on a little-endian machine, whatever format the PNG was decoded to.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool loaded() const { return surface_ != nullptr; }
    bool near(glm::vec2 at, engine::Color expected, int tolerance = 10) const {
        // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel. The
        // point is cut down to a whole pixel and must lie inside the picture.
        const auto* px = static_cast<const Uint8*>(surface_->pixels) +
                         static_cast<int>(at.y) * surface_->pitch + static_cast<int>(at.x) * 4;
        const float channels[] = {expected.r, expected.g, expected.b};
        for (int i = 0; i < 3; ++i) {
            // A colour channel of 0.5 becomes 127.5 + 0.5 = 128 before it is compared. The
            // tolerance applies to each channel separately, so a single channel too far off fails
            // the sample.
            if (std::abs(px[i] - static_cast<int>(channels[i] * 255 + 0.5f)) > tolerance) return false;
        }
        return true;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class LookDialog : public UiFixture {
protected:
    void build() {
        look::backdrop(canvas->node());
        panel = &look::panel(canvas->node(), "UIDailyRewards", {1000, 1150});
        look::titlePill(*panel, "DAILY GIFT");
        close = &look::closeButton(*panel);
        close->onClick.connect([this] { ++closes; });
        look::coin(*panel, "coin", 150).rect.anchoredPosition = {-110, -60};
        Node& amount = scene.create("amount", panel);
        amount.rect.anchoredPosition = {70, -60};
        amount.rect.sizeDelta = {220, 150};
        look::label(amount, "value", "60", look::type::headline, look::palette::ink);
        collect = &look::pillButton(*panel, "btnCollect", "COLLECT", look::ButtonStyle::Go);
        collect->node().rect.anchoredPosition = {0, -390};
        collect->onClick.connect([this] { ++collects; });
        look::badge(*panel, "dot", "");
    }

    Node* panel = nullptr;
    engine::Button* close = nullptr;
    engine::Button* collect = nullptr;
    int closes = 0;
    int collects = 0;
};

TEST_F(LookDialog, DrawsInThePaletteAndItsButtonsAnswer) {
    build();
    engine::Window window({"look", screenSize, true, false});
    engine::Painter painter(scene, window.renderer());
    frame();
    painter.paint();
    const std::string file = ::testing::TempDir() + "look_dialog.png";
    ASSERT_TRUE(window.renderer().savePng(file));

    Picture shot(file);
    ASSERT_TRUE(shot.loaded());
    // The samples are taken away from the widgets' centres, where a caption would put its own
    // colour under the point.
    const glm::vec2 panelArea = centre(*panel) + glm::vec2{-180, 60};
    EXPECT_TRUE(shot.near(panelArea, look::palette::cream)) << "panel";
    const glm::vec2 pill = centre(*panel->child("title"));
    EXPECT_TRUE(shot.near(pill + glm::vec2{-130, 0}, look::palette::second, 24)) << "title pill";
    EXPECT_TRUE(shot.near(centre(collect->node()) + glm::vec2{-100, 14}, look::palette::go, 16)) << "button";

    tap(centre(collect->node()));
    tap(centre(close->node()));
    tap(centre(*panel)); // the panel itself is no button
    EXPECT_EQ(collects, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(LookDialog, BackdropTakesTouchesMeantForWhatLiesBelow) {
    auto& below = look::pillButton(canvas->node(), "btnBelow", "PLAY", look::ButtonStyle::Second);
    int presses = 0;
    below.onClick.connect([&] { ++presses; });
    // This first tap shows that the button answers while nothing covers it, so the count of 1 is
    // the baseline for the tap after the dialog opens.
    tap(centre(below.node()));
    EXPECT_EQ(presses, 1);
    build();
    frame();
    tap(centre(below.node()) + glm::vec2{0, 700}); // off the panel, on the backdrop
    EXPECT_EQ(presses, 1);
}

} // namespace

namespace {

TEST(LookGlyphs, EveryIconTheGameNamesIsInTheIconFont) {
    namespace g = look::glyph;
    engine::Font* font =
        engine::Fonts::shared().get(engine::FontFamily::Icons, engine::FontStyle::Normal, 48);
    ASSERT_NE(font, nullptr);
    for (char32_t glyph : {g::close, g::settings, g::plus, g::star, g::gift, g::back, g::bulb, g::shuffle,
                           g::hammer, g::rocket, g::book, g::trophy}) {
        EXPECT_TRUE(font->hasGlyph(glyph)) << std::hex << static_cast<unsigned>(glyph);
    }
}

} // namespace
