// Scenery pictures and sounds.
#include "check.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <set>
#include <vorbis/vorbisfile.h>

namespace check {
namespace {

constexpr int kWidth = 1280, kHeight = 2276, kMinBackgrounds = 40, kMinKinds = 8;

// A zero size marks a picture that could not be loaded. An empty mean makes contrastOf return -1,
// which counts as a failed contrast.
struct Picture {
    int w = 0, h = 0;
    std::string meanOfBoard; // "RRGGBB" over the band where the board's cells stand
};

// Failure is not reported here: the caller's size check fails on the zeros that are returned.
Picture load(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return p;
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any platform, which the
    // offsets 0 to 2 below depend on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    double sum[3] = {0, 0, 0};
    long n = 0;
    auto* px = static_cast<const Uint8*>(s->pixels);
    // Samples every fourth pixel of every fourth row from 15% to 60% of the height. For 1280 by
    // 2276 that is rows 341 up to 1365, or 256 rows of 320 samples.
    for (int y = s->h * 15 / 100; y < s->h * 60 / 100; y += 4) {
        for (int x = 0; x < s->w; x += 4, ++n) {
            // Rows are found through the pitch, because a surface may pad them beyond four bytes a
            // pixel.
            for (int k = 0; k < 3; ++k)
                sum[k] += px[y * s->pitch + x * 4 + k];
        }
    }
    SDL_FreeSurface(s);
    // A picture only a pixel high has no row in the band, and the mean would divide by zero.
    if (n == 0) return p;
    const auto mean = [&](int k) { return static_cast<int>(sum[k] / static_cast<double>(n)); };
    p.meanOfBoard = fmt::format("{:02X}{:02X}{:02X}", mean(0), mean(1), mean(2));
    return p;
}

} // namespace

void checkScenery(Context& c) {
    std::map<std::string, Picture> pictures;
    std::set<std::string> kinds;
    // Throws if the folder is missing; main records that as one failure and goes on with the next
    // check.
    for (const auto& e : std::filesystem::directory_iterator(c.data / "bg_image")) {
        if (e.path().extension() != ".jpg") continue;
        std::string name = e.path().stem().string();
        Picture p = load(e.path());
        // The picture may be larger than the reference but must reach it in both directions.
        c.expect(p.w >= kWidth && p.h >= kHeight, name + ": background smaller than the reference size");
        c.expect(std::filesystem::exists(c.data / "level_image/UI16" / (name + ".png")),
                 name + ": no thumbnail");
        // The kind is the name up to its last underscore, so "lake_01" and "lake_02" count once. A
        // name without one is a kind of its own.
        kinds.insert(name.substr(0, name.rfind('_')));
        pictures[name] = p;
    }
    c.expect(static_cast<int>(pictures.size()) >= kMinBackgrounds,
             fmt::format("{} backgrounds", pictures.size()));
    c.expect(static_cast<int>(kinds.size()) >= kMinKinds, fmt::format("{} kinds of scenery", kinds.size()));
    // Cells must stand out from the scenery behind them.
    for (const auto& row : lines(slurp(c.data / "MapData/Game_leveldata.csv"))) {
        auto cell = cells(row);
        // After two leading cells come groups of eight, with the cell colour at offset 1 and the
        // background name at offset 3. A row of 18 cells gives groups at 2 and 10; an incomplete
        // last group is passed over.
        for (std::size_t b = 2; b + 7 < cell.size(); b += 8) {
            auto it = pictures.find(cell[b + 3]);
            // Without a loaded picture of that name there is no mean colour to compare.
            if (it == pictures.end()) continue;
            // Also fails when the colour is not six hex digits, since contrastOf then returns -1.
            c.expect(contrastOf(cell[b + 1], it->second.meanOfBoard) >= 1.5,
                     fmt::format("cell colour {} fades into {}", cell[b + 1], it->first));
        }
    }
}

namespace {

// Every sound item the game plays by name.
const char* const kItems[] = {"newgamestart",
                              "gift_cantClick",
                              "btn_click",
                              "btn_star",
                              "word_invalid",
                              "word_valid",
                              "letter_select_01",
                              "letter_select_02",
                              "letter_select_03",
                              "letter_select_04",
                              "letter_select_05",
                              "letter_select_06",
                              "letter_select_07",
                              "letter_select_08",
                              "bill_well_played",
                              "bill_word_already",
                              "bill_level_number_increment",
                              "game_win",
                              "gift_open",
                              "daily_gift_check",
                              "video_rewarded",
                              "hint",
                              "hint_rocket_launch",
                              "hint_hammer_arrow_tap",
                              "hint_thunder",
                              "hint_rocket_explode",
                              "hint_rocket_reveal",
                              "bill_win_progress_bar",
                              "ui_coin",
                              "ui_coin_single",
                              "gift_box_open",
                              "letter_fall",
                              "title_in",
                              "title_out",
                              "word_repeat",
                              "word_extra",
                              "piggycoin",
                              "quote_coin",
                              "pop_up",
                              "white_noise_rain",
                              "attaboy",
                              "collectPupa",
                              "butter_hatch",
                              "butterfly_catch",
                              "butterfly_merge"};
const char* const kMusic[] = {"bgm_home",         "bgm_game",         "bgm_butterfly_01",
                              "bgm_butterfly_02", "bgm_butterfly_03", "bgm_butterfly_04"};
// Peaks are fractions of full scale, so 0.1 is 20 dB below it. The spread is the gap between the
// loudest and quietest music track, not a distance from a fixed target.
constexpr double kClip = 0.99, kMinPeak = 0.1, kMinMusicSeconds = 30, kLoudnessSpreadDb = 2.0;
// The first is the least jump allowed at the loop point; the second scales with how lively the
// sound is.
constexpr double kSeamJump = 0.05, kSeamOverMeanStep = 4.0;

// Samples are interleaved by channel, left then right for stereo, and range from -1 to 1 when read
// from WAV. Readers leave them empty when nothing could be read.
struct Sound {
    int rate = 0, channels = 0;
    std::vector<float> samples;
};

// Reads a little-endian number by starting at its highest byte: 44 AC becomes AC44, or 44100. The
// cast stops bytes above 7F from being sign-extended. The caller keeps `at` in range.
unsigned le(const std::string& d, std::size_t at, int bytes) {
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(d[at + static_cast<std::size_t>(i)]);
    return v;
}

Sound readWav(const std::filesystem::path& file) {
    Sound s;
    std::string d = slurp(file);
    // 44 bytes is the size of the plainest header: 12 for RIFF, 24 for the format chunk and 8 for
    // the data chunk's head.
    if (d.size() < 44 || d.substr(0, 4) != "RIFF" || d.substr(8, 4) != "WAVE") return s;
    // Walks the chunks by their sizes instead of assuming fixed places, so extra chunks before the
    // samples do no harm.
    for (std::size_t at = 12; at + 8 <= d.size();) {
        std::size_t size = le(d, at + 4, 4);
        if (d.substr(at, 4) == "fmt ") {
            s.channels = static_cast<int>(le(d, at + 10, 2));
            s.rate = static_cast<int>(le(d, at + 12, 4));
            // Samples are decoded as 16-bit integers, so another depth returns an empty sound,
            // which checkSound reports as unreadable.
            if (le(d, at + 22, 2) != 16) return {};
        } else if (d.substr(at, 4) == "data") {
            // Limited by the file size too, so a data chunk that claims more than the file holds
            // ends at the last whole sample.
            for (std::size_t i = at + 8; i + 1 < std::min(d.size(), at + 8 + size); i += 2)
                s.samples.push_back(static_cast<float>(static_cast<short>(le(d, i, 2))) / 32768.0f);
        }
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14. Without the padding
        // byte, the next name would be read one byte early.
        at += 8 + size + (size & 1);
    }
    return s;
}

Sound readOgg(const std::filesystem::path& file) {
    Sound s;
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) return s;
    vorbis_info* info = ov_info(&vf, -1);
    s.rate = static_cast<int>(info->rate);
    s.channels = info->channels;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        // Zero is the end of the stream and a negative value an error; both stop reading and keep
        // what was decoded so far.
        if (n <= 0) break;
        // The decoder hands out one array per channel. Interleaving them matches readWav, so the
        // checks below serve both formats.
        for (long i = 0; i < n; ++i)
            for (int ch = 0; ch < s.channels; ++ch)
                s.samples.push_back(pcm[ch][i]);
    }
    ov_clear(&vf);
    return s;
}

