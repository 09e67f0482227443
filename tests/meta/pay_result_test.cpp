/*
 * Follows a recorded order through the result dialog: Present shows its goods, the collect button
 * pays them into the profile and marks the order delivered, and the dialog closes at once or after
 * the coins have flown. The fixture puts the dialog, the top bar and the coin flight on one canvas
 * and registers a controller that links them. An order must be in the book before it is presented.
 * The last test goes through the controller instead, which decides whether and when a result may
 * be shown.
 */
#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "meta/shop_fixture.h"
#include "meta/ui_pay_result.h"
#include "meta/ui_piggy_bank.h"
#include "screens/coin_flight_fixture.h"
#include "screens/ui_top.h"

namespace {

using Sulvaro::OrderObject;

class PayResultTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        auto& canvasNode = scene.create("Canvas");
        auto& canvas = canvasNode.add<engine::Canvas>();
        canvas.resize(kScreen);
        result = &uIPayResult::Build(canvasNode);
        engine::Node& holder = scene.create("UIControl");
        holder.setActive(false);
        control = &holder.add<UIControl>();
        // The static pointer leads to a component in this fixture's own scene, so TearDown clears
        // it before the scene is destroyed.
        UIControl::selfInstance = control;
        control->uiCanvas = &canvasNode.add<engine::CanvasGroup>();
        // installCoinFlights dereferences uITop, so the top bar has to be built before that call.
        control->uITop = &UITop::build(canvasNode);
        installCoinFlights(scene, canvasNode, *control, *control->uITop);
    }
    void TearDown() override {
        UIControl::selfInstance = nullptr;
        ShopTest::TearDown();
    }
    void frames(int n = 40) {
        for (int i = 0; i < n; ++i)
            scene.step(1 / 60.0f);
    }
    // Buys, shows and collects one order.
    void buyAndCollect(const std::string& id, const std::string& product) {
        book().CreateOrder(id, product);
        result->Present(id);
        frames();
        collect();
    }
    void collect() {
        // Presses only a button that is visible together with its parents. On a closed dialog
        // collect() therefore just lets time pass, 180 frames or 3 s.
        if (result->btnCalm->node().activeInHierarchy()) result->btnCalm->click();
        frames(kFlightFrames);
    }
    std::string title() const { return result->Title->text(); }
    // Index of the last child on the canvas. A node at this index is drawn over its siblings.
    int canvasLast() const { return static_cast<int>(result->node().parent()->children().size()) - 1; }

    static constexpr glm::ivec2 kScreen{540, 960};
    engine::Scene scene;
    static constexpr int kFlightFrames = 180; // the coin burst has landed
    UIControl* control = nullptr;
    uIPayResult* result = nullptr;
};

// One row of expectations: the title shown and the amounts the order adds to the profile, not the
// totals afterwards.
struct Goods {
    const char* product;
    const char* title;
    int coins, tips, hammers, rockets, bees;
    bool removesAds;
};

TEST_F(PayResultTest, EachProductPaysItsGoodsOnceAndTheyReachTheDiskWithTheStatus) {
    const Goods table[] = {
        {"word_zorv_0006", "Platinum Coin Pack ", 13340, 0, 0, 0, 0, false},
        {"word_zorv_bundle_0003", "Winner Bundle", 6840, 11, 11, 11, 60, false},
        {"word_zorv_bundle_0008", "Starter Pack", 480, 1, 1, 1, 5, false},
        {"word_zorv_bundle_0007", "Pass Pack", 0, 4, 0, 0, 0, false},
        {"word_zorv_bees_0002", "Large Pack of Bees", 0, 0, 0, 0, 200, false},
        {"word_zorv_remove_ads", "Remove Ads", 0, 0, 0, 0, 0, true},
    };
    int n = 0;
    for (const auto& g : table) {
        SCOPED_TRACE(g.product);
        // Cleared for each row, so that a flag set by an earlier product cannot decide this one's
        // result.
        user().removeAD = false;
        // auto drops the reference, so this is a copy of the profile that the payment does not
        // change.
        const auto before = user();
        // A new id for each row, because the book refuses an id it already holds.
        const std::string id = "order-" + std::to_string(++n);
        book().CreateOrder(id, g.product);
        result->Present(id);
        frames();
        EXPECT_EQ(title(), g.title);
        // Taken after the dialog has opened, so that only the writes of collecting are counted.
        const int flushes = prefs.flushCount();
        collect();
        collect(); // a second press finds nothing to take
        // One flush has to carry both the goods and the delivered status. Two would leave a moment
        // in which the disk holds one without the other.
        EXPECT_EQ(prefs.flushCount(), flushes + 1);
        EXPECT_FALSE(prefs.dirty());
        EXPECT_EQ(user().GameMoney - before.GameMoney, g.coins);
        EXPECT_EQ(user().promoteTip - before.promoteTip, g.tips);
        EXPECT_EQ(user().promoteHummer - before.promoteHummer, g.hammers);
        EXPECT_EQ(user().promotebEE - before.promotebEE, g.bees);
        EXPECT_EQ(user().removeAD, g.removesAds);
        EXPECT_EQ(storedBook().orderList.back().status, OrderObject::kDelivered);
        // Parses the stored text again, so the comparison is with what was written and not with
        // the profile in memory.
        const auto saved = GameUser::FromJson(prefs.getString("key_useInfo", ""));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->GameMoney, user().GameMoney);
        EXPECT_EQ(saved->removeAD, g.removesAds);
        EXPECT_FALSE(result->GetDialogActiveSelf());
    }
}

