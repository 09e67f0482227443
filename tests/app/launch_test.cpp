/*
 * Checks that a window size is read only from two positive whole numbers joined by one x.
 */
#include "app/launch.h"

#include <gtest/gtest.h>

TEST(WindowSize, ReadsOnlyWellFormedSizes) {
    EXPECT_EQ(letterwing::parseWindowSize("540x960"), (std::pair{540, 960}));
    for (const char* bad :
         {"", "540", "x960", "540x", "0x960", "540x-1", "540x960x2", " 540x960", "abcxdef"}) {
        EXPECT_FALSE(letterwing::parseWindowSize(bad)) << bad;
    }
}
