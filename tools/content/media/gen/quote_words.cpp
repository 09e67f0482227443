/*
 * Loads word lists from a folder into sets for spelling and names and a map of common words with
 * ranks, and holds fixed tables of words, phrases and author names that limit which quotations and
 * answers are used. The sets are filled once, in the constructor, and only read after that. Apart
 * from spelled, which lowers its word itself, the lookups compare text exactly as given, so
 * callers must pass lower case where a parameter name asks for it.
 */
#include "quote_words.h"

#include "common.h"

#include <array>
#include <cctype>
#include <fmt/format.h>
#include <sstream>
#include <string_view>

namespace media {
namespace {

// Each size is the ending of a list's file name, such as "english-words.35". Dropping one shrinks
// the set of words that count as spelled right, and a quotation with a single unknown word is
// rejected.
constexpr std::array kSpellingSizes = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
// Must run from the smallest size up, because a word's rank comes from the position here. A fourth
// size would raise the top rank to 4 and shift the scores that chooseBlanks builds from it.
constexpr std::array kCommonSizes = {10, 20, 35};
constexpr std::array kSpellings = {"english", "american", "british"};

// Calls f on each non-empty line. A file that does not exist counts as empty, because the
// constructor tries every mix of spelling, list and size without knowing which ones are there.
template <typename F> void eachLine(const std::filesystem::path& file, F&& f) {
    if (!std::filesystem::exists(file)) return;
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) f(line);
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string lowerOf(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Lewd, cruel, partisan, boozy or computer words: one of them anywhere rules a quotation out.
constexpr std::string_view kBlocked[] = {
    "sex",        "pornography", "porn",         "chastity",   "armageddon",    "corpses",     "midget",
    "midgets",    "sexual",      "sexy",         "naked",      "nude",          "breast",      "breasts",
    "bed",        "beds",        "virgin",       "lust",       "erotic",        "mistress",    "whore",
    "prostitute", "adultery",    "seduce",       "seduction",  "lover",         "lovers",      "kiss",
    "kissed",     "kisses",      "kissing",      "orgy",       "bosom",         "flesh",       "thighs",
    "underwear",  "sin",         "sins",         "damn",       "damned",        "hell",        "bastard",
    "bitch",      "ass",         "asses",        "crap",       "piss",          "sucks",       "screw",
    "bloody",     "kill",        "kills",        "killed",     "killing",       "killer",      "murder",
    "murderer",   "suicide",     "torture",      "hang",       "hanged",        "gun",         "guns",
    "shoot",      "shot",        "bomb",         "bombs",      "war",           "wars",        "blood",
    "corpse",     "hate",        "hates",        "hatred",     "stupid",        "stupidity",   "idiot",
    "idiots",     "moron",       "dumb",         "ugly",       "fat",           "insane",      "lunatic",
    "slave",      "slaves",      "beat",         "beaten",     "poison",        "drunk",       "drunken",
    "drink",      "drinking",    "booze",        "beer",       "whiskey",       "whisky",      "liquor",
    "gin",        "vodka",       "wine",         "drug",       "drugs",         "smoke",       "smoking",
    "cigar",      "cigarette",   "tobacco",      "republican", "republicans",   "democrat",    "democrats",
    "congress",   "senator",     "senate",       "politician", "politicians",   "politics",    "political",
    "liberal",    "liberals",    "conservative", "communist",  "communism",     "socialist",   "socialism",
    "capitalism", "president",   "government",   "vote",       "votes",         "god",         "gods",
    "jesus",      "christ",      "christian",    "church",     "bible",         "religion",    "devil",
    "pray",       "computer",    "computers",    "software",   "hardware",      "program",     "programs",
    "programmer", "programming", "unix",         "byte",       "bytes",         "kernel",      "hacker",
    "bug",        "bugs",        "debug",        "code",       "database",      "internet",    "multitasking",
    "linux",      "nuke",        "terrorism",    "perversion", "pervert",       "perverts",    "perverted",
    "obscene",    "obscenity",   "cuckold",      "cuckolds",   "consummated",   "aphrodisiac", "cheat",
    "cheating",   "affair",      "affairs",      "impotently", "concentration", "lecher",      "seductive",
    "mistresses", "programmers", "libertine",    "ludes",      "incest",        "pregnant",    "penicillin",
    "sucking",    "sterilized",  "divorce",      "divorces",   "alimony",       "bigamy",      "harem",
    "brothel",    "butt",        "asshole",      "wench",      "hag",           "harlot",      "nipple",
    "nipples",    "hangman"};

// Phrases that are lewd or cruel though each word is innocent.
constexpr std::string_view kBlockedPhrases[] = {"sleep with",   "slept with",     "sleeping with",
                                                "go to bed",    "drop acid",      "flowing bowl",
                                                "crack of ice", "up your behind", "second coming",
                                                "contract on",  "little girls",   "forces the opportunity"};

// Matched with capitals as written. nameLike tests the whole author and then each word of it, so
// "Law" also rules out "Murphy's Law", while an entry of several words such as "Fred Brooks"
// matches only the complete name. cleanAuthor has already removed a final dot, which is why "Jr"
// stands here without one.
constexpr std::string_view kBlockedAuthors[] = {
    "Anonymous", "Unknown", "Law", "Rule", "Rules", "Principle", "Corollary", "Axiom", "Theorem", "Postulate",
    "Laws", "Effect", "Paradox", "Observation", "The", "Bible", "Lemma", "Constant", "Book", "Poster",
    "Graffito", "Graffiti", "Professor", "Psychology", "Actor",
    // Whose lines in the files are computing jokes.
    "Lehenbauer", "Wirth", "Perlis", "Finkel", "Stallman", "Salzenberg", "Zoso", "Fred Brooks",
    "Frederick Brooks Jr", "Eric S. Raymond", "Eric Raymond", "E. C. Berkeley"};

// Words that name a group of people. A quotation with one of them is kept only when it has been read
// and found not to make the group its butt.
constexpr std::string_view kGroupWords[] = {
    "woman",      "women",    "womanhood", "wife",       "wives",     "girl",      "girls",      "girlfriend",
    "lady",       "ladies",   "female",    "females",    "feminine",  "husband",   "husbands",   "bride",
    "brides",     "blonde",   "blondes",   "maid",       "maids",     "maiden",    "spinster",   "housewife",
    "housewives", "widow",    "widows",    "mistresses", "men",       "male",      "males",      "bachelor",
    "bachelors",  "jew",      "jews",      "jewish",     "negro",     "irish",     "irishman",   "scot",
    "scots",      "scotch",   "scotsman",  "french",     "frenchman", "frenchmen", "englishman", "englishmen",
    "german",     "germans",  "italian",   "italians",   "chinese",   "japanese",  "russian",    "russians",
    "mexican",    "mexicans", "polish",    "indian",     "indians",   "gypsy",     "gypsies",    "eskimo",
    "arab",       "arabs",    "dutch",     "swede",      "swedes",    "canadian",  "canadians",  "blind",
    "deaf",       "cripple",  "crippled",  "dwarf",      "savage",    "savages",   "foreigner",  "foreigners",
    "natives",    "elderly",  "teenager",  "teenagers"};

// Words too plain to make a puzzle of, or that any sentence would fit.
constexpr std::string_view kStop[] = {
    "the",  "and",     "for",    "but",   "not",   "you",   "are",   "was",   "were",  "with",
    "that", "this",    "have",   "has",   "had",   "his",   "her",   "its",   "our",   "they",
    "them", "their",   "there",  "what",  "when",  "who",   "will",  "would", "can",   "all",
    "any",  "one",     "from",   "into",  "than",  "then",  "been",  "being", "some",  "such",
    "only", "also",    "just",   "very",  "more",  "most",  "much",  "does",  "did",   "about",
    "your", "she",     "him",    "which", "shall", "may",   "might", "must",  "could", "should",
    "upon", "each",    "every",  "other", "these", "those", "where", "while", "how",   "why",
    "out",  "over",    "own",    "same",  "too",   "yet",   "nor",   "let",   "off",   "get",
    "got",  "because", "though", "until", "whom",  "unto",  "thee",  "thou",  "thy",   "ever"};

} // namespace

// Fills known_ from all the lists in lower case, names_ from the proper names with their capitals
// kept, and common_ from the small sizes only. Missing files are passed over one by one; the
// constructor throws only when no word at all was found.
Words::Words(const std::filesystem::path& scowl) {
    for (const char* spelling : kSpellings) {
        for (int size : kSpellingSizes) {
            for (const char* list : {"words", "upper", "contractions"})
                eachLine(scowl / fmt::format("{}-{}.{}", spelling, list, size),
                         [&](const std::string& w) { known_.insert(lowerOf(w)); });
            // Names go into both sets: known_ lets them pass as spelled words, while names_ keeps
            // the capitals, so that isName can tell a name from an ordinary word with the same
            // letters.
            eachLine(scowl / fmt::format("{}-proper-names.{}", spelling, size), [&](const std::string& w) {
                names_.insert(w);
                known_.insert(lowerOf(w));
            });
        }
    }
    // Going from the smallest size up matters: emplace keeps the first entry, so a word listed in
    // both size 10 and size 20 stays at rank 3. Sizes 10, 20 and 35 give 3 - 0, 3 - 1 and 3 - 2.
    for (std::size_t i = 0; i < kCommonSizes.size(); ++i) {
        for (const char* spelling : {"english", "american"}) {
            eachLine(
                scowl / fmt::format("{}-words.{}", spelling, kCommonSizes[i]), [&](const std::string& w) {
                    // Capitalised words and contractions are left out, since common words serve as
                    // answers to guess.
                    if (std::islower(static_cast<unsigned char>(w[0])) && w.find('\'') == std::string::npos)
                        common_.emplace(w, static_cast<int>(kCommonSizes.size() - i));
                });
        }
    }
    if (known_.empty()) throw std::runtime_error("no word lists in " + scowl.string());
}

// Tries the word whole first, so listed contractions match as they are, then without a possessive
// ending: "Dog's" becomes "dog's" and is looked up as "dog". The size test keeps a bare "'s" from
// being looked up as an empty word.
bool Words::spelled(const std::string& word) const {
    std::string l = lowerOf(word);
    if (known_.contains(l)) return true;
    return l.size() > 2 && l.ends_with("'s") && known_.contains(l.substr(0, l.size() - 2));
}

int Words::rank(const std::string& lowerWord) const {
    auto it = common_.find(lowerWord);
    return it == common_.end() ? 0 : it->second;
}

// Compares whole words, so "class" is not caught by "ass", but each inflected form needs its own
// entry. fitForFamily strips a possessive "'s" and asks again.
bool blockedWord(const std::string& lowerWord) {
    for (auto b : kBlocked)
        if (lowerWord == b) return true;
    return false;
}

// Searches for plain substrings, so a phrase also matches when its last word runs on: "contract
// on" is found in "contract only". Words must be parted by single spaces; collapse sees to that
// before the text gets here, so a line break cannot hide a phrase.
bool blockedPhrase(const std::string& lowerText) {
    for (auto b : kBlockedPhrases)
        if (lowerText.find(b) != std::string::npos) return true;
    return false;
}

bool blockedAuthorWord(const std::string& word) {
    for (auto b : kBlockedAuthors)
        if (word == b) return true;
    return false;
}

// A match does not reject a quotation by itself: readCorpus holds it back until its fingerprint is
// in the list of those read.
bool namesAGroup(const std::string& lowerWord) {
    for (auto g : kGroupWords)
        if (lowerWord == g) return true;
    return false;
}

// Stop words may stand in a quotation; chooseBlanks just never blanks them. It also skips words
// under three letters, so those need no entry in the table.
bool isStopWord(const std::string& lowerWord) {
    for (auto s : kStop)
        if (lowerWord == s) return true;
    return false;
}

} // namespace media
