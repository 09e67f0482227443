#include "journey.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

std::vector<json> storedRecords(const Journey& journey) {
    std::ifstream file(journey.folder() / "data" / "analytics.jsonl");
    std::vector<json> records;
    for (std::string line; std::getline(file, line);)
        records.push_back(json::parse(line, nullptr, false));
    return records;
}

// The device's first start is reported once: later launches on the same data folder send it again,
// and the service keeps only the first.
TEST(FirstEvents, TwoLaunchesOnOneDataFolderRecordNewDeviceOnce) {
    Journey journey("first-events");
    const std::string launch = "start\nwait 1\n";
    ASSERT_EQ(journey.play(launch), 0) << journey.errors();
    ASSERT_EQ(journey.play(launch), 0) << journey.errors();
    int newDevice = 0, gameStarts = 0;
    for (const json& record : storedRecords(journey)) {
        if (record.value("name", "") == "new_device") {
            ++newDevice;
            EXPECT_EQ(record["kind"], "first");
        }
        if (record.value("name", "") == "af_star_game") ++gameStarts;
    }
    EXPECT_EQ(newDevice, 1);
    EXPECT_EQ(gameStarts, 2) << "plain events of each launch are all kept";
}

} // namespace
