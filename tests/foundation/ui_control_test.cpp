/*
 * Tests the central screen controller piece by piece, without its start-up. Part works on a small
 * scene: the stack of screen names that the back key acts on, canvas switching and object pools.
 * The rest feeds numbers and text to lookup, parsing and formatting functions. Some results land
 * in static state, such as the screen size, the host and the salt, so they outlast the controller
 * object that set them.
 */
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "foundation/storage.h"
#include "meta/ui_piggy_bank.h"
#include "platform/settings.h"
#include "screens/ui_net.h"
#include "screens/ui_options.h"
#include "services/analytics/ta_event.h"

#include <gtest/gtest.h>

namespace {

class ControlTest : public ::testing::Test {
protected:
    template <class D> D& screen(const char* name) {
        auto& d = scene.create(name).add<D>();
        // The dialog comes up even with false here, and the back-key test relies on it being
        // active after the step.
        d.Show(false);
        scene.step(1 / 60.0f);
        return d;
    }
    engine::Scene scene;
    UIControl control; // not placed: start-up does not run
};

} // namespace

TEST_F(ControlTest, AScreenShownAgainKeepsOneEntryOnTop) {
    control.PushStack("UIHome");
    control.PushStack("UIOptions");
    // Pushing a name already present moves it to the top instead of adding a second entry.
    control.PushStack("UIHome");
    EXPECT_EQ(control.UIStack, (std::vector<std::string>{"UIOptions", "UIHome"}));
    control.PopStack("UIHome");
    control.PopStack("UIShop"); // absent: nothing
    EXPECT_EQ(control.UIStack, std::vector<std::string>{"UIOptions"});
    EXPECT_TRUE(control.InStack("UIOptions"));
}

TEST_F(ControlTest, TheBackKeyActsOnTheTopNameOnly) {
    auto& options = screen<UIOptions>("UIOptions");
    auto& net = screen<UINet>("UINet");
    control.uIOptions = &options;
    control.uINet = &net;

    // With any of these names on top the key does nothing, and it must not reach through to the
    // dialogs below.
    for (auto top : {"UIGame", "UIHome", "uIProtect", "UIQuoteGame"}) {
        control.UIStack = {"UIOptions", "UINet", top};
        control.OnBackKey();
        scene.step(1 / 60.0f);
        EXPECT_TRUE(options.GetDialogActiveSelf()) << top;
        EXPECT_TRUE(net.GetDialogActiveSelf()) << top;
    }
    // An empty stack has no top to look at, so the key must simply return.
    control.UIStack.clear();
    control.OnBackKey();

    control.UIStack = {"UIOptions", "UINet"};
    // One press closes UINet alone; UIOptions beneath stays open until it is the top name itself.
    control.OnBackKey();
    scene.step(1 / 60.0f);
    EXPECT_FALSE(net.GetDialogActiveSelf());
    EXPECT_TRUE(options.GetDialogActiveSelf());
    control.UIStack = {"UIOptions"};
    control.OnBackKey();
    scene.step(1 / 60.0f);
    EXPECT_FALSE(options.GetDialogActiveSelf());
}

TEST_F(ControlTest, CanvasesSwitchBackToTheMainOne) {
    auto& main = scene.create("Main").add<engine::CanvasGroup>();
    auto& quote = scene.create("Quote").add<engine::CanvasGroup>();
    auto& activity = scene.create("Activity").add<engine::CanvasGroup>();
    control.uiCanvas = &main;
    control.quoteCanvas = &quote;
    control.activityCanvas = &activity;
    control.openQuoteCanvas();
    EXPECT_EQ(quote.alpha, 1);
    control.openUICanves();
    // Going back hides the other canvas and also stops it blocking raycasts, since an invisible
    // group that still did so would swallow input meant for the main one.
    EXPECT_EQ(quote.alpha, 0);
    EXPECT_FALSE(quote.blocksRaycasts);
    control.openActivityCanvas();
    EXPECT_EQ(main.alpha, 0);
    EXPECT_FALSE(main.blocksRaycasts);
    control.openUICanves();
    EXPECT_EQ(main.alpha, 1);
    EXPECT_TRUE(main.blocksRaycasts);
    EXPECT_EQ(activity.alpha, 0);
    EXPECT_FALSE(activity.blocksRaycasts);
}

TEST_F(ControlTest, PoolsTopUpByTheirRuleAndHandOutTheFirstChildren) {
    scene.registerTemplate("Cell", [](engine::Node& p) -> engine::Node& { return p.addChild("Cell"); });
    scene.registerTemplate("Coin", [](engine::Node& p) -> engine::Node& { return p.addChild("Coin"); });
    auto& root = scene.create("Pools");
    auto& cells = root.addChild("blockPool");
    auto& coins = root.addChild("coinPool");
    control.blockPool = cells.handle();
    control.coinPool = coins.handle();
    control.block = "Cell";
    control.coin = "Coin";
    // Cells are components in the game; here the nodes themselves stand for them.
    auto taken = control.getCoinPool(0);
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(coins.children().empty());

    for (int i = 0; i < 50; ++i)
        cells.addChild("Cell");
    // The pool holds 50 of the 64 cells wanted, so 14 are missing and 15 get added.
    const std::size_t before = cells.children().size();
    auto nodes = control.getBlockPool<engine::Node>(64);
    (void)nodes;
    EXPECT_EQ(cells.children().size(), before + 15); // one more than missing

    EXPECT_EQ(control.getCoinPool(20).size(), 20u);
    EXPECT_EQ(coins.children().size(), 20u); // exactly what was missing
    EXPECT_EQ(control.getCoinPool(20).front(), coins.children().front().get());
}

