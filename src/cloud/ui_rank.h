#pragma once

#include "cloud/rank_screen.h"

#include <string>
#include <string_view>
#include <vector>

// One row of the shipped all-time list.
struct RankData {
    int score = 0;
    std::string name;
    int picture = 0;
    std::string id;
};

struct UpdateTime {
    std::string date;
    int playersNum = 0;
};

// The all-time board the rank buttons open: a fixed list shipped with the game or sent remotely,
// with the player placed into it by points; below the list, an estimated rank.
class UIRank : public RankScreen {
public:
    static constexpr int kNotListed = 200; // latestMonthRank when the player is not on the list

    // The shipped list's text and how many avatars there are; set by the app.
    static inline std::string shippedList;
    static inline int avatarCount = 0;

    static constexpr const char* kStackName = "UIRank";

    std::vector<RankData> rankDatas;
    UpdateTime updateTime;

    engine::ListView* allTimeListView = nullptr;
    rank_pieces::SelfRankItem* allTimeSelfRank = nullptr;
    engine::Text* titleScoreTxt = nullptr;
    engine::Text* lastUpDateTxt = nullptr;
    engine::Text* monthScoreTxt = nullptr;
    engine::Node* allTime = nullptr;
    engine::Node* month = nullptr;
    engine::Node* btnAllTimeObj = nullptr;
    engine::Node* btnMonthObj = nullptr;
    engine::Node* checkBtnObj = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Button* allTimeBtn = nullptr;
    engine::Button* monthBtn = nullptr;
    engine::Button* btnNewBoard = nullptr; // the cloud boards, while they are switched on

    void btnBackClik();
    void CallAllTimeRankClick();
    void CallMonthRankClick();
    void RefreshAllItems();
    void SetSelfItem();

    void start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeClose() override;
    void AfterClose() override;
    static UIRank& build(engine::Node& canvas);

    // Reads the remote text, or the shipped list when the remote one is empty, does not read, or has no
    // players; true when a list was read.
    bool ReadRankJson(std::string_view remote);
    // Puts the player's row into the list at their place, keeping its length.
    void PlaceSelf(int brilliance, const std::string& name, int picture, const std::string& id);
    // The first place whose score is at most the player's points; -1 below every row.
    int GetSelfIndex() const;
    int GetRank(int state) const;
    void RefreshMonthRank();

    static std::string NumberUnit(double num);
    // Whole number with thousands separators: 12,345.
    static std::string Grouped(long long num);
    // A picture index from another player, or avatar 0 when it names none.
    static int SafePicture(int picture);
    // The medal of a 0-based place, or -1 for none.
    static int MedalOf(int place);
};
