/*
 * Each test plays a script in its own Journey, requires a zero result, then searches the output
 * for fragments of the JSON state.
 */
#include "journey.h"

#include <gtest/gtest.h>

TEST(Journey, StartsDrawsAndReportsItsState) {
    Journey journey("start");
    ASSERT_EQ(journey.play("start\nwait 0.5\nshot " + (journey.folder() / "first.png").string() + "\ndump\n"),
              0)
        << journey.errors();
    EXPECT_TRUE(std::filesystem::exists(journey.folder() / "first.png"));
    EXPECT_NE(journey.output().find(R"("GameMoney":200)"), std::string::npos);
    // The text stops before the number, so any frame count passes.
    EXPECT_NE(journey.output().find(R"("frames":{"count":)"), std::string::npos);
}

TEST(Journey, ProfileFieldsSetBeforeStartAreTheLiveProfile) {
    Journey journey("profile");
    // 1240 differs from the 200 reported without a profile line, so finding it shows the line took
    // effect.
    ASSERT_EQ(journey.play("profile {\"GameMoney\": 1240}\nstart\ndump\n"), 0) << journey.errors();
    EXPECT_NE(journey.output().find(R"("GameMoney":1240)"), std::string::npos);
}
