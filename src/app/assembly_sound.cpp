#include "app/assembly_parts.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "foundation/audio_source_pool.h"
#include "foundation/data_setting.h"
#include "foundation/game_music.h"

#include <memory>

namespace letterwing {
namespace {

// The audio controller's items: which file each named sound plays, at what volume and how many at once.
constexpr const char* kSoundItems = "Sound/items.json";

constexpr const char* kHomeMusic = "Sound/Music/bgm_home";
constexpr const char* kGameMusic = "Sound/Music/bgm_game";
constexpr const char* kButterflyMusic[] = {"Sound/Music/bgm_butterfly_01", "Sound/Music/bgm_butterfly_02",
                                           "Sound/Music/bgm_butterfly_03", "Sound/Music/bgm_butterfly_04"};

} // namespace

void placeSound(engine::Scene& scene, engine::Audio& audio) {
    audio.loadItems(kSoundItems);
    scene.create("Sound").add<engine::AudioDriver>(audio);
    // The settings first: the music reads its switch as soon as anything plays.
    scene.create("DataSetting").add<DataSetting>();

    auto music = std::make_unique<VelmorGame::GameMusic>();
    music->acNormal = kHomeMusic;
    music->acGame = kGameMusic;
    music->acButterActivityBGM_01 = kButterflyMusic[0];
    music->acButterActivityBGM_02 = kButterflyMusic[1];
    music->acButterActivityBGM_03 = kButterflyMusic[2];
    music->acButterActivityBGM_04 = kButterflyMusic[3];
    scene.create("GameMusic").add(std::move(music));

    scene.create("AudioSourcePool").add<AudioSourcePool>();
    // Looked up at once: a manager first found here is forgotten with this game, even one that nothing
    // asked for before its scene went, so the next game in the process finds its own.
    DataSetting::Instance();
    AudioSourcePool::Instance();
}

} // namespace letterwing
