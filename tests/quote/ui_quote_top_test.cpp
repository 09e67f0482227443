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

} // namespace
