/*
 * Tests the loading screen: its bar climbs towards the controller's `mLoadingProgress` by one
 * percent a frame, waits when that stalls, and once full reports success, closes and hands over to
 * home or, for a new player, to the guide. Tests set the progress, call Loading(), which already
 * takes the first step, and then run frames until the screen has closed.
 */
#include "board/ui_game_guide.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "meta/shop/data_order.h"
#include "screen_fixture.h"
#include "screens/ui_theme.h"

namespace {

class LoadingScreen : public ScreenTest {
protected:
    // Frames until the screen has closed, at most `limit`.
    int framesToClose(int limit) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (loading->IsEnd()) return i;
        }
        // Keeps a screen that did not close apart from any real frame count, so callers can simply
        // ask for more than 0.
        return -1;
    }
};

} // namespace

TEST_F(LoadingScreen, AJumpToFullStillFillsOnePercentAFrameThenHandsOverToHome) {
    user().needGuide = false;
    control->mLoadingProgress = 100;
    loading->Loading();
    frame(50);
    EXPECT_EQ(loading->mProgress, 51); // the first step runs inside Loading
    EXPECT_NEAR(loading->bar->fillAmount, 0.51f, 1e-4f);
    EXPECT_FALSE(loading->IsEnd());
    const int more = framesToClose(200);
    ASSERT_GT(more, 0);
    // `more` counts from the 50 frames already run, so the sum shows that a target of 100 was not
    // reached in a jump.
    EXPECT_GE(50 + more, 100);
    EXPECT_EQ(loading->bar->fillAmount, 1.0f);
    EXPECT_EQ(count("loading_success"), 1);
    EXPECT_TRUE(home->node().activeSelf());
    EXPECT_TRUE(top->node().activeSelf());
    ASSERT_FALSE(control->UIStack.empty());
    EXPECT_EQ(control->UIStack.back(), "UIHome");
    // Further frames must not report success a second time.
    frame(30);
    EXPECT_EQ(count("loading_success"), 1);
}

TEST_F(LoadingScreen, ReportsSuccessOneFrameAfterTheBarIsFull) {
    control->mLoadingProgress = 100;
    bool full = false;
    loading->setLoadingCompleteCallback([&] { full = true; });
    loading->Loading();
    while (!full)
        frame();
    // The callback comes first, when the bar is full; the event follows on the next frame.
    EXPECT_EQ(count("loading_success"), 0);
    frame();
    EXPECT_EQ(count("loading_success"), 1);
}

TEST_F(LoadingScreen, AStalledControllerHoldsTheBarWithoutClosing) {
    control->mLoadingProgress = 42.5f;
    loading->Loading();
    frame(200);
    // The bar moves in whole steps while it is below the target: 42 is still under 42.5, so it
    // takes one more and rests at 43.
    EXPECT_EQ(loading->mProgress, 43);
    EXPECT_FALSE(loading->IsEnd());
    EXPECT_EQ(count("loading_success"), 0);
    control->mLoadingProgress = 100;
    EXPECT_GT(framesToClose(200), 0);
}

TEST_F(LoadingScreen, AReturningPlayersOrderBookIsCheckedOnTheWayHome) {
    user().needGuide = false;
    user().inkUnlockIndex = -1;
    auto& book = *Sulvaro::DataOrder::Instance();
    book.Init();
    // The order is created but not yet granted. The check on the way home grants it, which moves
    // inkUnlockIndex from -1 to 4.
    book.CreateOrder("paid while away", "word_zorv_bundle_0001");
    control->mLoadingProgress = 100;
    loading->Loading();
    ASSERT_GT(framesToClose(300), 0);
    EXPECT_EQ(user().inkUnlockIndex, 4); // the ink bundle's colours are unlocked
}

TEST_F(LoadingScreen, ANewPlayerGetsTheGuideWithTheBarUnderItsOverlays) {
    ASSERT_TRUE(user().needGuide);
    control->uITheme = &UITheme::build(canvas->node());
    control->useImagePath = "forest_1";
    UIGameGuide& guide = UIGameGuide::build(canvas->node());
    control->uIGameGuide = &guide;
    control->mLoadingProgress = 100;
    loading->Loading();
    ASSERT_GT(framesToClose(300), 0);
    EXPECT_TRUE(guide.GetDialogActiveSelf());
    EXPECT_TRUE(control->uITheme->node().activeSelf());
    EXPECT_EQ(control->uITheme->gameBkg->sprite(), "bg_image/forest_1");
    EXPECT_FALSE(home->node().activeSelf());
    // Siblings later in the order draw on top, so a fixed place low enough keeps the top bar under
    // the guide's overlays.
    EXPECT_EQ(top->node().siblingIndex(), UIloading::kGuideTopIndex);
}

// The level select's thumbnails are read during loading, one a frame, never all in one frame.
TEST_F(LoadingScreen, ReadsTheThumbnailsOneAFrameWhileTheBarFills) {
    // Pictures are read through a renderer's texture store, so this test needs a window of its
    // own.
    engine::Window window({"thumbnails", screenSize, true, false});
    window.renderer().textures().setRoot(LETTERWING_BUILD_DATA_DIR);
    control->Sprites = {{"autumn_1"}, {"autumn_2"}, {"sea_1"}};
    const auto loaded = [this] {
        return std::count_if(control->Sprites.begin(), control->Sprites.end(),
                             [](const auto& s) { return s.picture != nullptr; });
    };
    control->mLoadingProgress = 100;
    loading->Loading();
    // Loading() takes the first step itself, so one thumbnail may be read already; each frame may
    // add one more.
    EXPECT_LE(loaded(), 1);
    frame();
    EXPECT_LE(loaded(), 2);
    frame(3);
    EXPECT_EQ(loaded(), 3);
}

// Shown from a loading step, the screen fades in from nothing: its first frame shows none of it at
// full strength.
TEST_F(LoadingScreen, FadesInFromItsFirstFrame) {
    loading->Loading();
    const auto* group = loading->node().get<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    frame();
    // After one frame the fade must still be under way; a jump to full strength would fail here.
    EXPECT_LT(group->alpha, 0.5f);
    frame(60);
    EXPECT_EQ(group->alpha, 1.0f);
}
