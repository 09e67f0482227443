/*
 * Checks the profile's timed events and its butterflies: the midweek butterfly event, pupae,
 * merging, tree levels, the weekend contest and the Monday cross tip. A test sets the clock, the
 * remote switches and some profile fields, calls one of the profile's checks and reads the fields
 * it changed. Calling a check again at a later time shows whether a run continues, ends or is
 * replaced. Contest tests that need robots use a fixture with a scene and a controller; the others
 * run on the profile alone.
 */
#include "board/stopped_control.h"
#include "bound_scene.h"
#include "cloud/vidiz_ovi_robot_manager.h"
#include "profile_fixture.h"

namespace {

// Level 80 with both switches on lets the event and the contest run, so each test has to change
// only the condition it is about. The tests below find the event closed at level 69 and the
// contest closed at 59.
class ButterflyTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        user().levelProcress = 80;
        remoteValues().isactivity = true;
        remoteValues().open_spell_out_android = true;
    }
};

// The contest's robots in a running game: its controller and its scene, where the managers live.
class ContestGameTest : public ButterflyTest {
protected:
    static std::size_t robots() { return VidizOviRobotManager::Instance()->RobotsList.size(); }

    BoundScene scene; // bound from the start: the remote values are this scene's too
    // Built on the scene, so it is declared after it and is destroyed first.
    StoppedControl control{scene};
};

TEST_F(ButterflyTest, ATuesdayStartsARunThatWednesdayContinues) {
    setNow(2027, 1, 5, 10); // Tuesday
    EXPECT_TRUE(user().checkButterflyEvent());
    // The days of the month still ahead, up to the end day: from Tuesday the 5th these are 7 and
    // 6, and from Wednesday the 6th only 7.
    EXPECT_EQ(user().NewActivitySaveDay, (std::vector<int>{7, 6}));
    EXPECT_EQ(user().activityEndTime, platform::DateTime::of(2027, 1, 7));
    EXPECT_EQ(user().OpenActivityLevelIndex, 80);
    // Serves as a marker: a check that started a new run instead of continuing this one would lose
    // the 5.
    user().InActivityCollectPupa = 5;
    EXPECT_TRUE(user().checkButterflyEvent());
    EXPECT_EQ(user().InActivityCollectPupa, 5) << "the same day changes nothing";
    setNow(2027, 1, 6, 9);
    EXPECT_TRUE(user().checkButterflyEvent());
    EXPECT_EQ(user().InActivityCollectPupa, 5);
    setNow(2027, 1, 7, 9);
    EXPECT_FALSE(user().checkButterflyEvent());
    // Once the run is over the opening level goes from 80 to 90000.
    EXPECT_EQ(user().OpenActivityLevelIndex, 90000);
}

TEST_F(ButterflyTest, AWednesdayAloneStartsItsOwnRun) {
    // Makes the difference from the Tuesday test: with a level already begun, the event opens at
    // 80 + 1 instead of at 80.
    user().haveData = true;
    setNow(2027, 1, 6, 9);
    EXPECT_TRUE(user().checkButterflyEvent());
    EXPECT_EQ(user().NewActivitySaveDay, (std::vector<int>{7}));
    EXPECT_EQ(user().OpenActivityLevelIndex, 81) << "the half-played level gets no pupae";
}

TEST_F(ButterflyTest, BelowItsLevelOrSwitchedOffTheEventDoesNotRun) {
    setNow(2027, 1, 5, 10);
    remoteValues().isactivity = false;
    EXPECT_FALSE(user().checkButterflyEvent());
    // Switched on again, so that the level alone explains the second refusal.
    remoteValues().isactivity = true;
    user().levelProcress = 69;
    EXPECT_FALSE(user().checkButterflyEvent());
    EXPECT_TRUE(user().NewActivitySaveDay.empty());
}

TEST_F(ButterflyTest, EveryTwentyPupaeMakeAButterfly) {
    // 45 pupae are two full twenties and 5 left over; pupaCount keeps the whole 45.
    user().addActivityPupa(45);
    EXPECT_EQ(user().ActivityCollectButterfly, 2);
    EXPECT_EQ(user().InActivityCollectPupa, 5);
    EXPECT_EQ(user().pupaCount, 45);
}

