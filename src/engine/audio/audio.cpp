/*
 * Plays sound effects and one piece of music through SDL_mixer, and logs what was heard. A named
 * item is loaded on first use and started on a free mixing channel, which remembers the item as
 * its owner so that later fades, stops and voice limits can find it. update() moves the faders and
 * passes their values on to the owned channels, so fades stand still unless it is called. Without
 * a sound device, playing still looks for the files, reports missing ones and fills the log.
 */
#include "engine/audio/audio.h"

#include "engine/audio/fader.h"
#include "engine/core/scene.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <spdlog/spdlog.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 512; // small buffer: effects start within about 12 ms
constexpr int kInitialMixChannels = 16;
constexpr std::array<const char*, 3> kExtensions{".ogg", ".wav", ".mp3"};
constexpr int kStealFadeMs = 15;
constexpr std::size_t kHeardKept = 4096; // nobody may read them: the oldest go

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

// Rounds a gain to the mixer's integer scale: 0.5 gives half of MIX_MAX_VOLUME, and anything above
// 1 gives the maximum.
int mixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

struct ItemState;

// What a mixing channel plays now: the item it was started for (none for a plain file) and when.
struct Channel {
    // Compared by address. That works because items live in a std::map, whose entries stay in
    // place as others are added.
    const ItemState* owner = nullptr;
    std::uint64_t started = 0;
};

struct ItemState {
    SoundItem def;
    Fader gain{1.0f};
    float volume = 1.0f; // as asked by the last play
    // Set by a stop() with a fade: update() halts the copies when the fade is over.
    bool stopAtEnd = false;
    // Counts the requests for a known item, also those that fail or find its voices busy.
    int asked = 0;
};

} // namespace

struct Audio::Impl {
    explicit Impl(Audio& audio, std::filesystem::path rootPath) : root(std::move(rootPath)), source(audio) {}

    std::filesystem::path root;
    // Kept apart from `device` because SDL audio may start and the mixer still fail to open;
    // close() undoes just what was reached.
    bool sdlAudio = false;
    bool device = false;
    bool paused = false;
    std::map<std::string, ItemState, std::less<>> items;
    std::map<std::string, Fader, std::less<>> categories;
    std::map<std::string, ChunkPtr, std::less<>> chunks; // by resource path; empty without a device
    std::set<std::string, std::less<>> known;            // files found in a silent run
    std::set<std::string, std::less<>> reported;         // missing names already logged
    std::vector<Channel> channels;                       // by mixing channel
    std::uint64_t started = 0;                           // plays started so far, to find the oldest
    std::vector<Heard> heard;                            // since the last takeHeard
    Fader musicGain{1.0f};
    MusicPtr music;
    MusicSource source;

    void open();
    void close();
    void reportOnce(std::string_view what, std::string_view name);
    std::optional<std::filesystem::path> resolve(std::string_view path);
    Mix_Chunk* chunk(std::string_view path, bool& found);
    int playChunk(Mix_Chunk* chunk, bool loop, float gain, const ItemState* owner);
    float gainOf(const ItemState& item) const;
    float categoryGainOf(const ItemState& item) const;
    template <class F> void forChannels(const ItemState& item, F&& f) const;
    bool makeRoom(const ItemState& item);
    void hear(Heard::Kind kind, std::string_view name, float volume);
    void hearMusic();
    void applyItem(const ItemState& item) const;
    ItemState* item(std::string_view name);
};

void Audio::Impl::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("No sound device ({}); the game runs silently", SDL_GetError());
        return;
    }
    sdlAudio = true;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkFrames) != 0) {
        spdlog::warn("No sound device ({}); the game runs silently", Mix_GetError());
        return;
    }
    device = true;
    // Sized by what the mixer reports, so that a channel number it returns can serve as an index
    // here.
    channels.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialMixChannels)), Channel{});
}

