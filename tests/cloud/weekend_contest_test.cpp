/*
 * Checks the weekend contest, in which 19 robots and the player compete by points. Time is set
 * with setNow, and a robot's alreadySpentTime is the moment it was last credited, in seconds since
 * Saturday 00:00; Simulate and ClearLastActivity turn the gap since then into levels. The manager
 * keeps the robots as JSON in user().robotInfo, reloads them on InitRobot and ranks them with the
 * player in AllSpellPlayersInfo.
 */
#include "cloud/vidiz_ovi_robot_manager.h"
#include "cloud_fixture.h"

#include <nlohmann/json.hpp>
#include <set>

namespace {

class ContestTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        VidizOviRobotManager::avatarCount = 20;
        nlohmann::json pool = nlohmann::json::array();
        for (const char* name : {"You", "you"})
            pool.push_back({{"user_name", name}});
        for (int i = 0; i < 30; ++i)
            pool.push_back({{"user_name", "Name" + std::to_string(i)}});
        VidizOviRobotManager::namePool = pool.dump();
        // Robots pass levels only while the player is in the contest, as the last test shows.
        user().isInChampionshipVidizOvi = true;
    }
    VidizOviRobotManager& manager() {
        if (!made) made = &scene.create("VidizOviRobotManager").add<VidizOviRobotManager>();
        return *made;
    }
    // A robot that passes one level per 100 seconds credited.
    static VidizOviRobot steady(double spent) {
        VidizOviRobot r;
        r.activiteRate = 1;
        r.passLevelSpeed = 100;
        r.alreadySpentTime = spent;
        return r;
    }
    VidizOviRobotManager* made = nullptr;
};

TEST_F(ContestTest, TheCatchUpCreditsOnlyTheWindowsMissed) {
    // Each day's window runs from 07:00 to midnight, 61200 seconds. For Sunday 10:00 and a last
    // credit at 80000, Saturday still has 86400 - 80000 = 6400 and Sunday has 10800 since 07:00;
    // together that is 17200 seconds, or 172 levels.
    struct Case {
        int day, hour; // 2027-01-09 is a Saturday
        double spent;
        int levels;
        double spentAfter;
    } cases[] = {
        {9, 10, 0, 108, 36000},        // Saturday 10:00, new: 07:00 to 10:00
        {9, 7, 0, 0, 25200},           // before 08:00 a new robot gets nothing
        {9, 12, 36000, 72, 43200},     // since its last credit
        {10, 6, 0, 612, 108000},       // Sunday before 08:00: all Saturday
        {10, 10, 0, 720, 122400},      // Saturday's window and Sunday since 07:00
        {10, 6, 80000, 64, 108000},    // the rest of Saturday
        {10, 10, 80000, 172, 122400},  // span - S - 25200
        {10, 15, 118800, 216, 140400}, // Sunday, credited up to 09:00
        {10, 7, 100000, 0, 111600},    // early Sunday, credited into Sunday: nothing
        {11, 10, 5000, 0, 5000},       // a weekday credits nothing
    };
    for (const auto& c : cases) {
        setNow(2027, 1, c.day, c.hour);
        auto robot = steady(c.spent);
        robot.Simulate();
        // Robots start at level 1, so one is taken off to get the levels gained.
        EXPECT_EQ(robot.robotLevelProcess - 1, c.levels) << c.day << " " << c.hour << " " << c.spent;
        // The stamp moves to the present even when no level was gained, except on a weekday, where
        // it stays as it was.
        EXPECT_DOUBLE_EQ(robot.alreadySpentTime, c.spentAfter) << c.day << " " << c.hour;
    }
}

TEST_F(ContestTest, TheEndCreditsTheRestOfTheWeekend) {
    struct Case {
        double spent;
        int levels;
    } cases[] = {{0, 1224}, {20000, 1224}, {36000, 1116}, {90000, 612}, {140400, 324}};
    // A full weekend is twice 61200 seconds, 1224 levels. A credit at 20000 lies before Saturday
    // 07:00 and costs nothing; one at 36000 leaves 50400 of Saturday plus all Sunday, 1116 levels;
    // one at 140400 leaves 172800 - 140400 = 32400, 324 levels.
    for (const auto& c : cases) {
        auto robot = steady(c.spent);
        robot.ClearLastActivity();
        EXPECT_EQ(robot.robotLevelProcess - 1, c.levels) << c.spent;
    }
}

TEST_F(ContestTest, SpeedsFollowTheRobotsLevel) {
    struct Case {
        int level;
        // The speed is drawn at random, so each case gives the ends of a band. 1000 and 1001 sit
        // on either side of a step, and level 0 must give exactly 0.
        float from, to;
    } cases[] = {{1, 430, 530},     {1000, 430, 530},   {1001, 550, 650},
                 {4500, 910, 1010}, {9000, 1030, 1130}, {0, 0, 0}};
    for (const auto& c : cases) {
        const float speed = VidizOviRobot::DrawPassLevelSpeed(c.level);
        EXPECT_GE(speed, c.from) << c.level;
        EXPECT_LE(speed, c.to) << c.level;
    }
}

TEST_F(ContestTest, NineteenDifferentNamesEvenFromAShortPool) {
    // With 5 or 0 usable names the pool cannot fill 19 places, so the rest must come from
    // elsewhere and still be different from each other.
    for (int usable : {30, 5, 0}) {
        nlohmann::json pool = nlohmann::json::array({{{"user_name", "You"}}});
        for (int i = 0; i < usable; ++i)
            pool.push_back({{"user_name", "N" + std::to_string(i)}});
        const auto names = VidizOviRobotManager::ChooseNames(pool.dump());
        ASSERT_EQ(names.size(), 19u) << usable;
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 19u) << usable;
        EXPECT_EQ(std::count(names.begin(), names.end(), "You"), 0);
    }
    EXPECT_EQ(VidizOviRobotManager::ChooseNames("not json").size(), 19u);
}

