/*
 * Drives the quote mode's top bar through its public calls and reads back its text, size and
 * transform after stepping the scene. The number shown and the player's balance are separate: a
 * test sets the balance, then calls an update or a count-up to move the text towards it. Timed
 * effects advance only through scene steps, so each wait is a number of 1/60 s frames.
 */
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/profile_fixture.h"
#include "meta/ui_shop.h"
#include "quote/ui_quote_top.h"

namespace {

class QuoteTop : public ProfileTest {
protected:
    void TearDown() override {
        // The pointer refers to a component owned by this fixture's scene, so it must be cleared
        // before the scene is destroyed, or the next test would find it dangling.
        UIControl::selfInstance = nullptr;
        ProfileTest::TearDown();
    }
    // Must stay declared before the canvas, whose initializer creates a node in it.
    engine::Scene scene;
    engine::Node& canvas = scene.create("quoteCanvas");
};

TEST_F(QuoteTop, TheBarFitsTheBalanceAndTheShopButtonOpensTheShop) {
    canvas.add<engine::Canvas>();
    auto& top = UIQuoteTop::build(canvas);
    user().GameMoney = 1240;
    top.UpdateMoney();
    EXPECT_EQ(top.moneyText->text(), "1240");
    // The width grows by 34 per digit: "1240" has four, so 34 * 4 + 124 = 260.
    EXPECT_EQ(top.CoinBar->rect.sizeDelta, glm::vec2(34 * 4 + 124, 100));
    top.UpdateSpecialCoinMoney();
    EXPECT_EQ(top.moneyText->text(), "1241");
    engine::Node& controlNode = scene.create("UIControl");
    controlNode.setActive(false);
    UIControl& control = controlNode.add<UIControl>();
    // Stops what the controller started when it was added, so that only the shop button acts here.
    scene.routines().stopAll(controlNode);
    UIControl::selfInstance = &control;
    control.uIShop = &UIShop::Build(canvas);
    top.ShopClick();
    EXPECT_TRUE(control.uIShop->node().activeSelf());
}

// The bar shares the main bar's count-up: from the number shown to the balance, only while shown.
TEST_F(QuoteTop, CountsUpFromTheShownNumberWhileShown) {
    canvas.add<engine::Canvas>();
    auto& top = UIQuoteTop::build(canvas);
    user().GameMoney = 100;
    top.UpdateMoney();
    user().GameMoney = 340;
    top.node().setActive(false);
    // Started while hidden: the 30 frames below last 0.5 s, longer than the 0.4 s count, yet the
    // text must still read 100.
    top.starGrowCoin(0.4f);
    top.node().setActive(true);
    for (int i = 0; i < 30; ++i)
        scene.step(1.0f / 60);
    EXPECT_EQ(top.moneyText->text(), "100") << "a hidden bar counts nothing";
    top.starGrowCoin(0.4f);
    scene.step(1.0f / 60);
    EXPECT_LT(std::stoi(top.moneyText->text()), 340);
    for (int i = 0; i < 30; ++i)
        scene.step(1.0f / 60);
    EXPECT_EQ(top.moneyText->text(), "340");
}

// The loop adds up floats, so rounding can add one step; the checks leave room for that.
void run(engine::Scene& scene, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60)
        scene.step(1.0f / 60);
}

// Each trigger moves the bar: show drops it in, close lifts it out, the coin bump swells and settles.
TEST_F(QuoteTop, TriggersMoveTheBar) {
    canvas.add<engine::Canvas>();
    auto& top = UIQuoteTop::build(canvas);
    engine::Node& bar = *top.CoinBar;
    scene.step(1.0f / 60);
    top.hideAni();
    run(scene, 0.1f);
    // A sample taken in mid-lift, so the later check proves that the bar went on rising.
    const float lifting = bar.localPosition.y;
    EXPECT_GT(lifting, 0) << "close lifts the bar";
    run(scene, 0.5f);
    EXPECT_GT(bar.localPosition.y, lifting) << "and leaves it out of sight";
    top.showAni();
    run(scene, 0.5f);
    EXPECT_FLOAT_EQ(bar.localPosition.y, 0) << "show brings it back";
    top.CollectCoinShock();
    run(scene, 0.1f);
    EXPECT_GT(bar.localScale.x, 1.05f);
    run(scene, 0.5f);
    EXPECT_FLOAT_EQ(bar.localScale.x, 1);
    top.hideAni();
    run(scene, 0.5f);
    // The bar is lifted out at this point, and no showAni follows: switching the node off and on
    // must by itself bring it back to y 0.
    top.node().setActive(false);
    top.node().setActive(true);
    scene.step(1.0f / 60);
    EXPECT_FLOAT_EQ(bar.localPosition.y, 0) << "a bar shown again stands in place";
}

} // namespace
