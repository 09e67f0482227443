/*
 * Tests what home does when it is shown: the day roll-over, the pop-ups that are due, its texts,
 * the lifetime value event, the piggy bank, and the start of a level over a real board. Pop-ups
 * compete for one token, `control->showPopUpIndex`, and a visit opens one only while the token is
 * free. leave() does not free it, so tests call release() in place of the pop-up's own closing.
 * Each visit() starts a new record of opened dialogs, so opened() tells what that visit alone
 * brought up.
 */
#include "board/level_set.h"
#include "board/ui_game.h"
#include "cloud/firebase_manager.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_pvp.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/utils.h"
#include "meta/ui_piggy_bank.h"
#include "screen_fixture.h"
#include "screens/ui_email.h"
#include "screens/ui_theme.h"
#include "screens/ui_tips.h"
#include "services/analytics/ga_event.h"
#include "services/analytics/ta_event.h"

namespace {

class HomeScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fresh profile still needs the guide; these tests are about a player who is past it.
        user().needGuide = false;
        tips = &UITips::build(canvas->node());
        control->uITips = tips;
        control->uIPVP_Poster = &UIPVP_Poster::build(canvas->node());
        control->uIPVP_PostEnd = &UIPVP_PostEnd::build(canvas->node());
        control->uIPrompt_Facebook = &UIPrompt_Facebook::build(canvas->node());
    }
    void TearDown() override {
        // The cloud manager is a singleton, so a lifetime text left here would reach the next
        // test's visit.
        FirebaseManager::Instance()->FA_LifeTime.clear();
        ScreenTest::TearDown();
    }
    static void remoteLifeTime(std::string text) {
        FirebaseManager::Instance()->FA_LifeTime = std::move(text);
    }
    // The tips dialog has several types, so being active is not enough to tell that the quote tip
    // is the one on show.
    bool quoteTipShown() const { return tips->node().activeSelf() && tips->type == UITips::QuoteSecond; }
    void visit() {
        watchDialogs();
        home->Show(false);
        frame();
    }
    void leave() {
        home->Close(false);
        frame();
    }
    // What a pop-up does when it closes.
    void release() { control->showPopUpIndex = UIHome::None; }
    // Sets the profile fields that together make the quote tip due on the next visit.
    void dueQuoteTip() {
        user().showQuoteTip = true;
        user().quoteGuideMode = "B";
        user().quoteNeedGuide = true;
    }

    UITips* tips = nullptr;
};

} // namespace

TEST_F(HomeScreen, OnlyTheFirstDuePopUpOpensAndTheNextWaitsForALaterVisit) {
    dueQuoteTip();
    // The end poster and the Facebook prompt are due together with the tip, so the order in which
    // the later visits open them is the order of home's own checks.
    user().shouldShowSpellEndPoster = true;
    user().isShouldShowFBLoginGuide = true;
    visit();
    EXPECT_EQ(opened(), (std::vector<std::string>{"UITips"}));
    EXPECT_TRUE(quoteTipShown());
    EXPECT_EQ(control->showPopUpIndex, UIHome::QuoteTip);
    EXPECT_TRUE(user().shouldShowSpellEndPoster); // kept for a later visit
    leave();
    visit(); // the tip is still open: nothing else may open
    EXPECT_TRUE(opened().empty());
    leave();
    // Leaving home did not free the token, as the visit before showed. Without this call the next
    // visit would open nothing either.
    release();
    visit();
    EXPECT_EQ(opened(), (std::vector<std::string>{"UIPVP_PostEnd"}));
    EXPECT_EQ(control->showPopUpIndex, UIHome::PvpEndPoster);
    leave();
    release();
    visit();
    EXPECT_EQ(opened(), (std::vector<std::string>{"UIPrompt_Facebook"}));
    leave();
    release();
    visit();
    EXPECT_TRUE(opened().empty()); // each opened once per profile
    EXPECT_EQ(control->showPopUpIndex, UIHome::None);
}

