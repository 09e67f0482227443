/*
 * Covers the short message banner and the title badge. A banner message runs on its own timeline
 * from start to end state, and isEnd tells whether the next one may play. The badge turns the
 * player's title number into a row of the titles list's colours, applies it to its particles and
 * hands the title picture to the board.
 */
#include "board/ui_game.h"
#include "engine/render/window.h"
#include "engine/world/particle_system.h"
#include "meta/ui_academic_title.h"
#include "screen_fixture.h"
#include "screens/ui_tips_banner.h"

namespace {

class TipsBanner : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        banner = &UITipsBanner::build(canvas->node());
    }
    UITipsBanner* banner = nullptr;
};

} // namespace

TEST_F(TipsBanner, AMessageWhileOnePlaysIsDroppedAndTheEndMakesRoom) {
    EXPECT_FALSE(banner->node().activeSelf()) << "no banner, no open dialog";
    banner->starNo3Word();
    frame();
    EXPECT_TRUE(banner->node().activeSelf());
    EXPECT_FALSE(banner->isEnd);
    EXPECT_TRUE(banner->informationNo3Word->activeSelf());
    // Both calls come while the first message plays. They are dropped, not queued, so the "repeat"
    // text stays hidden until it is asked for again after the end.
    banner->starRepeat();
    banner->starNo3Word();
    EXPECT_TRUE(banner->informationNo3Word->activeSelf());
    EXPECT_FALSE(banner->iformationRepeat->activeSelf());
    frame(120); // it stands, closes and ends by itself
    EXPECT_TRUE(banner->isEnd);
    EXPECT_FALSE(banner->node().activeSelf());
    banner->starRepeat();
    frame();
    EXPECT_TRUE(banner->iformationRepeat->activeSelf());
    EXPECT_FALSE(banner->informationNo3Word->activeSelf());
    frame(120);
    EXPECT_FALSE(banner->node().activeSelf());
    EXPECT_TRUE(banner->isEnd); // and again: the timeline always ends in its end state
}

TEST(TitleBadge, OneColourPerFiveBandsAndTheFirstOutsideTheTable) {
    // Five bands share a row: 12 / 5 gives 2 and 29 / 5 gives 5. Band 30 would give row 6, past
    // the table, so it falls back to 0. Division drops the fraction, so -4 gives 0 by itself, but
    // -5 would give -1 and needs the fallback.
    for (auto [band, colour] : {std::pair{12, 2}, {-1, 0}, {-4, 0}, {-5, 0}, {0, 0}, {29, 5}, {30, 0}}) {
        EXPECT_EQ(UITitle::colourIndex(band), colour) << band;
    }
}

TEST_F(TipsBanner, TitleBadgeColoursItsParticlesOpaque) {
    auto& node = scene.create("badge", &canvas->node());
    auto& title = node.add<UITitle>();
    auto& particles =
        scene.create("particles", &node).add<engine::ParticleSystem>(engine::ParticleSettings{});
    title.colorParticale = &particles.node();
    // The board's badge takes the controller's pictures of the title reached.
    engine::Window window({"badge", screenSize, true, false});
    window.renderer().textures().setRoot(LETTERWING_BUILD_DATA_DIR);
    control->leveTitleBg = window.renderer().textures().get("bg_image/autumn_1");
    ASSERT_NE(control->leveTitleBg, nullptr);
    engine::Node& boardNode = *canvas->node().find("UIGame");
    boardNode.setActive(false);
    control->uIGame = &boardNode.add<UIGame>();
    // The titles list's row colours, one a row of five titles, opaque on the badge.
    const auto opaque = [](std::size_t row) {
        const engine::Color& c = UIAcademicTitle::AcademicTitleBkgClolor[row];
        return glm::vec4(c.r, c.g, c.b, 1);
    };
    user().leveTitleName = 12;
    title.changeReloadTitleName();
    // Title 12 lies in row 2. Alpha has to be 1 whatever the table holds.
    EXPECT_EQ(particles.settings().color.min, opaque(2));
    EXPECT_EQ(control->uIGame->tape, control->leveTitleBg);
    user().leveTitleName = -1; // no title yet
    title.changeReloadTitleName();
    EXPECT_EQ(particles.settings().color.min, opaque(0));
}
