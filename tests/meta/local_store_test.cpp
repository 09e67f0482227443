/*
 * Plays purchases through the sheet that LocalStore shows under the overlay node. A request starts
 * with ask(), press() clicks a button of the sheet, and frame() lets the queued answer arrive.
 * Answers gather in one vector in order of arrival, which the tests index directly.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "platform/local/store.h"
#include "platform/main_queue.h"
#include "platform/memory_preferences.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using platform::LocalStore;
using Purchase = platform::Store::Purchase;

class LocalStoreTest : public ::testing::Test {
protected:
    LocalStore make() {
        // Stands in for the catalogue: an id other than "known" gets no product, which leads to a
        // failed answer.
        return LocalStore(prefs, overlay, [](const std::string& id) -> std::optional<LocalStore::Product> {
            if (id == "known") return LocalStore::Product{"XS Coin Pack", 0.99f};
            return std::nullopt;
        });
    }
    void ask(LocalStore& store, const std::string& id) {
        store.purchase(id, [this](const Purchase& p) { answers.push_back(p); });
    }
    void press(const char* button) {
        auto* node = scene.root().find(std::string{"Overlay/StoreSheet/"} + button);
        // A fatal assertion in a helper leaves only the helper, so the test goes on after a
        // missing button, but no null node is used.
        ASSERT_NE(node, nullptr) << button;
        node->get<engine::Button>()->click();
    }
    void frame() {
        // Queued answers are delivered before the scene moves on by one step.
        platform::MainQueue::runPending();
        scene.step(1 / 60.0f);
    }

    platform::MemoryPreferences prefs;
    engine::Scene scene;
    // This initializer uses scene, so scene must stay declared above it.
    engine::Node& overlay = scene.create("Overlay");
    std::vector<Purchase> answers;
};

TEST_F(LocalStoreTest, BuyAnswersOnTheNextFrameWithAnOrderIdThatOutlivesTheRun) {
    auto store = make();
    ask(store, "known");
    ASSERT_NE(scene.root().find("Overlay/StoreSheet/sheet/note"), nullptr);
    press("buy");
    EXPECT_TRUE(answers.empty()); // never inside the press
    frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].result.ok);
    EXPECT_EQ(answers[0].productId, "known");
    EXPECT_FALSE(store.sheetOpen());

    auto again = make(); // the next run, on the same preferences
    ask(again, "known");
    press("buy");
    frame();
    ASSERT_EQ(answers.size(), 2u);
    // A counter that restarted with each store would repeat the first id here.
    EXPECT_NE(answers[1].orderId, answers[0].orderId);
}

TEST_F(LocalStoreTest, CancelUnknownProductsAndASecondRequestDoNotBuy) {
    auto store = make();
    ask(store, "unknown");
    ask(store, "known");
    ask(store, "known"); // while the sheet is open
    frame();
    press("cancel");
    frame();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0].result.ok);
    EXPECT_FALSE(answers[1].result.ok);
    // The unknown product and the request made during an open sheet are answered first, as
    // failures; the cancelled sheet answers last.
    EXPECT_TRUE(answers[2].cancelled);
    for (const auto& a : answers)
        EXPECT_TRUE(a.orderId.empty());
}

} // namespace