void Audio::Impl::close() {
    if (device) {
        // Playback ends first, then the sounds and the music are freed, then the mixer closes.
        // Left to their destructors, they would be freed after the mixer is gone.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        chunks.clear();
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Impl::reportOnce(std::string_view what, std::string_view name) {
    std::string key = fmt::format("{}:{}", what, name);
    // The insert succeeds for a new key alone, so a sound missing in every frame is logged once.
    if (reported.insert(key).second) spdlog::error("Missing {}: {}", what, name);
}

// Tries the path as given, then with each known extension added: "hit" finds hit.ogg before
// hit.wav. The extension is appended and replaces nothing, so "step.1" becomes "step.1.ogg". The
// error code keeps a failed file check from throwing.
std::optional<std::filesystem::path> Audio::Impl::resolve(std::string_view path) {
    std::filesystem::path exact = root / std::filesystem::path(path);
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(exact, ec)) return exact;
    for (const char* extension : kExtensions) {
        std::filesystem::path candidate = exact;
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    reportOnce("sound", path);
    return std::nullopt;
}

// The loaded sound of a file, loading it on first use. found tells a missing or unreadable file
// from a silent run, where files are only looked for.
Mix_Chunk* Audio::Impl::chunk(std::string_view path, bool& found) {
    found = false;
    if (auto it = chunks.find(path); it != chunks.end()) return found = true, it->second.get();
    // A null result with found set means a silent run. Failures are not remembered, so a missing
    // file is looked for again at the next call.
    if (!device && known.contains(path)) return found = true, nullptr;
    auto file = resolve(path);
    if (!file) return nullptr;
    if (!device) {
        known.emplace(path);
        return found = true, nullptr;
    }
    ChunkPtr loaded(Mix_LoadWAV(file->string().c_str()));
    if (!loaded) {
        reportOnce("readable sound", fmt::format("{} ({})", path, Mix_GetError()));
        return nullptr;
    }
    found = true;
    // The chunk stays loaded until close(), so the pointer remains good while channels play it.
    return chunks.emplace(std::string(path), std::move(loaded)).first->second.get();
}

int Audio::Impl::playChunk(Mix_Chunk* sound, bool loop, float gain, const ItemState* owner) {
    int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    // Doubling takes 16 channels to 32. The table is resized to the new count, since the channel
    // number indexes it below.
    if (channel < 0) { // every channel busy: the pool grows to what overlaps
        channels.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channels.size()) * 2)));
        channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    }
    if (channel < 0) {
        spdlog::warn("Sound not played: {}", Mix_GetError());
        return channel;
    }
    // A mixer channel keeps the volume of its last sound, so it is set for each new one.
    Mix_Volume(channel, mixVolume(gain));
    // The earlier pause reached the channels playing at that time; this one has to be held
    // separately, to be heard on resuming.
    if (paused) Mix_Pause(channel);
    channels[static_cast<size_t>(channel)] = Channel{owner, ++started};
    return channel;
}

float Audio::Impl::categoryGainOf(const ItemState& item) const {
    // A category that was not faded yet has no entry and counts as full gain.
    auto category = categories.find(item.def.category);
    return category == categories.end() ? 1.0f : category->second.value();
}

float Audio::Impl::gainOf(const ItemState& item) const {
    // A volume of 0.8, played at 0.5 in a category faded to 0.5, comes out at 0.2 with the item's
    // fader at 1.
    return item.def.volume * item.volume * item.gain.value() * categoryGainOf(item);
}

// Keeps the item's copies within its voices: fades the oldest out, or says no when the item does not steal.
bool Audio::Impl::makeRoom(const ItemState& item) {
    // Zero or fewer voices means no limit.
    if (item.def.voices <= 0 || !device) return true;
    auto sameVoice = [&item](const ItemState* other) {
        if (!other) return false;
        // Items of one category share the voices, counted against the limit of the item about to
        // play; without a category the item counts its own copies.
        return item.def.category.empty() ? other == &item : other->def.category == item.def.category;
    };
    // Repeats because more than one may have to go. With 2 voices and 4 sounds of the category
    // playing, three are faded out, which leaves one and room for the new one. Each turn disowns a
    // channel, so the loop ends.
    for (;;) {
        int busy = 0, oldest = -1;
        for (size_t c = 0; c < channels.size(); ++c) {
            if (!sameVoice(channels[c].owner) || !Mix_Playing(static_cast<int>(c))) continue;
            ++busy;
            if (oldest < 0 || channels[c].started < channels[static_cast<size_t>(oldest)].started)
                oldest = static_cast<int>(c);
        }
        if (busy < item.def.voices) return true;
        if (!item.def.steal) return false;
        // A short fade rather than a cut, which would click; the copy no longer counts as one of the item's.
        Mix_FadeOutChannel(oldest, kStealFadeMs);
        channels[static_cast<size_t>(oldest)].owner = nullptr;
    }
}

