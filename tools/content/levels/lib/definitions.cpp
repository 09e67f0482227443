/*
 * Turns the WordNet database files and a hand-written list into short definitions and a
 * familiarity score for game words. The constructor loads the files into the tables of Data, which
 * are only read afterwards. define() tries the hand-written text, then the word's own senses, then
 * the senses of a base it may be inflected from. familiarity() takes the same sources but works
 * with usage counts. Hand-written entries are looked up by the word exactly as passed in, the
 * WordNet tables by its lower() form.
 */
#include "definitions.h"

#include "words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace content {
namespace {

// The values serve as indexes into kPosFile, kPosName, senses and the weight arrays, and
// kTypeToPos holds them as plain numbers. Reordering them means changing those tables too.
enum class Pos { Noun, Verb, Adjective, Adverb };
constexpr int kPosCount = 4;
// Gives the file names for each part, such as data.adj, index.adj and adj.exc.
constexpr std::array<const char*, kPosCount> kPosFile{"noun", "verb", "adj", "adv"};
constexpr std::array<const char*, kPosCount> kPosName{"Noun", "Verb", "Adjective", "Adverb"};

// Enough for a screen: a few senses, and no more once the text is this long.
constexpr std::size_t kSensesPerPos = 2;
// A threshold for adding more, not a limit: text is never cut, so a long gloss can run past it.
constexpr std::size_t kEnoughText = 150;

// One way to undo an ending: "ponies" with "ies" to "y" gives "pony". The rule counts only if that
// base has senses as pos, and label then opens the definition.
struct Rule {
    const char* suffix;
    const char* replacement;
    Pos pos;
    const char* label;
};

// Regular inflections, tried in order; the first base with a sense wins.
constexpr std::array kRules{
    Rule{"ies", "y", Pos::Noun, "Plural of"},
    Rule{"ches", "ch", Pos::Noun, "Plural of"},
    Rule{"shes", "sh", Pos::Noun, "Plural of"},
    Rule{"ses", "s", Pos::Noun, "Plural of"},
    Rule{"xes", "x", Pos::Noun, "Plural of"},
    Rule{"zes", "z", Pos::Noun, "Plural of"},
    Rule{"men", "man", Pos::Noun, "Plural of"},
    Rule{"s", "", Pos::Noun, "Plural of"},
    Rule{"ies", "y", Pos::Verb, "Present tense of"},
    Rule{"es", "e", Pos::Verb, "Present tense of"},
    Rule{"es", "", Pos::Verb, "Present tense of"},
    Rule{"s", "", Pos::Verb, "Present tense of"},
    Rule{"ied", "y", Pos::Verb, "Past tense of"},
    Rule{"ed", "e", Pos::Verb, "Past tense of"},
    Rule{"ed", "", Pos::Verb, "Past tense of"},
    Rule{"ing", "e", Pos::Verb, "Present participle of"},
    Rule{"ing", "", Pos::Verb, "Present participle of"},
    Rule{"ier", "y", Pos::Adjective, "Comparative of"},
    Rule{"iest", "y", Pos::Adjective, "Superlative of"},
    Rule{"er", "e", Pos::Adjective, "Comparative of"},
    Rule{"er", "", Pos::Adjective, "Comparative of"},
    Rule{"est", "e", Pos::Adjective, "Superlative of"},
    Rule{"est", "", Pos::Adjective, "Superlative of"},
};

// The gloss without its quoted examples, on single spaces; joined words are spelled apart.
std::string plainGloss(const std::string& gloss) {
    // Cutting at the first quote drops the examples but leaves the separator before them, which
    // the final loop trims. The gloss: a small_dog; "he ran" becomes: a small dog. Underscores
    // turn into spaces before the space test, so they cannot produce double spaces.
    std::string text;
    for (char c : gloss.substr(0, gloss.find('"'))) {
        c = c == '_' ? ' ' : c;
        if (c != ' ' || (!text.empty() && text.back() != ' ')) {
            text += c;
        }
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == ';')) {
        text.pop_back();
    }
    return text;
}

} // namespace

