#include "journey.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace {

constexpr int kPicks = 14;     // stretches of play, spread over the whole board
constexpr int kPerPick = 4;    // levels won in each, across a section's end
constexpr int kLastLevels = 4; // the board's own end

// The number of the last level of each section, in order, from the chapter table.
std::vector<int> sectionEnds() {
    std::ifstream plan(std::string{LETTERWING_BUILD_DATA_DIR} + "/MapData/chapter_plan.csv");
    std::vector<int> ends;
    int total = 0;
    std::string line;
    std::getline(plan, line); // the header
    while (std::getline(plan, line)) {
        std::istringstream cells(line);
        std::string cell;
        std::getline(cells, cell, ','); // the chapter's number
        while (std::getline(cells, cell, ',')) {
            if (const int levels = std::stoi(cell); levels > 0) ends.push_back(total += levels);
        }
    }
    return ends;
}

// Each stretch starts just before a midnight: every other one on the last day of a month, the rest
// on days six apart, which together fall on every day of the week.
std::string dayOf(int pick) {
    std::tm day{};
    day.tm_year = 2027 - 1900;
    day.tm_mon = pick % 2 == 0 ? pick / 2 + 1 : 0;
    day.tm_mday = pick % 2 == 0 ? 0 : 1 + pick * 3;
    day.tm_hour = 23;
    day.tm_min = 58;
    day.tm_sec = 30;
    std::mktime(&day);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &day);
    return text;
}

int wonFrom(int first, int count, const std::string& day) {
    Journey journey("levels-" + std::to_string(first));
    const std::string script =
        "clock " + day + "\nprofile {\"needGuide\": false, \"levelProcress\": " + std::to_string(first - 1) +
        "}\nstart\nplay " + std::to_string(count) + "\ndump\n";
    EXPECT_EQ(journey.play(script), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    return dumps.empty() ? -1 : dumps.back()["profile"].value("levelProcress", -1) - (first - 1);
}

} // namespace

TEST(Levels, StretchesAcrossSectionEndsAndTheLastLevelsAreWonByPlay) {
    const std::vector<int> ends = sectionEnds();
    ASSERT_GT(ends.size(), static_cast<size_t>(kPicks));
    const int last = ends.back();
    for (int pick = 0; pick < kPicks; ++pick) {
        const int end = ends[ends.size() * static_cast<size_t>(pick) / kPicks];
        const int first = std::max(1, end - kPerPick / 2 + 1);
        SCOPED_TRACE("levels from " + std::to_string(first));
        EXPECT_EQ(wonFrom(first, kPerPick, dayOf(pick)), kPerPick);
    }
    SCOPED_TRACE("the last levels");
    EXPECT_EQ(wonFrom(last - kLastLevels + 1, kLastLevels, dayOf(kPicks)), kLastLevels);
}
