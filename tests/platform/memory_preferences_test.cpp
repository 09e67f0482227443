/*
 * Takes one in-memory store through writes, typed reads, a flush and deletions, checking the dirty
 * flag on the way. The steps build on each other.
 */
#include "platform/memory_preferences.h"

#include <gtest/gtest.h>

TEST(MemoryPreferences, KeepsTypesApartAndTracksChanges) {
    platform::MemoryPreferences prefs;
    EXPECT_FALSE(prefs.dirty());
    prefs.setString("name", "Ada");
    prefs.setInt("coins", 200);
    EXPECT_TRUE(prefs.dirty());
    EXPECT_EQ(prefs.getString("name", ""), "Ada");
    EXPECT_EQ(prefs.getInt("coins", 0), 200);
    EXPECT_FALSE(prefs.getInt("name"));
    EXPECT_EQ(prefs.getString("coins", "none"), "none");
    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
    // Deleting a key that was not stored is no change.
    prefs.deleteKey("absent");
    EXPECT_FALSE(prefs.dirty());
    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("name"));
    EXPECT_TRUE(prefs.dirty());
}
