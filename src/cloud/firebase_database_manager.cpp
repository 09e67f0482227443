/*
 * Writes the player's name, picture and scores to cloud tables, loads four boards with the
 * player's own rank, and checks the monthly ranks for a rise. Uploads and loads run as routines on
 * the scene, whose ids are kept so that they can be stopped. Finished uploads raise two counters,
 * and a waiting load starts once their sum is high enough. InitializeFirebaseDatabase has to bind
 * the database first; until then uploads and loads end as ordinary failures and the rank check
 * returns at once. Loaded rows go to the board lists, ranks and flags to `results`.
 */
#include "cloud/firebase_database_manager.h"

#include "cloud/facebook_sdk_manager.h"
#include "cloud/firebase_manager.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "platform/clock.h"
#include "platform/local/cloud_names.h"
#include "platform/services/cloud_database.h"
#include "services/analytics/ta_event.h"

#include <algorithm>
#include <optional>
#include <spdlog/spdlog.h>

namespace {

using platform::CloudDatabase;
using platform::ServiceResult;
using Self = FirebaseDatabaseManager;

// Chooses the third part of a table path: the current region's name or the fixed world name.
enum class Table { Region, World };

// An entry's position in kUploads is its label number, which is also its slot in `uploads_`.
struct UploadPlace {
    std::string_view list;
    Table table;
    std::string_view child;
    std::string_view label;
};

// The twelve uploads in the order their calls start them: names, pictures, all-time and month scores.
constexpr std::array<UploadPlace, 12> kUploads{{
    {Self::alltimeTableName, Table::Region, Self::userNameStr, "alltime_region_name"},
    {Self::alltimeTableName, Table::World, Self::userNameStr, "alltime_world_name"},
    {Self::monthTableName, Table::Region, Self::userNameStr, "month_region_name"},
    {Self::monthTableName, Table::World, Self::userNameStr, "month_world_name"},
    {Self::alltimeTableName, Table::Region, Self::userPictureStr, "alltime_region_pic"},
    {Self::alltimeTableName, Table::World, Self::userPictureStr, "alltime_world_pic"},
    {Self::monthTableName, Table::Region, Self::userPictureStr, "month_region_pic"},
    {Self::monthTableName, Table::World, Self::userPictureStr, "month_wrold_pic"},
    {Self::alltimeTableName, Table::Region, Self::scoreStr, "alltime_region_brilliance"},
    {Self::alltimeTableName, Table::World, Self::scoreStr, "alltime_wrold_brilliance"},
    {Self::monthTableName, Table::Region, Self::scoreStr, "month_region_accum"},
    {Self::monthTableName, Table::World, Self::scoreStr, "month_world_accum"},
}};
// First positions of the groups in kUploads, which run 4, 4, 2 and 2 entries long. Month scores,
// for example, start at 10 and take entries 10 and 11, so moving a row of the table means moving
// these too.
constexpr int kNameUploads = 0, kPictureUploads = 4, kAlltimeScoreUploads = 8, kMonthScoreUploads = 10;

// Ties a board's number in the six lists to its cloud table and to the score that ranks the player
// on it.
struct BoardPlace {
    int board; // index of the six lists
    std::string_view list;
    Table table;
    bool monthly; // own score: accumPerMonth, else Brilliance
    std::string_view label;
};

// Boards 2 and 5 have no entry because they are the friends' lists and have no table here.
// Position therefore differs from board number: board 3 sits at position 2.
constexpr std::array<BoardPlace, 4> kBoards{{
    {0, Self::monthTableName, Table::Region, true, "month_region"},
    {1, Self::monthTableName, Table::World, true, "month_world"},
    {3, Self::alltimeTableName, Table::Region, false, "alltime_region"},
    {4, Self::alltimeTableName, Table::World, false, "alltime_world"},
}};

// Null for 2, 5 and numbers outside the six, which callers use to ignore such requests.
const BoardPlace* boardPlace(int board) {
    for (const auto& place : kBoards)
        if (place.board == board) return &place;
    return nullptr;
}

// Works by pointer distance, so `place` has to be an element of kBoards itself and not a copy.
// Board 4 gives slot 3.
int slotOf(const BoardPlace& place) {
    return static_cast<int>(&place - kBoards.data());
}

void sendLabelled(std::string_view event, std::string_view label) {
    VelmorGame::TAEvent::SendEvent(event, {{"leadboard_type", std::string{label}}});
}

// A complete row: a text name and whole-number picture and score.
std::optional<LeadBoardPlayersInfo> readRow(const CloudDatabase::Row& row) {
    // The pointer leads into `row` and holds only as long as the row does.
    const auto get = [&](std::string_view child) -> const CloudDatabase::Value* {
        auto it = row.children.find(std::string{child});
        return it == row.children.end() ? nullptr : &it->second;
    };
    const auto* name = get(Self::userNameStr);
    const auto* picture = get(Self::userPictureStr);
    const auto* score = get(Self::scoreStr);
    if (!name || !picture || !score) return std::nullopt;
    const auto* text = std::get_if<std::string>(name);
    const auto* pic = std::get_if<std::int64_t>(picture);
    const auto* points = std::get_if<std::int64_t>(score);
    // The type must match exactly: a score held as text, for instance, yields null here and the
    // row is dropped rather than converted.
    if (!text || !pic || !points) return std::nullopt;
    return LeadBoardPlayersInfo{*text, static_cast<int>(*pic), static_cast<int>(*points)};
}

template <class T> using Answer = std::shared_ptr<std::optional<T>>;
using QueryAnswer = std::pair<ServiceResult, std::vector<CloudDatabase::Row>>;

} // namespace

