#include "journey.h"
#include "meta/shop/store_item.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A Thursday: no butterfly run, and a live offer lasts till Saturday.
const std::string kClock = "clock 2027-01-07T12:00:00\n";

// What a shop product pays into the profile.
struct Goods {
    int coins = 0, hints = 0, bees = 0;
    bool removesAds = false;
};

Goods goodsOf(const Sulvaro::StoreItem& product) {
    Goods goods{product.coinValue};
    const bool beePack = product.storeId.starts_with("word_zorv_bees");
    if (product.items.size() == 4) {
        goods.hints = product.items[0];
        goods.bees = product.items[3];
    } else if (product.items.size() == 1) {
        (beePack ? goods.bees : goods.hints) = product.items[0];
    }
    goods.removesAds = product.storeId == "word_zorv_remove_ads";
    return goods;
}

// The profile whose offer schedule has reached the product, when it is a limited offer: the offers
// before it have run out, and it lasts till Saturday.
std::string profileFor(const std::string& id) {
    struct Phase {
        const char* product;
        const char* ends; // the schedule's end times, each offer's in turn
    };
    constexpr Phase kPhases[] = {
        {"word_zorv_bundle_0006", R"("Str_EndStartPackTime": "2027-01-09 12:00:00")"},
        {"word_zorv_bundle_0008", R"("Str_EndStartPackTime": "2027-01-06 12:00:00", )"
                                  R"("Str_EndStartPackTime_2": "2027-01-09 12:00:00")"},
        {"word_zorv_bundle_0007", R"("Str_EndStartPackTime": "2027-01-05 12:00:00", )"
                                  R"("Str_EndStartPackTime_2": "2027-01-06 12:00:00", )"
                                  R"("Str_EndPassPackTime": "2027-01-09 12:00:00")"},
    };
    std::string offer;
    for (const Phase& phase : kPhases)
        if (id == phase.product) offer = std::string{R"(, "testStartPack": true, )"} + phase.ends;
    return kClock + R"(profile {"needGuide": false)" + offer + "}\nstart\nwait 2\n";
}

class ProductRoad : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const Sulvaro::StoreItem* product = Sulvaro::FindStoreItem(GetParam());
        ASSERT_NE(product, nullptr);
        goods = goodsOf(*product);
        start = profileFor(GetParam());
        shop = "tap UITop/btnShop\nwait 2\ndump\ntap UIShop/" + GetParam() + "/btnBuy\nwait 1\n";
    }

    // Plays each run in turn, every one but the last cut off by a kill at its end, from a fresh device:
    // a collected offer leaves the schedule, so every charge needs one.
    std::vector<json> play(const std::string& name, const std::vector<std::string>& runs) {
        Journey journey("product-" + name + "-" + GetParam());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const bool last = i + 1 == runs.size();
            const int result =
                last ? journey.play(start + runs[i]) : journey.playUntilKilled(start + runs[i] + "kill\n");
            EXPECT_EQ(result, 0) << journey.errors();
            if (result != 0) return {};
        }
        return dumpsOf(journey);
    }

    // Each dump holds the goods of `charges[i]` purchases over the first one's.
    void expectPaid(const std::vector<json>& dumps, const std::vector<int>& charges) const {
        ASSERT_EQ(dumps.size(), charges.size());
        const json& base = dumps.front()["profile"];
        for (std::size_t i = 0; i < dumps.size(); ++i) {
            SCOPED_TRACE("dump " + std::to_string(i));
            const json& p = dumps[i]["profile"];
            const int n = charges[i];
            EXPECT_EQ(p["GameMoney"].get<int>(), base["GameMoney"].get<int>() + n * goods.coins);
            EXPECT_EQ(p["promoteTip"].get<int>(), base["promoteTip"].get<int>() + n * goods.hints);
            EXPECT_EQ(p["promotebEE"].get<int>(), base["promotebEE"].get<int>() + n * goods.bees);
            if (goods.removesAds) {
                EXPECT_EQ(p["removeAD"].get<bool>(), n > 0);
            }
        }
        EXPECT_EQ(dumps.back()["stack"], json::array({"UIHome"})) << "nothing left to deliver";
    }

    Goods goods;
    std::string start, shop;
    const std::string buy = "tap StoreSheet/buy\n";
    const std::string restart = "dismiss\nwait 3\ndump\n";
};

// Cancelled at the store's sheet, or cut off with the sheet open: nothing is paid. Cut off just as the
// store charged: the next start shows the order's result over everything, and collecting it pays once.
TEST_P(ProductRoad, ACancelledOrCutOffSheetPaysNothingAndACutOffChargeIsShownAtTheNextStart) {
    const auto dumps = play("charged", {shop + "tap StoreSheet/cancel\nwait 2\ndump\ntap UIShop/" +
                                            GetParam() + "/btnBuy\nwait 1\n",
                                        restart + shop + buy, "dump\n" + restart});
    expectPaid(dumps, {0, 0, 0, 0, 0, 1});
    if (dumps.size() == 6u) {
        EXPECT_EQ(dumps[4]["open"].back(), "uIPayResult");
    }
}

// Cut off with the result open, the order is collected at the next start; cut off after collecting,
// the next start pays nothing more.
TEST_P(ProductRoad, AResultCutOffBeforeOrAfterCollectingIsPaidOnce) {
    expectPaid(play("result", {shop + buy + "wait 2\n", restart}), {0, 1});
    expectPaid(play("collected", {shop + buy + "wait 2\ntap uIPayResult/btnCalm\nwait 3\ndump\n", restart}),
               {0, 1, 1});
}

std::vector<std::string> shopProducts() {
    std::vector<std::string> ids;
    for (const auto& product : Sulvaro::Catalogue())
        if (product.storeId != "word_zorv_piggy") ids.push_back(product.storeId);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryShopProduct, ProductRoad, ::testing::ValuesIn(shopProducts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(std::string{"word_zorv_"}.size());
                         });

} // namespace
