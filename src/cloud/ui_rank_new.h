#pragma once

#include "cloud/firebase_database_manager.h"
#include "cloud/rank_screen.h"

#include <array>
#include <cstdint>
#include <vector>

struct LeadBoardData;

// The six cloud boards: month and all-time, each for the region, the world and the player's friends.
// Every showing uploads the player's points first; each board loads the first time it is chosen.
class UIRankNew : public RankScreen {
public:
    static constexpr const char* kStackName = "UIRankNew";
    enum Board {
        MonthRegion = 0,
        MonthWorld,
        MonthFriend,
        AlltimeRegion,
        AlltimeWorld,
        AlltimeFriend,
        kBoards
    };

    std::array<engine::Node*, kBoards> leadboards{};
    std::array<engine::ListView*, kBoards> mLoopListViews{};
    std::array<engine::Node*, kBoards> btnMasks{};
    std::array<engine::Node*, kBoards> btnChosen{};
    std::array<engine::Node*, 2> loginObj{};
    rank_pieces::SelfRankItem* selfRankItem = nullptr;
    engine::Button *monthBtn = nullptr, *alltimeBtn = nullptr;
    engine::Node *monthBtn_obj = nullptr, *alltimeBtn_obj = nullptr;
    engine::Node *monthBtn_idle = nullptr, *alltimeBtn_idle = nullptr;
    engine::Node *month_Btn_group = nullptr, *alltime_Btn_group = nullptr;
    std::array<engine::Button*, kBoards> boardBtns{}; // month region … all-time friends
    engine::Button *month_FBLogin_Btn = nullptr, *alltime_FBLogin_Btn = nullptr;
    engine::Text *regionTxt_Month = nullptr, *regionTxt_Alltime = nullptr;
    engine::Node *month_brilliance_obj = nullptr, *alltime_brilliance_obj = nullptr;
    engine::Text *month_brilliance_txt = nullptr, *alltime_brilliance_txt = nullptr;
    engine::Node* date_obj = nullptr;
    engine::Text* date_txt = nullptr;
    engine::Button* exit_btn = nullptr;
    engine::Node* loadingObj = nullptr;
    engine::Text* loadingTxt = nullptr;

    // The six board lists; the controller's unless set.
    std::vector<std::vector<LeadBoardData>>* leadBoardDatas = nullptr;
    // The loads' results: the own rank per board and whether a load has filled its list.
    LeadBoardResults results;
    std::int64_t& myindex(int board) { return results.myindex[static_cast<std::size_t>(board)]; }
    int curLeadBoardIndex = -1;

    void CallMonthClick();
    void CallAlltimeClick();
    // The six boards' buttons; each is BoardClick with its board.
    void MonthRegionClick() { BoardClick(MonthRegion); }
    void MonthWorldClick() { BoardClick(MonthWorld); }
    void MonthFriendClick() { BoardClick(MonthFriend); }
    void AlltimeRegionClick() { BoardClick(AlltimeRegion); }
    void AlltimeWorldClick() { BoardClick(AlltimeWorld); }
    void AlltimeFriendClick() { BoardClick(AlltimeFriend); }
    void BoardClick(int index);
    void ExitClick();
    void CallFBLogin();
    void RefreshData();
    void SwitchLeadboards(int index);
    void DrawFriendData(int index);
    void ShowFriendLeadboard(int index);
    void InitSelfItemData(int index);
    void SetSelfItemIndex(int index);
    // The friends query failed: the board stops waiting and says so.
    void FriendsFailed();

    void start() override;
    void update(float dt) override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeClose() override;
    void AfterClose() override;
    static UIRankNew& build(engine::Node& canvas);

private:
    std::vector<LeadBoardData>* list(int index) const;
    void showList(int index);
    void tabLook(bool month);
    void stopLoads();
    engine::Routine DrawData(int index);
    engine::RoutineId drawDataRoutine_ = 0;
    float spin_ = 0;
};
