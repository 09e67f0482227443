#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "foundation/app/ui_control.h"
#include "live_game.h"
#include "screens/ui_home.h"
#include "screens/ui_theme.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// A node's rectangle in window pixels, y down.
struct Span {
    float left, top, right, bottom;
};

Span spanOf(const engine::Node& node) {
    const engine::Canvas& canvas = *engine::Canvas::of(node);
    const engine::Rect r = node.localRect();
    const glm::vec2 a = canvas.toScreen(node, r.min), b = canvas.toScreen(node, r.max);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

constexpr float kPixel = 1;

bool coversWindow(const Span& s, glm::vec2 window) {
    return s.left <= kPixel && s.top <= kPixel && s.right >= window.x - kPixel &&
           s.bottom >= window.y - kPixel;
}

const std::pair<int, int> kPhone{540, 960}, kTallPhone{540, 1170}, kTablet{768, 1024};

const std::string kHome = "profile {\"needGuide\": false}\nstart\n";

// The screens that start lower on a tall phone, by their roots' names.
const std::set<std::string> kLowered{"UIloading",
                                     "UIHome",
                                     "UIDailyRewards",
                                     "UITop",
                                     "UIGame",
                                     "UILevel",
                                     "UIShop",
                                     "UIFreeCoins",
                                     "UIOptions",
                                     "UITips",
                                     "UIExtraWords",
                                     "UIGameGuide",
                                     "UIButterfly",
                                     "UIBurtterflyMap",
                                     "UIActivityEntry",
                                     "UIQuoteGame",
                                     "UILevels_Challenge",
                                     "UIQuoteTutorial",
                                     "UIRank",
                                     "UIRankNew",
                                     "UIPrompt_Facebook",
                                     "UIPVP_Poster",
                                     "UIPVP_Rank",
                                     "UIPVP_PostEnd",
                                     "UIPVP_Reawards",
                                     "UIEmail",
                                     "UICrossTip_Poster"};

void eachBelow(const engine::Node& node, const std::function<void(const engine::Node&)>& visit) {
    for (const auto& child : node.children()) {
        visit(*child);
        eachBelow(*child, visit);
    }
}

// Everything under the lowered screens that paints or shields the whole window.
std::set<std::string> windowPainters(const UIControl& control, glm::vec2 window) {
    std::set<std::string> paths;
    for (const engine::Node* root : control.TallScreenRoots())
        eachBelow(*root, [&](const engine::Node& node) {
            if (node.get<engine::Graphic>() && coversWindow(spanOf(node), window)) paths.insert(node.path());
        });
    return paths;
}

glm::vec2 windowOf(std::pair<int, int> size) {
    return {static_cast<float>(size.first), static_cast<float>(size.second)};
}

// On a tall phone each screen's root loses 100 canvas units at the top, once, and keeps its bottom
// edge; on other shapes the roots fill the window.
TEST(ScreenShape, ATallPhoneLowersEachScreenOnce) {
    for (const auto& size : {kPhone, kTallPhone, kTablet}) {
        const bool tall = size == kTallPhone;
        LiveGame game("shape-" + std::to_string(size.second), size);
        ASSERT_EQ(game.play(kHome), 0) << game.errors();
        const UIControl& control = *UIControl::selfInstance;
        const std::vector<engine::Node*> roots = control.TallScreenRoots();
        std::set<std::string> names;
        for (const engine::Node* root : roots) {
            names.insert(root->name());
            const engine::Canvas& canvas = *engine::Canvas::of(*root);
            const Span span = spanOf(*root);
            EXPECT_NEAR(span.top, tall ? 100 * canvas.scale() : 0, 0.01f) << root->path();
            EXPECT_NEAR(span.bottom, static_cast<float>(size.second), 0.01f) << root->path();
        }
        EXPECT_EQ(roots.size(), kLowered.size()) << size.second;
        EXPECT_EQ(names, kLowered) << size.second;
    }
}

// Scenery, dimming masks and touch shields that cover the window on a phone still cover it on a tall
// phone, while what a mask holds stays with the lowered screen: the hammer's cells wait over the board.
TEST(ScreenShape, BackdropsStillCoverATallWindow) {
    std::set<std::string> painters;
    {
        LiveGame game("shape-painters", kPhone);
        ASSERT_EQ(game.play(kHome), 0) << game.errors();
        painters = windowPainters(*UIControl::selfInstance, windowOf(kPhone));
    }
    for (const char* expected :
         {"uiCanvas/UIHome/homeBg", "uiCanvas/UIOptions/mask", "uiCanvas/UIGame/HummerMask"})
        EXPECT_TRUE(painters.count(expected)) << expected;

    LiveGame game("shape-painters-tall", kTallPhone);
    ASSERT_EQ(game.play(kHome), 0) << game.errors();
    const UIControl& control = *UIControl::selfInstance;
    const std::set<std::string> tall = windowPainters(control, windowOf(kTallPhone));
    for (const std::string& path : painters)
        EXPECT_TRUE(tall.count(path)) << path << " leaves a bare band above it";

    const auto roots = control.TallScreenRoots();
    const auto board =
        std::find_if(roots.begin(), roots.end(), [](auto* root) { return root->name() == "UIGame"; });
    ASSERT_NE(board, roots.end());
    const Span cells = spanOf(*(*board)->find("HummerMask/cells"));
    const Span area = spanOf(*(*board)->child("areaTrans"));
    EXPECT_NEAR(cells.top, area.top, 0.01f);
    EXPECT_NEAR(cells.bottom, area.bottom, 0.01f);
}

// The laid-out screen that particle placements measure against is the main canvas's own rectangle, which
// a tall phone makes taller; a tablet lays its canvases out for 1700 by 2600, weighing both sides, and
// shows the home picture 1700 wide in its own proportions, the board's backdrop at the same size.
TEST(ScreenShape, TheLaidOutScreenFollowsTheWindow) {
    for (const auto& size : {kPhone, kTallPhone, kTablet}) {
        LiveGame game("shape-size-" + std::to_string(size.second), size);
        ASSERT_EQ(game.play(kHome), 0) << game.errors();
        const UIControl& control = *UIControl::selfInstance;
        const engine::Node& home = *control.uIHome->node().child("homeBg");
        const engine::Canvas& main = *engine::Canvas::of(home);
        if (size != kTablet) {
            EXPECT_FLOAT_EQ(UIControl::cameraLength, main.size().y) << size.second;
            EXPECT_FLOAT_EQ(UIControl::cameraLengthWidth, main.size().x) << size.second;
            continue;
        }
        EXPECT_EQ(main.referenceSize, glm::vec2(1700, 2600));
        EXPECT_EQ(main.scaleMode, engine::CanvasScale::MatchBoth);
        const glm::ivec2 native = home.get<engine::Image>()->pictureSize();
        ASSERT_GT(native.x, 0);
        const float height = 1700.0f * static_cast<float>(native.y) / static_cast<float>(native.x);
        EXPECT_EQ(home.rect.sizeDelta, glm::vec2(1700, height));
        EXPECT_EQ(home.rect.anchoredPosition, glm::vec2(0, 340));
        EXPECT_EQ(control.uITheme->node().rect.sizeDelta, glm::vec2(1700, height));
        EXPECT_FLOAT_EQ(UIControl::cameraLength, height);
        EXPECT_FLOAT_EQ(UIControl::cameraLengthWidth, 1700);
    }
}

engine::Color colourOf(const glm::vec4& c) {
    return engine::Color{c.r, c.g, c.b, c.a};
}

// The background canvas's gradient fills whatever the screens leave of the window, a tablet's side
// margins among them: in home's scenery colours while home shows, in its resting colours once it has
// closed for a level.
TEST(ScreenShape, TheBackgroundGradientFollowsHome) {
    LiveGame game("shape-background", kTablet);
    ASSERT_EQ(game.play(kHome), 0) << game.errors();
    const UIHome& home = *UIControl::selfInstance->uIHome;
    ASSERT_NE(home.background, nullptr);
    EXPECT_TRUE(coversWindow(spanOf(home.background->node()), windowOf(kTablet)));
    EXPECT_EQ(home.background->color, colourOf(home.mLeftColor));
    EXPECT_EQ(home.background->color2, colourOf(home.mRightColor));
    ASSERT_EQ(game.play("tap UIHome/btnStarGame\nwait 2\n"), 0) << game.errors();
    EXPECT_EQ(home.background->color, colourOf(home.oriColorLeft));
    EXPECT_EQ(home.background->color2, colourOf(home.oriColorRight));
    EXPECT_NE(home.mLeftColor, home.oriColorLeft);
}

} // namespace
