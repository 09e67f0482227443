#pragma once

#include "engine/core/node.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One named sound effect: which file it plays and how.
struct SoundItem {
    std::string name{};
    std::string path{}; // resource path below the audio root, with or without its extension
    float volume = 1.0f;
    bool loop = false;
    std::string category{}; // items of one category share a gain that can be faded
    // How many copies may sound at once, counted over the item's category when it has one (0: no
    // limit). Beyond it the oldest copy stops for the new one, or with `steal` off the new play is let go.
    int voices = 0;
    bool steal = true;
};

// A sound that reached the mix: an item, a sound file or the music's clip, with the gain it got.
struct Heard {
    enum class Kind { Item, File, Music };
    Kind kind = Kind::Item;
    std::string name{};
    float volume = 0.0f;
};

class Audio;

// The one looping music source. Volume, fade and mute are kept even with no sound device, so the
// game behaves the same when it runs silently.
class MusicSource {
public:
    void setClip(std::string path); // stops what plays; a missing file is a logged error
    const std::string& clip() const { return clip_; }
    void play(); // from the start, looping
    void stop();
    bool playing() const { return playing_; }

    float volume() const;
    void setVolume(float volume); // ends a running fade
    void fadeTo(float target, float seconds);
    bool fading() const;
    bool mute() const { return mute_; }
    void setMute(bool mute);

private:
    friend class Audio;
    explicit MusicSource(Audio& audio) : audio_(audio) {}
    void apply() const;
    Audio& audio_;
    std::string clip_;
    bool playing_ = false;
    bool mute_ = false;
};

// Sound for the whole game: named items with volumes and fades, sound files prepared ahead and
// played at once, and the music source. Without a sound device everything is accepted and nothing
// is heard; that is said once in the log. Fades advance in update().
class Audio {
public:
    explicit Audio(std::filesystem::path root);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool hasDevice() const;
    const std::filesystem::path& root() const;

    // Items.
    void addItem(SoundItem item);          // replaces an item of the same name
    bool loadItems(std::string_view path); // a JSON array of items; false and a logged error when unreadable
    bool hasItem(std::string_view name) const;
    // Plays the item from its start at item volume x volume; a missing item is a logged error.
    bool play(std::string_view name, float volume = 1.0f, float fadeInSeconds = 0.0f);
    void stop(std::string_view name, float fadeOutSeconds = 0.0f);
    void stopAll();
    bool isPlaying(std::string_view name) const;
    // How many times the item was asked to play, heard or not: what a silent run can tell of its sound.
    int timesAsked(std::string_view name) const;
    // What went into the mix since the last call, in order: each effect once per play with a gain above
    // 0, the music once per clip at the loudest it played unmuted and unpaused. A run without a device
    // mixes nothing, yet tells what it would have heard, every play counted since no voice is busy.
    std::vector<Heard> takeHeard();
    void fadeItem(std::string_view name, float target, float seconds);
    float itemGain(std::string_view name) const;
    void fadeCategory(std::string_view category, float target, float seconds);
    float categoryGain(std::string_view category) const;

    // Files: prepare() loads a sound so that a later play starts without delay.
    bool prepare(std::string_view path);
    bool isPrepared(std::string_view path) const;
    bool playFile(std::string_view path, float volume = 1.0f); // prepares it first when needed

    MusicSource& music();

    // Pausing holds every sound and the music where they are, and holds the fades too.
    void setPaused(bool paused);
    bool paused() const;
    void update(float dt);

private:
    friend class MusicSource;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Ties the sound to the scene's frame: advances fades by real time (a stopped clock does not hold
// a fade-out) and holds every sound while the game is paused.
class AudioDriver : public Component {
public:
    explicit AudioDriver(Audio& audio) : audio_(audio) {}
    void update(float dt) override;
    void onPause(bool paused) override { audio_.setPaused(paused); }

private:
    Audio& audio_;
};

} // namespace engine