// Holds the loaded tables and the lookups on them. sensesOf() hands out pointers into senses, so
// that table must not change while a lookup is running.
struct Definitions::Data {
    // Per part of speech: lemma -> the glosses of its lower-case senses, commonest first.
    std::array<std::unordered_map<std::string, std::vector<std::string>>, kPosCount> senses;
    // lemma -> how often its senses were seen, per part of speech.
    std::unordered_map<std::string, std::array<int, kPosCount>> weight;
    // Irregular form -> (base, part of speech).
    std::unordered_map<std::string, std::vector<std::pair<std::string, Pos>>> irregular;
    // Keys keep the caller's spelling and are not lower-cased.
    std::map<std::string, std::string> handWritten;

    // Parts are loaded in enum order, so a form that is irregular in several parts lists its noun
    // base before its verb base. The counts come from one file covering all four parts and are
    // read once.
    void load(const std::filesystem::path& dir) {
        for (int p = 0; p < kPosCount; ++p) {
            loadPos(dir, static_cast<Pos>(p));
        }
        loadCounts(dir / "cntlist.rev");
    }

    // Synset offset -> (gloss, the lower-case single words it holds).
    using Synsets = std::unordered_map<std::string, std::pair<std::string, std::vector<std::string>>>;

    // Synset offsets identify entries within one data file only, so each part gets its own map,
    // which is dropped once loadSenses() has copied the glosses it needs.
    void loadPos(const std::filesystem::path& dir, Pos pos) {
        const Synsets synsets = readSynsets(dir, pos);
        loadSenses(dir, pos, synsets);
        loadExceptions(dir, pos);
    }

    static Synsets readSynsets(const std::filesystem::path& dir, Pos pos) {
        Synsets synsets;
        std::ifstream data = openOrThrow(dir / (std::string("data.") + kPosFile[static_cast<int>(pos)]));
        std::string line;
        while (std::getline(data, line)) {
            // Lines beginning with a space are the licence text at the head of the WordNet files.
            if (line.empty() || line[0] == ' ') {
                continue;
            }
            // The gloss follows the bar. Without a bar, substr() keeps the whole line for the
            // fields and the gloss stays empty, which makes loadSenses() pass over the synset.
            const auto bar = line.find(" | ");
            std::istringstream fields(line.substr(0, bar));
            std::string offset, lexFile, type, countHex;
            fields >> offset >> lexFile >> type >> countHex;
            // The word count is hexadecimal, so "0a" means ten words. std::stoi throws on a field
            // that is no number, which ends the loading.
            const int count = std::stoi(countHex, nullptr, 16);
            std::vector<std::string> words;
            for (int i = 0; i < count; ++i) {
                std::string word, lexId;
                fields >> word >> lexId;
                // Adjectives may carry a position marker, as in "afraid(p)", which has to go
                // before the word can equal its lemma. Capitals and underscores stay, because
                // loadSenses() compares the exact spelling.
                word = word.substr(0, word.find('('));
                words.push_back(word);
            }
            synsets[offset] = {bar == std::string::npos ? std::string{} : plainGloss(line.substr(bar + 3)),
                               words};
        }
        return synsets;
    }

    void loadSenses(const std::filesystem::path& dir, Pos pos, const Synsets& synsets) {
        const int p = static_cast<int>(pos);
        std::ifstream index = openOrThrow(dir / (std::string("index.") + kPosFile[p]));
        std::string line;
        while (std::getline(index, line)) {
            if (line.empty() || line[0] == ' ') {
                continue;
            }
            std::istringstream fields(line);
            std::string lemma, posLetter;
            int synsetCount = 0, pointerCount = 0;
            fields >> lemma >> posLetter >> synsetCount >> pointerCount;
            std::string skip;
            // The number of pointer symbols varies from line to line, so they are read one at a
            // time to reach the offsets. With a pointer count of 3, three symbols and then two
            // counts are skipped.
            for (int i = 0; i < pointerCount; ++i) {
                fields >> skip;
            }
            fields >> skip >> skip; // sense count, tagged sense count
            // Creates the entry even when each sense is then filtered out, which is why sensesOf()
            // also tests for an empty list.
            auto& list = senses[p][lemma];
            // The offsets come in order of use, and appending keeps that order, so describe() can
            // simply take the first few.
            for (int i = 0; i < synsetCount; ++i) {
                std::string offset;
                fields >> offset;
                const auto found = synsets.find(offset);
                // A sense whose synset spells the lemma with capitals is a name or an abbreviation.
                if (found != synsets.end() && !found->second.first.empty() &&
                    std::find(found->second.second.begin(), found->second.second.end(), lemma) !=
                        found->second.second.end()) {
                    list.push_back(found->second.first);
                }
            }
        }
    }

