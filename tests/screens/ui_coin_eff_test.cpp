/*
 * Follows reward coins from their start to the top bar's coin, checking when money is credited,
 * when the shown number moves and what is closed at the end. A burst only animates money that the
 * caller has already added, while single word and quote coins credit one each on landing. The
 * fixture installs the overlay and shows the top bar, since count-ups run only on a shown bar.
 * Times are turned into 60 Hz frames, so many checks fall between two known landings. Flights draw
 * on shared coins, a pool and a row of pupa icons, which must come back ready for reuse.
 */
#include "board/ui_game.h"
#include "cloud/facebook_sdk_manager.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_fllow_face_book.h"
#include "cloud/ui_pvp.h"
#include "coin_flight_fixture.h"
#include "engine/ui/text.h"
#include "screen_fixture.h"
#include "screens/flight_pieces.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_options.h"

#include <glm/geometric.hpp>

namespace {

class CoinFlights : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        control->uiCanvas = &canvas->node().add<engine::CanvasGroup>();
        eff = &installCoinFlights(scene, canvas->node(), *control, *top);
        // The bar must be showing and have had a frame before the first flight.
        top->Show(false);
        frame();
    }
    // Adding 0.5 rounds to the nearest frame, so 0.85 s gives 51 frames even if the float product
    // falls just short.
    void run(float seconds) { frame(static_cast<int>(seconds * 60 + 0.5f)); }
    // A dialog of the main canvas that a burst's end closes.
    VelmorGame::UIDialog& dialog(const std::string& name) {
        auto& made = scene.create(name, &canvas->node()).add<VelmorGame::UIDialog>();
        made.Show(false);
        frame();
        return made;
    }

    UICoinEff* eff = nullptr;
};

} // namespace

TEST(CoinFlightRate, TallerCanvasesFlyFasterDownToAFloor) {
    // Up to 2276 the rate is a flat 0.78. From 2277 to 2300 it drops by 0.046 over 23 units, or
    // 0.002 each; at that slope 2400 would give 0.54, so the expected 0.68 is the floor.
    for (auto [height, rate] : {std::pair{2000.0f, 0.78f},
                                {2276.0f, 0.78f},
                                {2277.0f, 0.786f},
                                {2300.0f, 0.74f},
                                {2400.0f, 0.68f}}) {
        EXPECT_NEAR(UICoinEff::RateForHeight(height), rate, 1e-4f) << height;
    }
}

TEST(CoinFlightRate, VictoryPupaeSpreadByTheirPlaceInTheRow) {
    // Places outside the row, here 4 and -1, fall back to a spread of 1.
    for (auto [index, spread] :
         {std::pair{0, 1.0f}, {1, 0.9f}, {2, 1.08f}, {3, 1.08f}, {4, 1.0f}, {-1, 1.0f}}) {
        EXPECT_FLOAT_EQ(UICoinEff::VictorySpread(index), spread) << index;
    }
}

// The caller has paid: the burst credits nothing, the count-up starts when coin 0 lands (not the
// first to land), and its end resets the overlay and closes the paying dialog.
TEST_F(CoinFlights, ABurstCountsUpWhenItsFirstCoinLandsAndClosesItsDialog) {
    auto& gift = dialog("UIDailyRewards");
    user().GameMoney = 100;
    top->UpdateMoney();
    // Raises the balance without updating the bar, so the text still reads 100 and the count-up
    // has 240 to cover.
    user().GameMoney = 340;
    // Fixed by hand so that the landing times below don't depend on the canvas height.
    eff->rate = 0.78f;
    eff->Init();
    eff->CreRewardFlty(gift.node().worldPosition());
    run(0.85f);
    EXPECT_EQ(top->shownMoney(), 100) << "coin 2 has landed, coin 0 has not";
    EXPECT_TRUE(eff->RewardContent->activeSelf());
    // 1.15 s in all: coin 0 has landed and the count has begun, but the burst is still running.
    run(0.3f);
    EXPECT_GT(top->shownMoney(), 100);
    EXPECT_TRUE(eff->bursting());
    run(0.2f); // past 1.2244 s
    EXPECT_FALSE(eff->bursting());
    EXPECT_FALSE(eff->RewardContent->activeSelf());
    EXPECT_EQ(top->shownMoney(), 340);
    EXPECT_EQ(user().GameMoney, 340);
    // The dialog closes with an animation after the burst ends, so it needs more time to go
    // inactive.
    run(0.4f);
    EXPECT_FALSE(gift.node().activeSelf());
}