TEST_F(ButterflyTest, HatchingMergesButterfliesOfTheSameKindAndLevel) {
    user().nextButterId = 8;
    user().butterflyId = {3, 7, 5};
    user().butterflyKind = {4, 4, 2};
    user().butterflyLevel = {0, 0, 0};
    user().butterflyName = {"", "", ""};
    // Matches the kind of the two butterflies that are to merge. Ids 3 and 7 share kind 4 and
    // level 0, so they leave the lists and one butterfly of level 1 is appended after id 5. It
    // takes id 8 from nextButterId, which moves on to 9.
    user().waitforUnlockButterId = 4;
    user().haveMergerButterfly();
    EXPECT_EQ(user().envolutionLevel, 1);
    EXPECT_EQ(user().combineList, (std::vector<int>{3, 7}));
    EXPECT_EQ(user().butterflyId, (std::vector<int>{5, 8}));
    EXPECT_EQ(user().butterflyLevel, (std::vector<int>{0, 1}));
    EXPECT_EQ(user().nextButterId, 9);
    // A chain: 3 and 7 merge to level 1, which matches the butterfly of kind 4 already at level 1,
    // so they merge again. One butterfly is left and envolutionLevel is 2.
    user().butterflyId = {3, 7, 9};
    user().butterflyKind = {4, 4, 4};
    user().butterflyLevel = {0, 0, 1};
    user().butterflyName = {"", "", ""};
    user().haveMergerButterfly();
    EXPECT_EQ(user().envolutionLevel, 2);
    EXPECT_EQ(user().butterflyId, (std::vector<int>{9}));
}

TEST_F(ButterflyTest, ListsOfUnequalLengthOrABadTreeDoNotCrash) {
    // Only the first entry is present in the id, kind and level lists alike, so only id 1 can be
    // gathered, and one butterfly is no pair.
    user().butterflyId = {1, 2, 3};
    user().butterflyKind = {0};
    user().butterflyLevel = {0, 0};
    user().waitforUnlockButterId = 0;
    user().haveMergerButterfly();
    EXPECT_EQ(user().combineList, (std::vector<int>{1}));
    // No such tree exists. The calls that follow pass if they return at all, without reading
    // outside the lists.
    user().butterActicity = 9;
    user().creNewOneButterfly();
    user().haveMergerButterfly();
    user().removeButterflyList(2);
    SUCCEED();
}

TEST_F(ButterflyTest, FirstKindsAndTreeLevels) {
    for (int k : {0, 1, 2}) {
        user().nextButterId = k;
        user().creNewOneButterfly();
        // The first two hatchings give kind 0 and the third gives kind 1.
        EXPECT_EQ(user().waitforUnlockButterId, k == 2 ? 1 : 0);
    }
    user().nextButterId = 5; // the event's pupae are of type 2 from here
    user().creNewOneButterfly();
    // Any kind from 6 to 8 is accepted here.
    EXPECT_GE(user().waitforUnlockButterId, 6);
    EXPECT_LE(user().waitforUnlockButterId, 8);
    user().nextButterId = 10;
    user().forestNextButterId = 50;
    user().checkTreeLevel();
    EXPECT_EQ(user().TreeLevel, 2);
    EXPECT_EQ(user().forestTreelevel, 7);
    user().TreeLevel = 7;
    user().checkOpenActivityIndex();
    EXPECT_EQ(user().butterActicity, 2);
}

