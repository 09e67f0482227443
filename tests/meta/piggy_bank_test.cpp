/*
 * Exercises the piggy bank dialog against a profile whose money and fill time decide what it
 * shows: an introduction, a bank still filling, or a full one with a countdown and an active buy
 * button. Buying only broadcasts a request, which the fixture records. The countdown follows the
 * fixture's clock while the dialog moves with scene steps, so both have to advance together.
 * Expiry is tested with the home screen present, as its button empties the bank.
 */
#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/utils.h"
#include "meta/shop_fixture.h"
#include "meta/ui_piggy_bank.h"
#include "screens/ui_home.h"

namespace {

class PiggyBankTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        auto& canvas = scene.create("Canvas");
        canvas.add<engine::Canvas>().resize({540, 960});
        bank = &UIPiggyBank::Build(canvas);
        requests = bus().AddListener<std::string>(VelmorGame::EventDefine::PURCHASE_REQUEST,
                                                  [this](std::string id) { requested.push_back(id); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must leave the bus before the fixture is
        // destroyed.
        bus().RemoveListener<std::string>(VelmorGame::EventDefine::PURCHASE_REQUEST, requests);
        // Only the tests that call overHome() set this pointer, to a controller in this fixture's
        // scene. For the others the line changes nothing.
        UIControl::selfInstance = nullptr;
        ShopTest::TearDown();
    }
    // Fills the bank and dates the moment it became full back by the given seconds. The countdown
    // lasts 259200 s, or 72 hours, so 259200 - 1 leaves one second.
    void fullFor(int seconds) {
        user().piggyBankMoney = user().piggyBankMaxValue;
        user().StarPigCountTime = VelmorGame::Utils::GetTimeStamp(true) - seconds;
    }
    void open() {
        bank->Show(true);
        // Half a second lets the dialog open without using up a last remaining second.
        seconds(0.5f);
    }
    void seconds(float s) {
        // Adds up 1/60 s steps, so 0.5 gives about 30 of them. Clock and scene move in the same
        // small steps, as they would in play.
        for (float t = 0; t < s; t += 1 / 60.0f) {
            clock.advanceSeconds(1 / 60.0);
            scene.step(1 / 60.0f);
        }
    }
    std::string time() const { return bank->uiTime->text(); }
    // The bank opened over the home screen, whose button shows the piggy bank.
    void overHome() {
        user().ShowPiggyBank = true;
        engine::Node& holder = scene.create("Control");
        holder.setActive(false);
        control = &holder.add<UIControl>();
        // Must be set before the tests that need expiry open the bank.
        UIControl::selfInstance = control;
        control->uIHome = &UIHome::build(scene.create("homeCanvas"));
        control->uIHome->Show(false);
    }

    engine::Scene scene;
    UIControl* control = nullptr;
    UIPiggyBank* bank = nullptr;
    std::vector<std::string> requested;
    foundation::MessageBus::ListenerId requests = 0;
};

TEST_F(PiggyBankTest, ANotFullBankShowsItsContentAndCannotBeBought) {
    user().piggyBankMoney = 450;
    open();
    EXPECT_EQ(bank->moneyText1->text(), "450/1450");
    EXPECT_EQ(time(), "00:00:00");
    EXPECT_TRUE(bank->stopTime);
    EXPECT_TRUE(bank->pigObjState[UIPiggyBank::NotFull]->activeSelf());
    // Calls the handler directly, so the refusal is shown to lie in the handler and not just in a
    // disabled button.
    bank->btnBuyShow();
    EXPECT_TRUE(requested.empty());
}

TEST_F(PiggyBankTest, AFullBankCountsDownThenEmptiesAndCloses) {
    overHome();
    fullFor(259200 - 1);
    open();
    EXPECT_EQ(time(), "00:00:01");
    bank->btnBuyShow();
    EXPECT_EQ(requested, (std::vector<std::string>{"word_zorv_piggy"}));
    // With the half second from open() this makes about 2 s, well past the one second that was
    // left.
    seconds(1.5f);
    EXPECT_EQ(user().piggyBankMoney, 0) << "home's button empties the expired bank";
    seconds(0.5f);
    EXPECT_FALSE(bank->GetDialogActiveSelf());
}

TEST_F(PiggyBankTest, ABoughtBankDoesNotRunOutBeforeItsResultPaysIt) {
    overHome();
    fullFor(259200 - 1);
    // The recorded, undelivered order is the only difference from the test above, and it keeps the
    // bank from being emptied.
    book().CreateOrder("pig", "word_zorv_piggy");
    open();
    EXPECT_EQ(time(), "00:00:01");
    seconds(3);
    EXPECT_EQ(time(), "00:00:00");
    EXPECT_TRUE(bank->GetDialogActiveSelf());
    // The money has to stay until the order's result pays it out, otherwise the buyer would get 0.
    EXPECT_EQ(user().piggyBankMoney, 1450);
}

TEST_F(PiggyBankTest, LongNumbersMoveTheCoinIcons) {
    user().piggyBankMaxValue = 2000;
    user().piggyBankMoney = 450;
    const glm::vec2 placed = bank->textMoneyIcon->rect.anchoredPosition;
    bank->Init(0);
    // The offset is 20 for each character plus 70: "2000" has 4, giving 150, and "450/2000" has 8,
    // giving 230.
    EXPECT_EQ(bank->textMoneyIcon->rect.anchoredPosition, glm::vec2(4 * 20 + 70, 0));
    EXPECT_EQ(bank->textMoneyIcon2->rect.anchoredPosition, glm::vec2(8 * 20 + 70, 0));
    user().piggyBankMaxValue = 99;
    // Init leaves the icon alone for a number this short, so the test puts it back in its first
    // place itself.
    bank->textMoneyIcon->rect.anchoredPosition = placed;
    bank->Init(0);
    EXPECT_EQ(bank->textMoneyIcon->rect.anchoredPosition, placed);
}

TEST_F(PiggyBankTest, TheFirstShowIntroducesTheBankOnce) {
    user().piggyBankMoney = 50;
    bank->Init(1);
    EXPECT_TRUE(bank->pigObjState[UIPiggyBank::Introduction]->activeSelf());
    EXPECT_TRUE(bank->btnGotItObj->activeSelf());
    // The button that ends the introduction takes the place of the buy button.
    EXPECT_FALSE(bank->btnbtnBuyObj->activeSelf());
    EXPECT_EQ(count("fa_piggy_bank_lock"), 1);
}

TEST_F(PiggyBankTest, AFullBankDrawsItsPigWithCoinsAndAnActiveBuyButton) {
    engine::Window window({"piggy bank", {540, 960}, true, false});
    engine::Painter painter(scene, window.renderer());
    fullFor(3600);
    open();
    painter.paint();
    ASSERT_TRUE(window.renderer().savePng(::testing::TempDir() + "piggy_bank.png"));
    EXPECT_TRUE(bank->PiggyImage.front()->find("coins")->activeSelf());
    EXPECT_TRUE(bank->btnBuy->interactable);
    // 259200 - 3600 = 255600 s, which is 71 hours.
    EXPECT_EQ(time(), "71:00:00");
}

TEST_F(PiggyBankTest, ThePigAndTheBuyPlateFollowThePictureSetAndTheFill) {
    struct Case {
        bool setB, full;
        // Points to the picture within the dialog that the case expects, so the colours are read
        // from the dialog and not repeated here.
        const UIPiggyBank::Picture UIPiggyBank::*picture;
    };
    const Case cases[] = {{false, false, &UIPiggyBank::piggyBankTest_A},
                          {false, true, &UIPiggyBank::piggyBankTest_A_Full},
                          {true, false, &UIPiggyBank::piggyBankTest_B},
                          {true, true, &UIPiggyBank::piggyBankTest_B_Full}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "set B " << c.setB << ", full " << c.full);
        user().testPiggyBank = c.setB;
        // Full means that the money has reached the maximum; 10 stays below it.
        user().piggyBankMoney = c.full ? user().piggyBankMaxValue : 10;
        // The countdown starts now, so a full bank has its whole time ahead and cannot expire
        // during the case.
        user().StarPigCountTime = VelmorGame::Utils::GetTimeStamp(true);
        bank->Init(0);
        const UIPiggyBank::Picture& want = bank->*c.picture;
        const auto& pig = *bank->PiggyImage.front();
        EXPECT_EQ(pig.find("body")->get<engine::Shape>()->color, want.body);
        EXPECT_EQ(pig.find("snout")->get<engine::Shape>()->color, want.shade);
        EXPECT_EQ(pig.find("coins")->activeSelf(), c.full);
        EXPECT_EQ(bank->btnColor->color, c.full ? bank->canBuyColor : bank->cantBuyColor);
    }
    // If the two sets or the two button colours were equal, the comparisons above would pass
    // whichever one was chosen.
    EXPECT_NE(bank->piggyBankTest_A.body, bank->piggyBankTest_B.body);
    EXPECT_NE(bank->canBuyColor, bank->cantBuyColor);
}

} // namespace
