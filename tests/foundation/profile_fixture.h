/*
 * Gives a profile test a known start: SetUp binds the store, the sink and the ready flag, resets
 * the process-wide profile and manager values, and reads the profile last. Tests then act through
 * user() and look at the outcome through the recorded calls or the saved text. Store, sink and
 * clock are members and so new for each test, while the bindings are global; TearDown takes them
 * back, or they would point at members of a destroyed fixture.
 */
#pragma once

#include "cloud/firebase_manager.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "platform/clock.h"
#include "platform/memory_preferences.h"
#include "services/analytics/analytics_sink.h"

#include <algorithm>
#include <gtest/gtest.h>

// A fresh, read profile over an in-memory store, a set clock and a recording analytics sink.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::LocalStore::bind(&prefs);
        analytics::setSink(&sink);
        FirebaseManager::firebaseIsReady = true; // app analytics takes events
        GameUser::ResetForTests();
        resetRemoteValues();
        setNow(2027, 1, 7, 12); // a Thursday
        GameUser::ReadFromLocal();
        // Drops events recorded while the profile was read, so counts in a test begin at zero.
        sink.calls.clear();
    }
    void TearDown() override {
        FirebaseManager::firebaseIsReady = false;
        analytics::setSink(nullptr);
        foundation::LocalStore::bind(nullptr);
        GameUser::ResetForTests();
    }

    // The manager outlives a test: the remote values the profile reads go back to their start values.
    static void resetRemoteValues() {
        // A newly built manager supplies the start values, so they are not repeated here. A field
        // missing from both lists keeps what a test gave it: add it when a test begins to change
        // it.
        const FirebaseManager start;
        FirebaseManager& live = remoteValues();
        for (bool FirebaseManager::*b :
             {&FirebaseManager::isactivity, &FirebaseManager::open_spell_out_android,
              &FirebaseManager::open_cross_tip_android, &FirebaseManager::OpenBundleActivity,
              &FirebaseManager::AF_AdRevenue})
            live.*b = start.*b;
        for (double FirebaseManager::*d :
             {&FirebaseManager::AdLTV_OneDay_Top10Percent, &FirebaseManager::AdLTV_OneDay_Top20Percent,
              &FirebaseManager::AdLTV_OneDay_Top30Percent, &FirebaseManager::AdLTV_OneDay_Top40Percent,
              &FirebaseManager::AdLTV_OneDay_Top50Percent})
            live.*d = start.*d;
    }
    static FirebaseManager& remoteValues() { return *FirebaseManager::Instance(); }

    void setNow(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        clock.setLocal(platform::DateTime::of(y, mo, d, h, mi, s));
    }
    GameUser& user() { return GameUser::Instance(); }

    // Returns the first call of that name or null. The pointer goes into sink.calls, so use it
    // before more events are recorded.
    const analytics::Call* find(std::string_view name) const {
        auto it =
            std::find_if(sink.calls.begin(), sink.calls.end(), [&](const auto& c) { return c.name == name; });
        return it == sink.calls.end() ? nullptr : &*it;
    }
    int count(std::string_view name) const {
        return static_cast<int>(std::count_if(sink.calls.begin(), sink.calls.end(),
                                              [&](const auto& c) { return c.name == name; }));
    }
    // ADD_FAILURE marks the test failed but does not leave the function, hence the empty value
    // after it.
    static analytics::Value param(const analytics::Call& call, std::string_view key) {
        for (const auto& [k, v] : call.params) {
            if (k == key) return v;
        }
        ADD_FAILURE() << "no parameter " << key << " in " << call.name;
        return {};
    }
    std::string stored() const { return prefs.getString("key_useInfo", ""); }

    platform::MemoryPreferences prefs;
    analytics::RecordingSink sink;
    platform::ManualClock clock;
    // Declared after clock, which it refers to, so it is also destroyed first.
    platform::ScopedClock scopedClock{clock};
};