TEST_F(PayResultTest, ACoinPackClosesWhenItsFlightEndsABeePackAtOnce) {
    // With too few siblings the top bar's normal index and the last index could be the same, and
    // the checks below could not tell them apart.
    for (int i = 0; i < 12; ++i) // the screens the top bar moves among
        scene.create("screen" + std::to_string(i), result->node().parent());
    for (auto [product, flies] : {std::pair{"word_zorv_0002", true}, {"word_zorv_bees_0001", false}}) {
        SCOPED_TRACE(product);
        // The product id serves as the order id too, which works because each product is ordered
        // once here.
        book().CreateOrder(product, product);
        result->Present(product);
        frames();
        EXPECT_EQ(control->uITop->node().siblingIndex(), flies ? canvasLast() : UITop::kNormalIndex)
            << "the top bar draws over the result while coins are coming";
        result->btnCalm->click();
        // Two frames are enough for a burst to start and far too few for it to land, so bursting()
        // tells the two kinds of pack apart.
        frames(2);
        EXPECT_EQ(control->uICoinEff->bursting(), flies);
        frames(kFlightFrames);
        EXPECT_FALSE(result->GetDialogActiveSelf());
        EXPECT_EQ(control->uITop->node().siblingIndex(), UITop::kNormalIndex);
    }
}

TEST_F(PayResultTest, ThePiggyBankPaysItsContentEmptiesAndGrows) {
    user().piggyBankMoney = 1450;
    const int money = user().GameMoney;
    book().CreateOrder("pig", "word_zorv_piggy");
    result->Present("pig");
    frames();
    EXPECT_EQ(result->coninCoinText->text(), "x1450");
    collect();
    // The amount comes from the profile's bank, set to 1450 above, and not from a fixed product
    // amount.
    EXPECT_EQ(user().GameMoney, money + 1450);
    EXPECT_EQ(user().piggyBankMoney, 0);
    EXPECT_EQ(user().piggyBankLevel, 2);
}

TEST_F(PayResultTest, ARepeatedAnnouncementOrAnUnknownProductShowsNothing) {
    buyAndCollect("a", "word_zorv_0001");
    // Read after "a" has been paid, so that a second payment for it would show.
    const int money = user().GameMoney;
    result->Present("a");
    book().CreateOrder("b", "word_zorv_retired");
    result->Present("b");
    // This id was never recorded, while "b" is in the book with a product that has no result to
    // show.
    result->Present("missing");
    frames();
    EXPECT_FALSE(result->GetDialogActiveSelf());
    EXPECT_EQ(user().GameMoney, money);
}

TEST_F(PayResultTest, AnOrderThatArrivesWhileAResultIsOpenWaitsForItToClose) {
    book().CreateOrder("first", "word_zorv_bees_0001");
    book().CreateOrder("second", "word_zorv_0002");
    result->Present("first");
    frames();
    result->Present("second");
    frames();
    // The second order must not replace the goods of the one on screen.
    EXPECT_EQ(title(), "Small Pack of Bees");
    collect();
    // The 180 frames in collect() are long enough for the first result to close and the waiting
    // one to open.
    EXPECT_TRUE(result->GetDialogActiveSelf());
    EXPECT_EQ(title(), "Small Coin Pack");
    collect();
    EXPECT_FALSE(result->GetDialogActiveSelf());
    EXPECT_EQ(book().GetByOrderId("second")->status, OrderObject::kDelivered);
}

TEST_F(PayResultTest, ABundleDrawsItsPanelAndCollectButton) {
    engine::Window window({"pay result", kScreen, true, false});
    engine::Painter painter(scene, window.renderer());
    book().CreateOrder("b", "word_zorv_bundle_0002");
    result->Present("b");
    // Lets the opening run for 40 frames before the picture is painted.
    frames();
    painter.paint();
    // Only the saving is checked, not the picture's content; the lines below check the nodes
    // themselves.
    ASSERT_TRUE(window.renderer().savePng(::testing::TempDir() + "pay_result.png"));
    EXPECT_TRUE(result->ProductObj->activeSelf());
    EXPECT_EQ(result->PromoteBee->text(), "x25");
    EXPECT_EQ(result->PromoteTip->text(), "x5");
}

// The controller shows a deliverable order's result, never the store's test product's, and waits for an
// open piggy bank to close first.
TEST_F(PayResultTest, APurchaseMadeInThePiggyBankShowsItsResultOnceTheBankHasClosed) {
    control->uIPayResult = result;
    UIPiggyBank& piggy = UIPiggyBank::Build(*result->node().parent());
    control->uIPiggyBank = &piggy;
    // Makes "t1" an order for the test product, which must not be shown although its product is a
    // real one.
    control->testProductId = "word_zorv_0006";
    book().CreateOrder("t1", "word_zorv_0006");
    book().CreateOrder("o1", "word_zorv_piggy");
    book().CreateOrder("o2", "word_zorv_piggy");
    piggy.Show(false);
    frames(1);
    control->ShowPayResult("unknown");
    control->ShowPayResult("t1");
    // The two calls before this one must leave nothing waiting: "unknown" is not in the book and
    // "t1" is the test product.
    control->ShowPayResult("o1");
    EXPECT_FALSE(result->GetDialogActiveSelf()) << "waits for the bank to close";
    // One second covers the closing of the bank and the opening of the result.
    frames(60);
    EXPECT_FALSE(piggy.GetDialogActiveSelf());
    ASSERT_TRUE(result->GetDialogActiveSelf());
    EXPECT_EQ(result->orderId, "o1");
    // The callback must be used up, or a later closing of the bank would present "o1" again.
    EXPECT_FALSE(piggy.afterCloseCallback);
    collect();
    ASSERT_FALSE(result->GetDialogActiveSelf());
    control->ShowPayResult("o2"); // the bank is closed: at once
    EXPECT_TRUE(result->GetDialogActiveSelf());
    EXPECT_EQ(result->orderId, "o2");
}

} // namespace