// The uploads of one call: when every one of them has succeeded, `onAllDone` runs.
struct FirebaseDatabaseManager::Batch {
    // Writes still unanswered. A failure is remembered separately, so that the last answer to
    // arrive still knows of an earlier one.
    int pending = 0;
    bool failed = false;
    std::function<void()> onAllDone;
};

engine::RoutineId FirebaseDatabaseManager::startRoutine(engine::Routine routine) {
    return scene().routines().start(node(), std::move(routine));
}

// Zero stands for no routine. Clearing the id makes a second stop do nothing.
void FirebaseDatabaseManager::stopRoutine(engine::RoutineId& id) {
    if (id) scene().routines().stop(id);
    id = 0;
}

// Lists set in `leadBoardDatas` win over those of UIControl. The result is null when neither
// exists or the index is out of range, so callers must test it.
std::vector<LeadBoardData>* FirebaseDatabaseManager::list(int index) {
    auto* lists = leadBoardDatas;
    if (!lists && UIControl::selfInstance) lists = &UIControl::selfInstance->leadBoardDatas_all;
    if (!lists || index < 0 || index >= static_cast<int>(lists->size())) return nullptr;
    return &(*lists)[static_cast<std::size_t>(index)];
}

void FirebaseDatabaseManager::InitializeFirebaseDatabase() {
    // A set `myRenference` marks the database as started. The return below for an unbound database
    // leaves it null, so a later call can still succeed.
    if (myRenference) return;
    if (!database) {
        spdlog::warn("no cloud database is bound; the leaderboards stay local");
        return;
    }
    myRenference = database;
    region_ = startRoutine(RegionStep());
    myID = VelmorGame::TAEvent::DeviceID;
}

// Asks the config once a second, with no time limit, before the location is requested. Without a
// UIControl at that moment nothing is requested.
engine::Routine FirebaseDatabaseManager::RegionStep() {
    while (!FirebaseManager::Instance()->load_config_done)
        co_await engine::Seconds{1.0f};
    co_await engine::EndOfFrame{};
    if (UIControl::selfInstance) UIControl::selfInstance->GetMyLocation();
}

void FirebaseDatabaseManager::SetRegion(std::string_view region) {
    // Region names become part of the table's path; one that would leave it keeps the default.
    if (!platform::local::safeName(region)) {
        spdlog::warn("leaderboard region refused: {}", region);
        regionTableName = std::string{kDefaultRegion};
        return;
    }
    // Only uploads and loads started after this use the new region; those already running carry
    // their own copy of the table name.
    regionTableName = std::string{region};
    spdlog::debug("leaderboard region: {}", regionTableName);
}

