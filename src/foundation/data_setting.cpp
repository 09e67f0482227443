/*
 * Loads the settings through GameSaveData and writes the whole record back after each change. The
 * setters reach the record through loaded(), so the stored values are read before one is replaced.
 */
#include "foundation/data_setting.h"

#include "foundation/game_music.h"
#include "foundation/game_save_data.h"

void DataSetting::InitData() {
    loaded_ = true;
    if (auto stored = GameSaveData::Instance()->Load<DataSettingSave>(SaveName)) {
        save = *stored;
    } else {
        save = DataSettingSave{};
        // Nothing was loaded, so the defaults are stored right away.
        Save();
    }
}

void DataSetting::Save() {
    GameSaveData::Instance()->Save(SaveName, save);
}

// Every change is stored at once.
void DataSetting::SetGameSound(bool on) {
    store(&DataSettingSave::sound, on);
}
void DataSetting::SetNotification(bool on) {
    store(&DataSettingSave::notification, on);
}
void DataSetting::setSoundValue(float value) {
    store(&DataSettingSave::SoundValue, value);
}
void DataSetting::setMusicValue(float value) {
    store(&DataSettingSave::MusicValue, value);
}

void DataSetting::SetMusic(bool isOn) {
    loaded().music = isOn;
    // Without a music instance the choice is still saved.
    if (auto* music = VelmorGame::GameMusic::instance) {
        if (isOn) {
            music->PlayMusic(true);
        } else {
            music->StopMusic();
        }
    }
    Save();
}
