#include "foundation/data_setting.h"

#include "foundation/game_music.h"
#include "foundation/game_save_data.h"

void DataSetting::InitData() {
    if (auto stored = GameSaveData::Instance()->Load<DataSettingSave>(SaveName)) {
        save = *stored;
    } else {
        save = DataSettingSave{};
        Save();
    }
}

void DataSetting::Save() {
    GameSaveData::Instance()->Save(SaveName, save);
}

namespace {
// Every change is stored at once.
template <class V> void store(DataSetting& setting, V DataSetting::DataSettingSave::*field, V value) {
    setting.save.*field = value;
    setting.Save();
}
} // namespace

void DataSetting::SetGameSound(bool on) {
    store(*this, &DataSettingSave::sound, on);
}
void DataSetting::SetNotification(bool on) {
    store(*this, &DataSettingSave::notification, on);
}
void DataSetting::setSoundValue(float value) {
    store(*this, &DataSettingSave::SoundValue, value);
}
void DataSetting::setMusicValue(float value) {
    store(*this, &DataSettingSave::MusicValue, value);
}

void DataSetting::SetMusic(bool isOn) {
    save.music = isOn;
    if (auto* music = VelmorGame::GameMusic::instance) {
        if (isOn) {
            music->PlayMusic(true);
        } else {
            music->StopMusic();
        }
    }
    Save();
}