void FirebaseDatabaseManager::UpdateUserInfo() {
    if (!FirebaseManager::Instance()->show_New_Leadboard) return;
    auto& user = GameUser::Instance();
    // The flag stays until all eight writes have landed, so that a failed one is tried at the next showing.
    auto batch = std::make_shared<Batch>();
    // Captures nothing and fetches the user again, because it runs when the last write is
    // answered, long after this method may have returned.
    batch->onAllDone = [] {
        GameUser::Instance().needUpdateUserInfo = false;
        GameUser::Save();
    };
    // Both groups share one batch, bringing `pending` to 8. Names use only the text argument and
    // pictures only the number, so the other one is a filler.
    startUploads(kNameUploads, 4, 0, user.userName, batch);
    startUploads(kPictureUploads, 4, user.userPicture, {}, batch);
}

// Without a batch the outcome reaches only the counters and the analytics event;
// `needUpdateUserInfo` stays as it was.
void FirebaseDatabaseManager::UpdateUserName(const std::string& userName) {
    startUploads(kNameUploads, 4, 0, userName, nullptr);
}

void FirebaseDatabaseManager::UpdateUserPicture(int userPicture) {
    startUploads(kPictureUploads, 4, userPicture, {}, nullptr);
}

void FirebaseDatabaseManager::UpdateUserScore() {
    if (!FirebaseManager::Instance()->show_New_Leadboard) return;
    const auto& user = GameUser::Instance();
    UpdateScore_Alltime(user.Brilliance);
    UpdateScore_Monthly(user.accumPerMonth);
}

void FirebaseDatabaseManager::UpdateScore_Alltime(int brilliance) {
    startUploads(kAlltimeScoreUploads, 2, brilliance, {}, nullptr);
}

void FirebaseDatabaseManager::UpdateScore_Monthly(int accum) {
    startUploads(kMonthScoreUploads, 2, accum, {}, nullptr);
}

void FirebaseDatabaseManager::startUploads(int first, int count, std::int64_t number, const std::string& text,
                                           const std::shared_ptr<Batch>& batch) {
    // The whole group is added before its first routine starts, so an upload that ends at once
    // cannot bring `pending` to zero while others of the group have yet to start.
    if (batch) batch->pending += count;
    for (int label = first; label < first + count; ++label) {
        const auto& place = kUploads[static_cast<std::size_t>(label)];
        const std::string table = place.table == Table::World ? std::string{worldTableName} : regionTableName;
        // Five parts lead to a single value: root table, list, region or world, player id, child.
        // Each child is written by itself, so a row is complete for readRow only once name,
        // picture and score have all been written.
        std::vector<std::string> path{std::string{tableName}, std::string{place.list}, table, myID,
                                      std::string{place.child}};
        uploads_[static_cast<std::size_t>(label)] =
            startRoutine(UploadRoutine(label, std::move(path), number, text, batch));
    }
}

// Path, text and batch are taken by value because the routine goes on after startUploads has
// returned; references would dangle at the first wait.
engine::Routine FirebaseDatabaseManager::UploadRoutine(int label, std::vector<std::string> path,
                                                       std::int64_t number, std::string text,
                                                       std::shared_ptr<Batch> batch) {
    const auto& place = kUploads[static_cast<std::size_t>(label)];
    // Shared with the callback, so an answer that arrives after the routine is gone still has a
    // place to land.
    auto answer = std::make_shared<std::optional<ServiceResult>>();
    if (!myRenference) {
        *answer = ServiceResult::failure("the leaderboard database has not started");
    } else if (!platform::local::safePath(path)) {
        *answer = ServiceResult::failure("the player id cannot name a row");
    } else {
        // Only the name is sent as text. Picture and score go out as 64-bit whole numbers, the
        // type readRow insists on.
        CloudDatabase::Value value = place.child == userNameStr ? CloudDatabase::Value{text} : number;
        myRenference->setValue(path, std::move(value), [answer](ServiceResult r) { *answer = std::move(r); });
    }
    // A named waiter: g++ 12 destroys a temporary one twice inside co_await.
    const engine::WaitUntil answerArrived{[answer] { return answer->has_value(); }};
    // The two refusals above have already filled the answer, so they pass through here and are
    // counted and reported like a failed write.
    co_await answerArrived;
    const bool ok = (*answer)->ok;
    if (ok) {
        ++UPDATE_RESULT_NUM_TAG;
    } else {
        ++UPDATE_RESULT_FAILED;
    }
    sendLabelled(ok ? "upload_leadboard_successed" : "upload_leadboard_failed", place.label);
    if (!batch) co_return;
    batch->failed = batch->failed || !ok;
    // Eight writes with the third one failing still count down to 0, but `failed` then keeps
    // `onAllDone` from running.
    if (--batch->pending == 0 && !batch->failed && batch->onAllDone) batch->onAllDone();
}

