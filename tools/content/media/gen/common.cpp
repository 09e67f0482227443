/*
 * Gives the generator repeatable random numbers, colour arithmetic, whole-file reading and
 * writing, child processes and a small thread pool. Colours are kept as fractions and become hex
 * text only at the edges, and contrast builds on luminance. The file, process and thread helpers
 * report failure by throwing, so callers have no return codes to test. parallelFor carries an
 * exception from a worker thread back to its caller.
 */
#include "common.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <fmt/format.h>
#include <fstream>
#include <mutex>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace media {

std::uint64_t Rng::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

Colour Colour::hex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() < 6) throw std::invalid_argument(fmt::format("bad colour {}", text));
    // Reads two hex digits as a fraction of 255: "FF8000" gives 1.0, about 0.502 and 0.
    auto byte = [&](int at) { return std::stoi(std::string(text.substr(at, 2)), nullptr, 16) / 255.0; };
    return {byte(0), byte(2), byte(4)};
}

std::string Colour::hexText() const {
    auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

Colour Colour::mix(const Colour& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
}

double Colour::luminance() const {
    // Undoes the sRGB curve, because the weights below apply to linear light. They add up to 1, so
    // white gives 1 and black 0.
    auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double contrast(const Colour& a, const Colour& b) {
    double la = a.luminance(), lb = b.luminance();
    // The lighter colour goes on top, so the order of the arguments does not matter. Results run
    // from 1 for equal colours to 21 for black and white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeBinary(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers refer to the strings in argv, which outlive the call; the list must end with a
    // null pointer.
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal counts as failed too, since it has no exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(argv[0] + " failed");
}

void parallelFor(int count, int threads, const std::function<void(int)>& job) {
    std::atomic<int> nextJob{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        // The atomic counter gives each index to just one worker, so a slow job does not hold up
        // the others.
        for (int i = nextJob++; i < count; i = nextJob++) {
            try {
                job(i);
            } catch (...) {
                std::lock_guard lock(failureLock);
                // Only the first exception is kept, and the remaining jobs still run. It is
                // rethrown after all joins, because the workers use this function's locals.
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t)
        pool.emplace_back(worker);
    for (auto& t : pool)
        t.join();
    if (failure) std::rethrow_exception(failure);
}

} // namespace media