TEST(ControlTables, TitlesTimesColoursAndGiftRows) {
    struct Title {
        int points, index;
    };
    UIControl control;
    // Below 100 points there is no title, given as -1. The pairs around 200 and 400 check both
    // sides of a threshold: 199 is still 0, 200 is already 1.
    for (auto t : {Title{99, -1}, Title{100, 0}, Title{199, 0}, Title{200, 1}, Title{399, 1}, Title{400, 2},
                   Title{200000, 19}})
        EXPECT_EQ(control.returnUserTitleName(t.points), t.index) << t.points;

    // The span is 90061 seconds: hours run past 24 instead of turning into days, minutes and
    // seconds have two digits, and the trailing space is part of the text.
    EXPECT_EQ(UIControl::returnTimeFormat(0, 25 * 3600 + 61), "25 hrs 01 mins 01 secs ");
    EXPECT_EQ(UIControl::returnTimeFormat(10, 10), "0");
    EXPECT_EQ(UIControl::returnTimeFormat(10, 5), "0");

    // The prefix before the digits is skipped and a missing alpha means opaque; 80 in hex is 128
    // of 255.
    const auto c = UIControl::returnColor("0x#FF8000");
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_NEAR(UIControl::returnColor("#00000080").a, 128 / 255.0f, 1e-6);

    // The trailing carriage return, as left by Windows line ends, must not spoil the last number.
    const auto row = UIControl::ParseGiftRow("3,120,,2,x,1,1,2.5\r");
    EXPECT_EQ(row.index, 3);
    EXPECT_EQ(row.level, 120);
    EXPECT_EQ(row.coin, 0);
    EXPECT_EQ(row.hint, 2);
    EXPECT_EQ(row.hummer, 1);
    EXPECT_EQ(row.rocket, 1);
    EXPECT_EQ(row.bee, 1);
    EXPECT_FLOAT_EQ(row.point, 2.5f);
    EXPECT_EQ(UIControl::ParseGiftRow(",, x ,,,,,").index, 1309);

    EXPECT_EQ(UIControl::GetCountryNameWithISOCode("IN", "Region"), "India");
    EXPECT_EQ(UIControl::GetCountryNameWithISOCode("", "Region"), "Region");
}

TEST(ControlTables, ScreenShapes) {
    EXPECT_TRUE(UIControl::IsIphoneX(1080, 2340));
    EXPECT_FALSE(UIControl::IsPad(1080, 2340));
    EXPECT_TRUE(UIControl::IsPad(1536, 2048));
    // The ratio alone does not decide: 1200 by 1920 is 1.6 and counts as a pad, while 1440 by 2048
    // is about 1.42 and does not.
    EXPECT_TRUE(UIControl::IsPad(1200, 1920));
    EXPECT_FALSE(UIControl::IsPad(1440, 2048));
    EXPECT_FALSE(UIControl::IsIphoneX(1440, 2048));
}

TEST(ControlTables, PupaTypes) {
    for (auto [n, type] : {std::pair{2, 0}, std::pair{3, 0}, std::pair{4, 1}, std::pair{5, 2}})
        EXPECT_EQ(UIControl::returnNum(n, 0), type) << n;
}

TEST(ControlTables, PlacementsArePercentagesOfTheLaidOutScreen) {
    UIControl control;
    UIControl::cameraLengthWidth = 1000;
    UIControl::cameraLength = 2000;
    // With a screen of 1000 by 2000, x of 10 and 50 percent gives 100 and 500, and y of 25 and -5
    // percent gives 500 and -100. The two lists are paired by position.
    EXPECT_TRUE(control.readPrefabsParticale(R"([{"name": "leaves", "offect_X": "10,50", "offect_Y": "25,-5",
        "Rotation_X": "0", "Rotation_Y": "90", "Rotation_Z": "180"}])"));
    ASSERT_EQ(control.prefabsParticales.size(), 1u);
    const auto& p = control.prefabsParticales[0];
    EXPECT_EQ(p.particaleName, "leaves");
    EXPECT_EQ(p.pos, (std::vector<glm::vec2>{{100, 500}, {500, -100}}));
    EXPECT_EQ(p.rotation, (std::vector<glm::vec3>{{0, 90, 180}}));
    EXPECT_FALSE(control.readPrefabsParticale("{not json"));
    // Unreadable text adds nothing and leaves the earlier entry in place.
    EXPECT_EQ(control.prefabsParticales.size(), 1u);
}

TEST_F(ControlTest, HostsKeysAndTheSaltComeFromTheSettings) {
    constexpr const char* kSalt = "another.salt.0001";
    control.ApplySettings(
        platform::Settings::parse(R"({"config_host": "cfg.example", "attribution_dev_key": "k", )"
                                  R"("store_test_product": "p", "storage_salt": "another.salt.0001"})"));
    EXPECT_EQ(Storage::Digest("{}"), Storage::md5(std::string{kSalt} + "{}" + kSalt));
    EXPECT_EQ(VelmorGame::TAEvent::defaultDomain, "cfg.example");
    EXPECT_EQ(UIControl::attributionKey, "k");
    EXPECT_EQ(control.testProductId, "p");
    // Empty settings overwrite the host instead of keeping the former one.
    control.ApplySettings(platform::Settings{});
    EXPECT_TRUE(VelmorGame::TAEvent::defaultDomain.empty()); // no host: no request
}