void FirebaseDatabaseManager::StopAllMyUploads() {
    for (auto& id : uploads_)
        stopRoutine(id);
}

void FirebaseDatabaseManager::StopAllMyDownloads() {
    for (auto& id : loads_)
        stopRoutine(id);
    // The waiting routine has to go too, or it would start a fresh load after the others were
    // stopped.
    stopRoutine(wait_);
}

void FirebaseDatabaseManager::LoadData_WaitUpdate(int index) {
    if (!boardPlace(index)) return;
    wait_ = startRoutine(WaitRoutine(index));
}

engine::Routine FirebaseDatabaseManager::WaitRoutine(int index) {
    // A failed upload never adds to the successes; counting it ends the wait instead of spinning on.
    while (UPDATE_RESULT_NUM_TAG + UPDATE_RESULT_FAILED < UPDATE_RESULT_NUM_TAG_STANDARD)
        co_await engine::Seconds{1.0f};
    // Reached without any one-second pause when enough uploads have already been answered.
    co_await engine::EndOfFrame{};
    startLoad(index);
}

void FirebaseDatabaseManager::startLoad(int index) {
    if (const auto* place = boardPlace(index)) {
        // Stored by slot, not by board number: board 3 goes to slot 2.
        loads_[static_cast<std::size_t>(slotOf(*place))] = startRoutine(LoadRoutine(index));
    }
}

// The four direct loads do not wait for uploads, so the player's row may still hold older values;
// LoadData_WaitUpdate is the way that waits.
void FirebaseDatabaseManager::Load_Month_Region_Data() {
    startLoad(0);
}
void FirebaseDatabaseManager::Load_Month_World_Data() {
    startLoad(1);
}
void FirebaseDatabaseManager::Load_Alltime_Region_Data() {
    startLoad(3);
}
void FirebaseDatabaseManager::Load_Alltime_World_Data() {
    startLoad(4);
}

// `index` must be a board of kBoards, since the lookup is dereferenced unchecked; startLoad makes
// sure of it.
engine::Routine FirebaseDatabaseManager::LoadRoutine(int index) {
    const BoardPlace& place = *boardPlace(index);
    const auto& user = GameUser::Instance();
    // Read once, so the rank belongs to the score at the start even if the player scores while the
    // answers are on their way.
    const std::int64_t ownScore = place.monthly ? user.accumPerMonth : user.Brilliance;
    const std::string table = place.table == Table::World ? std::string{worldTableName} : regionTableName;
    const CloudDatabase::Path path{std::string{tableName}, std::string{place.list}, table};
    // Capturing by reference works because the locals live in the routine's own frame across its
    // waits. The inner callback may outlast that frame and so holds only the shared answer.
    const auto ask = [&](const CloudDatabase::Query& query) {
        auto answer = std::make_shared<std::optional<QueryAnswer>>();
        if (!myRenference) {
            *answer = QueryAnswer{ServiceResult::failure("the leaderboard database has not started"), {}};
        } else {
            myRenference->query(path, query, [answer](ServiceResult r, std::vector<CloudDatabase::Row> rows) {
                *answer = QueryAnswer{std::move(r), std::move(rows)};
            });
        }
        return answer;
    };

    // The own rank is the count of rows at or above the own score, counted without reading them.
    auto counted = std::make_shared<std::optional<std::pair<ServiceResult, std::int64_t>>>();
    if (myRenference) {
        // The player's own row counts too, which makes the number start at 1. Ties count as well:
        // with scores 90, 70, 70 and 50 and an own score of 70 the count is 3.
        myRenference->count(path, {std::string{scoreStr}, CloudDatabase::Value{ownScore}, 0},
                            [counted](ServiceResult r, std::int64_t n) {
                                *counted = std::pair{std::move(r), n};
                            });
    } else {
        *counted =
            std::pair{ServiceResult::failure("the leaderboard database has not started"), std::int64_t{0}};
    }
    const engine::WaitUntil countedArrived{[counted] { return counted->has_value(); }};
    co_await countedArrived;
    // If the count fails, the rank from an earlier load is kept, or 0 where there are no results
    // to keep it in.
    std::int64_t rank = results ? results->myindex[static_cast<std::size_t>(index)] : 0;
    if ((*counted)->first.ok) rank = (*counted)->second;

    auto top = ask({std::string{scoreStr}, std::nullopt, dataListCount});
    const engine::WaitUntil topArrived{[top] { return top->has_value(); }};
    co_await topArrived;
    if (!(*top)->first.ok) {
        // The rank is stored even though the rows failed; the rows shown before stay untouched.
        if (results) results->myindex[static_cast<std::size_t>(index)] = rank;
        if (results) results->loadFailed = true;
        sendLabelled("download_leadboard_failed", place.label);
        co_return;
    }
    // A second answer replaces the rows rather than adding to them.
    std::vector<LeadBoardData> rows;
    for (const auto& row : (*top)->second)
        if (auto info = readRow(row)) rows.push_back({row.key, std::move(*info)});
    // From here on position 0 is rank 1, so the query's last row has to be the best one.
    std::reverse(rows.begin(), rows.end());
    // Within the loaded rows the rank is taken from the player's place, so that number and list
    // agree despite ties: a count of 3 becomes 2 if the own row stands second. With 50 rows and a
    // count of 80 the count stays, as it does when the own row is not found.
    if (static_cast<std::int64_t>(rows.size()) >= rank) {
        auto mine = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.key == myID; });
        if (mine != rows.end()) rank = (mine - rows.begin()) + 1;
    }
    // The list is looked up only now because it may have changed during the waits. The rank is
    // settled beforehand, since the move empties `rows`.
    if (auto* board = list(index)) *board = std::move(rows);
    if (results) {
        results->myindex[static_cast<std::size_t>(index)] = rank;
        results->isDataLoaded = true;
    }
    sendLabelled("download_leadboard_successed", place.label);
}

