#include "cloud/firebase_database_manager.h"

#include <spdlog/spdlog.h>

void FirebaseDatabaseManager::SetRegion(std::string_view region) {
    regionTableName = std::string{region};
    spdlog::debug("leaderboard region: {}", regionTableName);
}