TEST_F(ContestGameTest, AWeekendContestRunsUntilMonday) {
    setNow(2027, 1, 9, 10); // Saturday
    user().CheckVidizOviEvent();
    EXPECT_TRUE(user().isInChampionshipVidizOvi);
    EXPECT_EQ(user().spellEndTime, "2027-01-11 00:00:00");
    EXPECT_EQ(robots(), std::size_t{VidizOviRobotManager::kRobots});
    // Emptied by hand, so that a full list after the next check shows the robots were made again,
    // while the kept score of 70 shows the contest itself was not restarted.
    VidizOviRobotManager::Instance()->RobotsList.clear();
    user().spellScore = 70;
    // The last minute before the end time, which is midnight at the start of Monday.
    setNow(2027, 1, 10, 23, 59);
    user().CheckVidizOviEvent();
    EXPECT_EQ(user().spellScore, 70);
    EXPECT_EQ(robots(), std::size_t{VidizOviRobotManager::kRobots})
        << "the running contest's robots come back";
    setNow(2027, 1, 11, 8);
    user().CheckVidizOviEvent();
    EXPECT_FALSE(user().isInChampionshipVidizOvi);
    EXPECT_EQ(user().spellScore, 0);
    EXPECT_EQ(robots(), 0u);
    EXPECT_TRUE(user().shouldShowSpellEndPoster) << "the ended contest is settled";
}

// This fixture has no scene and so no robot manager. The contest still starts and ends by the
// clock, but unlike in the test above its end does not raise the poster flag.
TEST_F(ButterflyTest, WithoutTheGameAContestRunsWithNoRobotsToAsk) {
    setNow(2027, 1, 9, 10);
    user().CheckVidizOviEvent();
    EXPECT_TRUE(user().isInChampionshipVidizOvi);
    setNow(2027, 1, 11, 8);
    user().CheckVidizOviEvent();
    EXPECT_FALSE(user().isInChampionshipVidizOvi);
    EXPECT_FALSE(user().shouldShowSpellEndPoster);
}

TEST_F(ButterflyTest, AContestWithAnUnreadableEndIsOver) {
    setNow(2027, 1, 10, 10); // Sunday
    user().isInChampionshipVidizOvi = true;
    // Names a far future date but cannot be read as one, so the contest counts as ended. Sunday is
    // still a contest day, so a new one starts in the same call, with a score of 0 and its end on
    // the coming Monday.
    user().spellEndTime = "12/31/2099 9:00:00 PM?";
    user().spellScore = 5;
    user().CheckVidizOviEvent();
    EXPECT_EQ(user().spellScore, 0) << "a new contest replaces it";
    EXPECT_EQ(user().spellEndTime, "2027-01-11 00:00:00");
}

TEST_F(ButterflyTest, BelowTheContestLevelNothingIsSaved) {
    user().levelProcress = 59;
    setNow(2027, 1, 9, 10);
    user().CheckVidizOviEvent();
    EXPECT_FALSE(user().isInChampionshipVidizOvi);
    // An empty store shows that the check left without saving the profile.
    EXPECT_EQ(stored(), "");
}

TEST_F(ContestGameTest, ARunningContestBelowItsLevelIsStillSettled) {
    // Too low to start a contest, as the test above shows for 59. The level only guards the start:
    // a contest already running is still followed to its end.
    user().levelProcress = 12; // a restored backup from before the contest's level
    user().isInChampionshipVidizOvi = true;
    user().spellEndTime = "2027-01-11 00:00:00";
    user().spellScore = 40;
    setNow(2027, 1, 10, 10); // Sunday: the contest goes on, with its robots
    user().CheckVidizOviEvent();
    EXPECT_TRUE(user().isInChampionshipVidizOvi);
    EXPECT_EQ(robots(), std::size_t{VidizOviRobotManager::kRobots});
    setNow(2027, 1, 11, 9); // Monday: it ends
    user().CheckVidizOviEvent();
    EXPECT_FALSE(user().isInChampionshipVidizOvi);
    EXPECT_EQ(user().spellScore, 0);
}

TEST_F(ButterflyTest, TheCrossTipRunsOnMondays) {
    remoteValues().open_cross_tip_android = true;
    setNow(2027, 1, 11, 15);
    EXPECT_TRUE(user().CheckCrossTipEvent());
    // The end is the midnight after that Monday, so Tuesday afternoon is past it.
    EXPECT_EQ(user().crossTipEndTime, "2027-01-12 00:00:00");
    setNow(2027, 1, 12, 15);
    EXPECT_FALSE(user().CheckCrossTipEvent());
}

} // namespace
