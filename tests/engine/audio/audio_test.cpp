/*
 * Checks sound playback with small WAV files written for each test and SDL's dummy driver, so
 * nothing is really heard. An Audio gets a root folder, its items name files below it, and fades
 * move when update is called, either by the test or by the driver component during scene steps.
 * Results are read back as gains, request counts, the list from takeHeard, and captured log text.
 * The SDL driver variable has to be set before an Audio is made.
 */
#include "engine/audio/audio.h"
#include "engine/audio/fader.h"
#include "engine/core/scene.h"
#include "engine/render/log_capture.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Counts matches that do not overlap, since the search goes on after the end of each one. The part
// must not be empty, or the search would not move forward.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// A short mono tone written as a 16-bit PCM WAV file.
void writeTone(const std::filesystem::path& file, float seconds) {
    constexpr uint32_t rate = 22050;
    // Half a second gives 11025 samples, so 22050 bytes of data and a RIFF size of 22086.
    const auto samples = static_cast<uint32_t>(rate * seconds);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Numbers go out in the machine's own byte order, which is the order WAV expects on
    // little-endian machines.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out the first 8 bytes of the file, so it counts 36 bytes of the 44-byte
    // header plus the data.
    out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVEfmt ", 8);
    // In order: a format block of 16 bytes, PCM, one channel, the rate, bytes per second, 2 bytes
    // per sample frame and 16 bits per sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        // The value becomes a signed 16-bit number first, so the negative half of the wave keeps
        // its bit pattern when written as unsigned. A peak of 8000 stays well inside the range.
        u16(static_cast<uint16_t>(
            static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate))));
    }
}

// Gives each test a folder of its own with two tones in it, removed again afterwards.
class AudioTest : public ::testing::Test {
protected:
    // The driver is set again for every test, because one of them switches to a name that does not
    // exist.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1); // a device that plays into nothing
        // The process id and the test name keep runs in parallel from sharing a folder or deleting
        // each other's files.
        root = std::filesystem::temp_directory_path() /
               ("lw-audio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        writeTone(root / "Sound/loop.wav", 0.5f);
        writeTone(root / "Sound/click.wav", 0.2f);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // One path has no extension and the other has one, so both forms are exercised. Adding the
    // same items a second time is allowed and resets their counts.
    void addItems(engine::Audio& audio) {
        audio.addItem({.name = "hum", .path = "Sound/loop", .loop = true, .category = "ambience"});
        audio.addItem({.name = "click", .path = "Sound/click.wav"});
    }

    std::filesystem::path root;
};

} // namespace

TEST(Fader, EndsOnItsTargetAndANewFadeTakesOverFromWhereTheOldOneWas) {
    engine::Fader gain(0.0f);
    gain.fadeTo(1.0f, 1.0f);
    gain.advance(0.25f);
    EXPECT_FLOAT_EQ(gain.value(), 0.25f);

    gain.fadeTo(0.0f, 0.5f); // replaces the fade up, starting at 0.25
    gain.advance(0.25f);
    EXPECT_FLOAT_EQ(gain.value(), 0.125f);
    // The second fade has now run 0.45 of its 0.5 s. In these checks advance returns true just for
    // the call that reaches the target, and false again once no fade is left.
    EXPECT_FALSE(gain.advance(0.2f));
    EXPECT_TRUE(gain.advance(0.3f)); // overshooting time still lands exactly on the target
    EXPECT_EQ(gain.value(), 0.0f);
    EXPECT_FALSE(gain.fading());
    EXPECT_FALSE(gain.advance(1.0f));

    gain.fadeTo(0.7f, 0.0f); // no time: at once
    EXPECT_EQ(gain.value(), 0.7f);
    EXPECT_FALSE(gain.fading());
}