TEST_F(HomeScreen, TheMailCheckRunsBeforeTheQuoteTipAndWinsTheToken) {
    dueQuoteTip();
    auto& mail = UIEmail::build(canvas->node());
    control->uIEmail = &mail;
    // Has to equal the bundle's user_id, or the mail is not for this device and the tip would win
    // the token.
    VelmorGame::TAEvent::DeviceID = "me";
    FirebaseManager::Instance()->Distribution_of_rewards =
        R"({"Bundle_1":{"order_id":7,"user_id":"me","coin":50}})";
    visit();
    EXPECT_EQ(opened(), (std::vector<std::string>{"UIEmail"}));
    EXPECT_TRUE(mail.node().activeSelf());
    EXPECT_EQ(control->showPopUpIndex, UIHome::Mail);
    EXPECT_TRUE(user().showQuoteTip);
    leave();
    mail.btnGotClick();
    frame(30);
    // Taking the mail frees the token, but the tip does not open by itself: the pop-up checks run
    // on a visit to home.
    EXPECT_FALSE(quoteTipShown());
    visit(); // the mail is paid: the tip's turn
    EXPECT_TRUE(quoteTipShown());
    // Cleared by hand, because this fixture's own TearDown resets only FA_LifeTime of the cloud
    // values.
    FirebaseManager::Instance()->Distribution_of_rewards.clear();
    VelmorGame::TAEvent::DeviceID.clear();
}

TEST_F(HomeScreen, ContestPosterOpensOncePerRun) {
    user().isInChampionshipVidizOvi = true;
    visit();
    EXPECT_EQ(opened(), (std::vector<std::string>{"UIPVP_Poster"}));
    EXPECT_TRUE(home->pvpObj->activeSelf());
    leave();
    release();
    visit();
    // The token was released and the test left the contest flag set, so it is the poster's own
    // once-per-run rule that keeps it shut.
    EXPECT_TRUE(opened().empty());
}

TEST_F(HomeScreen, StackHoldsHomeWhileShown) {
    visit();
    EXPECT_EQ(control->UIStack, (std::vector<std::string>{"UIHome"}));
    leave();
    EXPECT_TRUE(control->UIStack.empty());
}

TEST_F(HomeScreen, LevelButtonAndBrillianceTexts) {
    struct Case {
        int level, brilliance;
        const char *button, *number, *upper, *lower;
    };
    // Progress counts from zero, so 41 reads "LEVEL 42", while 0 shows the bare word. With no
    // brilliance the number is blank and the caption moves from the upper text to the lower one.
    for (const Case& c :
         {Case{0, 0, "LEVEL", "", "", "BRILLIANCE"}, Case{41, 4820, "LEVEL 42", "4,820", "BRILLIANCE", ""},
          Case{3, 1234567, "LEVEL 4", "1,234,567", "BRILLIANCE", ""}}) {
        user().levelProcress = c.level;
        user().Brilliance = c.brilliance;
        home->Init();
        EXPECT_EQ(home->levelText->text(), c.button);
        EXPECT_EQ(home->brillianceText->text(), c.number);
        EXPECT_EQ(home->brillianceUpper->text(), c.upper);
        EXPECT_EQ(home->brillianceLower->text(), c.lower);
    }
}

TEST_F(HomeScreen, TheTitleBadgeNamesTheTitleTheBrillianceHasReached) {
    user().firstShowTitle = true;
    const engine::Text* name = home->TitleContent->child("label")->get<engine::Text>();
    // 100 is the lowest brilliance that earns Word Hatchling, and 99 falls just short of it. Going
    // downwards also shows that each visit works the title out again instead of keeping the best
    // one.
    for (const auto& [brilliance, title] :
         {std::pair{4820, "Word Smith"}, std::pair{100, "Word Hatchling"}, std::pair{99, "No title yet"}}) {
        user().Brilliance = brilliance;
        visit();
        EXPECT_TRUE(home->TitleContent->activeSelf());
        EXPECT_EQ(name->text(), title) << brilliance;
        leave();
    }
}