TEST_F(ContestTest, ARestartReloadsTheRobotsAndCreditsTheGapOnly) {
    setNow(2027, 1, 9, 10);
    manager().InitRobot();
    ASSERT_EQ(manager().AllSpellPlayersInfo.size(), 20u);
    // Copied as numbers because the second InitRobot rebuilds the robots. The comparison below
    // goes by position, so a reload must also keep their order.
    std::vector<int> levels;
    for (const auto& r : manager().RobotsList)
        levels.push_back(r->robotLevelProcess);
    EXPECT_GE(user().spellIndex, 0);

    setNow(2027, 1, 9, 10, 30);
    manager().InitRobot();
    ASSERT_EQ(manager().RobotsList.size(), 19u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& r = *manager().RobotsList[i];
        // 10:30 on Saturday is 10.5 * 3600 = 37800.
        EXPECT_DOUBLE_EQ(r.alreadySpentTime, 37800);
        // The gap is 1800 seconds; at 430 seconds a level, the low end of the fastest band above,
        // that is just over four levels.
        EXPECT_LE(r.robotLevelProcess - levels[i], 5) << "half an hour, at most a few levels";
        EXPECT_GE(r.robotLevelProcess, levels[i]);
    }
    EXPECT_FALSE(manager().isRobotsActive);
    frames(3);
    EXPECT_TRUE(manager().isRobotsActive) << "live once every robot has caught up";
}

TEST_F(ContestTest, UnreadableStoredRobotsAreReplaced) {
    setNow(2027, 1, 9, 10);
    // Broken JSON, a valid list with no robots, and an entry of the wrong type: each must lead to
    // a fresh field that is also written back to robotInfo.
    for (const char* bad : {"{", "[]", R"([{"robotData":1}])"}) {
        user().robotInfo = bad;
        manager().InitRobot();
        EXPECT_EQ(manager().RobotsList.size(), 19u) << bad;
        EXPECT_EQ(nlohmann::json::parse(user().robotInfo).size(), 19u);
    }
}

TEST_F(ContestTest, TheEndFixesThePlaceAndAddsTheReward) {
    setNow(2027, 1, 9, 10);
    manager().InitRobot();
    user().coinGiftNum = 40; // not yet collected from last time
    user().spellScore = 1000000;
    manager().AddPlayerPoints(0);
    // Monday morning, after both windows have closed.
    setNow(2027, 1, 11, 9);
    manager().CLearLastActivity();
    EXPECT_EQ(user().lastSpellIndex, 0) << "a million points win";
    EXPECT_EQ(user().spellIndex, -1);
    // The 40 coins still waiting are kept and the winner's 500 are added to them.
    EXPECT_EQ(user().coinGiftNum, 540);
    EXPECT_EQ(user().beeGiftNum, 10);
    EXPECT_EQ(user().rocketGiftNum, 2);
    EXPECT_TRUE(user().shouldShowSpellEndPoster);
    EXPECT_TRUE(user().robotInfo.empty());
    EXPECT_TRUE(manager().AllSpellPlayersInfo.empty());
}

TEST_F(ContestTest, EntriesAreTheRobotsOwnRecords) {
    setNow(2027, 1, 9, 10);
    manager().InitRobot();
    auto& first = *manager().RobotsList[0];
    first.robotData.playerScore += 5000000;
    manager().SortPlayersInfoWithScore();
    // Compares addresses, not values: the ranking points into the robots, so a score changed on a
    // robot counts at the next sort without copying. Such entries are valid only as long as their
    // robot exists.
    EXPECT_EQ(manager().AllSpellPlayersInfo.front(), &first.robotData);
}

TEST_F(ContestTest, PointsAfterARestoreWithoutRobotsBuildTheField) {
    setNow(2027, 1, 9, 10);
    user().spellScore = 30;
    manager().AddPlayerPoints(30);
    ASSERT_NE(manager().MyData, nullptr);
    // 30, not 60: spellScore already holds these points when the field is built, so they must not
    // be added a second time.
    EXPECT_EQ(manager().MyData->playerScore, 30);
    manager().AddPlayerPoints(5);
    EXPECT_EQ(manager().MyData->playerScore, 35);
}

TEST_F(ContestTest, AnActiveRobotPassesALevelWhenItsTimeIsUp) {
    auto robot = steady(0);
    robot.state = VidizOviRobot::Active;
    // Longer than the 100 seconds played below, so that the periodic activity check does not
    // interfere.
    robot.activiteCheckTimeInterval = 1000;
    EXPECT_FALSE(robot.RobotUpdate(60));
    // 60 + 40 reaches the 100 seconds that a level takes.
    EXPECT_TRUE(robot.RobotUpdate(40));
    EXPECT_EQ(robot.robotLevelProcess, 2);
    EXPECT_TRUE(robot.RoundOver);
    EXPECT_FALSE(robot.RobotUpdate(2000)) << "no level while one is being booked";
    user().isInChampionshipVidizOvi = false;
    // Cleared so that only leaving the contest can hold the robot back.
    robot.RoundOver = false;
    EXPECT_FALSE(robot.RobotUpdate(5000));
    EXPECT_EQ(robot.robotLevelProcess, 2);
}

} // namespace
