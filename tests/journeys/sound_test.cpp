/*
 * Plays scripted runs and checks which effects and music clips the game reports as heard. A
 * script's dump commands become JSON, heardIn turns each dump into a Heard record, and the tests
 * pick records by index, so adding or moving a dump in a script shifts the indexes after it.
 * Successive plays on one Journey add to the same output and share stored data, which is how the
 * restart checks work. The test of the sound names holds a LiveGame instead, because it needs the
 * game's audio objects themselves.
 */
#include "engine/audio/audio.h"
#include "foundation/game_music.h"
#include "journey.h"
#include "live_game.h"
#include "platform/sqlite_preferences.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;
using VelmorGame::GameMusic;

// These are compared whole with the "clip" entries of a dump, so they must match the reported
// names exactly.
constexpr const char* kHome = "Sound/Music/bgm_home";
constexpr const char* kGame = "Sound/Music/bgm_game";
constexpr const char* kButterflyThree = "Sound/Music/bgm_butterfly_03";

// Both this script and kLevel10 end with a newline, so a test can append its own commands
// directly. The profile's levelProcress counts finished levels: 9 there opens level 10.
const std::string kReturning = R"(profile {"needGuide": false, "levelProcress": 40, "quoteNeedGuide": false})"
                               "\nstart\ndismiss\n";
// Level 10 spells RAW, RAN and WARN from W, N, A, R; WAR is a bonus word there.
const std::string kLevel10 = R"(profile {"needGuide": false, "levelProcress": 9, "GameMoney": 2000})"
                             "\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 1.5\ndismiss\n";

// What one dump says was heard: the effects by item, in order, and the music clips with their loudest.
struct Heard {
    // Repeats are kept and the order is that of the dump; the check of the rising swipe depends on
    // both.
    std::vector<std::string> items;
    std::vector<std::pair<std::string, double>> clips;
    bool has(const std::string& item) const {
        return std::find(items.begin(), items.end(), item) != items.end();
    }
    // The clip that played last, or nothing.
    std::string lastClip() const { return clips.empty() ? std::string{} : clips.back().first; }
    // Gives the volume of the first entry with that name. An unheard clip yields nullopt, which
    // compares unequal to 1.0, so a test can compare the result directly and fails cleanly when
    // the clip is missing.
    std::optional<double> clip(const std::string& name) const {
        for (const auto& [clip, volume] : clips)
            if (clip == name) return volume;
        return std::nullopt;
    }
};

// An entry names an effect under "item" or music under "clip", and a clip entry must bring its
// "volume" along. The dump has to contain "sound" and "heard", since operator[] on a const json
// requires the key to exist.
Heard heardIn(const json& dump) {
    Heard heard;
    for (const json& entry : dump["sound"]["heard"]) {
        if (entry.contains("item")) heard.items.push_back(entry["item"]);
        if (entry.contains("clip")) heard.clips.emplace_back(entry["clip"], entry["volume"]);
    }
    return heard;
}

// Covers the dumps of all the plays made so far on this journey, in script order, so a second
// play's records follow those of the first.
std::vector<Heard> heardIn(const Journey& journey) {
    std::vector<Heard> all;
    for (const json& dump : dumpsOf(journey))
        all.push_back(heardIn(dump));
    return all;
}

// Reads the preferences database in the journey's folder rather than a dump, so it shows what was
// really stored. Call it after a play.
std::optional<json> storedSettings(const Journey& journey) {
    platform::SqlitePreferences preferences(journey.folder() / "data" / "preferences.db");
    auto text = preferences.getString("DataSettingSave");
    // No stored settings gives nullopt, while unreadable text gives a discarded json, which passes
    // the ASSERT_TRUE of the callers but matches no expected value.
    if (!text) return std::nullopt;
    return json::parse(*text, nullptr, false);
}

} // namespace