// The monthly rank-rise check.

namespace {

// These numbers are stored in `checkTag` and `noticeTag` of the user's data, so changing them
// would give stored values another meaning.
enum NoticeBoard { kFriendsBoard = 1, kRegionBoard = 2, kWorldBoard = 3 };
constexpr int kFirstLookBelow = 2000; // a first look counts in from this far below
constexpr int kFirstFriendsLookBelow = 50;

void clearNotice() {
    auto& user = GameUser::Instance();
    user.shouldShowLevelUpNotice = false;
    user.noticeTag = -1;
    GameUser::Save();
}

void armNotice(int board) {
    auto& user = GameUser::Instance();
    user.shouldShowLevelUpNotice = true;
    // The notice is set for a level 1 to limit - 1 ahead: at level 20 with a limit of 4 it falls
    // on 21, 22 or 23. The limit must be at least 2 for that range to hold a value.
    user.noticeLevel =
        user.levelProcress + platform::Random::current().rangeInclusive(1, user.noticeLevelRandomLimit - 1);
    user.noticeTag = board;
    GameUser::Save();
}

// Moves the board's current rank to `rank` and arms the notice on a rise.
void bookRank(int board, int rank, int& previous, int& current, int firstLookBelow) {
    // -1 means the board has not been ranked yet. A first rank of 120 with 2000 below is booked as
    // a rise from 2120 to 120.
    if (current == -1) {
        current = rank;
        previous = rank + firstLookBelow;
        armNotice(board);
    } else if (rank >= current) {
        // An unchanged rank is no rise: 10 after 10 clears the notice, as does 12 after 10, while
        // 7 after 10 arms it.
        previous = current;
        current = rank;
        clearNotice();
    } else {
        previous = current;
        current = rank;
        armNotice(board);
    }
    GameUser::Save();
}

} // namespace