void Audio::Impl::hear(Heard::Kind kind, std::string_view name, float volume) {
    // What cannot be heard is not logged.
    if (volume <= 0.0f) return;
    if (heard.size() >= kHeardKept) heard.erase(heard.begin());
    heard.push_back(Heard{kind, std::string(name), std::min(volume, 1.0f)});
}

// The music counts once per clip between two readings, at the loudest it was.
void Audio::Impl::hearMusic() {
    float volume = source.mute() ? 0.0f : source.volume();
    if (!source.playing() || volume <= 0.0f) return;
    // Matched by clip, so a change of music gets an entry of its own. Once takeHeard() has emptied
    // the log, music still playing is entered again.
    auto same = [this](const Heard& h) { return h.kind == Heard::Kind::Music && h.name == source.clip(); };
    if (auto it = std::find_if(heard.begin(), heard.end(), same); it != heard.end()) {
        it->volume = std::max(it->volume, volume);
        return;
    }
    hear(Heard::Kind::Music, source.clip(), volume);
}

template <class F> void Audio::Impl::forChannels(const ItemState& item, F&& f) const {
    if (!device) return;
    for (size_t channel = 0; channel < channels.size(); ++channel) {
        // Ownership outlasts the sound, so the mixer is asked as well. A paused channel still
        // counts as playing there.
        if (channels[channel].owner == &item && Mix_Playing(static_cast<int>(channel)))
            f(static_cast<int>(channel));
    }
}

void Audio::Impl::applyItem(const ItemState& item) const {
    int volume = mixVolume(gainOf(item));
    forChannels(item, [volume](int channel) { Mix_Volume(channel, volume); });
}

ItemState* Audio::Impl::item(std::string_view name) {
    auto it = items.find(name);
    if (it != items.end()) return &it->second;
    reportOnce("sound item", name);
    return nullptr;
}

Audio::Audio(std::filesystem::path root) : impl_(std::make_unique<Impl>(*this, std::move(root))) {
    impl_->open();
}

Audio::~Audio() {
    impl_->close();
}

bool Audio::hasDevice() const {
    return impl_->device;
}
const std::filesystem::path& Audio::root() const {
    return impl_->root;
}

void Audio::addItem(SoundItem item) {
    std::string name = item.name;
    // Copies of the old definition are halted before it is overwritten, as they would otherwise go
    // on under the new one. The fader and the count of requests start afresh.
    if (auto it = impl_->items.find(name); it != impl_->items.end()) {
        impl_->forChannels(it->second, [](int channel) { Mix_HaltChannel(channel); });
        it->second = ItemState{std::move(item)};
        return;
    }
    impl_->items.emplace(std::move(name), ItemState{std::move(item)});
}

bool Audio::loadItems(std::string_view path) {
    std::ifstream in(impl_->root / std::filesystem::path(path));
    // Parsing without exceptions turns bad text into a discarded value, which is not an array and
    // so fails the check below.
    nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (!in || !table.is_array()) {
        spdlog::error("Missing or unreadable sound table: {}", path);
        return false;
    }
    for (const auto& row : table) {
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string()) continue;
        auto name = row["name"].get<std::string>();
        // A row with just a name plays the file of that name once through, at full volume and with
        // no voice limit.
        addItem(SoundItem{name, row.value("path", name), row.value("volume", 1.0f), row.value("loop", false),
                          row.value("category", std::string()), row.value("voices", 0),
                          row.value("steal", true)});
    }
    return true;
}

bool Audio::hasItem(std::string_view name) const {
    return impl_->items.contains(name);
}