// A first start saves the settings with everything on, before any screen has asked for them; home and
// level select play the home music, the board the game's, and home takes its own back.
TEST(Sound, TheSettingsAreSavedAtStartAndEachScreenHasItsMusic) {
    Journey journey("sound-music");
    // The five dumps are taken on home, level select, the board, home again and the quote screen.
    // The waits before them leave time for the screen change and the music's fade.
    ASSERT_EQ(journey.play(kReturning + "wait 1.5\ndump\ntap btnLevel\nwait 1\ndump\nback\nwait 0.5\n"
                                        "tap btnStarGame\nwait 1.5\ndump\ntap btnBack\nwait 1.5\ndump\n"
                                        "tap btnShowQuote\nwait 2\ndump\n"),
              0)
        << journey.errors();
    const auto heard = heardIn(journey);
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[0].clip(kHome), 1.0) << "the music has faded in to full volume";
    EXPECT_EQ(heard[1].clip(kHome), 1.0);
    EXPECT_TRUE(heard[1].has("btn_click"));
    EXPECT_TRUE(heard[2].has("btn_star"));
    // A dump taken after a change of screen may still list the clip that was fading out, so the
    // last clip is the one that tells which music took over.
    EXPECT_EQ(heard[2].lastClip(), kGame);
    EXPECT_EQ(heard[3].lastClip(), kHome);
    EXPECT_EQ(heard[4].lastClip(), kGame) << "quote mode plays the game's music";

    const auto settings = storedSettings(journey);
    ASSERT_TRUE(settings);
    // The whole object is compared, so an extra or a missing setting fails as well as a wrong
    // value.
    EXPECT_EQ(*settings,
              json::parse(R"({"sound": true, "music": true, "notification": true, "MusicValue": 1.0,
                              "SoundValue": 1.0})"));
}

// The guide starts the game's music; a butterfly place plays the music of the week's place.
TEST(Sound, TheGuideAndAButterflyPlacePlayTheirMusic) {
    Journey guide("sound-guide");
    // There is no profile line here: a new player is led into the guide, which is what this run
    // needs.
    ASSERT_EQ(guide.play("start\nwait 1.5\ndump\n"), 0) << guide.errors();
    EXPECT_EQ(heardIn(guide).at(0).lastClip(), kGame);

    Journey place("sound-place");
    // The fixed clock keeps the event and its place independent of the day on which the test runs.
    ASSERT_EQ(place.play("clock 2027-01-05T12:00:00\n"
                         R"(profile {"needGuide": false, "levelProcress": 80, "butterActicity": 2, )"
                         R"("InActivityCollectPupa": 1, "NewActivitySaveDay": [7, 6]})"
                         "\nstart\ndismiss\ntap UIHome/butterflyIcon\nwait 2\ndump\n"
                         "tap UIButterfly/btnBack\nwait 2\ndump\n"),
              0)
        << place.errors();
    const auto heard = heardIn(place);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].lastClip(), kButterflyThree);
    EXPECT_EQ(heard[1].lastClip(), kHome) << "leaving the place for home";
}

// Each letter of a swipe rises in pitch; each outcome of a word has its own sound, and the win and
// the bonus word's coin flight theirs.
TEST(Sound, ASwipeRisesAndEachWordTheWinAndTheCoinsAreHeard) {
    Journey journey("sound-board");
    // One dump follows each outcome: WARN is found, WARN is repeated, WAR is the bonus word, ARW
    // uses the level's letters but is no word, and solve finishes the level.
    ASSERT_EQ(journey.play(kLevel10 + "swipe WARN\nwait 1\ndump\nswipe WARN\nwait 0.5\ndump\n"
                                      "swipe WAR\nwait 0.5\ndump\nswipe ARW\nwait 0.5\ndump\n"
                                      "solve\nwait 6\ndump\n"),
              0)
        << journey.errors();
    const auto heard = heardIn(journey);
    ASSERT_EQ(heard.size(), 5u);
    const std::vector<std::string> rising{"letter_select_01", "letter_select_02", "letter_select_03",
                                          "letter_select_04"};
    // The search wants the four names side by side, one for each letter of WARN. Other effects may
    // come before or after them, but one in between would break the match.
    EXPECT_NE(std::search(heard[0].items.begin(), heard[0].items.end(), rising.begin(), rising.end()),
              heard[0].items.end())
        << json(heard[0].items);
    EXPECT_TRUE(heard[0].has("word_valid"));
    EXPECT_TRUE(heard[0].has("letter_fall")) << "the letters land in their cells";
    EXPECT_TRUE(heard[1].has("word_repeat"));
    // The first dump did hold word_valid. Its absence here shows that the repeat did not count as
    // a find, and it relies on a dump reporting only what was heard since the one before.
    EXPECT_FALSE(heard[1].has("word_valid"));
    EXPECT_TRUE(heard[2].has("word_extra"));
    EXPECT_TRUE(heard[3].has("word_invalid"));
    // The wait of 6 seconds after solve lets the win and the coin flight finish, so that all three
    // effects fall into this last dump.
    for (const char* win : {"game_win", "bill_well_played", "ui_coin_single"})
        EXPECT_TRUE(heard[4].has(win)) << win;
    EXPECT_EQ(heard[4].clip(kGame), 1.0) << "the effects play over the music";
}

