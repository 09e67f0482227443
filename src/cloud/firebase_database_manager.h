#pragma once

#include "foundation/singleton.h"

#include <string>
#include <string_view>

// The leaderboard database; the region names the part of its paths for the player's own region.
class FirebaseDatabaseManager : public Singleton<FirebaseDatabaseManager> {
public:
    void SetRegion(std::string_view region);
    std::string regionTableName;
};
