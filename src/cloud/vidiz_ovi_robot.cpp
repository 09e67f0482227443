/*
 * Plays one robot through the weekend, both live and in catch-up. Simulate and ClearLastActivity
 * turn the closed hours into seconds of activity, and UpdateRobotScoreInSimulate turns those into
 * passed levels; RobotUpdate does the same work frame by frame. They share alreadySpentTime, the
 * moment up to which the robot has been credited, and passLevelSpeed, which must be drawn before a
 * catch-up can pass a level.
 */
#include "cloud/vidiz_ovi_robot.h"

#include "foundation/player/game_user.h"
#include "platform/clock.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kDay = 86400;
constexpr double kSaturdayOpens = 25200; // 07:00 on Saturday
constexpr double kSundayOpens = 111600;  // 07:00 on Sunday
constexpr double kWeekendEnds = 172800;  // Monday 00:00
constexpr double kOneWindow = 61200;     // 07:00 to 24:00
constexpr double kBothWindows = 122400;
constexpr int kCatchUpHour = 8;

struct SpeedBand {
    int upTo; // highest level of the band
    float from, to;
};
constexpr std::array<SpeedBand, 5> kSpeeds{
    {{1000, 430, 530}, {2000, 550, 650}, {3000, 670, 770}, {4000, 790, 890}, {5000, 910, 1010}}};
constexpr SpeedBand kTopSpeed{0, 1030, 1130};

platform::Random& chance() {
    return platform::Random::current();
}

} // namespace

float VidizOviRobot::DrawPassLevelSpeed(int level) {
    if (level <= 0) return 0;
    // The first band whose upper level is not exceeded wins: level 1000 draws 430 to 530 seconds,
    // 1001 draws 550 to 650, and levels above 5000 use the top speed.
    auto band = std::find_if(kSpeeds.begin(), kSpeeds.end(), [&](const auto& b) { return level <= b.upTo; });
    const SpeedBand& b = band == kSpeeds.end() ? kTopSpeed : *band;
    return chance().rangeInclusive(b.from, b.to);
}

void VidizOviRobot::passLevel() {
    // The level goes up first, so the points are those of the level just reached.
    ++robotLevelProcess;
    robotData.playerScore += GameUser::Instance().GetBrilliancePoolByLevel(robotLevelProcess);
}

void VidizOviRobot::UpdateRobotScoreInSimulate(double seconds) {
    if (passLevelSpeed <= 0) return;
    // At rate 0.5 and 450 seconds a level, 3600 seconds give 1800 / 450 = 4 levels. A remainder is
    // dropped, and a negative span passes none.
    const auto levels = static_cast<long long>(std::floor(activiteRate * seconds / passLevelSpeed));
    for (long long i = 0; i < levels; ++i)
        passLevel();
}

void VidizOviRobot::Simulate() {
    const auto now = platform::Clock::current().now();
    const double t = now.hour() * 3600.0 + now.minute() * 60.0 + now.second();
    const int h = now.hour();
    const double S = alreadySpentTime;
    switch (now.dayOfWeek()) {
    case platform::DayOfWeek::Saturday:
        if (S > 0) {
            UpdateRobotScoreInSimulate(t - S);
        } else if (h >= kCatchUpHour) {
            UpdateRobotScoreInSimulate(t - kSaturdayOpens);
        }
        alreadySpentTime = t;
        return;
    case platform::DayOfWeek::Sunday: {
        const double span = kDay + t;
        if (S <= 0) {
            // 50400 is the two nights from 00:00 to 07:00. At 10:00 the span is 122400, so 72000
            // seconds count: 17 hours of Saturday and 3 of Sunday.
            UpdateRobotScoreInSimulate(h < kCatchUpHour ? kOneWindow : span - 50400);
        } else if (S < kDay) {
            // Last credited Saturday 20:00 (72000) and now Sunday 09:00 (118800): 118800 - 72000 -
            // 25200 = 21600, four hours of Saturday and two of Sunday.
            UpdateRobotScoreInSimulate(h < RobotSleepTimedot ? kDay - S : span - S - kSaturdayOpens);
        } else if (h >= kCatchUpHour) {
            UpdateRobotScoreInSimulate(span - std::max(S, kSundayOpens));
        }
        alreadySpentTime = span;
        return;
    }
    default:
        return;
    }
}

void VidizOviRobot::ClearLastActivity() {
    const double S = alreadySpentTime;
    double seconds = kBothWindows;
    if (S > kSundayOpens) {
        seconds = kWeekendEnds - S;
    } else if (S >= kDay) {
        seconds = kOneWindow;
    } else if (S > kSaturdayOpens) {
        // The rest of Saturday plus all of Sunday's window: from 72000 it is 14400 + 61200 =
        // 75600.
        seconds = 147600 - S;
    }
    UpdateRobotScoreInSimulate(seconds);
}

void VidizOviRobot::FirstIn() {
    if (chance().rangeInclusive(0.0f, 100.0f) < activiteRate * 100) {
        state = Active;
        // Shortens only the first live level, say from 500 seconds to between 100 and 200, as
        // RobotUpdate redraws the speed after it. Run it after the catch-up, which would otherwise
        // pass too many levels.
        passLevelSpeed *= chance().rangeInclusive(0.2f, 0.4f);
    } else {
        state = Asleep;
    }
}

bool VidizOviRobot::RobotUpdate(float dt) {
    if (!GameUser::Instance().isInChampionshipVidizOvi) return false;
    // Time asleep counts too, so that a later catch-up does not credit it again.
    alreadySpentTime += dt;
    activeJudgeTime += dt;
    checkTimeInterval = state == Asleep ? sleepCheckTimeInterval : activiteCheckTimeInterval;
    const bool drawn = activeJudgeTime >= checkTimeInterval;
    if (drawn) {
        activeJudgeTime = 0;
        if (activiteRate * 100 >= static_cast<float>(chance().rangeInclusive(0, 99))) {
            state = Active;
        } else {
            state = Asleep;
            // Falling asleep discards the progress made on the current level.
            passLevelJudgeTime = 0;
            return false;
        }
    }
    if (state == Asleep) return false;
    passLevelJudgeTime += dt;
    // RoundOver holds back the next level until the manager has handled this one and cleared the
    // flag.
    if (passLevelJudgeTime < passLevelSpeed || RoundOver) return false;
    RoundOver = true;
    passLevelJudgeTime = 0;
    passLevel();
    passLevelSpeed = DrawPassLevelSpeed(robotLevelProcess);
    return true;
}