TEST_F(AudioTest, ItemsPlayFadeAndStopAtTheEndOfAFadeOut) {
    engine::Audio audio(root);
    ASSERT_TRUE(audio.hasDevice());
    addItems(audio);

    // Asks for volume 0.5 with a fade in of 1 s. The item's gain is 0.5 halfway through the fade,
    // so it does not include the asked volume, which would have made it 0.25.
    ASSERT_TRUE(audio.play("hum", 0.5f, 1.0f));
    EXPECT_TRUE(audio.isPlaying("hum"));
    EXPECT_EQ(audio.itemGain("hum"), 0.0f);
    audio.update(0.5f);
    EXPECT_FLOAT_EQ(audio.itemGain("hum"), 0.5f);

    audio.stop("hum", 0.4f); // replaces the fade in, from 0.5
    audio.update(0.2f);
    EXPECT_FLOAT_EQ(audio.itemGain("hum"), 0.25f);
    EXPECT_TRUE(audio.isPlaying("hum"));
    // Together with the 0.2 s before, this passes the 0.4 s fade. Arriving at zero after a stop
    // also ends the playback.
    audio.update(0.3f);
    EXPECT_EQ(audio.itemGain("hum"), 0.0f);
    EXPECT_FALSE(audio.isPlaying("hum"));

    // A fade started after a fade-out cancels the stop.
    audio.play("hum");
    audio.stop("hum", 1.0f);
    audio.fadeItem("hum", 1.0f, 0.1f);
    audio.update(2.0f);
    EXPECT_TRUE(audio.isPlaying("hum"));
    EXPECT_EQ(audio.itemGain("hum"), 1.0f);
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying("hum"));
}

TEST_F(AudioTest, CategoryFadesAndPauseHoldsEveryFade) {
    engine::Audio audio(root);
    addItems(audio);
    audio.play("hum");
    audio.fadeCategory("ambience", 0.0f, 1.0f);
    audio.music().fadeTo(0.0f, 1.0f);

    audio.setPaused(true);
    // Five seconds would finish both one-second fades, yet a paused update must leave them at 1.
    // After the pause, half a second takes each to 0.5.
    audio.update(5.0f);
    EXPECT_EQ(audio.categoryGain("ambience"), 1.0f);
    EXPECT_EQ(audio.music().volume(), 1.0f);
    audio.setPaused(false);
    audio.update(0.5f);
    EXPECT_FLOAT_EQ(audio.categoryGain("ambience"), 0.5f);
    EXPECT_FLOAT_EQ(audio.music().volume(), 0.5f);
    // A category that was never set reads as full gain.
    EXPECT_EQ(audio.categoryGain("unused"), 1.0f);
}

TEST_F(AudioTest, MissingItemsAndFilesAreLoggedByNameOnce) {
    // Made before the Audio, so it also catches what is logged during construction.
    LogCapture log;
    engine::Audio audio(root);
    audio.addItem({.name = "ghost", .path = "Sound/ghost"});
    // An unknown name is refused both times but logged once, and it gets no count. The ghost item
    // is known, so its request counts even though its file is absent.
    EXPECT_FALSE(audio.play("nothing"));
    EXPECT_FALSE(audio.play("nothing"));
    EXPECT_FALSE(audio.play("ghost"));
    EXPECT_EQ(audio.timesAsked("ghost"), 1); // asked, though nothing could be heard
    EXPECT_EQ(audio.timesAsked("nothing"), 0);
    EXPECT_FALSE(audio.prepare("Sound/absent.wav"));
    audio.music().setClip("Sound/no_music");
    EXPECT_EQ(occurrences(log.text(), "Missing sound item: nothing"), 1);
    EXPECT_EQ(occurrences(log.text(), "Missing sound: Sound/ghost"), 1);
    EXPECT_EQ(occurrences(log.text(), "Sound/absent.wav"), 1);
    EXPECT_EQ(occurrences(log.text(), "Sound/no_music"), 1);
}

TEST_F(AudioTest, PreparedFilesPlayAtOnceAndOverlapBeyondTheFirstChannels) {
    engine::Audio audio(root);
    EXPECT_FALSE(audio.isPrepared("Sound/click.wav"));
    ASSERT_TRUE(audio.prepare("Sound/click.wav"));
    EXPECT_TRUE(audio.isPrepared("Sound/click.wav"));
    // No time is given for a 0.2 s click to finish between plays, so the copies overlap and room
    // must be found for all forty.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(audio.playFile("Sound/click.wav")) << i;

    audio.addItem({.name = "hum", .path = "Sound/loop.wav", .loop = true});
    for (int i = 0; i < 3; ++i)
        audio.play("hum");
    audio.stop("hum");
    EXPECT_FALSE(audio.isPlaying("hum")); // every copy stops
}