bool Audio::play(std::string_view name, float volume, float fadeInSeconds) {
    ItemState* item = impl_->item(name);
    if (!item) return false;
    ++item->asked;
    bool found = false;
    // Looked up before makeRoom(), so that a missing file does not cost a playing copy its voice.
    Mix_Chunk* sound = impl_->chunk(item->def.path, found);
    if (!found) return false;
    if (!impl_->makeRoom(*item)) return true; // its voices are busy: let go, as asked
    item->volume = volume;
    // Cancels a fading stop(), whose end would otherwise halt the new copy too.
    item->stopAtEnd = false;
    // The fader belongs to the item and not to one copy, so a fade-in also takes along the copies
    // already playing.
    if (fadeInSeconds > 0.0f) {
        item->gain.set(0.0f);
        item->gain.fadeTo(1.0f, fadeInSeconds);
    } else {
        item->gain.set(1.0f);
    }
    // Leaves out the item's fader: a play that fades in starts at 0 and would be dropped from the
    // log.
    const float heardGain = item->def.volume * volume * impl_->categoryGainOf(*item);
    if (!sound) { // silent run
        impl_->hear(Heard::Kind::Item, name, heardGain);
        return true;
    }
    // A sound that could not be started is not logged as heard.
    if (impl_->playChunk(sound, item->def.loop, impl_->gainOf(*item), item) < 0) return false;
    impl_->hear(Heard::Kind::Item, name, heardGain);
    return true;
}

void Audio::stop(std::string_view name, float fadeOutSeconds) {
    ItemState* item = impl_->item(name);
    if (!item) return;
    if (fadeOutSeconds > 0.0f) {
        item->gain.fadeTo(0.0f, fadeOutSeconds);
        item->stopAtEnd = true;
        return;
    }
    // Setting the fader also replaces a fade under way; the next play() brings it up again.
    item->gain.set(0.0f);
    item->stopAtEnd = false;
    impl_->forChannels(*item, [](int channel) { Mix_HaltChannel(channel); });
}

void Audio::stopAll() {
    for (auto& [name, item] : impl_->items) {
        item.gain.set(0.0f);
        item.stopAtEnd = false;
    }
    // Reaches plain files and stolen copies as well, which no item owns. Music has its own channel
    // and plays on.
    if (impl_->device) Mix_HaltChannel(-1);
}

bool Audio::isPlaying(std::string_view name) const {
    auto it = impl_->items.find(name);
    if (it == impl_->items.end()) return false;
    bool any = false;
    impl_->forChannels(it->second, [&any](int) { any = true; });
    return any;
}

int Audio::timesAsked(std::string_view name) const {
    auto it = impl_->items.find(name);
    return it == impl_->items.end() ? 0 : it->second.asked;
}

std::vector<Heard> Audio::takeHeard() {
    return std::exchange(impl_->heard, {});
}

void Audio::fadeItem(std::string_view name, float target, float seconds) {
    if (ItemState* item = impl_->item(name)) {
        item->gain.fadeTo(target, seconds);
        // Unlike stop(), fading to 0 leaves the sound running, so that a later fade can bring it
        // back.
        item->stopAtEnd = false;
        impl_->applyItem(*item);
    }
}

float Audio::itemGain(std::string_view name) const {
    auto it = impl_->items.find(name);
    return it == impl_->items.end() ? 0.0f : it->second.gain.value();
}

void Audio::fadeCategory(std::string_view category, float target, float seconds) {
    auto it = impl_->categories.find(category);
    // A category starts at full gain, so its first fade leaves from what was heard until now.
    if (it == impl_->categories.end())
        it = impl_->categories.emplace(std::string(category), Fader{1.0f}).first;
    it->second.fadeTo(target, seconds);
    for (auto& [name, item] : impl_->items) {
        if (item.def.category == category) impl_->applyItem(item);
    }
}

float Audio::categoryGain(std::string_view category) const {
    auto it = impl_->categories.find(category);
    return it == impl_->categories.end() ? 1.0f : it->second.value();
}

// Loads the sound ahead, so that its first play does not wait for the disk.
bool Audio::prepare(std::string_view path) {
    bool found = false;
    impl_->chunk(path, found);
    return found;
}

