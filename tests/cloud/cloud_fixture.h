#pragma once

#include "cloud/firebase_storage_manager.h"
#include "foundation/bound_scene.h"
#include "foundation/profile_fixture.h"
#include "platform/main_queue.h"
#include "platform/temp_folder.h"

// A profile, a scene of its own managers whose frames also deliver service answers, and a cloud folder.
class CloudTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        platform::MainQueue::clear();
    }
    void TearDown() override {
        platform::MainQueue::clear();
        ProfileTest::TearDown();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform::MainQueue::runPending();
            scene.step(1 / 60.0f);
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 60) + 1); }

    BoundScene scene; // where the cloud's managers live, as in the game
    TempFolder cloud; // the cloud folder that the test's games share
};
