/*
 * Plays sounds by name in two passes: an unknown path is prepared and recorded, then a scene
 * routine calls PlaySound again, which checks the sound setting anew before playing.
 */
#include "foundation/audio_source_pool.h"

#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "foundation/data_setting.h"
#include "foundation/game_music.h"

namespace {
// Parameters are taken by value since the coroutine outlives the call that starts it.
engine::Routine waitThenCall(float time, std::function<void()> cb) {
    co_await engine::Seconds{time};
    if (cb) cb();
}
} // namespace

void AudioSourcePool::DoWaitFor(float time, std::function<void()> cb) {
    scene().routines().start(node(), waitThenCall(time, std::move(cb)));
}

void AudioSourcePool::PlaySound(const std::string& fileName) {
    if (!DataSetting::Instance()->GetGameSound() || fileName.empty()) return;
    auto* audio = VelmorGame::GameMusic::audio;
    if (!audio) return;
    const std::string path = defaultPath + fileName;
    if (cachedAudios.contains(path)) {
        audio->playFile(path);
        return;
    }
    audio->prepare(path);
    // Recorded before the retry, so that the delayed call plays instead of preparing again.
    cachedAudios.insert(path);
    DoWaitFor(kPrepareDelay, [this, fileName] { PlaySound(fileName); });
}
