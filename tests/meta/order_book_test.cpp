/*
 * Covers the path of an order from a store's answer to the saved book and the announcement of a
 * successful purchase. The book tests create orders and set their status directly, then compare
 * the stored copy, the announcements and the profile. The purchase service is driven only by
 * broadcasts on the message bus, with a scripted store behind it. The catalogue and the lifetime
 * spend are checked as plain data.
 */
#include "meta/shop/purchase_service.h"
#include "meta/shop/store_item.h"
#include "meta/shop_fixture.h"
#include "platform/services/store.h"

#include <functional>

namespace {

using Sulvaro::OrderObject;

TEST_F(ShopTest, AFirstStartWritesAnEmptyBook) {
    // The fallback is an empty string, so this match shows that the key was really written.
    EXPECT_EQ(prefs.getString("DataOrderSave", ""), R"({"orderList":[]})");
    EXPECT_TRUE(book().datasave.orderList.empty());
}

TEST_F(ShopTest, AnOrderIdIsRecordedOnceAndKeepsItsStatus) {
    ASSERT_TRUE(book().CreateOrder("A", "word_zorv_0001"));
    book().SetOrder("A", OrderObject::kDelivered);
    // The id alone decides: a different product under a known id is refused and the first record
    // stays as it was.
    EXPECT_FALSE(book().CreateOrder("A", "word_zorv_0002"));
    ASSERT_EQ(storedBook().orderList.size(), 1u);
    EXPECT_EQ(storedBook().orderList[0].status, OrderObject::kDelivered);
    EXPECT_EQ(storedBook().orderList[0].produceName, "word_zorv_0001");
    EXPECT_FALSE(book().GetByOrderId("B"));
}

TEST_F(ShopTest, StartUpAnnouncesTheFirstOrderThatCanBeDelivered) {
    book().CreateOrder("done", "word_zorv_bundle_0002");
    book().SetOrder("done", OrderObject::kDelivered);
    book().CreateOrder("unknown", "word_zorv_retired");
    book().CreateOrder("second", "word_zorv_0003");
    book().CreateOrder("third", "word_zorv_0004");
    // Starting from -1 shows that the 4 below was set by CheckOrders.
    user().inkUnlockIndex = -1;

    book().CheckOrders();
    // "done" is already delivered and "unknown" names a product that cannot be delivered, so
    // "second" comes first; "third" is not announced in the same call.
    EXPECT_EQ(announced, (std::vector<std::string>{"second"}));
    EXPECT_EQ(user().inkUnlockIndex, 4); // a delivered bundle still counts
}

TEST_F(ShopTest, TheLifetimeSpendUsesItsOwnPriceTable) {
    book().CreateOrder("a", "word_zorv_0002");
    book().CreateOrder("b", "word_zorv_0001");
    EXPECT_FLOAT_EQ(book().calculatePhurchase(), 0.99f);
    book().CreateOrder("c", "word_zorv_bundle_0004");
    book().CreateOrder("d", "word_zorv_bundle_0007");
    // The first two orders come to 0.99 and these two bundles add 49.99. The tolerance allows for
    // rounding in the float sum.
    EXPECT_NEAR(book().calculatePhurchase(), 50.98f, 1e-4);
}

TEST(Catalogue, EighteenProductsInShopOrderEachWithAResult) {
    const auto& all = Sulvaro::Catalogue();
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(all[4].storeId, "word_zorv_remove_ads");
    EXPECT_EQ(all[16].storeId, "word_zorv_bundle_0007");
    int keepAds = 0;
    for (const auto& item : all) {
        EXPECT_NE(Sulvaro::FindProductLook(item.storeId), nullptr) << item.storeId;
        // Counts the items that leave the ads in place; one of the 18 does.
        keepAds += item.removeAds ? 0 : 1;
    }
    EXPECT_EQ(keepAds, 1);

    const auto describe = Sulvaro::PurchaseService::CatalogueDescription();
    const auto platinum = describe("word_zorv_0006");
    ASSERT_TRUE(platinum);
    EXPECT_EQ(platinum->title, "Platinum Coin Pack");
    EXPECT_FLOAT_EQ(platinum->price, 39.99f);
    EXPECT_FALSE(describe("word_zorv_0007"));
}

// A store that answers at once, as told.
class ScriptedStore : public platform::Store {
public:
    Purchase next;
    void purchase(const std::string& productId, std::function<void(const Purchase&)> done) override {
        Purchase p = next;
        // The requested id replaces whatever the script holds, so the scripted answers can leave
        // that field empty.
        p.productId = productId;
        // The answer arrives before purchase() returns, so each broadcast below has run its whole
        // course by the next line.
        done(p);
    }
};

TEST_F(ShopTest, ThePurchaseServiceRecordsBeforeItAnnounces) {
    ScriptedStore store;
    Sulvaro::PurchaseService service(store);
    std::vector<int> pendingWhenAnnounced;
    auto id = bus().AddListener<std::string>(VelmorGame::EventDefine::PURCHASE_SUCCESS, [&](std::string o) {
        // Reads the book while the announcement is being delivered, which proves the order was
        // saved first. A 0 is noted if the last saved order is not the announced one.
        auto saved = storedBook().orderList;
        pendingWhenAnnounced.push_back(saved.empty() || saved.back().orderId != o ? 0 : saved.back().status);
    });

    store.next = {platform::ServiceResult::success(), false, {}, "order-1"};
    bus().Broadcast(VelmorGame::EventDefine::PURCHASE_REQUEST, "word_zorv_0001");
    bus().Broadcast(VelmorGame::EventDefine::PURCHASE_REQUEST, "word_zorv_0001"); // the store repeats itself
    store.next = {platform::ServiceResult::failure("no network"), false, {}, {}};
    bus().Broadcast(VelmorGame::EventDefine::PURCHASE_REQUEST, "word_zorv_0001");
    store.next = {platform::ServiceResult::failure("cancelled"), true, {}, {}};
    bus().Broadcast(VelmorGame::EventDefine::PURCHASE_REQUEST, "word_zorv_0001");
    // The listener refers to a local vector, so it has to go before the test returns.
    bus().RemoveListener<std::string>(VelmorGame::EventDefine::PURCHASE_SUCCESS, id);

    EXPECT_EQ(announced, (std::vector<std::string>{"order-1"}));
    EXPECT_EQ(pendingWhenAnnounced, (std::vector<int>{OrderObject::kPending}));
    // Of the two unsuccessful answers only "no network" counts as a failure; the cancelled one
    // does not.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(book().datasave.orderList.size(), 1u);
    EXPECT_EQ(count("Flow_Shop:PurchaseSuccess"), 1);
}

} // namespace