// The sign-in, follow and contest rewards burst like every other reward: the bar counts up as the
// first coin lands and the burst's end closes the paying dialog; the first sign-in's then offers the
// backup over home.
TEST_F(CoinFlights, AccountAndContestRewardsBurstAndTheirEndClosesTheDialog) {
    // Each collect must raise the balance and start the burst in the same call. The bar is brought
    // level first, so that any rise afterwards comes from the count-up.
    const auto burstsAndCloses = [this](VelmorGame::UIDialog& dialog, const std::function<void()>& collect) {
        dialog.Show(false);
        frame();
        top->UpdateMoney();
        const int before = top->shownMoney();
        collect();
        EXPECT_TRUE(eff->bursting()) << dialog.node().name();
        run(1.1f);
        EXPECT_GT(top->shownMoney(), before) << dialog.node().name() << " counts up as coin 0 lands";
        run(0.9f);
        EXPECT_FALSE(eff->bursting());
        EXPECT_EQ(top->shownMoney(), user().GameMoney);
        EXPECT_FALSE(dialog.node().activeSelf()) << dialog.node().name();
    };
    auto& follow = UIFllowFaceBook::build(canvas->node());
    follow.Init(nullptr, "https://page.test");
    burstsAndCloses(follow, [&] { follow.btnFlowClick(); });

    auto& chest = UIPVP_Reawards::build(canvas->node());
    user().coinGiftNum = 100;
    burstsAndCloses(chest, [&] { chest.collectBtn->SelfClick(); });

    control->uIOptions = &UIOptions::build(canvas->node());
    // Off beforehand, so finding it active later shows that the burst's end opened it.
    control->uIOptions->node().setActive(false);
    // Home is put on top of the stack, as the backup is offered over it.
    control->UIStack = {"UIHome"};
    user().isFirstShowCloudStorage = true;
    auto& login = UIFBLogin::build(canvas->node());
    burstsAndCloses(login, [&] {
        // CoinFly only plays the burst, so the money is added first, as a caller would.
        user().addMoney(300, "FaceBook");
        login.CoinFly();
    });
    EXPECT_TRUE(control->uIOptions->node().activeSelf()) << "the backup is offered over home";
    EXPECT_FALSE(user().isFirstShowCloudStorage);
}

TEST_F(CoinFlights, BurstCoinsEndOnTheBarsCoinAndTheEighthCurvesThroughTheOrigin) {
    eff->rate = 0.78f;
    eff->Init();
    eff->CreVideoFlty({-1, -1, 0});
    // Taken in the overlay's local space, the same space as the coins' localPosition compared with
    // it below.
    const glm::vec3 target = eff->ShopLocalPos();
    ASSERT_GT(target.x, 0) << "the bar's coin is up and to the right of the start";
    engine::Node& first = *eff->rewardCoiin[0];
    engine::Node& eighth = *eff->rewardCoiin[7];
    bool offTheLine = false;
    // With the control point at the origin, the eighth coin's curve never passes beyond the target.
    for (int i = 0; i < 73; ++i) {
        frame();
        if (eighth.localPosition.x > target.x + 1 || eighth.localPosition.y > target.y + 1) offTheLine = true;
        if (i == 56) {
            EXPECT_LT(glm::distance(first.localPosition, target), 0.5f) << "coin 0 has landed";
        }
    }
    EXPECT_FALSE(offTheLine);
    EXPECT_LT(glm::distance(glm::vec2(eighth.localPosition), glm::vec2(target)), 40.0f) << "nearly there";
}