float peakOf(const Sound& s) {
    float p = 0;
    for (float v : s.samples)
        p = std::max(p, std::abs(v));
    return p;
}

// Ten times the logarithm of the mean square: a steady 0.1 gives -20 dB. The floor of 1e-12 turns
// silence into -120 dB instead of minus infinity.
double rmsDb(const Sound& s) {
    double sum = 0;
    for (float v : s.samples)
        sum += static_cast<double>(v) * v;
    return 10 *
           std::log10(std::max(1e-12, sum / static_cast<double>(std::max<std::size_t>(1, s.samples.size()))));
}

// The step from the last frame back to the first must look like any other step of the sound: no
// more than a few times the mean step between neighbouring frames, or a small fixed amount.
bool seamless(const Sound& s) {
    auto ch = static_cast<std::size_t>(s.channels);
    // Four frames are the least accepted, so a stereo sound needs 8 samples.
    if (s.samples.size() < 4 * ch) return false;
    double stepSum = 0;
    // Looks back one whole frame, which compares a channel with itself and not left with right.
    for (std::size_t i = ch; i < s.samples.size(); ++i)
        stepSum += std::abs(s.samples[i] - s.samples[i - ch]);
    // A mean step of 0.01 gives 0.04, so the fixed 0.05 applies; a mean of 0.02 allows 0.08.
    double allowed =
        std::max(kSeamJump, kSeamOverMeanStep * stepSum / static_cast<double>(s.samples.size() - ch));
    // Channels are tested one by one, so a jump in one cannot hide behind a smooth other.
    for (std::size_t k = 0; k < ch; ++k)
        if (std::abs(s.samples[k] - s.samples[s.samples.size() - ch + k]) > allowed) return false;
    return true;
}

} // namespace