// Checks at most one board per call, going round friends, region and world by `checkTag`. The tag
// is moved on and saved before the query starts, so a query that fails is followed by the next
// board and not by the same one again. A board that cannot be checked, or where the player is
// already first, clears the notice and lets the same call go on to the next.
void FirebaseDatabaseManager::RankUpCheck() {
    auto& user = GameUser::Instance();
    if (user.isInChampionshipVidizOvi || !myRenference || !FirebaseManager::Instance()->show_New_Leadboard)
        return;
    if (user.checkTag == kFriendsBoard) {
        auto* social = FacebookSDKManager::Instance();
        user.checkTag = kRegionBoard;
        GameUser::Save();
        if (social && social->isLogin && FirebaseManager::Instance()->open_firebase_storage &&
            !user.facebookUserID.empty() && user.targetIndex_MonthFriend != 1) {
            social->GetFBFriendInfoInGame([this](const std::string& result) {
                FacebookSDKManager::Instance()->friendIDs = FacebookSDKManager::AnalyzeFriendData(result);
                // With no friends the notice stays as it is, and the next call looks at the region
                // board.
                if (FacebookSDKManager::Instance()->friendIDs.empty()) return;
                FacebookSDKManager::Instance()->LoadFriendsMetaData([this] { FriendsRankStep(); });
            });
            // The answer comes through the callbacks, so the region check below must not run in
            // the same call.
            return;
        }
        clearNotice();
    }
    if (user.checkTag == kRegionBoard) {
        user.checkTag = kWorldBoard;
        GameUser::Save();
        if (user.targetIndex_MonthRegion != 1) {
            countRank(kRegionBoard, false);
            return;
        }
        clearNotice();
    }
    // Reached with the world tag and also with a tag outside the three, which brings such a value
    // back into the round.
    user.checkTag = kFriendsBoard;
    GameUser::Save();
    if (user.targetIndex_MonthWorld != 1) {
        countRank(kWorldBoard, true);
    } else {
        clearNotice();
    }
}

void FirebaseDatabaseManager::RankUpCheckAfterWin() {
    const auto& user = GameUser::Instance();
    // An armed notice is left alone until its level has been passed: set for 23, it blocks the
    // check at levels 21 to 23 and lets it run at 24.
    if (user.shouldShowLevelUpNotice && user.noticeLevel >= user.levelProcress) return;
    RankUpCheck();
}

// Uses `myRenference` unchecked; RankUpCheck has tested it before calling.
void FirebaseDatabaseManager::countRank(int board, bool world) {
    const CloudDatabase::Path path{std::string{tableName}, std::string{monthTableName},
                                   world ? std::string{worldTableName} : regionTableName};
    const CloudDatabase::Query query{
        std::string{scoreStr}, CloudDatabase::Value{std::int64_t{GameUser::Instance().accumPerMonth}}, 0};
    // Fetches the rows instead of a bare count because their keys are needed to see whether the
    // player is among them.
    myRenference->query(
        path, query,
        [board, world, me = myID](const ServiceResult& result, std::vector<CloudDatabase::Row> rows) {
            if (!result.ok) {
                // The stored ranks keep their values, so the next successful look compares with
                // the last known rank.
                clearNotice();
                return;
            }
            auto& user = GameUser::Instance();
            auto& previous = world ? user.lastIndex_MonthWorld : user.lastIndex_MonthRegion;
            auto& current = world ? user.targetIndex_MonthWorld : user.targetIndex_MonthRegion;
            // Until the player's own row is written (the boards' screen writes it) the player stands
            // below every row counted, not at rank 0.
            const bool listed = std::any_of(rows.begin(), rows.end(),
                                            [&me](const CloudDatabase::Row& r) { return r.key == me; });
            // Twelve rows including the player's give rank 12; twelve without it give 13. The
            // second case also covers an own row that still holds an older, lower score.
            bookRank(board, static_cast<int>(rows.size()) + (listed ? 0 : 1), previous, current,
                     kFirstLookBelow);
        });
}

void FirebaseDatabaseManager::FriendsRankStep() {
    auto& user = GameUser::Instance();
    std::vector<std::pair<std::string, int>> rows;
    // Only friends whose last login month equals the player's take part, since a score from
    // another month cannot be compared.
    for (const auto& [id, meta] : FacebookSDKManager::Instance()->friendMetaDataDic)
        if (meta.lastloginmonth == user.lastLoginMonth) rows.emplace_back(id, meta.accumPerMonth);
    if (rows.empty()) {
        clearNotice();
        return;
    }
    // Added last and sorted stably, the player lands below friends with the same score: friends at
    // 80 and 50 and an own 50 give rank 3. Ties therefore count against the player, as they do in
    // countRank.
    rows.emplace_back(user.facebookUserID, user.accumPerMonth);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // The search finds a row in any case, because the player's own was just added.
    const auto mine =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == user.facebookUserID; });
    bookRank(kFriendsBoard, static_cast<int>(mine - rows.begin()) + 1, user.lastIndex_MonthFriend,
             user.targetIndex_MonthFriend, kFirstFriendsLookBelow);
}