TEST_F(CoinFlights, AWordCoinCreditsOneAndAddsOneToTheShownNumberAndGoesBack) {
    user().GameMoney = 100;
    top->UpdateMoney();
    user().GameMoney = 150; // the shown number lags behind
    eff->CreExtraFly({0.5f, -1, 0}, 0.58f, 0.06f, 2);
    EXPECT_EQ(control->coinPool->children().size(), 0u) << "the coin is in the air";
    run(0.8f);
    EXPECT_EQ(user().GameMoney, 151);
    // One is added to the number shown, not to the balance: 100 becomes 101 while the balance goes
    // from 150 to 151. Copying the balance would jump to 151.
    EXPECT_EQ(top->shownMoney(), 101);
    ASSERT_EQ(control->coinPool->children().size(), 1u);
    // A returned coin must be switched off, ready for the next flight.
    EXPECT_FALSE(control->coinPool->children().front()->activeSelf());
}

TEST_F(CoinFlights, AQuoteCoinRisesFliesCreditsAndThenCallsBack) {
    user().GameMoney = 10;
    top->UpdateMoney();
    int called = 0;
    eff->CreQuoteCoinFly({0, 0, 0}, 0.55f, 0, [&] {
        ++called;
        EXPECT_EQ(user().GameMoney, 11) << "credited before the call";
    });
    // Nothing may be credited yet after 1.0 s; the landing falls within the next half second.
    run(1.0f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(user().GameMoney, 10);
    run(0.5f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(top->shownMoney(), 11);
}

TEST_F(CoinFlights, PupaIconsAreTakenInTurn) {
    ASSERT_EQ(eff->pupas.size(), 3u);
    const std::vector<engine::Node*> icons = eff->pupas;
    // Each landing refreshes the board's pupa counter; the flights are timed to land on frames of their own.
    engine::Node& boardNode = *canvas->node().find("UIGame");
    boardNode.setActive(false);
    UIGame& board = boardNode.add<UIGame>();
    board.activityText = &scene.create("activityText", &boardNode).add<engine::Text>();
    control->uIGame = &board;
    // Four flights share three icons, and their landings are set 0.1 s apart so that no two fall
    // on one frame.
    for (int i = 0; i < 4; ++i)
        eff->crePupaFly({0, 0, 0}, {1, 2, 0}, {1, 1, 1}, 0.5f + 0.1f * static_cast<float>(i), 0);
    // Each flight sends the icon it takes to the back of the list, so after four turns the second
    // icon is in front.
    EXPECT_EQ(eff->pupas.front(), icons[1]) << "the fourth flight took the first icon again";
    EXPECT_TRUE(icons[0]->activeSelf());
    int landed = 0;
    for (int f = 0; f < 90; ++f) {
        frame();
        // Text in the counter means a flight has landed since the last frame; it is emptied again
        // below so that the next landing shows.
        if (board.activityText->text().empty()) continue;
        ++landed;
        board.activityText->setText("");
    }
    EXPECT_EQ(landed, 3) << "the first icon's flight was taken over by the fourth";
    EXPECT_FALSE(icons[0]->activeSelf());
}

// Coins head for the bar that shows: the quote's while the quote canvas is up, else the main one.
TEST_F(CoinFlights, CoinsHeadForTheBarThatShows) {
    engine::Node& quote = scene.create("quoteCanvas");
    control->quoteCanvas = &quote.add<engine::CanvasGroup>();
    engine::Node& quoteCoin = scene.create("quoteCoin", &canvas->node());
    // Moved well away from the main bar's coin, so the two targets can't be mistaken for each
    // other.
    quoteCoin.rect.anchoredPosition = {-400, -600};
    eff->quoteShopCoin = &quoteCoin;
    // Works out the expected target independently: the coin's world position in the overlay's
    // space, flattened to z 0.
    auto local = [&](engine::Node& coin) {
        glm::vec3 at = eff->RewardContent->worldToLocal(coin.worldPosition());
        at.z = 0;
        return at;
    };
    // The quote coin is the target only when its canvas is visible and the coin itself is active;
    // if either fails, the main bar's coin is used.
    for (auto [alpha, active, main] :
         {std::tuple{0.0f, true, true}, {1.0f, true, false}, {1.0f, false, true}}) {
        control->quoteCanvas->alpha = alpha;
        quoteCoin.setActive(active);
        EXPECT_EQ(eff->ShopLocalPos(), local(main ? *eff->shopCoin : quoteCoin)) << alpha << active;
    }
}
