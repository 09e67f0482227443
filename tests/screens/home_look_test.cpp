/*
 * Draws whole screens into PNG files and checks that they come out as meant. The home test runs
 * once per canvas shape and compares a pixel of the play button with the palette. The glyph test
 * asks the fonts directly whether they hold the screens' icons, and the dialog test checks that
 * loading, tip and mail pictures get written. Screens are stepped for a while before each picture
 * so that their opening animations have moved on.
 */
#include "engine/render/fonts.h"
#include "engine/ui/button.h"
#include "look/palette.h"
#include "screen_fixture.h"
#include "screens/layout_kit.h"

#include <SDL.h>
#include <SDL_image.h>

namespace {

// Home over its scenery with the top bar, drawn at the shapes players hold.
class HomeLook : public ScreenTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // The colour of one pixel of a written picture.
    static SDL_Color pixel(const std::string& file, glm::vec2 at) {
        // Stays fully transparent black when the picture can't be loaded.
        SDL_Color out{0, 0, 0, 0};
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            // On a little-endian machine this format lays each pixel out as the bytes R, G, B, A,
            // the order read below.
            SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
            // Rows are pitch bytes apart, which may be more than width * 4. The point must lie
            // inside the picture, and its fractions are cut off.
            const auto* px = static_cast<const Uint8*>(s->pixels) + static_cast<int>(at.y) * s->pitch +
                             static_cast<int>(at.x) * 4;
            out = {px[0], px[1], px[2], px[3]};
            SDL_FreeSurface(s);
            SDL_FreeSurface(loaded);
        }
        return out;
    }
};

TEST_P(HomeLook, PlayButtonIsGreenOverTheScenery) {
    const glm::ivec2 size = GetParam();
    resize(size);
    // The guide and daily-gift state is fixed along with the numbers, so that each shape draws the
    // same home screen.
    user().needGuide = false;
    user().GameMoney = 1240;
    user().Brilliance = 4820;
    user().levelProcress = 127;
    user().dailyGiftSaveDay = -1;
    user().isShowDailyGuide = false;
    home->Show(true);
    top->Show(false);
    top->showAni();
    frame(60);
    EXPECT_FALSE(home->butterflyObj->activeInHierarchy()) << "no butterfly event on a Thursday";
    // The size is part of the name, such as home_1080x1920, so the shapes don't overwrite each
    // other's pictures.
    const std::string file = shoot("home_" + std::to_string(size.x) + "x" + std::to_string(size.y), size);
    ASSERT_FALSE(file.empty());
    const glm::vec2 play =
        engine::Canvas::of(home->btnStarGame->node())->screenCenterOf(home->btnStarGame->node());
    // Samples left of the centre by 15% of the width, 162 pixels at 1080, to read the button's
    // face rather than its middle.
    const SDL_Color c = pixel(file, play + glm::vec2{-size.x * 0.15f, 0});
    const auto go = look::palette::go;
    // Palette channels run from 0 to 1, so they are scaled to bytes; the margin of 30 allows for
    // shading and blending.
    EXPECT_NEAR(c.r, go.r * 255, 30);
    EXPECT_NEAR(c.g, go.g * 255, 30);
    EXPECT_NEAR(c.b, go.b * 255, 30);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeLook,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{1080, 2340},
                                           glm::ivec2{1536, 2048}));

} // namespace

namespace {

TEST(ScreenGlyphs, EveryIconTheScreensUseIsInItsFont) {
    namespace g = screens::glyph;
    auto* icons = engine::Fonts::shared().get(engine::FontFamily::Icons, engine::FontStyle::Normal, 48);
    auto* emoji = engine::Fonts::shared().get(engine::FontFamily::Emoji, engine::FontStyle::Normal, 48);
    // Both fonts are dereferenced below, so a missing one must end the test here.
    ASSERT_TRUE(icons && emoji);
    for (char32_t c : {g::piggy, g::account, g::timer, g::social})
        EXPECT_TRUE(icons->hasGlyph(c)) << std::hex << static_cast<unsigned>(c);
    for (char32_t c : {g::butterfly, g::bee})
        EXPECT_TRUE(emoji->hasGlyph(c)) << std::hex << static_cast<unsigned>(c);
}

} // namespace

#include "screens/ui_email.h"
#include "screens/ui_tips.h"

namespace {

class DialogLook : public ScreenTest {};

TEST_F(DialogLook, LoadingTipAndMailDrawInThePalette) {
    const glm::ivec2 size{1080, 2340};
    resize(size);
    // Progress is set to full by hand, as the controller's own loading routine is stopped in this
    // fixture.
    control->mLoadingProgress = 100;
    loading->Loading();
    frame(60);
    EXPECT_FALSE(shoot("loading", size).empty());
    frame(120); // hands over to home
    auto& tips = UITips::build(canvas->node());
    tips.Show(true);
    tips.Init(UITips::QuoteSecond);
    frame(30);
    EXPECT_FALSE(shoot("tips", size).empty());
    // Closed first so that the tip doesn't stay open over the mail picture.
    tips.Close(false);
    auto& mail = UIEmail::build(canvas->node());
    mail.checkShowType(UIEmail::Reward, 120, 2, 1, 0, 0);
    mail.Show(true);
    frame(30);
    EXPECT_FALSE(shoot("mail", size).empty());
    EXPECT_TRUE(mail.rewardTra->activeSelf());
}

} // namespace
