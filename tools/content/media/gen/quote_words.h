// The word lists behind the quotes: which words are spelled right, which are common enough to be an
// answer, and which words keep a quotation out of a family game.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace media {

class Words {
public:
    explicit Words(const std::filesystem::path& scowl);
    bool known(const std::string& lowerWord) const { return known_.contains(lowerWord); }
    bool isName(const std::string& word) const { return names_.contains(word); }
    // True when the word, as written in a sentence, is a dictionary word or a name.
    bool spelled(const std::string& word) const;
    bool common(const std::string& lowerWord) const { return common_.contains(lowerWord); }
    // 3 for the commonest words, 2 and 1 for the next sizes, 0 for words that are not common.
    int rank(const std::string& lowerWord) const;

private:
    std::set<std::string> known_, names_;
    std::map<std::string, int> common_;
};

bool blockedWord(const std::string& lowerWord);
bool blockedAuthorWord(const std::string& word);
// True when the lower-case text holds a phrase unfit for the game.
bool blockedPhrase(const std::string& lowerText);
// True for a word that names a group of people ("women", "Frenchmen").
bool namesAGroup(const std::string& lowerWord);
bool isStopWord(const std::string& lowerWord);

} // namespace media
