/*
 * Checks the flight calculations without a scene: the path and its landing side, the duration and
 * the speed curve. Fixed seeds make the random parts repeat from run to run.
 */
#include "meta/butterfly/butterfly_flight.h"
#include "platform/clock.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using namespace butterfly_flight;

TEST(ButterflyFlight, ShortHopsAreStraightAndLongerOnesTurn) {
    platform::Random random(7);
    const Path hop = GetRandomBezierPath({0, 0, 0}, {1.5f, 1, 0}, random);
    ASSERT_EQ(hop.points.size(), 80u);
    EXPECT_FALSE(hop.turns);
    EXPECT_EQ(hop.landingDir, 1);
    // Index 39 is the fortieth of eighty points, so it lies 40/80 of the way along: half of {1.5,
    // 1, 0}.
    EXPECT_NEAR(glm::distance(hop.points[39], glm::vec3(0.75f, 0.5f, 0)), 0, 1e-4);

    for (glm::vec3 end : {glm::vec3{0.1f, 6, 1}, glm::vec3{-6, 0.1f, 0}, glm::vec3{-4, 5, 2}}) {
        const Path flight = GetRandomBezierPath({0, 0, 0}, end, random);
        ASSERT_EQ(flight.points.size(), 80u);
        EXPECT_TRUE(flight.turns);
        // Flights start at x = 0, so {0.1, 6, 1} lands with 1 and {-6, 0.1, 0} with 0.
        EXPECT_EQ(flight.landingDir, end.x >= 0 ? 1 : 0);
        EXPECT_NEAR(glm::distance(flight.points.back(), end), 0, 1e-4);
    }
}

TEST(ButterflyFlight, DurationsFollowTheSpeedBands) {
    platform::Random random(3);
    for (int i = 0; i < 50; ++i) {
        const float five = GetFlyDuration(5, random), ten = GetFlyDuration(10, random);
        // Five units at 4 to 4.5 a second take 1.11 to 1.25 seconds; ten units at 4.5 to 5 take 2
        // to 2.22.
        EXPECT_GE(five, 5 / 4.5f - 1e-5f);
        EXPECT_LE(five, 5 / 4.0f + 1e-5f);
        EXPECT_GE(ten, 10 / 5.0f - 1e-5f);
        EXPECT_LE(ten, 10 / 4.5f + 1e-5f);
    }
}

TEST(ButterflyFlight, TheCurveSurgesOnWingDownsAndStillEndsAtOne) {
    const auto curve = SetCurveKeys(1.0f);
    const auto& keys = curve.keys();
    ASSERT_GE(keys.size(), 4u);
    EXPECT_FLOAT_EQ(keys[1].time, 0.1f);
    EXPECT_FLOAT_EQ(keys[1].value, 0.125f * 1.5f);
    EXPECT_FLOAT_EQ(keys[2].time, 0.25f);
    EXPECT_FLOAT_EQ(keys[2].value, 0.125f * 2.0f);
    EXPECT_FLOAT_EQ(keys.back().time, 1.0f);
    EXPECT_FLOAT_EQ(keys.back().value, 1.0f);
    // Strictly rising values keep a butterfly from stopping or turning back along its path.
    for (std::size_t i = 1; i < keys.size(); ++i)
        EXPECT_GT(keys[i].value, keys[i - 1].value);
}

} // namespace