// The rewards around the board are heard as they are paid: the daily gift's box and coins, the piggy
// bank's coins, a hatch and its merge, the tools.
TEST(Sound, GiftsPiggyBankHatchAndToolsAreHeard) {
    // The name serves the failure trace and the journey's name, the script is complete in itself,
    // and heard lists effects that must occur. Their order is not checked, and other effects may
    // sound too.
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> heard;
    };
    // Each script has a single dump at its end, so everything heard on the way is gathered in one
    // record. A case with a second dump would fail the size check below.
    const Case cases[] = {
        {"daily-gift",
         "clock 2027-01-05T09:00:00\n" + kReturning +
             "tap UIHome/btnDailyGift\nwait 2\ntap UIDailyRewards/box1\nwait 2\n"
             "tap UIDailyRewards/btnGiftReward\nwait 3\ndump\n",
         {"gift_open", "daily_gift_check", "gift_box_open", "ui_coin_single"}},
        {"piggy-bank",
         R"(profile {"needGuide": false, "levelProcress": 31})"
         "\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 1.5\nsolve\nwait 3\ndismiss\nwait 3\ndump\n",
         {"piggycoin", "bill_win_progress_bar"}},
        {"hatch",
         "clock 2027-01-05T12:00:00\n"
         R"(profile {"needGuide": false, "levelProcress": 80, "NewActivitySaveDay": [7, 6], )"
         R"("InActivityCollectPupa": 12, "ActivityCollectButterfly": 2, "pupaCount": 52, "nextButterId": 9, )"
         R"("butterflyId": [0, 1, 2, 3, 4, 5], "butterflyKind": [0, 1, 2, 0, 1, 2], )"
         R"("butterflyLevel": [0, 0, 0, 1, 1, 1], "butterflyName": ["", "", "", "", "", ""]})"
         "\nstart\ntap UIHome/butterflyIcon\nwait 1\ntap UIActivityNewPupa/btnHatch\n"
         "tap UIActivityButterfly_Merge/btnMerge\nwait 3\ndump\n",
         {"butter_hatch", "butterfly_merge"}},
        {"tools",
         R"(profile {"needGuide": false, "levelProcress": 9, "GameMoney": 2000, "promoteTip": 0, )"
         R"("promoteHummer": 0, "promoteRocket": 0, "firstShowHummer": true, "firstShowRocket": true})"
         "\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 1.5\ntap UIGame/btnTip\nwait 1\n"
         "tap UIGame/btnChange\nwait 1\ntap UIGame/btnHummer\nwait 0.3\ntap HummerMask/cells/Block\nwait 2\n"
         "tap UIGame/btnRock\nwait 2\ndump\n",
         {"hint", "hint_thunder", "btn_click", "hint_hammer_arrow_tap", "hint_rocket_launch",
          "hint_rocket_reveal", "hint_rocket_explode"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A journey of its own for each case, such as sound-hatch, keeps one case's stored profile
        // out of the next.
        Journey journey(std::string{"sound-"} + c.name);
        ASSERT_EQ(journey.play(c.script), 0) << journey.errors();
        const auto heard = heardIn(journey);
        ASSERT_EQ(heard.size(), 1u);
        for (const std::string& item : c.heard)
            EXPECT_TRUE(heard[0].has(item)) << item << " in " << json(heard[0].items);
    }
}

// The music slider sets the loudness at once and after a restart, without changing or restarting the
// clip; each switch silences what it switches at once and after a restart, and on again brings it back.
TEST(Sound, TheSlidersAndSwitchesHoldAtOnceAndAfterARestart) {
    Journey journey("sound-switches");
    const std::string options = "tap btnSetting\nwait 1\n";
    // Without a profile line the game starts from what the previous run stored, which is the point
    // of the restart.
    const std::string restart = "start\ndismiss\nwait 1.5\ndump\n";
    // The three plays yield 3, 4 and 2 dumps, so the records run 0 to 2, 3 to 6, and 7 to 8. The
    // first dump is taken before the drag, the second spans it, and the third follows once the
    // loudness has settled.
    ASSERT_EQ(journey.play(kReturning + "wait 1\n" + options +
                           "dump\ndrag UIOptions/MusicSlider -40 0\nwait 1.5\ndump\nwait 0.5\ndump\n"),
              0)
        << journey.errors();
    // Music is switched off first and sound later, so the click of the music switch can still be
    // heard while the board is played with both off.
    ASSERT_EQ(journey.play(restart + options + "tap btnMusic\nwait 1\ndump\nwait 1\ndump\n" +
                           "tap btnSound\nwait 0.5\nback\nwait 1\ntap btnStarGame\nwait 1.5\nsolve\n"
                           "wait 1\ndump\n"),
              0)
        << journey.errors();
    // The dump inside restart comes before the taps, so it records the silence kept over the
    // restart; the last one records both switched on again.
    ASSERT_EQ(journey.play(restart + options + "tap btnSound\ntap btnMusic\nwait 1.5\ndump\n"), 0)
        << journey.errors();
    const auto heard = heardIn(journey);
    ASSERT_EQ(heard.size(), 9u);
    const std::vector<std::pair<std::string, double>> full{{kHome, 1.0}};
    EXPECT_EQ(heard[0].clips, full);
    // A single entry means the clip was neither replaced nor started anew while the slider moved.
    ASSERT_EQ(heard[1].clips.size(), 1u);
    EXPECT_EQ(heard[1].clips[0].first, kHome) << "a drag keeps the clip";
    EXPECT_FALSE(heard[1].has("btn_click")) << "a drag plays no click";
    ASSERT_TRUE(heard[2].clip(kHome));
    // Taken from the third dump because the second covers the drag itself, and the loudest value
    // it reports may date from before the slider moved.
    const double slid = *heard[2].clip(kHome);
    // The test does not fix the exact level that a drag of 40 to the left gives. The bounds only
    // require it to be clearly between silence and full volume.
    EXPECT_GT(slid, 0.1);
    EXPECT_LT(slid, 0.9);
    ASSERT_TRUE(heard[3].clip(kHome));
    // The tolerance lets the stored level differ by one hundredth but not by two: after 0.62, 0.61
    // passes and 0.60 fails.
    EXPECT_NEAR(*heard[3].clip(kHome), slid, 0.011) << "the music keeps its loudness after a restart";

    EXPECT_TRUE(heard[4].has("btn_click")) << "the sound was still on";
    // The dump before this one may still hold music from before the switch, so the silence is
    // checked a second later, over a stretch that lies wholly after it.
    EXPECT_TRUE(heard[5].clips.empty()) << "the music is off";
    // This record starts before the tap on btnSound, so even that tap must make no click, and
    // neither may the board nor the solved level.
    EXPECT_TRUE(heard[6].items.empty() && heard[6].clips.empty()) << "a board in silence";
    EXPECT_TRUE(heard[7].items.empty() && heard[7].clips.empty()) << "silent after a restart";
    EXPECT_TRUE(heard[8].has("btn_click")) << "the sound is back";
    // Options was opened from home, yet the clip expected here is the game's, and at 1.0 rather
    // than at the level the slider had left.
    EXPECT_EQ(heard[8].clip(kGame), 1.0) << "music switched on plays the game's clip at full volume";
    // Read after the third play, so these are the values stored once both switches had been turned
    // back on.
    const auto settings = storedSettings(journey);
    ASSERT_TRUE(settings);
    EXPECT_EQ((*settings)["sound"], true);
    EXPECT_EQ((*settings)["music"], true);
}

// Losing focus pauses the sound with the game; coming back resumes it.
TEST(Sound, APauseHoldsTheMusic) {
    Journey journey("sound-pause");
    // The dump right after the pause takes up what was heard before it and is left unchecked. The
    // second then covers only the paused second, and the third the time after the resume.
    ASSERT_EQ(journey.play(kReturning + "wait 1.5\npause\ndump\nwait 1\ndump\nresume\nwait 0.5\ndump\n"), 0)
        << journey.errors();
    const auto heard = heardIn(journey);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(heard[1].clips.empty());
    EXPECT_EQ(heard[2].clip(kHome), 1.0);
}

// Every sound name the code plays is an item of the game's audio; a name that none answers is logged
// and fails the run.
TEST(Sound, EveryNameIsAnItemAndANameWithoutOneFailsTheRun) {
    LiveGame game("sound-names");
    // The game must have started before the checks below, which use the audio and instance
    // pointers that belong to it.
    ASSERT_EQ(game.play(kReturning), 0) << game.errors();
    ASSERT_NE(GameMusic::audio, nullptr);
    ASSERT_NE(GameMusic::instance, nullptr);
    // The names are only looked up, not played. A constant added to GameMusic has to be added here
    // too, or the test does not cover it.
    for (std::string_view name : {GameMusic::NEW_GAME_START,
                                  GameMusic::GIFT_CANT_CLICK,
                                  GameMusic::BTN_CLICK,
                                  GameMusic::BTN_STAR,
                                  GameMusic::WORD_INVALID,
                                  GameMusic::WORD_VALID,
                                  GameMusic::LETTER_SELECT_01,
                                  GameMusic::LETTER_SELECT_02,
                                  GameMusic::LETTER_SELECT_03,
                                  GameMusic::LETTER_SELECT_04,
                                  GameMusic::LETTER_SELECT_05,
                                  GameMusic::LETTER_SELECT_06,
                                  GameMusic::LETTER_SELECT_07,
                                  GameMusic::LETTER_SELECT_08,
                                  GameMusic::BILL_WELL_PLAYED,
                                  GameMusic::BILL_WORD_ALREADY,
                                  GameMusic::BILL_LEVEL_NUMBER_INCREMENT,
                                  GameMusic::GAME_WIN,
                                  GameMusic::GIFT_OPEN,
                                  GameMusic::DAILY_DIFT_CHECK,
                                  GameMusic::VIDEO_REWARDED,
                                  GameMusic::HINT,
                                  GameMusic::HINT_ROCKET_LAUNCH,
                                  GameMusic::HINT_HAMMER_ARROW_TAP,
                                  GameMusic::HINT_THUNDER,
                                  GameMusic::HINT_ROCKET_EXPLODE,
                                  GameMusic::HINT_ROCKET_REVEAL,
                                  GameMusic::HINT_HAMMER_AROW_TAP,
                                  GameMusic::BILL_WIN_PROGRESS_BAR,
                                  GameMusic::UI_COIN,
                                  GameMusic::UI_COIN_SINGLE,
                                  GameMusic::GIFT_BOX_OPEN,
                                  GameMusic::LETTER_FALL,
                                  GameMusic::TITLE_IN,
                                  GameMusic::TITLE_OUT,
                                  GameMusic::WORD_REPEAT,
                                  GameMusic::WORD_EXTRA,
                                  GameMusic::WORD_PiggyCoin,
                                  GameMusic::QUOTE_COIN,
                                  GameMusic::POP_UP,
                                  GameMusic::noise_rain,
                                  GameMusic::attaboy,
                                  GameMusic::collectPupa,
                                  GameMusic::butter_hatch,
                                  GameMusic::butterfly_catch,
                                  GameMusic::butterfly_merge})
        EXPECT_TRUE(GameMusic::audio->hasItem(name)) << name;

    // The name is misspelt on purpose. This must stay the last step, since the logged error makes
    // the following play return a failure.
    GameMusic::instance->playMusicSound("word_valdi");
    // The call above returns nothing to check, so a short further play is needed to bring the
    // error out through the run's result.
    EXPECT_NE(game.play("wait 0.1\n"), 0);
    EXPECT_NE(game.errors().find("Missing sound item: word_valdi"), std::string::npos) << game.errors();
}

// With no sound device the game starts and plays a level, silently, and says so in the dump.
TEST(Sound, WithoutASoundDeviceTheGamePlaysSilently) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The value is copied before setenv, which may invalidate the pointer that getenv returned.
    // Afterwards the pointer serves only to tell whether the variable was set at all.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Journey journey("sound-none");
    // The result is kept and asserted only after the variable is restored: a failing ASSERT_EQ
    // leaves the test at once, and the tests that follow in this process would then run without
    // sound.
    const int result = journey.play(kLevel10 + "solve\nwait 5\ndump\n");
    if (before) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    ASSERT_EQ(result, 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["sound"]["device"], false);
    // Progress goes from 9 to 10, so the level was really won without a device.
    EXPECT_EQ(dumps[0]["profile"]["levelProcress"], 10);
}