TEST_F(AudioTest, MusicKeepsItsClipVolumeAndMute) {
    writeTone(root / "Sound/theme.wav", 0.3f);
    engine::Audio audio(root);
    auto& music = audio.music();
    music.setClip("Sound/theme");
    music.setVolume(0.0f);
    music.play();
    EXPECT_TRUE(music.playing());
    music.fadeTo(0.8f, 1.0f);
    audio.update(0.5f);
    EXPECT_FLOAT_EQ(music.volume(), 0.4f);
    // The total of 1.1 s passes the 1 s fade, and the volume stops at 0.8.
    audio.update(0.6f);
    EXPECT_FLOAT_EQ(music.volume(), 0.8f);
    EXPECT_FALSE(music.fading());
    music.setMute(true);
    EXPECT_TRUE(music.mute());
    // A volume above 1 is cut to 1. Setting it while muted still works, since mute is kept apart
    // from the volume.
    music.setVolume(3.0f);
    EXPECT_EQ(music.volume(), 1.0f);
    music.setClip("Sound/theme.wav");
    EXPECT_FALSE(music.playing()); // a new clip waits for play
}

TEST_F(AudioTest, WithoutASoundDeviceTheGameRunsSilentlyAndSaysSoOnce) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Captures from before the Audio is made, because the message about the absent device is
    // expected from this run.
    LogCapture log;
    {
        engine::Audio audio(root);
        EXPECT_FALSE(audio.hasDevice());
        addItems(audio);
        // Without a device, play still returns true for known items while isPlaying stays false.
        // Fades keep running too: 0.25 s of this 0.5 s fade gives a gain of 0.5.
        EXPECT_TRUE(audio.play("hum", 1.0f, 0.5f));
        EXPECT_TRUE(audio.play("click"));
        EXPECT_TRUE(audio.play("click"));
        EXPECT_FALSE(audio.isPlaying("hum"));
        // What was asked to play is all a silent run can tell.
        EXPECT_EQ(audio.timesAsked("hum"), 1);
        EXPECT_EQ(audio.timesAsked("click"), 2);
        audio.update(0.25f);
        EXPECT_FLOAT_EQ(audio.itemGain("hum"), 0.5f);
        EXPECT_TRUE(audio.prepare("Sound/click.wav"));
        EXPECT_TRUE(audio.isPrepared("Sound/click.wav"));
        EXPECT_TRUE(audio.playFile("Sound/click.wav"));
        EXPECT_FALSE(audio.playFile("Sound/absent.wav"));
        audio.music().setClip("Sound/loop");
        audio.music().play();
        // Pausing and resuming must not lose the fact that the music was started.
        audio.setPaused(true);
        audio.setPaused(false);
        EXPECT_TRUE(audio.music().playing());
        addItems(audio); // an item made again starts its count afresh
        EXPECT_EQ(audio.timesAsked("click"), 0);
    }
    // Read once the Audio is gone, so the count covers its whole life.
    EXPECT_EQ(occurrences(log.text(), "runs silently"), 1);
    EXPECT_EQ(occurrences(log.text(), "Missing sound: Sound/absent.wav"), 1);
}

TEST_F(AudioTest, SoundTableNamesItems) {
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded. The entry without a path still makes an item, and the bare 7 must not make
        // the load fail.
        std::ofstream(root / "Sound/items.json")
            << R"([{"name": "hum", "path": "Sound/loop", "loop": true, "volume": 0.5}, {"name": "click"}, 7])";
    }
    engine::Audio audio(root);
    ASSERT_TRUE(audio.loadItems("Sound/items.json"));
    EXPECT_TRUE(audio.hasItem("hum"));
    EXPECT_TRUE(audio.hasItem("click"));
    EXPECT_TRUE(audio.play("hum"));
    EXPECT_TRUE(audio.isPlaying("hum"));
    LogCapture log;
    EXPECT_FALSE(audio.loadItems("Sound/none.json"));
    EXPECT_EQ(occurrences(log.text(), "Sound/none.json"), 1);
}

