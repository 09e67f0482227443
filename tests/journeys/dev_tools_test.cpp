#include "journey.h"

#include <gtest/gtest.h>

namespace {

nlohmann::json lastDump(const Journey& journey) {
    const auto dumps = dumpsOf(journey);
    return dumps.empty() ? nlohmann::json{} : dumps.back();
}

} // namespace

// The level checks log nothing wrong in the shipped levels (a logged error fails the script), and the
// jump opens the typed level without moving the player's progress.
TEST(DevToolsRoad, TheChecksPassAndTheJumpOpensTheTypedLevel) {
    Journey jump("dev-jump");
    jump.devTools = true;
    ASSERT_EQ(jump.play(R"(profile {"needGuide": false}
start
tap DevToolkit/panel/btnCommit
tap CheatLevel/bar/btncheckLevel
tap CheatLevel/bar/inputeText
type 12
tap CheatLevel/bar/btnJumoLevel
wait 3
dump
tap CheatLevel/bar/inputeText
type 4
tap CheatLevel/bar/btnJumoLevel
wait 1
dump
)"),
              0)
        << jump.errors();
    Journey reference("dev-jump-reference");
    ASSERT_EQ(reference.play(R"(profile {"needGuide": false, "levelProcress": 12}
start
tap UIHome/btnStarGame
wait 3
dump
)"),
              0)
        << reference.errors();
    const auto dumps = dumpsOf(jump);
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::json& jumped = dumps[0];
    const nlohmann::json played = lastDump(reference);
    EXPECT_EQ(jumped["stack"], nlohmann::json::array({"UIGame"}));
    ASSERT_FALSE(played["level"]["answers"].empty());
    EXPECT_EQ(jumped["level"], played["level"]);
    EXPECT_EQ(jumped["profile"]["levelProcress"], 0);
    // On the board a second jump waits for home: the open level stays whole.
    EXPECT_EQ(dumps[1]["level"], played["level"]);
}
