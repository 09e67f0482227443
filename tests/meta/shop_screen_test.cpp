/*
 * Tests the shop window, the sale pop-up and the free coins offered when the shop closes. The
 * fixtures build real screens on a canvas and step the scene by hand, while limited offers are
 * written into the user record with an end time relative to the test clock. No purchase is carried
 * out: a listener collects the product ids that the buy buttons request. The tests of closing add
 * a controller that names the screens and an ad network with a video loaded.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "meta/ready_video.h"
#include "meta/shop_fixture.h"
#include "meta/ui_free_coins.h"
#include "meta/ui_saleing.h"
#include "meta/ui_shop.h"
#include "meta/ui_store_item.h"
#include "services/ads/ad_sdk.h"

namespace {

using platform::TimeSpan;

class ShopScreenTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        canvas = &scene.create("Canvas");
        canvas->add<engine::Canvas>().resize({540, 960});
        requests_ = bus().AddListener<std::string>(VelmorGame::EventDefine::PURCHASE_REQUEST,
                                                   [this](std::string id) { requested.push_back(id); });
    }
    void TearDown() override {
        bus().RemoveListener<std::string>(VelmorGame::EventDefine::PURCHASE_REQUEST, requests_);
        ShopTest::TearDown();
    }
    // The default of 40 steps covers about 0.67 seconds. Tests that wait for a countdown to notice
    // its end pass a larger number.
    void frames(int n = 40) {
        for (int i = 0; i < n; ++i)
            scene.step(1 / 60.0f);
    }
    // Each call builds another shop on the same canvas, so a test that reopens the shop keeps this
    // reference and calls Show again.
    UIShop& openShop() {
        auto& shop = UIShop::Build(*canvas);
        shop.Show(true);
        frames();
        return shop;
    }
    platform::DateTime now() const { return platform::Clock::current().now(); }
    // The end time is counted from the clock's present reading, so moving the clock afterwards
    // shortens the offer.
    void starterOfferFor(TimeSpan left) {
        user().testStartPack = true;
        user().EndStartPackTime = now() + left;
    }
    // The first offer's flag is cleared as well, leaving only the second one live.
    void secondOfferFor(TimeSpan left) {
        user().testStartPack = false;
        user().testStartPack_2 = true;
        user().EndStartPackTime_2 = now() + left;
    }
    // The live rows in their order on screen.
    std::vector<std::string> shownRows(const UIShop& shop) const {
        std::vector<std::string> ids;
        // A destroyed row may still be listed among the children, so being active is not enough to
        // count.
        for (const auto& child : shop.uiScrollContent->children())
            if (child->activeSelf() && !child->destroyed()) ids.push_back(child->name());
        return ids;
    }

    // Entries of the icon list may be null, so each pointer is tested before it is asked whether
    // it is active.
    static int shownIcons(const UIStoreItem& row) {
        return static_cast<int>(
            std::count_if(row.ptoduct.begin(), row.ptoduct.end(),
                          [](const engine::Node* icon) { return icon && icon->activeSelf(); }));
    }

    engine::Scene scene;
    engine::Node* canvas = nullptr;
    std::vector<std::string> requested;

private:
    foundation::MessageBus::ListenerId requests_ = 0;
};

TEST_F(ShopScreenTest, TheRegularRowsFollowTheCatalogueWithoutThePiggyBank) {
    auto& shop = openShop();
    const std::vector<std::string> expected{
        "word_zorv_bundle_0001", "word_zorv_bundle_0002", "word_zorv_bundle_0003", "word_zorv_bundle_0004",
        "word_zorv_remove_ads",  "word_zorv_bees_0001",   "word_zorv_bees_0002",   "word_zorv_bees_0003",
        "word_zorv_0001",        "word_zorv_0002",        "word_zorv_0003",        "word_zorv_0004",
        "word_zorv_0005",        "word_zorv_0006"};
    // The names come from the node tree, while uiItems is the shop's own list. The checks below
    // index uiItems on the assumption that both have the same order.
    EXPECT_EQ(shownRows(shop), expected);
    ASSERT_EQ(shop.uiItems.size(), expected.size());
    EXPECT_EQ(shop.uiItems[0]->Title->text(), "BIG BUNDLE");
    EXPECT_EQ(shop.uiItems[3]->ptoductText[0]->text(), "x15440");
    EXPECT_EQ(shop.uiItems[4]->uiNum->text(), "Remove Ads");
    EXPECT_EQ(shop.uiItems[7]->Title->text(), "HUGE PACK OF BEES");
    EXPECT_EQ(shownIcons(*shop.uiItems[0]), 5);
    EXPECT_EQ(shownIcons(*shop.uiItems[7]), 1);
    EXPECT_TRUE(shop.uiItems[7]->ptoduct[0]->activeSelf());
    EXPECT_EQ(shownIcons(*shop.uiItems[8]), 0);
    EXPECT_EQ(shop.uiItems[8]->uiPrice->text(), "$ 0.99");
    EXPECT_EQ(shop.uiItems[13]->uiNum->text(), "x13340");
    EXPECT_TRUE(shop.ActivityItem.empty());
}

TEST_F(ShopScreenTest, ABuyButtonAsksTheStoreForItsProduct) {
    auto& shop = openShop();
    // In the order of the regular rows, index 5 is the first pack of bees and index 12 is
    // word_zorv_0005.
    shop.uiItems[5]->btnBuy->click();
    shop.uiItems[12]->btnBuy->click();
    EXPECT_EQ(requested, (std::vector<std::string>{"word_zorv_bees_0001", "word_zorv_0005"}));
}

TEST_F(ShopScreenTest, TheLiveOfferHasOneRowAtIndexNineWithItsCountdown) {
    // Hours are not folded into days: 72 hours less 2 seconds reads as 71 hrs 59 mins 58 secs.
    starterOfferFor(TimeSpan::fromHours(72) - TimeSpan::fromSeconds(2));
    auto& shop = openShop();
    ASSERT_EQ(shop.ActivityItem.size(), 1u);
    const UIStoreItem& row = *shop.ActivityItem.front();
    // Fourteen regular rows surround the offer. At index nine it comes right after word_zorv_0001,
    // which keeps index 8, and pushes word_zorv_0002 down to 10.
    EXPECT_EQ(row.node().siblingIndex(), UIShop::kOfferChildIndex);
    EXPECT_EQ(shownRows(shop)[9], "word_zorv_bundle_0006");
    EXPECT_EQ(row.node().get<UIStoreItem>()->data->storeId, "word_zorv_bundle_0006");
    EXPECT_EQ(row.timeText->text(), "71 hrs 59 mins 58 secs ");
    EXPECT_EQ(row.ptoductText[0]->text(), "x480");

    // Shown again in the second starter offer: one row, the second offer's.
    shop.Close(false);
    frames();
    secondOfferFor(TimeSpan::fromHours(10));
    shop.Show(true);
    frames();
    ASSERT_EQ(shop.ActivityItem.size(), 1u);
    EXPECT_EQ(shop.ActivityItem.front()->data->storeId, "word_zorv_bundle_0008");
    const auto rows = shownRows(shop);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "word_zorv_bundle_0006"), 0);
    // The fourteen regular rows plus one offer; a leftover row from the first offer would make
    // sixteen.
    EXPECT_EQ(rows.size(), 15u);
}

TEST_F(ShopScreenTest, AnOfferEndingWhileTheShopIsOpenLosesItsRowWithinASecond) {
    starterOfferFor(TimeSpan::fromSeconds(3));
    // With the second offer off, nothing can take the place of the row that ends.
    user().testStartPack_2 = false;
    auto& shop = openShop();
    ASSERT_EQ(shop.ActivityItem.size(), 1u);
    // The clock lands exactly on the end time, which already counts as over. The 70 frames that
    // follow last about 1.17 seconds, just over the one second allowed by the test's name.
    clock.advance(TimeSpan::fromSeconds(3));
    frames(70);
    EXPECT_TRUE(shop.ActivityItem.empty());
    EXPECT_EQ(shownRows(shop).size(), 14u);
}

TEST_F(ShopScreenTest, ThePopUpShowsTheLiveOfferAndClosesWhenItEnds) {
    auto& sale = UISaleing::Build(*canvas);
    user().isShowActivityBundle = true;
    remoteValues().OpenBundleActivity = false;
    sale.CheckShowItem();
    EXPECT_FALSE(sale.GetDialogActiveSelf());
    EXPECT_TRUE(user().isShowActivityBundle); // nothing live: the flag stays

    remoteValues().OpenBundleActivity = true;
    starterOfferFor(TimeSpan::fromSeconds(5));
    // Now that an offer is live, the same call opens the pop-up and clears the flag.
    sale.CheckShowItem();
    frames();
    EXPECT_TRUE(sale.GetDialogActiveSelf());
    EXPECT_FALSE(user().isShowActivityBundle);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(sale.TimeText, nullptr);
    EXPECT_EQ(sale.TimeText->text(), "00 hrs 00 mins 05 secs ");
    EXPECT_TRUE(sale.go->get<UIStoreItem>()->CloseObj->activeSelf());
    clock.advance(TimeSpan::fromSeconds(5));
    frames(90);
    EXPECT_FALSE(sale.GetDialogActiveSelf());
}

// Adds what closing the shop needs in order to offer free coins: a controller that knows both
// dialogs, and a network whose video is loaded.
class ShopCloseTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        engine::Node& holder = scene.create("Control");
        holder.setActive(false); // a controller that only names the screens
        control = &holder.add<UIControl>();
        UIControl::selfInstance = control;
        control->uIShop = &UIShop::Build(*canvas);
        control->uIFreeCoins = &UIFreeCoins::Build(*canvas);
        // The ad service is a shared instance, so it is emptied before the ready network is added
        // and again in TearDown.
        VelmorSDK::AdSdk::Instance()->ClearRun();
        VelmorSDK::AdSdk::Instance()->SetAdList(std::make_unique<ReadyVideo>());
    }
    void TearDown() override {
        VelmorSDK::AdSdk::Instance()->ClearRun();
        // The pointer is static and would outlive the scene that owns the controller, so it is
        // reset before the fixture goes away.
        UIControl::selfInstance = nullptr;
        ShopScreenTest::TearDown();
    }
    // Opens and closes the shop, with `during` in between; whether free coins were offered.
    bool closeOffersFreeCoins(const std::function<void(UIShop&)>& during = {}) {
        UIShop& shop = *control->uIShop;
        shop.Open(UIShop::kFromTopBar, "WORD");
        frames();
        // The default argument is an empty function, and calling that would throw.
        if (during) during(shop);
        shop.btnCloseShow();
        frames();
        const bool offered = control->uIFreeCoins->GetDialogActiveSelf();
        // The dialog is put away again so that a later call in the same test does not find it
        // already open.
        control->uIFreeCoins->Close(false);
        frames();
        return offered;
    }
    UIControl* control = nullptr;
};

TEST_F(ShopCloseTest, ClosingOffersFreeCoinsUnlessAPurchaseWasCollectedOrVideosAreUsedUp) {
    EXPECT_TRUE(closeOffersFreeCoins());
    EXPECT_EQ(control->uIShop->situation, "ShopFreeCoin1");
    EXPECT_FALSE(closeOffersFreeCoins([](UIShop& shop) { shop.setNotAds(); }));
    user().daysFreeAds = 0;
    EXPECT_FALSE(closeOffersFreeCoins());
    // The allowance is restored so that it cannot be what stops the last offer; this time the ad
    // list is emptied instead.
    user().daysFreeAds = 999;
    VelmorSDK::AdSdk::Instance()->ClearRun();
    EXPECT_FALSE(closeOffersFreeCoins());
}

} // namespace
