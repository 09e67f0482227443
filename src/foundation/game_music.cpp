/*
 * Drives one music source and the named effects of the bound audio controller. A new clip goes
 * through playClip, which starts it and hands over to ChangeVolume; that stops the fade held in
 * fade_ and starts fadeVolume as a routine on this node. Effects go straight to the controller,
 * except for playBGMsound, which waits in a routine first. The controller is static and may be
 * unbound, so it is tested before use.
 */
#include "foundation/game_music.h"

#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "foundation/data_setting.h"
#include "foundation/player/game_user.h"

#include <algorithm>
#include <array>

namespace VelmorGame {

namespace {
constexpr std::array<std::string_view, 8> kLetterSelect = {
    GameMusic::LETTER_SELECT_01, GameMusic::LETTER_SELECT_02, GameMusic::LETTER_SELECT_03,
    GameMusic::LETTER_SELECT_04, GameMusic::LETTER_SELECT_05, GameMusic::LETTER_SELECT_06,
    GameMusic::LETTER_SELECT_07, GameMusic::LETTER_SELECT_08};
constexpr int kLastSelectIndex = 10;
constexpr float kBgmShare = 0.4f;
constexpr float kBgmCategoryFade = 4.0f;
constexpr float kBgmDelay = 0.4f;
constexpr float kStopFade = 0.6f;

DataSetting& settings() {
    return *DataSetting::Instance();
}
} // namespace

namespace {

constexpr float kFadeStep = 0.1f;
constexpr float kFadeInterval = 0.1f;

engine::Routine fadeVolume(engine::MusicSource* music, float target, bool isMute) {
    float v = music->volume();
    // The exact comparison can end because v is finally assigned target itself or capped at 1.0f,
    // so a target must not lie above 1. From 0 to 0.25 the volume runs through about 0.1, 0.2 and
    // 0.3, then drops to 0.25.
    while (v != target) {
        v = v > target ? target : std::min(v + kFadeStep, 1.0f);
        music->setVolume(v);
        co_await engine::Seconds{kFadeInterval};
    }
    co_await engine::NextFrame{};
    music->setMute(isMute);
}

engine::Routine playDelayed(std::string name, float volume) {
    co_await engine::Seconds{kBgmDelay};
    // The controller is tested again here, since it may have been unbound during the wait.
    if (GameMusic::audio) GameMusic::audio->play(name, volume, kBgmCategoryFade);
}

} // namespace

void playClick() {
    if (GameMusic::instance) GameMusic::instance->playMusicSound(GameMusic::BTN_CLICK);
}

engine::MusicSource* GameMusic::source() const {
    return audio ? &audio->music() : nullptr;
}

void GameMusic::onDestroy() {
    // A second instance that has awoken since then keeps its place.
    if (instance == this) instance = nullptr;
}

void GameMusic::playClip(const std::string& clip) {
    auto* music = source();
    if (!music) return;
    // StopMusic leaves the source muted once its fade ends, so a new clip would stay silent
    // without this.
    music->setMute(false);
    music->setClip(clip);
    music->play();
    ChangeVolume(settings().getMusicValue(), false);
}

void GameMusic::PlayMusic(bool isGame) {
    if (!settings().GetMusic()) return;
    playClip(isGame ? acGame : acNormal);
}

void GameMusic::StopMusic() {
    ChangeVolume(0, true);
}

void GameMusic::changeMusicValue() {
    ChangeVolume(settings().getMusicValue(), false);
}

void GameMusic::playButterflyBGM() {
    if (!settings().GetMusic() || !source()) return;
    const std::array<const std::string*, 4> clips = {&acButterActivityBGM_01, &acButterActivityBGM_02,
                                                     &acButterActivityBGM_03, &acButterActivityBGM_04};
    // Values 0 to 3 pick a clip; with 4, say, the clip already set on the source is started again.
    int scene = GameUser::Instance().butterActicity;
    const std::string& clip = scene >= 0 && scene < static_cast<int>(clips.size())
                                  ? *clips[static_cast<std::size_t>(scene)]
                                  : source()->clip();
    playClip(clip);
}

void GameMusic::backToGame() {
    PlayMusic(UIControl::selfInstance && UIControl::selfInstance->InStack("UIGame"));
}

void GameMusic::playMusicSound(std::string_view ss) {
    if (!settings().GetGameSound() || !audio) return;
    audio->play(ss, settings().getSoundValue());
}

void GameMusic::playGameSelect(int index) {
    if (index < 1 || index > kLastSelectIndex) return;
    // Indexes 8, 9 and 10 share the last sound, while 0 and 11 play nothing; index 3 reads slot 2.
    playMusicSound(kLetterSelect[static_cast<std::size_t>(std::min(index, 8) - 1)]);
}

void GameMusic::playBGMsound(std::string_view ss) {
    if (!audio) return;
    // The routine outlives this call, so it gets its own copy of the name, and the volume is fixed
    // now rather than after the delay.
    scene().routines().start(node(), playDelayed(std::string{ss}, kBgmShare * settings().getMusicValue()));
}

void GameMusic::stopMusicSound(std::string_view ss) {
    if (settings().GetGameSound() && audio) audio->stop(ss, kStopFade);
}

void GameMusic::stopAllSound() {
    if (audio) audio->stopAll();
}

bool GameMusic::fading() const {
    return fade_ != 0 && scene().routines().running(fade_);
}

void GameMusic::ChangeVolume(float target, bool isMute) {
    auto* music = source();
    if (!music) return;
    // Left running, the old fade would set the volume in turn with the new one, and that of
    // StopMusic would mute the clip just started.
    if (fade_) scene().routines().stop(fade_);
    fade_ = scene().routines().start(node(), fadeVolume(music, target, isMute));
}

} // namespace VelmorGame
