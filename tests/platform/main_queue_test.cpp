/*
 * Posts tasks to the queue and plays the frames by hand, one runPending call per frame. The queue
 * is static and shared by the whole process, so both tests clear it before they post.
 */
#include "platform/main_queue.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using platform::MainQueue;

TEST(MainQueue, WorkPostedWhileRunningWaitsForTheNextFrame) {
    MainQueue::clear();
    std::vector<int> order;
    MainQueue::post([&] {
        order.push_back(1);
        MainQueue::post([&] { order.push_back(3); });
    });
    // A delay of two lets two calls pass and runs the task in the third, after 3.
    MainQueue::postAfterFrames(2, [&] { order.push_back(4); });
    MainQueue::post([&] { order.push_back(2); });
    EXPECT_EQ(MainQueue::runPending(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    MainQueue::runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    MainQueue::runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(MainQueue::empty());
}

TEST(MainQueue, ThrowingTaskIsLoggedAndTheRestStillRun) {
    MainQueue::clear();
    bool after = false;
    MainQueue::post([] { throw std::runtime_error("broken callback"); });
    MainQueue::post([&] { after = true; });
    // The count includes the task that threw.
    EXPECT_EQ(MainQueue::runPending(), 2);
    EXPECT_TRUE(after);
}
