#pragma once

#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "foundation/data_setting.h"
#include "foundation/game_music.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>

// The game's sound player in the test's scene, over the real audio layer: each named sound is an item
// of one short file, and the layer tells how often each was asked to play. The sound switch is read
// from the bound store, so the profile's store must be bound first.
class HeardSounds {
public:
    HeardSounds(engine::Scene& scene, std::initializer_list<std::string_view> names)
        : root_(std::filesystem::temp_directory_path() / ("heard-sounds-" + std::to_string(::getpid()))),
          audio_(writeClick(root_)) {
        for (std::string_view name : names)
            audio_.addItem({.name = std::string(name), .path = "click.wav"});
        DataSetting::Instance()->InitData();
        VelmorGame::GameMusic::audio = &audio_;
        music_ = &scene.create("GameMusic").add<VelmorGame::GameMusic>();
    }
    ~HeardSounds() {
        if (VelmorGame::GameMusic::instance == music_) VelmorGame::GameMusic::instance = nullptr;
        VelmorGame::GameMusic::audio = nullptr;
        std::filesystem::remove_all(root_);
    }
    HeardSounds(const HeardSounds&) = delete;
    HeardSounds& operator=(const HeardSounds&) = delete;

    int operator()(std::string_view name) const { return audio_.timesAsked(name); }

private:
    // A few silent samples as 16-bit mono PCM, enough for the layer to load a sound.
    static std::filesystem::path writeClick(const std::filesystem::path& root) {
        constexpr std::uint32_t kRate = 22050, kSamples = 64;
        std::filesystem::create_directories(root);
        std::ofstream out(root / "click.wav", std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4), u32(36 + kSamples * 2), out.write("WAVEfmt ", 8);
        u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
        out.write("data", 4), u32(kSamples * 2);
        for (std::uint32_t i = 0; i < kSamples; ++i)
            u16(0);
        return root;
    }

    std::filesystem::path root_;
    engine::Audio audio_;
    VelmorGame::GameMusic* music_ = nullptr;
};
