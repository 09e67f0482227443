#pragma once

#include "foundation/app/level_gift.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// What the profile asks of the screens and managers around it. The app fills these in as it builds
// the scene; an empty link does nothing, so the profile also works alone (tools, tests).
struct ProfileLinks {
    // Remote values the profile reads, as the cloud start-up last copied them.
    struct Remote {
        bool isactivity = true;
        bool open_spell_out_android = false;
        bool open_cross_tip_android = false;
        bool OpenBundleActivity = true;
        bool AF_AdRevenue = false;
        double AdLTV_OneDay_Top10Percent = 0;
        double AdLTV_OneDay_Top20Percent = 0;
        double AdLTV_OneDay_Top30Percent = 0;
        double AdLTV_OneDay_Top40Percent = 0;
        double AdLTV_OneDay_Top50Percent = 0;
    } remote;

    std::vector<LevelGift> levelGifts;                       // UIControl::levelGifts
    std::function<int()> answerCount;                        // UIGame::returnAnswerCount
    std::function<std::pair<float, float>(int)> pageOfLevel; // GameMap::certaninPage

    std::function<void()> refreshTopBar; // UITop::UpdateMoney
    // UIGame::changGiftIcon(icon), GiftBox_Text and whether GoftBox_mIcon shows.
    std::function<void(int icon, const std::string& text, bool coinIcon)> showLevelGift;
    // After a booster unlock: the board's tool buttons refresh when the shop (offer: or the result) closes.
    std::function<void(bool offer)> refreshToolsOnClose;

    std::function<void(int points)> addContestPoints; // own entry, sort, index, rank-list check
    std::function<void()> initContestRobots;          // VidizOviRobotManager::InitRobot
    std::function<void()> clearLastContest;           // VidizOviRobotManager::CLearLastActivity
    std::function<void()> uploadMetaData;             // FirebaseStorageManager::ForceStoreUserMetaData
    std::function<void()> refreshMonthRank;           // UIRank::RefreshMonthRank
};

// Calls a link when it is set.
template <class F, class... Args> void callLink(const F& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}
