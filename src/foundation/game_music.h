/*
 * Declares the component through which the game plays music and sound effects. Callers reach it
 * through the static instance and name an effect by one of the text constants; the clip fields
 * hold the music tracks that the play methods choose from. Music and effects obey separate
 * switches and volumes in DataSetting. The app has to bind audio for anything to be heard, and
 * without it the calls return quietly.
 */
#pragma once

#include "engine/core/node.h"
#include "engine/routine/routine.h"

#include <string>
#include <string_view>

namespace engine {
// Only pointers to these two appear below, so users of this header need not include the audio
// header.
class Audio;
class MusicSource;
} // namespace engine

namespace VelmorGame {

// Background music on one source, with fades, and named sound effects, obeying the switches.
class GameMusic : public engine::Component {
public:
    // Set by awake and cleared by onDestroy, so it is null outside that span; test it before use,
    // as playClick does.
    static inline GameMusic* instance = nullptr;
    static inline engine::Audio* audio = nullptr; // the audio controller, bound by the app

    // PlayMusic(true) takes acGame and PlayMusic(false) takes acNormal.
    std::string acNormal, acGame;
    // Chosen by the profile's butterActicity, counted from 0: value 0 plays _01 and value 3 plays
    // _04.
    std::string acButterActivityBGM_01, acButterActivityBGM_02, acButterActivityBGM_03,
        acButterActivityBGM_04;

    // The texts are what the audio controller receives, so each must match the name of its sound
    // there. They view string literals, which last for the whole run.
    static constexpr std::string_view NEW_GAME_START = "newgamestart";
    static constexpr std::string_view GIFT_CANT_CLICK = "gift_cantClick";
    static constexpr std::string_view BTN_CLICK = "btn_click";
    static constexpr std::string_view BTN_STAR = "btn_star";
    static constexpr std::string_view WORD_INVALID = "word_invalid";
    static constexpr std::string_view WORD_VALID = "word_valid";
    // playGameSelect maps its index to these eight, which makes the sound follow the number of
    // letters it is given.
    static constexpr std::string_view LETTER_SELECT_01 = "letter_select_01";
    static constexpr std::string_view LETTER_SELECT_02 = "letter_select_02";
    static constexpr std::string_view LETTER_SELECT_03 = "letter_select_03";
    static constexpr std::string_view LETTER_SELECT_04 = "letter_select_04";
    static constexpr std::string_view LETTER_SELECT_05 = "letter_select_05";
    static constexpr std::string_view LETTER_SELECT_06 = "letter_select_06";
    static constexpr std::string_view LETTER_SELECT_07 = "letter_select_07";
    static constexpr std::string_view LETTER_SELECT_08 = "letter_select_08";
    static constexpr std::string_view BILL_WELL_PLAYED = "bill_well_played";
    static constexpr std::string_view BILL_WORD_ALREADY = "bill_word_already";
    static constexpr std::string_view BILL_LEVEL_NUMBER_INCREMENT = "bill_level_number_increment";
    static constexpr std::string_view GAME_WIN = "game_win";
    static constexpr std::string_view GIFT_OPEN = "gift_open";
    static constexpr std::string_view DAILY_DIFT_CHECK = "daily_gift_check";
    static constexpr std::string_view VIDEO_REWARDED = "video_rewarded";
    static constexpr std::string_view HINT = "hint";
    static constexpr std::string_view HINT_ROCKET_LAUNCH = "hint_rocket_launch";
    static constexpr std::string_view HINT_HAMMER_ARROW_TAP = "hint_hammer_arrow_tap";
    static constexpr std::string_view HINT_THUNDER = "hint_thunder";
    static constexpr std::string_view HINT_ROCKET_EXPLODE = "hint_rocket_explode";
    static constexpr std::string_view HINT_ROCKET_REVEAL = "hint_rocket_reveal";
    // Has the same text as HINT_HAMMER_ARROW_TAP, so both constants reach one sound.
    static constexpr std::string_view HINT_HAMMER_AROW_TAP = "hint_hammer_arrow_tap";
    static constexpr std::string_view BILL_WIN_PROGRESS_BAR = "bill_win_progress_bar";
    static constexpr std::string_view UI_COIN = "ui_coin";
    static constexpr std::string_view UI_COIN_SINGLE = "ui_coin_single";
    static constexpr std::string_view GIFT_BOX_OPEN = "gift_box_open";
    static constexpr std::string_view LETTER_FALL = "letter_fall";
    static constexpr std::string_view TITLE_IN = "title_in";
    static constexpr std::string_view TITLE_OUT = "title_out";
    static constexpr std::string_view WORD_REPEAT = "word_repeat";
    static constexpr std::string_view WORD_EXTRA = "word_extra";
    static constexpr std::string_view WORD_PiggyCoin = "piggycoin";
    static constexpr std::string_view QUOTE_COIN = "quote_coin";
    static constexpr std::string_view POP_UP = "pop_up";
    static constexpr std::string_view noise_rain = "white_noise_rain";
    static constexpr std::string_view attaboy = "attaboy";
    static constexpr std::string_view collectPupa = "collectPupa";
    static constexpr std::string_view butter_hatch = "butter_hatch";
    static constexpr std::string_view butterfly_catch = "butterfly_catch";
    static constexpr std::string_view butterfly_merge = "butterfly_merge";

    // With the music switch off this returns at once and leaves the source as it is.
    void PlayMusic(bool isGame);
    // Volume falls to 0 in a single step; the mute follows after a 0.1 s wait and one more frame.
    void StopMusic();
    void changeMusicValue();
    void changeSoundValue() {} // the effect volume is read at each play
    void playButterflyBGM();
    // The in-game music while the board is open, else the home music.
    void backToGame();
    // Needs the sound switch on; the volume comes from the settings at the moment of the call.
    void playMusicSound(std::string_view ss);
    void playGameSelect(int index);
    // Starts after 0.4 s at 0.4 of the music volume, not the sound volume: a setting of 0.5 gives
    // 0.2.
    void playBGMsound(std::string_view ss);
    void stopMusicSound(std::string_view ss);
    // Unlike stopMusicSound, this does not depend on the sound switch.
    void stopAllSound();

    // Steps the volume towards the target by 0.1 every 0.1 s (down in one step), then sets the mute one
    // frame after it arrived. A new fade ends the running one.
    void ChangeVolume(float target, bool isMute);
    bool fading() const;

    void awake() override { instance = this; }
    void onDestroy() override;

private:
    // Null while no audio controller is bound.
    engine::MusicSource* source() const;
    void playClip(const std::string& clip);

    // Keeps the id of the last fade even after it has ended, so a nonzero value alone does not
    // mean that one is running; fading() asks the scheduler as well. 0 means none was started.
    engine::RoutineId fade_ = 0;
};

// The click of a button, when music and sound are bound.
void playClick();

} // namespace VelmorGame
