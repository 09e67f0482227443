/*
 * Reads the text inputs and supplies the basic tests and conversions on words. The readers share
 * openOrThrow, so a file that cannot be opened raises an error, and they upper-case their words so
 * that entries from different files match. The letter counting in spellable relies on that form.
 */
#include "words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace content {
namespace {

bool plainLowerWord(const std::string& word) {
    return word.size() >= static_cast<std::size_t>(kMinWord) &&
           word.size() <= static_cast<std::size_t>(kMaxWord) &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string trimmed(const std::string& text) {
    // Both searches fail together on blank text, so testing `begin` is enough. Stripping '\r' lets
    // files with Windows line ends read the same.
    const auto begin = text.find_first_not_of(" \t\r");
    const auto end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? std::string{} : text.substr(begin, end - begin + 1);
}

} // namespace

std::map<std::string, int> readWordLists(const std::filesystem::path& dir,
                                         const std::vector<std::string>& families, int maxSize) {
    // The sizes of the word lists; each file holds only the words new at its size.
    constexpr std::array kSizes{10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
    std::map<std::string, int> out;
    for (const int size : kSizes) {
        // Stopping here relies on ascending sizes. A limit of 45 reads 10 to 40.
        if (size > maxSize) {
            break;
        }
        for (const std::string& family : families) {
            const auto file = dir / (family + "." + std::to_string(size));
            // Not every family needs a file at each size, so a gap is skipped without an error.
            if (!std::filesystem::exists(file)) {
                continue;
            }
            std::ifstream in = openOrThrow(file);
            std::string line;
            while (std::getline(in, line)) {
                line = trimmed(line);
                // Tested before upper-casing, so capitalised entries are dropped, not folded in.
                if (plainLowerWord(line)) {
                    // emplace keeps an existing entry: a word met at 10 and again at 35 stays at
                    // 10.
                    out.emplace(upper(line), size);
                }
            }
        }
    }
    return out;
}

std::set<std::string> readWordSet(const std::filesystem::path& file) {
    std::ifstream in = openOrThrow(file);
    std::set<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        line = trimmed(line.substr(0, line.find('#')));
        if (!line.empty()) {
            out.insert(upper(line));
        }
    }
    return out;
}

std::map<std::string, std::string> readDefinitionList(const std::filesystem::path& file) {
    std::ifstream in = openOrThrow(file);
    std::map<std::string, std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        const auto bar = line.find('|');
        if (line.empty() || line[0] == '#' || bar == std::string::npos) {
            continue;
        }
        // Splitting at the first bar lets the text contain more bars. A repeated word takes its
        // last definition.
        out[upper(trimmed(line.substr(0, bar)))] = trimmed(line.substr(bar + 1));
    }
    return out;
}

// Both arguments must be A to Z, as letters index the array directly. "ALL" from "LAB" fails when
// the second L takes its count to -1.
bool spellable(const std::string& word, const std::string& letters) {
    std::array<int, 26> count{};
    for (const char c : letters) {
        ++count[c - 'A'];
    }
    return std::all_of(word.begin(), word.end(), [&](char c) { return --count[c - 'A'] >= 0; });
}

// Anagrams share one result: "TEA" and "EAT" both give "AET".
std::string sortedLetters(std::string word) {
    std::sort(word.begin(), word.end());
    return word;
}

std::string upper(std::string text) {
    for (char& c : text) {
        // Without the cast to unsigned char, a negative char would be undefined behaviour in
        // toupper.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The strict comparison means a word never ends with itself, so a stem of at least one letter
    // remains.
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::ifstream openOrThrow(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return in;
}

} // namespace content
