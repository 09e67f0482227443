#pragma once

#include <string>

// One ranked entry of the weekend contest.
struct PlayersData {
    std::string playerName;
    int playerPicture = 0;
    int playerScore = 0;
    bool isRobot = false;
    int id = 0; // 0 to 18 the robots in creation order, 19 the player
};

// A simulated opponent: plays levels at its own pace while active, and is credited for the time the
// game was closed. Times are seconds; the credited moment counts from Saturday 00:00 local time.
class VidizOviRobot {
public:
    static constexpr int RobotSleepTimedot = 7;
    enum State { Asleep = 0, Active = 1 };

    PlayersData robotData;
    int robotLevelProcess = 1;
    float passLevelSpeed = 0;
    float activiteRate = 0;
    float sleepCheckTimeInterval = 0;
    float activiteCheckTimeInterval = 0;
    int state = Asleep;
    double alreadySpentTime = 0; // summed over many frames: a float would lose whole seconds
    double activeJudgeTime = 0;
    double passLevelJudgeTime = 0;
    float checkTimeInterval = 0;
    bool RoundOver = false;

    // Seconds of activity needed per level at `level`, drawn from its band.
    static float DrawPassLevelSpeed(int level);

    // Advances in real time; true when a level was passed.
    bool RobotUpdate(float dt);
    // The catch-up; the manager counts each call towards going live.
    void Simulate();
    void ClearLastActivity();
    void FirstIn();
    // Passes the levels that `seconds` of activity buy, at the present speed.
    void UpdateRobotScoreInSimulate(double seconds);

private:
    void passLevel();
};
