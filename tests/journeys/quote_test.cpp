#include "journey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Past the unlock, with a chapter open, home's quote button opens a quote level; solving it books
// the win.
TEST(QuoteRoad, AnUnlockedPlayerSolvesAQuoteFromHome) {
    Journey journey("quote");
    const std::string profile =
        R"(profile {"needGuide": false, "levelProcress": 30, "quoteNeedGuide": false, )"
        R"("quoteLevelProcess": 4, "quoteUnlockLevelCount": 8})";
    ASSERT_EQ(journey.play(profile + "\nstart\ntap btnShowQuote\nwait 2\ndump\nsolve\nwait 2\ndump\n"), 0)
        << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["stack"].back(), "UIQuoteGame");
    EXPECT_EQ(dumps[0]["profile"]["quoteLevelProcess"], 4);
    EXPECT_GT(dumps[1]["profile"]["quoteLevelProcess"].get<int>(), 4);
}

} // namespace