// Effects are checked one at a time, while music is also compared across tracks, so loudness is
// collected first and judged after the loop.
void checkSound(Context& c) {
    for (const char* item : kItems) {
        auto file = c.data / "Sound" / (std::string(item) + ".wav");
        Sound s = readWav(file);
        std::string where = std::string("sound ") + item;
        if (s.samples.empty()) {
            c.fail(where + ": missing or unreadable");
            continue;
        }
        float peak = peakOf(s);
        c.expect(peak < kClip, where + ": clips");
        c.expect(peak > kMinPeak, where + ": nearly silent");
        // The rain loops and is checked at its seam below; the rest must fade out.
        if (std::string(item) != "white_noise_rain")
            c.expect(std::abs(s.samples.back()) < 0.01f, where + ": ends with a click");
    }
    c.expect(seamless(readWav(c.data / "Sound/white_noise_rain.wav")), "rain does not loop smoothly");
    std::vector<double> loudness;
    for (const char* name : kMusic) {
        Sound s = readOgg(c.data / "Sound/Music" / (std::string(name) + ".ogg"));
        std::string where = std::string("music ") + name;
        if (s.samples.empty()) {
            c.fail(where + ": missing or unreadable");
            continue;
        }
        // Dividing by channels turns samples into frames: 2,646,000 stereo samples at 44,100 Hz
        // last 30 seconds.
        double seconds = static_cast<double>(s.samples.size()) / s.channels / s.rate;
        c.expect(seconds >= kMinMusicSeconds, where + fmt::format(": only {:.1f} s", seconds));
        c.expect(peakOf(s) < kClip, where + ": clips");
        c.expect(seamless(s), where + ": clicks at the loop point");
        loudness.push_back(rmsDb(s));
    }
    // With no readable track, minmax_element would return end iterators that must not be
    // dereferenced. Levels of -18 and -20.5 dB spread over 2.5 and fail.
    if (!loudness.empty()) {
        auto [lo, hi] = std::minmax_element(loudness.begin(), loudness.end());
        c.expect(*hi - *lo <= kLoudnessSpreadDb,
                 fmt::format("music loudness spreads over {:.1f} dB", *hi - *lo));
    }
}

} // namespace check