    void loadExceptions(const std::filesystem::path& dir, Pos pos) {
        std::ifstream exceptions = openOrThrow(dir / (std::string(kPosFile[static_cast<int>(pos)]) + ".exc"));
        std::string line;
        while (std::getline(exceptions, line)) {
            std::istringstream fields(line);
            std::string form, base;
            // Only the first base on a line is read. A form equal to its base is left out, as it
            // would be explained by itself.
            fields >> form >> base;
            // Bases of several words ("comic_strip") are no help to a player.
            if (!form.empty() && !base.empty() && form != base && base.find('_') == std::string::npos) {
                irregular[form].emplace_back(base, pos);
            }
        }
    }

    void loadCounts(const std::filesystem::path& file) {
        // Lines read "lemma%type:..." then the sense number and the count; types 3 and 5 are both adjectives.
        constexpr std::array<int, 6> kTypeToPos{-1, 0, 1, 2, 3, 2};
        std::ifstream in = openOrThrow(file);
        std::string key;
        int sense = 0, count = 0;
        // Reads by token, not by line, and stops at the end or at the first entry that does not
        // parse. The sense number is read only to get to the count.
        while (in >> key >> sense >> count) {
            const auto percent = key.find('%');
            if (percent == std::string::npos || percent + 1 >= key.size()) {
                continue;
            }
            const int type = key[percent + 1] - '0';
            if (type >= 1 && type <= 5) {
                // A new lemma starts with four zeros. Counts add up over senses: "good%3..." and
                // "good%5..." both go to index 2, the adjective.
                weight[key.substr(0, percent)][kTypeToPos[type]] += count;
            }
        }
    }

    // Returns null both for an unknown lemma and for one whose senses were all filtered out, so
    // callers need a single test.
    const std::vector<std::string>* sensesOf(const std::string& lemma, Pos pos) const {
        const auto& map = senses[static_cast<int>(pos)];
        const auto found = map.find(lemma);
        return found == map.end() || found->second.empty() ? nullptr : &found->second;
    }

    // Builds text such as "Noun: first; second. Verb: third." Parts without senses are skipped,
    // and an empty result tells define() to try the base words.
    std::string describe(const std::string& lemma, const std::vector<Pos>& order) const {
        std::string text;
        for (const Pos pos : order) {
            const auto* list = sensesOf(lemma, pos);
            if (list == nullptr || text.size() >= kEnoughText) {
                continue;
            }
            if (!text.empty()) {
                text += " ";
            }
            text += std::string(kPosName[static_cast<int>(pos)]) + ": ";
            for (std::size_t i = 0; i < std::min(kSensesPerPos, list->size()); ++i) {
                if (i > 0) {
                    // The first sense of a part needs no test here, as the loop over parts has
                    // just made it. If that sense brings the text to 160 characters, the second is
                    // left out, the full stop is still added and later parts are skipped.
                    if (text.size() >= kEnoughText) {
                        break;
                    }
                    text += "; ";
                }
                text += (*list)[i];
            }
            text += ".";
        }
        return text;
    }

    // Parts of speech of a lemma, the most often seen first; unseen ones keep the database's order.
    std::vector<Pos> order(const std::string& lemma) const {
        std::vector<Pos> out{Pos::Noun, Pos::Verb, Pos::Adjective, Pos::Adverb};
        const auto found = weight.find(lemma);
        if (found != weight.end()) {
            // The sort must be stable for equal counts to keep the starting order. Counts of 0, 5,
            // 0, 0 give verb, noun, adjective, adverb.
            std::stable_sort(out.begin(), out.end(), [&](Pos a, Pos b) {
                return found->second[static_cast<int>(a)] > found->second[static_cast<int>(b)];
            });
        }
        return out;
    }

    // Sums the counts over the four parts of speech; a lemma without counts gives 0.
    int seen(const std::string& lemma) const {
        const auto found = weight.find(lemma);
        return found == weight.end()
                   ? 0
                   : found->second[0] + found->second[1] + found->second[2] + found->second[3];
    }

