#pragma once

#include "cloud/vidiz_ovi_robot.h"
#include "engine/routine/routine.h"
#include "foundation/singleton.h"

#include <memory>
#include <string>
#include <vector>

// The weekend contest: 19 robots and the player ranked by score. The robots are stored in the profile
// after every change, so a restart reloads them and credits the time the game was closed.
class VidizOviRobotManager : public Singleton<VidizOviRobotManager> {
public:
    static constexpr int kRobots = 19;
    static constexpr int kPlayerId = 19;

    // The shipped name pool "Rank/user_name_pool" as text, and how many avatars there are; set by the app.
    static inline std::string namePool;
    static inline int avatarCount = 0;

    std::vector<std::unique_ptr<VidizOviRobot>> RobotsList;
    // The robots' own entries and MyData, kept sorted by score.
    std::vector<PlayersData*> AllSpellPlayersInfo;
    std::unique_ptr<PlayersData> MyData;
    bool isRobotsActive = false;
    int robotSimulateDoneAccum = 0;
    bool playerRankChange = false;

    void InitRobot();
    void CLearLastActivity();
    void SortPlayersInfoWithScore();
    void SetUserIndex();
    void SaveRobotsInfo();
    // The player's points from a won level; builds the field first if a restore left none.
    void AddPlayerPoints(int points);

    void update(float dt) override;

    // 19 different usable names from the pool, filled up with made names when it has too few.
    static std::vector<std::string> ChooseNames(const std::string& poolJson);

private:
    void buildEntries(bool named);
    bool loadStored();
    void createRobots(bool named);
    void afterLevel();
    engine::Routine ActivateWhenCaughtUp();
};
