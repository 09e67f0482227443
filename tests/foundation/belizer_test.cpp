/*
 * Checks the point lists that Belizer samples from quadratic and cubic curves, and the helpers
 * that extend, split and flatten them. A list leaves out the start point and ends on the end
 * point, which the expected values below rely on.
 */
#include "foundation/belizer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using glm::vec3;

TEST(Belizer, QuadraticListsEndAtTheEndPoint) {
    EXPECT_TRUE(Belizer::GetBeizerList({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 0).empty());
    EXPECT_EQ(Belizer::GetBeizerList({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 1), (Belizer::Points{{2, 0, 0}}));
    // Two samples fall at t = 0.5 and t = 1. At 0.5, x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 1 =
    // 0.5.
    EXPECT_EQ(Belizer::GetBeizerList({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 2),
              (Belizer::Points{{1, 0.5f, 0}, {2, 0, 0}}));
}

TEST(Belizer, CubicCurves) {
    auto one = Belizer::CreatThreeBezierCurve({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 1);
    EXPECT_EQ(one, (Belizer::Points{{1, 0, 0}}));
    // The end point is the second argument and the control points follow it. At t = 0.5, x = 0.375
    // + 0.125 = 0.5 and y = 0.375 + 0.375 = 0.75.
    auto two = Belizer::CreatThreeBezierCurve({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two[0].x, 0.5f, 1e-6f);
    EXPECT_NEAR(two[0].y, 0.75f, 1e-6f);
    EXPECT_EQ(two[1], vec3(1, 0, 0));
    auto same = Belizer::CreatThreeBezierCurve({0, 0, 0}, {2, 0, 0}, {0, 0, 0}, {2, 0, 0}, 4);
    for (const auto& p : same) {
        EXPECT_FALSE(std::isnan(p.x));
        EXPECT_EQ(p.y, 0);
    }
}

TEST(Belizer, RewardListsAndSplits) {
    auto plain = Belizer::GetBeizerList({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 5);
    EXPECT_EQ(Belizer::GetRewardBeizerList({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 5, {9, 9, 9}, 0), plain);
    auto reward = Belizer::GetRewardBeizerList({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 5, {9, 9, 9}, 3);
    // Five curve points plus three more that finish at the reward position.
    ASSERT_EQ(reward.size(), 8u);
    EXPECT_EQ(reward.back(), vec3(9, 9, 9));
    EXPECT_EQ(Belizer::GetLessBeizerListIndex(plain, 0), plain);
    EXPECT_TRUE(Belizer::GetLessBeizerListIndex(plain, 5).empty());
    auto head = Belizer::GetBeizerListIndex(plain, 2);
    auto tail = Belizer::GetLessBeizerListIndex(plain, 2);
    // Head and tail split at the same index must join without a gap or a repeated point.
    head.insert(head.end(), tail.begin(), tail.end());
    EXPECT_EQ(head, plain);
    Belizer::Points raised{{1, 2, 3}};
    EXPECT_EQ(Belizer::cleatPath(raised), (Belizer::Points{{1, 2, 0}}));
}

} // namespace
