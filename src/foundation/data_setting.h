#pragma once

#include "foundation/singleton.h"
#include "platform/record.h"

#include <string_view>
#include <tuple>

// The player's sound, music and notification switches and the two volumes, saved on every change.
class DataSetting : public Singleton<DataSetting> {
public:
    struct DataSettingSave {
        bool sound = true;
        bool music = true;
        bool notification = true;
        float MusicValue = 1;
        float SoundValue = 1;

        static constexpr auto fields() {
            using platform::field;
            return std::tuple{field("sound", &DataSettingSave::sound),
                              field("music", &DataSettingSave::music),
                              field("notification", &DataSettingSave::notification),
                              field("MusicValue", &DataSettingSave::MusicValue),
                              field("SoundValue", &DataSettingSave::SoundValue)};
        }
    };
    static constexpr std::string_view SaveName = "DataSettingSave";

    bool GetGameSound() const { return save.sound; }
    bool GetMusic() const { return save.music; }
    bool GetNotification() const { return save.notification; }
    float getSoundValue() const { return save.SoundValue; }
    float getMusicValue() const { return save.MusicValue; }
    void SetGameSound(bool on);
    void SetNotification(bool on);
    void SetMusic(bool isOn);
    void setSoundValue(float value);
    void setMusicValue(float value);
    void Save();
    void InitData();

    void awake() override { InitData(); }

    DataSettingSave save;
};
