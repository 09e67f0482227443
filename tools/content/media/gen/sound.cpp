// Sound effects are synthesised here from short note and noise recipes; the six music loops are
// written as MIDI scores in C major and rendered with FluidSynth, then folded so that the tail of
// the last bar rings on into the first and the loop has no seam.
#include "sound.h"

#include "common.h"
#include "wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace media {
namespace {

// Frames per second of the effects, the rain and the FluidSynth render alike.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979;
constexpr double kEffectPeak = 0.7; // about -3 dBFS
constexpr double kMusicRms = 0.063; // about -24 dBFS, soft under the effects
// Only a ceiling: makeLoop first sets the loudness from kMusicRms and turns a loop down further if
// its peak is still above this.
constexpr double kMusicPeakLimit = 0.89;

// Selects the oscillator in render. Sine, Triangle and Bell follow the running phase, while Noise
// ignores it and draws from the random generator.
enum class Shape { Sine, Triangle, Bell, Noise };

// One voice: a tone gliding from f0 to f1 (or noise, low-passed by f0) with a soft attack and an
// exponential decay.
struct Voice {
    // start and length are in seconds, f0 and f1 in Hz. Both frequencies must be above zero,
    // because render raises their ratio to a power. gain only weighs a voice against the others of
    // its recipe, since effect() normalises the finished mix.
    double start, length, f0, f1, gain;
    Shape shape = Shape::Sine;
    double attack = 0.005;
};

// Equal temperament around A4: 69 gives 440 Hz, and each 12 steps double it, so 81 gives 880 Hz.
double note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Mixes one voice into out by adding, so voices may overlap in any order. The buffer only ever
// grows, and the new part is zeroed, so what earlier voices wrote is kept.
void render(std::vector<float>& out, const Voice& v, Rng& rng) {
    auto first = static_cast<std::size_t>(v.start * kRate),
         count = static_cast<std::size_t>(v.length * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    double phase = 0, low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate, u = t / v.length;
        // The glide is even in pitch rather than in Hz: from 1200 to 800 it passes about 980 at
        // the halfway point, not 1000. Equal f0 and f1 give a ratio of 1 and so a steady tone.
        double f = v.f0 * std::pow(v.f1 / v.f0, u);
        // The phase is summed sample by sample instead of computed from f * t, which keeps the
        // waveform continuous while f changes.
        phase += 2 * kPi * f / kRate;
        // Linear attack, then exponential decay. The exponential alone would still be at about
        // 0.018 when the voice ends, so the factor (1 - u) takes it down to zero and avoids a
        // click at the cut.
        double env = std::min(1.0, t / v.attack) * std::exp(-4.0 * u) * (1.0 - u);
        double s = 0;
        switch (v.shape) {
        case Shape::Sine:
            s = std::sin(phase);
            break;
        case Shape::Triangle:
            // The arcsine of a sine is a triangle wave between -pi/2 and pi/2, and the factor
            // scales it to -1..1.
            s = 2.0 / kPi * std::asin(std::sin(phase));
            break;
        case Shape::Bell:
            // The overtones at 2.76 and 5.4 times the base are not whole multiples, which gives
            // the metallic colour. They fade faster than the base, so the strike is bright and the
            // ring is nearly pure.
            s = std::sin(phase) + 0.35 * std::sin(2.76 * phase) * std::exp(-8 * u) +
                0.2 * std::sin(5.4 * phase) * std::exp(-14 * u);
            break;
        case Shape::Noise: {
            // Coefficient of a one-pole low-pass whose cutoff follows the glide, so f0 to f1
            // sweeps the noise darker or brighter. It reaches 1 at about 7019 Hz, and above that
            // the noise passes unfiltered.
            double a = std::min(1.0, 2 * kPi * f / kRate);
            low += a * (rng.range(-1, 1) - low);
            s = low * 2.5;
            break;
        }
        }
        out[first + i] += static_cast<float>(s * env * v.gain);
    }
}

// A run of notes, one after another.
std::vector<Voice> melody(std::initializer_list<int> notes, double gap, double length, Shape shape,
                          double gain = 1, double at = 0) {
    // gap is the time between note starts, not a silence between notes. A length greater than gap
    // lets notes ring over each other, and a gap of 0 stacks them into a chord, as in the second
    // half of game_win. at delays the whole run.
    std::vector<Voice> voices;
    double t = at;
    for (int n : notes) {
        voices.push_back({t, length, note(n), note(n), gain, shape});
        t += gap;
    }
    return voices;
}
// Overlays two recipes rather than playing them in turn: each voice keeps its own start time, so a
// later part needs its delay set through start or at.
std::vector<Voice> operator+(std::vector<Voice> a, const std::vector<Voice>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<Voice> one(Voice v) {
    return {v};
}

using Recipe = std::vector<Voice>;

const std::map<std::string, Recipe>& effects() {
    using enum Shape;
    // The keys become the names of the WAV files that makeSound writes, so renaming a key renames
    // the file.
    static const std::map<std::string, Recipe> table = [] {
        std::map<std::string, Recipe> t;
        t["btn_click"] = one({0, 0.06, 1200, 800, 1, Sine, 0.002});
        t["btn_star"] = melody({76, 83}, 0.07, 0.3, Bell);
        t["newgamestart"] = melody({72, 76, 79, 84}, 0.1, 0.6, Bell);
        t["gift_cantClick"] = melody({50, 50}, 0.12, 0.12, Triangle);
        t["word_invalid"] = melody({64, 59}, 0.12, 0.22, Triangle);
        t["word_valid"] = melody({79, 83, 86}, 0.07, 0.35, Bell);
        // Notes of the C major pentatonic scale in rising order, so each higher number sounds a
        // step up: letter_select_01 is C5 (72) and letter_select_08 is E6 (88).
        static const std::array kSelect = {72, 74, 76, 79, 81, 84, 86, 88};
        for (std::size_t i = 0; i < kSelect.size(); ++i)
            t[fmt::format("letter_select_{:02}", i + 1)] =
                one({0, 0.25, note(kSelect[i]), note(kSelect[i]), 1, Bell});
        t["bill_well_played"] =
            melody({67, 72, 76, 79}, 0.09, 0.5, Bell) + melody({84}, 0, 0.9, Bell, 0.8, 0.36);
        t["bill_word_already"] = melody({74, 74}, 0.1, 0.12, Triangle);
        t["bill_level_number_increment"] = one({0, 0.12, note(84), note(84), 1, Bell});
        t["game_win"] =
            melody({72, 76, 79, 84, 88}, 0.11, 0.6, Bell) + melody({60, 64, 67, 72}, 0, 1.4, Sine, 0.4, 0.55);
        t["gift_open"] = melody({84, 88, 91, 96}, 0.05, 0.4, Bell) + one({0, 0.3, 3000, 6000, 0.3, Noise});
        t["daily_gift_check"] = melody({79, 84}, 0.12, 0.5, Bell);
        t["video_rewarded"] = melody({76, 79, 84, 88, 91}, 0.06, 0.45, Bell);
        t["hint"] = one({0, 0.5, 600, 1300, 0.8, Sine, 0.02}) + melody({88, 91}, 0.1, 0.4, Bell, 0.5, 0.2);
        t["hint_rocket_launch"] = one({0, 0.7, 400, 4000, 1, Noise, 0.05});
        t["hint_hammer_arrow_tap"] =
            one({0, 0.08, 2500, 800, 1, Noise}) + one({0, 0.1, 420, 300, 0.6, Triangle});
        t["hint_thunder"] = one({0, 1.3, 180, 90, 1, Noise, 0.03});
        t["hint_rocket_explode"] =
            one({0, 0.6, 1500, 200, 1, Noise, 0.003}) + one({0, 0.4, 110, 50, 0.7, Sine});
        t["hint_rocket_reveal"] = melody({84, 88, 91}, 0.05, 0.35, Bell);
        t["bill_win_progress_bar"] = one({0, 0.7, 400, 900, 0.8, Triangle, 0.03});
        t["ui_coin"] = melody({88, 93, 88, 93, 88, 93}, 0.07, 0.22, Bell, 0.8);
        t["ui_coin_single"] = melody({88, 93}, 0.05, 0.25, Bell);
        t["gift_box_open"] =
            one({0, 0.1, 500, 1000, 1, Sine}) + melody({86, 89, 93}, 0.06, 0.4, Bell, 0.7, 0.08);
        t["letter_fall"] = one({0, 0.18, 300, 150, 1, Sine, 0.003});
        t["title_in"] = one({0, 0.45, 300, 2500, 0.8, Noise, 0.2});
        t["title_out"] = one({0, 0.45, 2500, 300, 0.8, Noise, 0.02});
        t["word_repeat"] = melody({69, 69}, 0.09, 0.1, Triangle);
        t["word_extra"] = melody({84, 88, 93}, 0.06, 0.35, Bell);
        t["piggycoin"] = melody({83, 88}, 0.06, 0.3, Bell);
        t["quote_coin"] = melody({86, 91}, 0.05, 0.3, Bell);
        t["pop_up"] = one({0, 0.12, 450, 950, 1, Sine, 0.003});
        t["attaboy"] = melody({79, 84}, 0.09, 0.3, Bell);
        t["collectPupa"] = melody({76, 81, 85}, 0.08, 0.5, Bell);
        t["butter_hatch"] = melody({72, 76, 79, 83, 86, 91}, 0.06, 0.5, Bell);
        t["butterfly_catch"] = one({0, 0.3, 1800, 2600, 0.4, Noise}) + melody({88}, 0, 0.5, Bell, 1, 0.15);
        t["butterfly_merge"] =
            one({0, 0.8, 500, 1500, 0.6, Sine, 0.1}) + melody({72, 76, 79, 84}, 0, 1.0, Bell, 0.5, 0.5);
        return t;
    }();
    return table;
}

// Renders all voices into one buffer, then normalises. One generator serves the whole recipe, so
// the order of its noise voices affects the result, and the same seed repeats it.
Wave effect(const Recipe& recipe, std::uint64_t seed) {
    Rng rng(seed);
    Wave w;
    w.rate = kRate;
    for (const auto& v : recipe)
        render(w.samples, v, rng);
    w.samples.resize(w.samples.size() + kRate / 50, 0.0f); // a short silent tail, so the end never clicks
    // Scaling comes after mixing, so each effect peaks at the same level however many voices it
    // has. The lower bound avoids a division by zero for a silent recipe.
    w.scale(kEffectPeak / std::max(1e-6f, w.peak()));
    return w;
}

// Rain: three bands of low-passed noise under slow swells, cross-faded onto its own start so it loops.
Wave rain() {
    constexpr double kSeconds = 8, kFade = 1;
    constexpr std::array kCutoffs = {700.0, 2200.0, 5000.0};
    Rng rng(0x4a17ULL);
    auto loop = static_cast<std::size_t>(kSeconds * kRate), fade = static_cast<std::size_t>(kFade * kRate);
    // One second more than the loop is generated, and that surplus is what gets faded into the
    // start.
    std::vector<double> raw(loop + fade, 0.0);
    for (double cutoff : kCutoffs) {
        // Each band has its own filter state and swell phase, so the swells do not rise and fall
        // together.
        double a = std::min(1.0, 2 * kPi * cutoff / kRate), low = 0, swell = rng.range(0, 2 * kPi);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            low += a * (rng.range(-1, 1) - low);
            double t = static_cast<double>(i) / kRate;
            // The swell lasts exactly one loop, so the surplus second has the same swell level as
            // the start it is blended with. A lower cutoff leaves less noise energy, and dividing
            // by sqrt(a) roughly evens out the bands.
            raw[i] += low * (0.8 + 0.2 * std::sin(2 * kPi * t / kSeconds + swell)) / std::sqrt(a);
        }
    }
    Wave w;
    w.samples.resize(loop);
    for (std::size_t i = 0; i < loop; ++i) {
        // At i = 0 the weight is 0, so the first output sample is raw[loop], the one that directly
        // follows the last output sample raw[loop - 1]. Over the fade the signal then moves to
        // raw[i].
        double t = i < fade ? static_cast<double>(i) / static_cast<double>(fade) : 1.0;
        w.samples[i] = static_cast<float>(raw[i] * t + (i < fade ? raw[loop + i] * (1 - t) : 0.0));
    }
    w.scale(0.4 / std::max(1e-6f, w.peak()));
    return w;
}

// ---- Music ----

struct MidiEvent {
    // Counted from the start of the piece. midiFile turns it into the distance from the previous
    // event.
    std::uint32_t tick;
    std::vector<std::uint8_t> bytes;
};

// A whole loop is 16 * 4 * 480 = 30720 ticks.
constexpr int kTicksPerBeat = 480, kBeatsPerBar = 4, kBars = 16;

struct Track {
    // channel is merged into the low four bits of the status byte, so it must stay within 0..15.
    // program is the zero-based number sent in the MIDI message.
    int channel, program, velocity;
};

struct Score {
    std::string name;
    int tempo;                      // beats a minute
    std::array<int, 4> progression; // chord roots as scale degrees of C major, 0..6
    Track melody, arpeggio, pad, bass;
    std::uint64_t seed;
};

// Semitones above C for the scale degrees 0..6.
constexpr std::array kScale = {0, 2, 4, 5, 7, 9, 11};

// Degrees outside 0..6 move to neighbouring octaves, negative ones included. In octave 4, degree 0
// is 60, degree 9 wraps to 2 one octave up and gives 76, and degree -1 wraps to 6 one octave down
// and gives 59.
int degreeToMidi(int degree, int octave) {
    int wrapped = ((degree % 7) + 7) % 7, octaves = (degree - wrapped) / 7;
    return 12 * (octave + 1 + octaves) + kScale[static_cast<std::size_t>(wrapped)];
}

void addNote(std::vector<MidiEvent>& events, const Track& t, int midi, std::uint32_t at, std::uint32_t length,
             int velocity) {
    auto ch = static_cast<std::uint8_t>(t.channel);
    // The velocity is kept at 1 or more because MIDI reads a note-on with velocity 0 as a
    // note-off.
    events.push_back({at,
                      {static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(midi),
                       static_cast<std::uint8_t>(std::clamp(velocity, 1, 127))}});
    // The note-off is stored right behind its note-on although it is due later, so the list is out
    // of time order until compose sorts it.
    events.push_back(
        {at + length, {static_cast<std::uint8_t>(0x80 | ch), static_cast<std::uint8_t>(midi), 0}});
}

std::vector<MidiEvent> compose(const Score& s) {
    // The whole piece depends on this seed and on the order of the draws below. Adding, removing
    // or moving a draw changes every random choice after it.
    Rng rng(s.seed);
    std::vector<MidiEvent> events;
    for (const Track* t : {&s.melody, &s.arpeggio, &s.pad, &s.bass}) {
        auto ch = static_cast<std::uint8_t>(t->channel);
        // Instrument, reverb and volume are pushed before any note, and the stable sort keeps them
        // ahead of the notes that also start at tick 0.
        events.push_back({0, {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(t->program)}});
        events.push_back({0, {static_cast<std::uint8_t>(0xB0 | ch), 91, 50}}); // reverb
        events.push_back({0, {static_cast<std::uint8_t>(0xB0 | ch), 7, 100}});
    }
    const std::uint32_t bar = kTicksPerBeat * kBeatsPerBar, eighth = kTicksPerBeat / 2;
    int melodyDegree = s.progression[0] + 7;
    for (int b = 0; b < kBars; ++b) {
        // The four chords repeat every four bars, so the loop runs through them four times.
        int root = s.progression[static_cast<std::size_t>(b % 4)];
        std::uint32_t at = static_cast<std::uint32_t>(b) * bar;
        // Pad: the triad held for the bar; bass: root on beats 1 and 3.
        for (int k = 0; k < 3; ++k)
            addNote(events, s.pad, degreeToMidi(root + 2 * k, 4), at, bar - 10, s.pad.velocity);
        addNote(events, s.bass, degreeToMidi(root, 2), at, kTicksPerBeat * 2 - 20, s.bass.velocity);
        // The second half of the bar takes the fifth, four scale degrees above the root, and plays
        // it a little softer.
        addNote(events, s.bass, degreeToMidi(root + 4, 2), at + kTicksPerBeat * 2, kTicksPerBeat * 2 - 20,
                s.bass.velocity - 8);
        // Arpeggio: chord tones rising in eighths.
        static const std::array kArp = {0, 2, 4, 7, 4, 2, 0, 2};
        // With root 0 this gives 60, 64, 67, 72, 67, 64, 60, 64. Every second eighth is 10 softer,
        // which marks the pulse.
        for (int e = 0; e < 8; ++e)
            addNote(events, s.arpeggio, degreeToMidi(root + kArp[static_cast<std::size_t>(e)], 4),
                    at + static_cast<std::uint32_t>(e) * eighth, eighth, s.arpeggio.velocity - (e % 2) * 10);
        // Melody: mostly steps, landing on chord tones on strong beats; every fourth bar breathes.
        int notes = b % 4 == 3 ? 2 : 4;
        for (int n = 0; n < notes; ++n) {
            std::uint32_t start =
                at + static_cast<std::uint32_t>(n) * (bar / static_cast<std::uint32_t>(notes));
            // A chord tone one octave above the root's degree. It is drawn for the odd notes too,
            // where it goes unused, so moving it into the branch below would shift the random
            // sequence and change the tunes.
            int target = root + 7 + 2 * rng.below(3);
            if (n % 2 == 0)
                melodyDegree = target;
            else
                melodyDegree += rng.below(3) - 1;
            // Keeps the tune between A4 (69) and C6 (84), however far the steps or a high chord
            // would carry it.
            melodyDegree = std::clamp(melodyDegree, 5, 14);
            addNote(events, s.melody, degreeToMidi(melodyDegree, 4), start,
                    bar / static_cast<std::uint32_t>(notes) - 30, s.melody.velocity + rng.below(8));
        }
    }
    // Stability matters at equal ticks: an arpeggio note ends on the tick where the next begins,
    // and its note-off must stay first, or a repeated pitch would be cut off as it starts.
    std::stable_sort(events.begin(), events.end(),
                     [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
    return events;
}

// Writes a MIDI variable-length number: seven bits per byte, highest group first, with the top bit
// set on all but the last byte. The groups are collected from the low end and written out
// backwards, so 480 becomes 0x83 0x60. Five bytes hold any 32-bit value.
void putVar(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::array<std::uint8_t, 5> bytes{};
    int n = 0;
    bytes[static_cast<std::size_t>(n++)] = v & 0x7f;
    while ((v >>= 7) != 0)
        bytes[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(0x80 | (v & 0x7f));
    while (n > 0)
        out.push_back(bytes[static_cast<std::size_t>(--n)]);
}

// Builds a complete single-track MIDI file in memory. events must be sorted by tick and endTick
// must not lie before the last of them, because the differences are unsigned and would wrap round
// to huge delays.
std::vector<std::uint8_t> midiFile(const Score& s, const std::vector<MidiEvent>& events,
                                   std::uint32_t endTick) {
    std::vector<std::uint8_t> track;
    // MIDI stores the tempo as microseconds per beat in three bytes: 96 beats a minute gives
    // 625000.
    std::uint32_t tempo = 60000000u / static_cast<std::uint32_t>(s.tempo);
    putVar(track, 0);
    track.insert(track.end(), {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(tempo >> 16),
                               static_cast<std::uint8_t>(tempo >> 8), static_cast<std::uint8_t>(tempo)});
    std::uint32_t last = 0;
    for (const auto& e : events) {
        putVar(track, e.tick - last);
        last = e.tick;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    // The end marker carries the remaining time, which makes the file last beyond its final note.
    putVar(track, endTick - last);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});
    // The header chunk is 6 bytes long and declares format 0, one track and 480 ticks per beat,
    // stored high byte first as 0x01 0xE0.
    std::vector<std::uint8_t> file = {'M',
                                      'T',
                                      'h',
                                      'd',
                                      0,
                                      0,
                                      0,
                                      6,
                                      0,
                                      0,
                                      0,
                                      1,
                                      static_cast<std::uint8_t>(kTicksPerBeat >> 8),
                                      static_cast<std::uint8_t>(kTicksPerBeat & 0xff),
                                      'M',
                                      'T',
                                      'r',
                                      'k'};
    // The track length goes in front of the track data, so the track is built first. MIDI wants it
    // high byte first.
    auto size = static_cast<std::uint32_t>(track.size());
    for (int shift : {24, 16, 8, 0})
        file.push_back(static_cast<std::uint8_t>(size >> shift));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

// General MIDI programs: soft keys, bells and pads only.
const std::vector<Score>& scores() {
    // Each row gives name, tempo, chord degrees, then channel, program and velocity for melody,
    // arpeggio, pad and bass, and last the seed. Degrees 0, 5, 3, 4 are the chords C, A minor, F
    // and G. Each part needs its own channel, since the program is set per channel.
    static const std::vector<Score> list = {
        {"bgm_home", 92, {0, 5, 3, 4}, {0, 0, 62}, {1, 46, 48}, {2, 89, 34}, {3, 32, 60}, 11},
        {"bgm_game", 96, {0, 4, 5, 3}, {0, 10, 58}, {1, 12, 46}, {2, 88, 32}, {3, 32, 58}, 23},
        {"bgm_butterfly_01", 88, {5, 3, 0, 4}, {0, 73, 64}, {1, 45, 50}, {2, 48, 36}, {3, 32, 56}, 37},
        {"bgm_butterfly_02", 90, {3, 0, 4, 5}, {0, 11, 60}, {1, 46, 46}, {2, 89, 34}, {3, 32, 56}, 41},
        {"bgm_butterfly_03", 94, {0, 2, 3, 4}, {0, 108, 62}, {1, 12, 44}, {2, 91, 34}, {3, 33, 54}, 53},
        {"bgm_butterfly_04", 86, {1, 4, 0, 5}, {0, 9, 56}, {1, 8, 46}, {2, 88, 34}, {3, 32, 56}, 67},
    };
    return list;
}

// Takes one score from MIDI through a rendered WAV to the finished Ogg file. The intermediate
// files in the work directory are named after the score, so names must differ for loops made at
// the same time.
void makeLoop(const Score& s, const SoundOptions& o) {
    const std::uint32_t loopTicks = static_cast<std::uint32_t>(kBars * kBeatsPerBar * kTicksPerBeat);
    // Two empty bars after the music give the last notes and their reverb room to die away in the
    // render.
    const std::uint32_t tailTicks = 2 * kBeatsPerBar * kTicksPerBeat;
    auto mid = o.work / (s.name + ".mid"), raw = o.work / (s.name + ".raw.wav"),
         wav = o.work / (s.name + ".wav");
    writeBinary(mid, midiFile(s, compose(s), loopTicks + tailTicks));
    media::run({"fluidsynth", "-ni", "-q", "-g", "0.5", "-r", std::to_string(kRate), "-O", "s16", "-T", "wav",
                "-F", raw.string(), o.soundfont.string(), mid.string()});
    Wave w = readWav(raw);
    // The loop length comes from the score, not from the length of the render, which includes the
    // tail. At 96 beats a minute, 64 beats last 40 seconds, or 1764000 frames at 44100.
    auto loopFrames = static_cast<std::size_t>(std::llround(kBars * kBeatsPerBar * 60.0 / s.tempo * w.rate));
    // Pads a render that came out short, so that the copy below never reads past its end.
    if (w.frames() < loopFrames) w.samples.resize(loopFrames * static_cast<std::size_t>(w.channels), 0.0f);
    auto ch = static_cast<std::size_t>(w.channels);
    // Copied for its rate and channel layout; the samples are replaced in the next statement.
    Wave loop = w;
    loop.samples.assign(w.samples.begin(), w.samples.begin() + static_cast<std::ptrdiff_t>(loopFrames * ch));
    // Fold what rings past the loop's end back onto its start.
    for (std::size_t i = loopFrames * ch, j = 0; i < w.samples.size(); ++i, ++j)
        loop.samples[j % loop.samples.size()] += w.samples[i];
    // Levels are set after folding, because the added tail changes them. The lower bound avoids a
    // division by zero for a silent render.
    loop.scale(kMusicRms / std::max(1e-9, loop.rms()));
    if (loop.peak() > kMusicPeakLimit) loop.scale(kMusicPeakLimit / loop.peak());
    writeWav(wav, loop);
    auto ogg = o.out / "Sound/Music" / (s.name + ".ogg");
    std::filesystem::create_directories(ogg.parent_path());
    // A fixed stream serial: oggenc picks a random one otherwise, and the file would differ each build.
    media::run({"oggenc", "-Q", "-q", "4", "-s", std::to_string(s.seed), "-o", ogg.string(), wav.string()});
}

} // namespace

void makeSound(const SoundOptions& options) {
    std::filesystem::create_directories(options.work);
    // Each effect gets the next seed in the map's alphabetical order, so a new name shifts the
    // seeds of those sorted after it and changes their noise. Tonal effects stay the same.
    std::uint64_t seed = 1;
    for (const auto& [name, recipe] : effects())
        writeWav(options.out / "Sound" / (name + ".wav"), effect(recipe, seed++));
    writeWav(options.out / "Sound/white_noise_rain.wav", rain());
    const auto& list = scores();
    // The loops can run side by side because each works only on files named after its own score.
    parallelFor(static_cast<int>(list.size()), options.threads,
                [&](int i) { makeLoop(list[static_cast<std::size_t>(i)], options); });
}

} // namespace media
