#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace content {

inline constexpr int kMinWord = 3;
inline constexpr int kMaxWord = 7;

// Upper-case words of 3 to 7 plain letters from one family of word lists, with the smallest list size
// that holds each. `families` are file-name prefixes such as "english-words".
std::map<std::string, int> readWordLists(const std::filesystem::path& dir,
                                         const std::vector<std::string>& families, int maxSize);

// One word a line, upper-cased; '#' starts a comment.
std::set<std::string> readWordSet(const std::filesystem::path& file);

// "WORD|text" lines; '#' starts a comment line.
std::map<std::string, std::string> readDefinitionList(const std::filesystem::path& file);

// True when `word` can be spelled from `letters`, each letter used at most once.
bool spellable(const std::string& word, const std::string& letters);

std::string sortedLetters(std::string word);

std::string upper(std::string text);
std::string lower(std::string text);
bool endsWith(const std::string& text, const std::string& suffix);
// An input stream on `file`, or an error that names it.
std::ifstream openOrThrow(const std::filesystem::path& file);

} // namespace content
