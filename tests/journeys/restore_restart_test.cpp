#include "cloud_road.h"
#include "journey.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

std::vector<std::string> eventNames(const std::vector<json>& dumps) {
    std::vector<std::string> names;
    for (const json& dump : dumps)
        for (const json& event : dump["events"])
            names.push_back(event["name"].get<std::string>());
    return names;
}

} // namespace

// A restore starts the game again over the folder it was started with, which reads the restored
// progress at its start and opens on home.
TEST(RestoreRestart, ARestoredGameStartsAgainInItsOwnDataFolder) {
    Journey first("restore-first"), second("restore-second");
    std::filesystem::create_directories(first.folder() / "cloud");
    std::filesystem::create_directory_symlink(first.folder() / "cloud", second.folder() / "cloud");
    const std::string up = "profile " + player(150, 5000, 900) + "\n" + kCloudOn + "\nstart\ndismiss\n" +
                           signIn(true) + "tap UIOptions/btnUpLoad\nwait 2\n";
    ASSERT_EQ(first.play(up), 0) << first.errors();

    const std::string down = "profile " + player(3, 10, 200) + "\n" + kCloudOn + "\nstart\ndismiss\n" +
                             signIn(false) + "dump\ntap UIOptions/btnDownLoad\nwait 5\ndump\n";
    ASSERT_EQ(second.play(down), 0) << second.errors();
    const auto dumps = dumpsOf(second);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["profile"]["levelProcress"], 3);

    // The restore, then a new start of the game, which is on home again with the restored player.
    const auto names = eventNames({dumps[1]});
    const auto restored = std::find(names.begin(), names.end(), "download_storage_successed");
    ASSERT_NE(restored, names.end());
    EXPECT_NE(std::find(restored, names.end(), "loading_success"), names.end()) << "no new start";
    const json& stack = dumps[1]["stack"];
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.front(), "UIHome");
    EXPECT_EQ(std::find(stack.begin(), stack.end(), "UIOptions"), stack.end()) << stack;
    EXPECT_EQ(dumps[1]["profile"]["levelProcress"], 150);
    EXPECT_EQ(dumps[1]["profile"]["Brilliance"], 5000);

    // What the new start read is what that folder keeps.
    ASSERT_EQ(second.play("start\nwait 1\ndump\n"), 0) << second.errors();
    EXPECT_EQ(dumpsOf(second).back()["profile"]["levelProcress"], 150);
}
