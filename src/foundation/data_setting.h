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

    bool GetGameSound() { return loaded().sound; }
    bool GetMusic() { return loaded().music; }
    bool GetNotification() { return loaded().notification; }
    float getSoundValue() { return loaded().SoundValue; }
    float getMusicValue() { return loaded().MusicValue; }
    void SetGameSound(bool on);
    void SetNotification(bool on);
    void SetMusic(bool isOn);
    void setSoundValue(float value);
    void setMusicValue(float value);
    void Save();
    void InitData();

    void awake() override { InitData(); }

    DataSettingSave save;

private:
    template <class V> void store(V DataSettingSave::*field, V value) {
        loaded().*field = value;
        Save();
    }
    // A manager made outside the scene never wakes; it reads the record on first use instead, so that
    // a change never writes defaults over what is stored.
    DataSettingSave& loaded() {
        if (!loaded_) InitData();
        return save;
    }
    bool loaded_ = false;
};
