#pragma once

#include <string>

// A leaderboard row's value as read.
struct LeadBoardPlayersInfo {
    std::string name;
    int picture = 0;
    int score = 0;
};

// One leaderboard row: the player id (the social account id on friends' boards) and its value.
struct LeadBoardData {
    std::string key;
    LeadBoardPlayersInfo playersInfo;
};