TEST_F(HomeScreen, DayRollOverComparesDayNumbersOnly) {
    user().nowDay = 7; // booked on the 7th of an earlier month
    // A save day equal to today's day number hides the daily gift. On the 8th the 7 no longer
    // matches, and dailyObj shows.
    user().dailyGiftSaveDay = 7;
    user().LoginDay = 4;
    // The stored day is 7 and so is this one, so no new day is counted, whatever the month.
    clock.setLocal(platform::DateTime::of(2027, 3, 7, 9));
    visit();
    EXPECT_EQ(user().LoginDay, 4);
    EXPECT_FALSE(home->dailyObj->activeSelf());
    leave();
    // 8 differs from the stored 7, so a new day starts: LoginDay goes from 4 to 5, daysValue
    // returns to 0 and the daily money list gains one entry.
    clock.setLocal(platform::DateTime::of(2027, 3, 8, 9));
    user().daysValue = 3;
    const auto days = user().eveyDayMoney.size();
    visit();
    EXPECT_EQ(user().LoginDay, 5);
    EXPECT_EQ(user().nowDay, 8);
    EXPECT_EQ(user().daysValue, 0);
    EXPECT_EQ(user().eveyDayMoney.size(), days + 1);
    EXPECT_TRUE(user().isShowActivityBundle);
    EXPECT_TRUE(home->dailyObj->activeSelf());
}

TEST_F(HomeScreen, LifetimeValueEventFiresOncePerConfiguration) {
    std::string remote = R"({"lifetime":3,"value":1.5,"eventName":"ltv_top","test":false})";
    remoteLifeTime(remote);
    // One entry per day: 1.0 + 0.6 = 1.6 passes the value of 1.5 on day 2, inside the lifetime of
    // 3.
    user().eveyDayMoney = {1.0f, 0.6f};
    home->checkLTVEvent();
    // The first call stored the configuration text in Firebase_AF_Event; finding the same text
    // again, this one sends nothing.
    home->checkLTVEvent();
    EXPECT_EQ(count("ltv_top"), 1);
    EXPECT_EQ(user().Firebase_AF_Event, remote);
    // A text that differs from the stored one counts as a new target, so an event can be sent
    // again.
    remote = R"({"lifetime":3,"value":1.0,"eventName":"ltv_new","test":false})";
    remoteLifeTime(remote);
    home->checkLTVEvent();
    EXPECT_EQ(count("ltv_new"), 1);
}

TEST_F(HomeScreen, LifetimeValueTargetsThatAreNotMetSendNothing) {
    // With a lifetime of 1 just the first day's 1.0 counts, short of 1.5. The second entry is met,
    // 1.6 against 0.5, and is held back by its test flag. The third is far out of reach.
    for (const char* remote : {R"({"lifetime":1,"value":1.5,"eventName":"late"})", // met only on day 2
                               R"({"lifetime":9,"value":0.5,"eventName":"test","test":true})",
                               R"({"lifetime":9,"value":99,"eventName":"far"})", ""}) {
        remoteLifeTime(remote);
        user().eveyDayMoney = {1.0f, 0.6f};
        home->checkLTVEvent();
        // An unmet target must not be recorded as sent, or it could not fire once the player
        // reaches it.
        EXPECT_TRUE(user().Firebase_AF_Event.empty()) << remote;
    }
    EXPECT_TRUE(sink.calls.empty());
}

TEST_F(HomeScreen, ABrokenLifetimeValueTextDoesNotStopTheLaterChecks) {
    // Not valid JSON. The lifetime check and the pop-up checks run in the same visit, so an error
    // that escaped the first would cost the player the tip as well.
    remoteLifeTime("{lifetime: oops");
    dueQuoteTip();
    visit();
    EXPECT_TRUE(quoteTipShown());
}

TEST_F(HomeScreen, ThePiggyButtonOpensTheBankAtItsBalance) {
    user().piggyBankMoney = 120;
    user().piggyBankMaxValue = 2000;
    auto& bank = UIPiggyBank::Build(canvas->node());
    control->uIPiggyBank = &bank;
    visit();
    home->openPiggyBank();
    frame();
    EXPECT_TRUE(bank.node().activeSelf());
    EXPECT_EQ(bank.moneyText1->text(), "120/2000");
}

