/*
 * Checks the music's fades and the stored sound settings over the real audio layer, with
 * preferences held in memory. The fixture binds the store before the settings are read and sets
 * GameMusic::audio before the component is created. Fades advance with scene frames, so tests run
 * the scene for some seconds and look at the volume. The store and audio pointers are static and
 * are cleared after each test.
 */
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "foundation/data_setting.h"
#include "foundation/game_music.h"
#include "foundation/game_save_data.h"
#include "foundation/local_store.h"
#include "platform/memory_preferences.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using VelmorGame::GameMusic;

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::LocalStore::bind(&prefs);
        DataSetting::Instance()->InitData();
        GameMusic::audio = &audio;
        music = &scene.create("Music").add<GameMusic>();
        music->acNormal = "home";
        music->acGame = "game";
    }
    void TearDown() override {
        GameMusic::audio = nullptr;
        foundation::LocalStore::bind(nullptr);
    }
    float volume() { return audio.music().volume(); }
    // Runs frames of 1/60 s and notes each new volume.
    std::vector<float> run(float seconds) {
        std::vector<float> seen;
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            scene.step(1 / 60.0f);
            // Frames that leave the volume alone add nothing, so the list shows the steps of a
            // fade however many frames each one lasts.
            if (seen.empty() || seen.back() != volume()) seen.push_back(volume());
        }
        return seen;
    }

    platform::MemoryPreferences prefs;
    engine::Audio audio{std::filesystem::temp_directory_path()};
    engine::Scene scene;
    GameMusic* music = nullptr;
};

TEST_F(MusicTest, FreshSettingsAreAllOnAndStored) {
    const auto& s = DataSetting::Instance()->save;
    EXPECT_TRUE(s.sound && s.music && s.notification);
    EXPECT_EQ(s.MusicValue, 1);
    EXPECT_EQ(s.SoundValue, 1);
    EXPECT_TRUE(prefs.hasKey("DataSettingSave"));
}

TEST_F(MusicTest, AFadeUpClimbsATenthAtATimeAndDropsOntoItsTarget) {
    audio.music().setVolume(0);
    // The target lies between two tenths: the volume goes 0.1, 0.2 and so on to 0.6, passing 0.55,
    // and is then set to 0.55. That makes seven values. The first tenth is already taken inside
    // this call, as the list starts with the volume read right after it.
    music->ChangeVolume(0.55f, true);
    std::vector<float> seen{volume()};
    // The first value from run() can repeat the one already held, so equal neighbours are skipped.
    for (float v : run(1.0f))
        if (v != seen.back()) seen.push_back(v);
    ASSERT_EQ(seen.size(), 7u);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(seen[static_cast<std::size_t>(i)], 0.1f * static_cast<float>(i + 1), 1e-5f);
    EXPECT_FLOAT_EQ(seen.back(), 0.55f);
    EXPECT_TRUE(audio.music().mute());
}

TEST_F(MusicTest, MusicSwitchedOffDuringAFadeInEndsSilent) {
    audio.music().setVolume(0);
    music->PlayMusic(false);
    EXPECT_EQ(audio.music().clip(), "home");
    // Long enough to pass 0.2 but still within the fade, so the switch below interrupts it.
    run(0.35f);
    EXPECT_GT(volume(), 0.2f);
    DataSetting::Instance()->SetMusic(false);
    EXPECT_EQ(volume(), 0);
    // A fade still running would raise the volume again in this time.
    run(1.5f);
    EXPECT_EQ(volume(), 0);
    EXPECT_TRUE(audio.music().mute());
    EXPECT_FALSE(DataSetting::Instance()->GetMusic());
}

TEST(DataSettingTest, AChangeBeforeWakingKeepsTheStoredRecord) {
    platform::MemoryPreferences prefs;
    foundation::LocalStore::bind(&prefs);
    // Each value that the test checks later differs from a fresh record's, so a setter that
    // started from the defaults would be caught: the sound is off and the music is at 0.5.
    GameSaveData::Instance()->Save(DataSetting::SaveName,
                                   DataSetting::DataSettingSave{false, true, true, 0.5f, 1});
    DataSetting fresh; // made outside the scene: it never woke
    fresh.setSoundValue(0.25f);
    const auto stored = GameSaveData::Instance()->Load<DataSetting::DataSettingSave>(DataSetting::SaveName);
    // The result is dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->sound);
    EXPECT_FLOAT_EQ(stored->MusicValue, 0.5f);
    EXPECT_FLOAT_EQ(stored->SoundValue, 0.25f);
    // The preferences are local to this test, so the store must let go of them before they are
    // destroyed.
    foundation::LocalStore::bind(nullptr);
}
