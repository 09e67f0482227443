/*
 * Converts between 16-bit PCM WAV files and float samples, and measures or scales those samples.
 * readWav walks the file's chunks until it has the samples; writeWav produces a fixed 44-byte
 * header followed by the samples. Both go through the little-endian helpers, so the byte order of
 * the machine does not matter.
 */
#include "wave.h"

#include "common.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace media {
namespace {

std::uint32_t u32(const std::string& d, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3])) << 24;
}
std::uint16_t u16(const std::string& d, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(d[at]) |
                                      static_cast<unsigned char>(d[at + 1]) << 8);
}
// Appends the low bytes of v, lowest first: 0x1234 in 2 bytes becomes 34 12.
void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void tag(std::vector<std::uint8_t>& out, const char* t) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(t[i]));
}

} // namespace

float Wave::peak() const {
    float p = 0;
    for (float s : samples)
        p = std::max(p, std::abs(s));
    return p;
}

double Wave::rms() const {
    double sum = 0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    // Silence and an empty wave both give 0; the test avoids dividing by zero.
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

void Wave::scale(double gain) {
    for (float& s : samples)
        s = static_cast<float>(s * gain);
}

Wave readWav(const std::filesystem::path& file) {
    std::string d = readFile(file);
    if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("not a WAV file: " + file.string());
    Wave w;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= d.size();) {
        std::string id = d.substr(at, 4);
        std::size_t size = u32(d, at + 4), body = at + 8;
        if (id == "fmt ") {
            w.channels = u16(d, body + 2);
            w.rate = static_cast<int>(u32(d, body + 4));
            bits = u16(d, body + 14);
        } else if (id == "data") {
            // bits is still 0 until a format chunk has been read, so that chunk has to come before
            // the data.
            if (bits != 16) throw std::runtime_error("expected 16-bit samples in " + file.string());
            // The declared size may exceed what the file holds, so the count is cut to the bytes
            // present; an odd last byte is dropped.
            std::size_t count = std::min(size, d.size() - body) / 2;
            w.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                w.samples[i] = static_cast<float>(static_cast<std::int16_t>(u16(d, body + 2 * i))) / 32768.0f;
            return w;
        }
        // RIFF pads chunks of odd size with one byte that the size does not count: a 5-byte chunk
        // takes 6.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("no samples in " + file.string());
}

void writeWav(const std::filesystem::path& file, const Wave& w) {
    std::vector<std::uint8_t> out;
    auto dataBytes = static_cast<std::uint32_t>(w.samples.size() * 2);
    tag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put(out, 36 + dataBytes, 4);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, static_cast<std::uint32_t>(w.channels), 2);
    put(out, static_cast<std::uint32_t>(w.rate), 4);
    put(out, static_cast<std::uint32_t>(w.rate * w.channels * 2), 4);
    put(out, static_cast<std::uint32_t>(w.channels * 2), 2);
    put(out, 16, 2);
    tag(out, "data");
    put(out, dataBytes, 4);
    for (float s : w.samples) {
        // Clamping comes first because a louder sample would not fit 16 bits. 1.0 becomes 32767,
        // which readWav returns as 32767/32768.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put(out, static_cast<std::uint16_t>(v), 2);
    }
    writeBinary(file, out);
}

} // namespace media