bool Audio::isPrepared(std::string_view path) const {
    return impl_->chunks.contains(path) || (!impl_->device && impl_->known.contains(path));
}

bool Audio::playFile(std::string_view path, float volume) {
    bool found = false;
    Mix_Chunk* sound = impl_->chunk(path, found);
    if (!sound) {
        if (found) impl_->hear(Heard::Kind::File, path, volume); // silent run
        return found;
    }
    // Without an owner, no item's fade, stop or voice count touches this sound.
    if (impl_->playChunk(sound, false, volume, nullptr) < 0) return false;
    impl_->hear(Heard::Kind::File, path, volume);
    return true;
}

MusicSource& Audio::music() {
    return impl_->source;
}

void Audio::setPaused(bool paused) {
    if (impl_->paused == paused) return;
    // Kept without a device too, since update() holds the fades by it.
    impl_->paused = paused;
    if (!impl_->device) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

bool Audio::paused() const {
    return impl_->paused;
}

void Audio::update(float dt) {
    if (impl_->paused) return;
    bool categoryMoved = false;
    for (auto& [name, gain] : impl_->categories) {
        // Read before advancing: a fader that arrives in this very step no longer counts as
        // fading, yet its last value must still reach the channels. The same goes for the items
        // below.
        categoryMoved = categoryMoved || gain.fading();
        gain.advance(dt);
    }
    for (auto& [name, item] : impl_->items) {
        bool moving = item.gain.fading();
        // Once a stopping fade is over the copies are halted, and need no new volume.
        if (item.gain.advance(dt) && item.stopAtEnd) {
            item.stopAtEnd = false;
            impl_->forChannels(item, [](int channel) { Mix_HaltChannel(channel); });
        } else if (moving || categoryMoved) {
            impl_->applyItem(item);
        }
    }
    if (impl_->musicGain.fading()) {
        impl_->musicGain.advance(dt);
        impl_->source.apply();
    }
    // Comes after the fades, so the log gets the volume of this frame.
    impl_->hearMusic();
}

// Music.

void MusicSource::setClip(std::string path) {
    Audio::Impl& impl = *audio_.impl_;
    // Also clears the playing mark, so a new clip waits for play().
    stop();
    impl.music.reset();
    clip_ = std::move(path);
    if (clip_.empty()) return;
    auto file = impl.resolve(clip_);
    // A silent run still looks for the file, which gets a missing one reported.
    if (!file || !impl.device) return;
    impl.music.reset(Mix_LoadMUS(file->string().c_str()));
    if (!impl.music) spdlog::error("Unreadable music {}: {}", clip_, Mix_GetError());
}

void MusicSource::play() {
    Audio::Impl& impl = *audio_.impl_;
    // Set before checking for loaded music, so a silent run counts as playing and is logged.
    playing_ = !clip_.empty();
    if (!impl.music) return;
    // The -1 repeats the music until it is stopped.
    Mix_PlayMusic(impl.music.get(), -1);
    if (impl.paused) Mix_PauseMusic();
    apply();
}

void MusicSource::stop() {
    playing_ = false;
    if (audio_.impl_->device) Mix_HaltMusic();
}

float MusicSource::volume() const {
    return audio_.impl_->musicGain.value();
}

void MusicSource::setVolume(float volume) {
    audio_.impl_->musicGain.set(std::clamp(volume, 0.0f, 1.0f));
    apply();
}

void MusicSource::fadeTo(float target, float seconds) {
    audio_.impl_->musicGain.fadeTo(std::clamp(target, 0.0f, 1.0f), seconds);
    apply();
}

bool MusicSource::fading() const {
    return audio_.impl_->musicGain.fading();
}

void MusicSource::setMute(bool mute) {
    // The fader is left alone, so a fade goes on while muted and unmuting returns to its present
    // volume.
    mute_ = mute;
    apply();
}

void MusicSource::apply() const {
    if (audio_.impl_->device) Mix_VolumeMusic(mute_ ? 0 : mixVolume(volume()));
}

void AudioDriver::update(float) {
    // Runs on unscaled time, so fades keep their pace while the game is slowed or stopped.
    audio_.update(scene().time().unscaledDeltaTime);
}

} // namespace engine
