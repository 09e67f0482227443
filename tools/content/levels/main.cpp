// Makes the level folders and the dictionary database from the word lists and the lexical database.
#include "lib/definitions.h"
#include "lib/output.h"
#include "lib/sequence.h"
#include "lib/words.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

// Base of the random streams in buildSequence. Changing it changes the wheels drawn and so the
// levels.
constexpr std::uint64_t kSeed = 0x1e77e2717a6ULL;
// Limits the exclusion lists as well as the dictionary, so raising it can also remove answers.
constexpr int kDictionarySize = 60;
// File-name prefixes; readWordLists adds a dot and the size, as in "english-words.10".
const std::vector<std::string> kAnswerLists{"english-words", "american-words"};
const std::vector<std::string> kDictionaryLists{"english-words", "american-words", "british-words",
                                                "british_z-words", "variant_1-words"};
// A word found here is dropped from the answers even if it is also an ordinary word, but it can
// still get a dictionary row.
const std::vector<std::string> kExcludedLists{"english-abbreviations", "american-abbreviations",
                                              "british-abbreviations", "english-proper-names",
                                              "english-upper",         "american-upper"};

struct Options {
    std::filesystem::path wordLists, wordnet, plan, blocked, handDefinitions, out, stamp;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 here; 16
    // becomes 8.
    unsigned threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
};

// Answers: known words with a definition, none blocked, none that is also an abbreviation or a name.
std::map<std::string, int> answerWords(const Options& options, const content::Definitions& definitions) {
    auto answers = content::readWordLists(options.wordLists, kAnswerLists, content::kAnswerSize);
    const auto blocked = content::readWordSet(options.blocked);
    const auto excluded = content::readWordLists(options.wordLists, kExcludedLists, kDictionarySize);
    // The set lookups come first, so a definition is looked up just for words that pass both.
    std::erase_if(answers, [&](const auto& entry) {
        return blocked.count(entry.first) > 0 || excluded.count(entry.first) > 0 ||
               definitions.define(entry.first).empty();
    });
    return answers;
}

std::vector<content::DictionaryRow> dictionaryRows(const Options& options,
                                                   const content::Definitions& definitions,
                                                   const std::map<std::string, int>& answers) {
    // Unlike the answers, these words are not filtered, so a row may carry an empty definition.
    auto words = content::readWordLists(options.wordLists, kDictionaryLists, kDictionarySize);
    for (const auto& [word, size] : answers) {
        // Adds the answers so that each has a row even if the dictionary lists lack it. Words
        // already present are left as they are.
        words.emplace(word, size);
    }
    std::vector<content::DictionaryRow> rows;
    rows.reserve(words.size());
    // The map is sorted, so rows come out in key order without duplicates.
    for (const auto& [word, size] : words) {
        rows.push_back({word, definitions.define(word)});
    }
    return rows;
}

// A plan of {{10, 15}, {20}} gives 45. The same plan later guides writeLevelFolders, so the count
// and the sections must come from one reading of it.
int totalLevels(const std::vector<std::vector<int>>& plan) {
    int total = 0;
    for (const auto& chapter : plan) {
        for (const int count : chapter) {
            total += count;
        }
    }
    return total;
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app{"Makes the levels and the dictionary"};
    app.add_option("--word-lists", options.wordLists, "folder of the word lists")->required();
    app.add_option("--wordnet", options.wordnet, "folder of the lexical database")->required();
    app.add_option("--plan", options.plan, "chapter plan CSV")->required();
    app.add_option("--blocked", options.blocked, "words never used as answers")->required();
    app.add_option("--definitions", options.handDefinitions, "hand-written definitions")->required();
    app.add_option("--out", options.out, "data folder to write into")->required();
    app.add_option("--stamp", options.stamp, "file touched when everything is written");
    app.add_option("--threads", options.threads, "worker threads; the result does not depend on them");
    // On a parse error or a request for help, this macro returns from run with CLI11's exit code,
    // before any input is read.
    CLI11_PARSE(app, argc, argv);
    const auto started = std::chrono::steady_clock::now();
    // Built before the answers, because answerWords drops words that have no definition here.
    const content::Definitions definitions(options.wordnet,
                                           content::readDefinitionList(options.handDefinitions));
    const auto answers = answerWords(options, definitions);
    const auto plan = content::readChapterPlan(options.plan);
    const content::Lexicon lexicon(answers);
    const auto levels = content::buildSequence(lexicon, totalLevels(plan), kSeed, options.threads);
    std::filesystem::create_directories(options.out);
    content::writeLevelFolders(options.out, plan, levels);
    content::writeDictionary(options.out / "database.db", dictionaryRows(options, definitions, answers));
    // Written after the levels and the dictionary, so an exception in either leaves an existing
    // stamp untouched.
    if (!options.stamp.empty()) {
        std::ofstream(options.stamp) << levels.size() << " levels\n";
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << fmt::format("content_levels: {} levels, {} answer words, {:.1f} s\n", levels.size(),
                             answers.size(), seconds);
    return 0;
}

} // namespace

// Turns exceptions into a message and exit code 1, which lets the code below throw from any depth
// without its own reporting.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "content_levels: " << error.what() << "\n";
    } catch (...) {
        std::cerr << "content_levels: stopped by an unknown error\n";
    }
    return 1;
}
