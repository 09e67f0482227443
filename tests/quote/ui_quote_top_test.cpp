#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/profile_fixture.h"
#include "quote/ui_quote_top.h"

namespace {

class QuoteTop : public ProfileTest {
protected:
    engine::Scene scene;
    engine::Node& canvas = scene.create("quoteCanvas");
};

TEST_F(QuoteTop, TheBarFitsTheBalanceAndTheShopButtonOpensTheShop) {
    canvas.add<engine::Canvas>();
    auto& top = UIQuoteTop::build(canvas);
    user().GameMoney = 1240;
    top.UpdateMoney();
    EXPECT_EQ(top.moneyText->text(), "1240");
    EXPECT_EQ(top.CoinBar->rect.sizeDelta, glm::vec2(34 * 4 + 124, 100));
    top.UpdateSpecialCoinMoney();
    EXPECT_EQ(top.moneyText->text(), "1241");
    int shops = 0;
    UIQuoteTop::links.openShop = [&] { ++shops; };
    top.ShopClick();
    UIQuoteTop::links = {};
    EXPECT_EQ(shops, 1);
}

// The bar shares the main bar's count-up: from the number shown to the balance, only while shown.
TEST_F(QuoteTop, CountsUpFromTheShownNumberWhileShown) {
    canvas.add<engine::Canvas>();
    auto& top = UIQuoteTop::build(canvas);
    user().GameMoney = 100;
    top.UpdateMoney();
    user().GameMoney = 340;
    top.node().setActive(false);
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

} // namespace
