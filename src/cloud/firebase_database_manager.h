#pragma once

#include "cloud/lead_board_data.h"
#include "engine/routine/routine.h"
#include "foundation/singleton.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class CloudDatabase;
}

// Where a board's loads leave their results: the leaderboard screen's own rank per board and whether
// a load has filled its list. Board indexes are those of the six lists.
struct LeadBoardResults {
    std::array<std::int64_t, 6> myindex{};
    bool isDataLoaded = false;
    bool loadFailed = false; // the top query failed: the screen ends its wait and says so
};

// The monthly and all-time leaderboards in the cloud database: one row per player in a region and a
// world table of each list. Started by the anonymous sign-in; writes the player's name, picture and
// scores and loads the top of each board with the player's own rank.
class FirebaseDatabaseManager : public Singleton<FirebaseDatabaseManager> {
public:
    static constexpr std::string_view tableName = "LEADERBOARD";
    static constexpr std::string_view alltimeTableName = "ALLTIMELIST";
    static constexpr std::string_view monthTableName = "MONTHLIST";
    static constexpr std::string_view worldTableName = "World";
    static constexpr std::string_view userNameStr = "name";
    static constexpr std::string_view userPictureStr = "picture";
    static constexpr std::string_view scoreStr = "score";
    static constexpr std::string_view kDefaultRegion = "Region";

    // The database, bound by the app; nothing is written or read while it is unbound.
    static inline platform::CloudDatabase* database = nullptr;

    platform::CloudDatabase* myRenference = nullptr;
    std::string myID;
    std::string regionTableName{kDefaultRegion};
    int dataListCount = 100;
    int UPDATE_RESULT_NUM_TAG = 0;
    int UPDATE_RESULT_NUM_TAG_STANDARD = 4;
    // Uploads of this showing that failed: the loads stop waiting for them.
    int UPDATE_RESULT_FAILED = 0;
    // The six board lists and the screen's results that the loads fill; the controller's lists and
    // the leaderboard screen's results unless set.
    std::vector<std::vector<LeadBoardData>>* leadBoardDatas = nullptr;
    LeadBoardResults* results = nullptr;

    void InitializeFirebaseDatabase();
    void SetRegion(std::string_view region);
    void UpdateUserInfo();
    void UpdateUserName(const std::string& userName);
    void UpdateUserPicture(int userPicture);
    void UpdateUserScore();
    void UpdateScore_Alltime(int brilliance);
    void UpdateScore_Monthly(int accum);
    void StopAllMyUploads();
    void StopAllMyDownloads();

    // Whether the player rose on one monthly board since the last look; one board per call, in turn.
    void RankUpCheck();
    // The check that follows a won level. It waits while an armed notice's level is still to be played,
    // so that the notice lives until that level shows it.
    void RankUpCheckAfterWin();

    void LoadData_WaitUpdate(int index);
    void Load_Month_Region_Data();
    void Load_Month_World_Data();
    void Load_Alltime_Region_Data();
    void Load_Alltime_World_Data();

private:
    struct Batch;
    void startUploads(int first, int count, std::int64_t number, const std::string& text,
                      const std::shared_ptr<Batch>& batch);
    engine::Routine RegionStep();
    engine::Routine UploadRoutine(int label, std::vector<std::string> path, std::int64_t number,
                                  std::string text, std::shared_ptr<Batch> batch);
    engine::Routine WaitRoutine(int index);
    engine::Routine LoadRoutine(int index);
    void startLoad(int index);
    void countRank(int board, bool world);
    void FriendsRankStep();
    engine::RoutineId startRoutine(engine::Routine routine);
    void stopRoutine(engine::RoutineId& id);
    std::vector<LeadBoardData>* list(int index);

    std::array<engine::RoutineId, 12> uploads_{};
    std::array<engine::RoutineId, 4> loads_{};
    engine::RoutineId wait_ = 0;
    engine::RoutineId region_ = 0;
};
