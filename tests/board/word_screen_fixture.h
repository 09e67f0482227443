#pragma once

#include "engine/ui/ui_fixture.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "level_set.h"
#include "platform/memory_preferences.h"
#include "services/analytics/ga_event.h"

// A word screen's world on a real canvas: a fresh profile, a one-chapter level set of the given level
// file, the cell and letter templates, and pools that make pieces as they are asked for.
class WordScreenTest : public UiFixture, protected LevelSet {
protected:
    platform::MemoryPreferences prefs;

    WordScreenTest() : LevelSet("word-screen") {}
    void loadLevels(const std::string& levelFile, const std::string& sections = "0-0") {
        // A board of an earlier test's scene may still be named as the level analytics reports.
        VelmorGame::GAEvent::boardLevel = nullptr;
        foundation::LocalStore::bind(&prefs);
        GameUser::ResetForTests();
        GameUser::ReadFromLocal();
        GameUser::Instance().ABTEXT = "ATEXT";
        LevelSet::loadLevels(scene, levelFile, sections);
        TouchBase::BindInput(input, scene);
    }
    void TearDown() override {
        VelmorGame::GAEvent::boardLevel = nullptr;
        TouchBase::readPointer = nullptr;
        std::filesystem::remove_all(root);
        foundation::LocalStore::bind(nullptr);
        GameUser::ResetForTests();
    }
    void settle(int frames) {
        for (int i = 0; i < frames; ++i)
            frame();
    }
};