TEST_F(HomeScreen, AnExpiredFullPiggyBankIsEmptiedOnTheNextVisit) {
    auto& u = user();
    u.ShowPiggyBank = true;
    u.piggyBankMoney = u.piggyBankMaxValue;
    // Sets the start so far back that one more than the full recovery time has passed, which makes
    // the full bank expire.
    u.StarPigCountTime = VelmorGame::Utils::GetTimeStamp(true) - u.recoverPigTime - 1;
    home->refreshPiggyBank();
    EXPECT_EQ(u.piggyBankMoney, 0);
    // The leading spaces are part of the label; the coin picture is shown along with a number.
    EXPECT_EQ(home->piggyText->text(), "   0");
    EXPECT_TRUE(home->piggyCoin->activeSelf());
    u.piggyBankMoney = u.piggyBankMaxValue;
    // Full again, but only 10 into the recovery time: the bank keeps its money, and "FULL"
    // replaces both the number and the coin.
    u.StarPigCountTime = VelmorGame::Utils::GetTimeStamp(true) - 10;
    home->refreshPiggyBank();
    EXPECT_EQ(home->piggyText->text(), "FULL");
    EXPECT_FALSE(home->piggyCoin->activeSelf());
}

namespace {

// Home over the real board and its level index: a chapter of two levels whose sections have their own
// backgrounds.
class HomeOverBoard : public HomeScreen, protected LevelSet {
protected:
    using HomeScreen::control;
    HomeOverBoard() : LevelSet("home-board") {}
    void SetUp() override {
        HomeScreen::SetUp();
        user().ABTEXT = "ATEXT";
        LevelSet::control = HomeScreen::control; // the board's pools go to the screens' controller
        // Two small crossings: CAT and CAR share the C at 0,0, and OW runs down from column 1,
        // through the O of WORD.
        loadLevels(scene, R"({"level_001":{"b":"CATR","e":["0,0,H,CAT","0,0,V,CAR"],"c":"3","d":"3"},)"
                          R"("level_002":{"b":"WORD","e":["0,0,H,WORD","1,0,V,OW"],"c":"4","d":"2"}})");
        engine::Node& screen = *canvas->node().find("UIGame");
        // Hidden first, so that a test can tell from its active state that starting a level is
        // what showed the board.
        screen.setActive(false);
        board = &screen.add<UIGame>();
        board->blockParent = &screen.addChild("blockParent");
        board->TipLetterParent = &screen.addChild("TipLetterParent");
        board->aniObjState = &screen.addChild("aniObjState"); // the intro runs at once
        board->width = board->height = 900;
        theme = &UITheme::build(canvas->node());
        control->uITheme = theme;
        control->uIGame = board;
        control->gameMap = map;
    }
    void TearDown() override {
        VelmorGame::GAEvent::boardLevel = nullptr; // the board's level reader points into this scene
        HomeScreen::TearDown();
    }
    // Starts `level` from home as the level select does; gives the board's level once it runs.
    int start(int level) {
        visit();
        // A marker that the start must overwrite; if it survives, the level's section did not
        // choose a backdrop.
        control->useImagePath = "stale";
        home->btnLevelStarGameClick(level);
        // Read right after the click, because once the frames run the board itself may change the
        // flag.
        resumes = user().haveData; // what the board finds as it starts
        frame(40);
        return board->nowlevel;
    }

    UIGame* board = nullptr;
    UITheme* theme = nullptr;
    bool resumes = false;
};

} // namespace

TEST_F(HomeOverBoard, AReplayOfTheProgressLevelIsThePlayButtonAndOthersStartFresh) {
    user().levelProcress = 1;
    user().haveData = true;
    // No level has this number, so the 1 that start() returns can only come from the level that
    // was started.
    board->nowlevel = -1;
    EXPECT_EQ(start(1), 1);
    EXPECT_NE(control->useImagePath, "stale") << "the level's section chose the backdrop";
    EXPECT_EQ(theme->gameBkg->sprite(), "bg_image/" + control->useImagePath);
    EXPECT_TRUE(theme->node().activeSelf());
    EXPECT_TRUE(board->node().activeSelf());
    EXPECT_TRUE(resumes) << "the progress level resumes the half-played board";
    EXPECT_FALSE(home->node().activeSelf());
    board->Close(false);
    frame();
    // Level 0 lies behind the progress of 1, so this is a replay, and the half-played data must be
    // dropped before the board starts.
    EXPECT_EQ(start(0), 0);
    EXPECT_EQ(theme->gameBkg->sprite(), "bg_image/" + control->useImagePath);
    EXPECT_FALSE(resumes);
    // The start is handed over once; a callback still set here would be waiting for home's next
    // close.
    EXPECT_FALSE(home->afterCloseCallback);
}
