// media_gen TOPIC --out DIR --stamp FILE [options]: makes one topic of the game's media content.
#include "common.h"
#include "quotes.h"
#include "scenery.h"
#include "sound.h"
#include "tables.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using Options = std::map<std::string, std::string>;

// Throws for an absent option, and main turns that into a message and exit code 1.
std::string need(const Options& o, const std::string& key) {
    auto it = o.find(key);
    if (it == o.end()) throw std::invalid_argument("missing --" + key);
    return it->second;
}

// Splits at spaces and semicolons and drops empty pieces, so "a; b" gives "a" and "b".
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> list;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of(" ;", at);
        if (end == std::string::npos) end = text.size();
        if (end > at) list.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return list;
}

constexpr int kThreads = 4;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each entry reads its own options when it is called, not when the table is built.
const std::map<std::string, std::function<void(const Options&)>>& topics() {
    static const std::map<std::string, std::function<void(const Options&)>> table = {
        {"tables",
         [](const Options& o) {
             media::makeTables({need(o, "out"), need(o, "plan")});
         }},
        {"quotes",
         [](const Options& o) {
             // These values are matched by position, so their order must follow the fields they
             // fill. Only "review" may be left out, and it is then passed as an empty text.
             media::makeQuotes({need(o, "out"), need(o, "fortunes"), need(o, "scowl"), need(o, "dictionary"),
                                need(o, "authors"), need(o, "read"),
                                o.contains("review") ? o.at("review") : std::string(),
                                words(need(o, "sources"))});
         }},
        {"scenery",
         [](const Options& o) {
             media::makeScenery({need(o, "out"), need(o, "work"), kThreads});
         }},
        {"sound",
         [](const Options& o) {
             media::makeSound({need(o, "out"), need(o, "work"), need(o, "soundfont"), kThreads});
         }},
    };
    return table;
}

} // namespace

int main(int argc, char** argv) {
    // Unknown topics are refused here, so the at() call below finds its entry. Bad usage exits
    // with 2, a failed topic with 1.
    if (argc < 2 || !topics().contains(argv[1])) {
        std::fprintf(stderr, "usage: media_gen tables|quotes|scenery|sound --out DIR --stamp FILE ...\n");
        return 2;
    }
    Options options;
    // Options are read in pairs of name and value; when a name comes twice, the later value wins.
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key.rfind("--", 0) != 0) {
            std::fprintf(stderr, "unexpected %s\n", argv[i]);
            return 2;
        }
        options[key.substr(2)] = argv[i + 1];
    }
    try {
        auto start = std::chrono::steady_clock::now();
        topics().at(argv[1])(options);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The stamp is written only after the topic has returned, so a topic that throws leaves no
        // new stamp behind. It holds the topic and its time, such as "sound 12.3 s".
        media::writeFile(need(options, "stamp"), fmt::format("{} {:.1f} s\n", argv[1], seconds));
        std::fprintf(stderr, "%s made in %.1f s\n", argv[1], seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "media_gen %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