    // The base words an inflected form may come from, irregular ones first.
    std::vector<std::string> bases(const std::string& form) const {
        // These are candidates, not checked words: "ponies" yields "pony" but also "ponie" and
        // "poni". That does no harm in familiarity(), where an unknown base scores 0 and only the
        // highest score is kept.
        std::vector<std::string> out;
        const auto irregularFound = irregular.find(form);
        if (irregularFound != irregular.end()) {
            for (const auto& entry : irregularFound->second) {
                out.push_back(entry.first);
            }
        }
        for (const Rule& rule : kRules) {
            if (endsWith(form, rule.suffix)) {
                out.push_back(form.substr(0, form.size() - std::string(rule.suffix).size()) +
                              rule.replacement);
            }
        }
        return out;
    }

    // Finds the first base that has senses in the part of speech its entry or rule names. Only
    // that part is described, so the label and the text agree. Returns an empty string when no
    // base qualifies.
    std::string throughBase(const std::string& form) const {
        const auto irregularFound = irregular.find(form);
        if (irregularFound != irregular.end()) {
            for (const auto& [base, pos] : irregularFound->second) {
                // A base without senses in this part is passed over, and the regular rules below
                // still get their turn.
                if (sensesOf(base, pos) != nullptr) {
                    return std::string(irregularLabel(form, pos)) + " " + upper(base) + ". " +
                           describe(base, {pos});
                }
            }
        }
        // The order of kRules decides between bases: "hoping" tries "hope" before "hop", because
        // the rule that restores the "e" comes first.
        for (const Rule& rule : kRules) {
            if (!endsWith(form, rule.suffix)) {
                continue;
            }
            std::string base =
                form.substr(0, form.size() - std::string(rule.suffix).size()) + rule.replacement;
            // Undoes a doubled letter only when the undoubled test has failed: "falling" finds
            // "fall" and keeps both letters, while "hopping" finds nothing under "hopp" and drops
            // to "hop". The size test keeps at least two letters.
            if (sensesOf(base, rule.pos) == nullptr && rule.pos == Pos::Verb && base.size() > 2 &&
                base[base.size() - 1] == base[base.size() - 2]) {
                base.pop_back(); // stopped, running
            }
            if (sensesOf(base, rule.pos) != nullptr) {
                return std::string(rule.label) + " " + upper(base) + ". " + describe(base, {rule.pos});
            }
        }
        return {};
    }

    // The exception files give no tense or degree, so the ending decides: "best" is labelled a
    // superlative and "better" a comparative. The default case serves adverbs as well as
    // adjectives.
    static const char* irregularLabel(const std::string& form, Pos pos) {
        switch (pos) {
        case Pos::Noun:
            return "Plural of";
        case Pos::Verb:
            return endsWith(form, "ing") ? "Present participle of" : "Past tense of";
        default:
            return endsWith(form, "st") ? "Superlative of" : "Comparative of";
        }
    }
};

// Loads everything up front. An exception from load() leaves the constructor, so there is no
// half-filled object to use.
Definitions::Definitions(const std::filesystem::path& wordnetDir,
                         std::map<std::string, std::string> handWritten)
    : data_(std::make_unique<Data>()) {
    data_->handWritten = std::move(handWritten);
    data_->load(wordnetDir);
}

// Defined here because destroying the owned Data needs its full type, which is known only after
// the struct above.
Definitions::~Definitions() = default;

int Definitions::familiarity(const std::string& word) const {
    constexpr int kHandWritten = 1000;
    // Hand-written words get a fixed score whatever their counts. It is not a ceiling, as a
    // counted word may score higher.
    if (data_->handWritten.count(word) > 0) {
        return kHandWritten;
    }
    const std::string lemma = lower(word);
    int best = data_->seen(lemma);
    // Takes the highest count, not the sum, so a rarely counted plural is as familiar as its
    // singular and several guesses for one base do not add up.
    for (const std::string& base : data_->bases(lemma)) {
        best = std::max(best, data_->seen(base));
    }
    return best;
}

// Hand-written text is returned unchanged. A form with senses of its own is described by those and
// does not reach throughBase(). An empty result means that no source knew the word.
std::string Definitions::define(const std::string& word) const {
    const auto hand = data_->handWritten.find(word);
    if (hand != data_->handWritten.end()) {
        return hand->second;
    }
    const std::string lemma = lower(word);
    std::string text = data_->describe(lemma, data_->order(lemma));
    if (text.empty()) {
        text = data_->throughBase(lemma);
    }
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

} // namespace content