TEST_F(AudioTest, TheDriverFadesByRealTimeAndPausesWithTheGame) {
    // Declared before the scene, so it is destroyed after the scene and the driver component that
    // was given it.
    engine::Audio audio(root);
    engine::Scene scene;
    scene.create("Sound").add<engine::AudioDriver>(audio);
    audio.music().setVolume(0.0f);
    audio.music().fadeTo(1.0f, 1.0f);
    scene.time().timeScale = 0.0f; // the game's clock stopped; sound still moves
    // Thirty steps of 1/60 s make half a second, which is half of the fade.
    for (int i = 0; i < 30; ++i)
        scene.step(1.0f / 60.0f);
    EXPECT_NEAR(audio.music().volume(), 0.5f, 1e-3f);
    // The pause has to reach the Audio through the driver. The next thirty steps then leave the
    // volume at 0.5.
    scene.setPaused(true);
    EXPECT_TRUE(audio.paused());
    for (int i = 0; i < 30; ++i)
        scene.step(1.0f / 60.0f);
    EXPECT_NEAR(audio.music().volume(), 0.5f, 1e-3f);
    scene.setPaused(false);
    EXPECT_FALSE(audio.paused());
}

TEST_F(AudioTest, VoicesStealTheOldestCopyOrLetTheNewPlayGo) {
    engine::Audio audio(root);
    ASSERT_TRUE(audio.hasDevice());
    audio.addItem({.name = "low", .path = "Sound/loop", .category = "chain", .voices = 2});
    audio.addItem({.name = "high", .path = "Sound/loop", .category = "chain", .voices = 2});
    audio.addItem({.name = "coin", .path = "Sound/loop", .voices = 1, .steal = false});

    // The limit of 2 counts the whole chain category and not each item. The first two plays fill
    // it, so the third pushes out low, the oldest.
    audio.play("low");
    audio.play("high");
    audio.play("high"); // the chain is full: the oldest of its copies gives way
    EXPECT_FALSE(audio.isPlaying("low"));
    EXPECT_TRUE(audio.isPlaying("high"));

    EXPECT_TRUE(audio.play("coin"));
    EXPECT_TRUE(audio.play("coin")); // let go while the first still sounds
    EXPECT_EQ(audio.timesAsked("coin"), 2);
    // Both plays returned true and were counted as asked, but only one may appear in the list of
    // heard sounds.
    int coins = 0;
    for (const auto& heard : audio.takeHeard())
        coins += heard.name == "coin";
    EXPECT_EQ(coins, 1);
}

TEST_F(AudioTest, TheMixTellsWhatWasHeardOnceAndAtWhatGain) {
    engine::Audio audio(root);
    audio.addItem({.name = "click", .path = "Sound/click", .volume = 0.5f, .category = "ui"});
    // A fade of no length applies at once, so the click below is already mixed at half gain.
    audio.fadeCategory("ui", 0.5f, 0.0f);
    audio.play("click", 0.8f);
    audio.play("click", 0.0f); // asked at no volume: not heard
    audio.playFile("Sound/click.wav", 0.25f);
    auto& music = audio.music();
    music.setClip("Sound/loop");
    music.setVolume(0.3f);
    music.play();
    audio.update(0.1f);
    // The music plays through two updates at different volumes but is listed once, with the larger
    // of 0.3 and 0.6.
    music.setVolume(0.6f);
    audio.update(0.1f);
    const auto heard = audio.takeHeard();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].kind, engine::Heard::Kind::Item);
    EXPECT_FLOAT_EQ(heard[0].volume, 0.2f); // item 0.5 x asked 0.8 x category 0.5
    EXPECT_EQ(heard[1].kind, engine::Heard::Kind::File);
    EXPECT_EQ(heard[1].name, "Sound/click.wav");
    EXPECT_EQ(heard[2].kind, engine::Heard::Kind::Music);
    EXPECT_EQ(heard[2].name, "Sound/loop");
    EXPECT_FLOAT_EQ(heard[2].volume, 0.6f) << "the loudest it played";

    // Muted or paused, the music is not heard; taken once, the list starts afresh.
    music.setMute(true);
    audio.update(0.1f);
    music.setMute(false);
    audio.setPaused(true);
    audio.update(0.1f);
    EXPECT_TRUE(audio.takeHeard().empty());
    audio.setPaused(false);
    // The music was never stopped, so the first update after the pause lists it again.
    audio.update(0.1f);
    EXPECT_EQ(audio.takeHeard().size(), 1u);
}
