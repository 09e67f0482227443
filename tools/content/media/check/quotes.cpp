// Quote levels, read the way the game reads them.
#include "check.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace check {
namespace {

// The guide file gives levels 0 to 3 and the other file the 2000 after them, so a level's number
// runs from 0 to 2003. kMaxText is compared with std::string::size(), which counts bytes, so a
// letter stored in several bytes uses up more than one.
constexpr std::size_t kGuide = 4, kLevels = 2000, kMaxText = 150, kMaxBlanks = 5, kChapterSize = 8;

// A segment is a blank marker when it is a whole number, with an optional sign and white space around.
bool isMarker(const std::string& s) {
    // An empty or all-blank segment has no first visible character and is plain text, not a
    // marker.
    std::size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    if (a == std::string::npos) return false;
    std::string t = s.substr(a, b - a + 1);
    if (t[0] == '+' || t[0] == '-') t = t.substr(1);
    // After the sign is dropped, one to nine digits must remain: " -12 " is a marker, while "+",
    // "1.5" and a number of ten digits are text.
    return !t.empty() && t.size() <= 9 && std::all_of(t.begin(), t.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch));
    });
}

std::string upper(std::string s) {
    // The cast to unsigned char matters: toupper is undefined for a negative char, which bytes
    // above 127 can be.
    for (char& ch : s)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}
std::string lower(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Merges the named files into one set in lower case, so every lookup in the result must use a
// lower-case word.
std::set<std::string> wordList(const Context& c, const std::vector<std::string>& names) {
    std::set<std::string> words;
    for (const auto& n : names)
        for (const auto& w : lines(slurp(c.scowl / n)))
            if (!w.empty()) words.insert(lower(w));
    return words;
}

// The words that must never reach a family game, whatever the generator's own lists say: lewd, cruel,
// partisan or boozy words, and words that sneer at a group of people.
const std::set<std::string> kNever = {
    "sex",     "sexy",        "damn",       "hell",     "kill",     "killed",   "murder",
    "suicide", "drunk",       "naked",      "bastard",  "bastards", "bitch",    "crap",
    "stupid",  "idiot",       "republican", "democrat", "computer", "software", "unix",
    "beer",    "whiskey",     "perversion", "pervert",  "obscene",  "incest",   "bugs",
    "debug",   "programmers", "asshole",    "butt",     "wench",    "hag",      "harlot",
    "slut",    "bimbo",       "spinster",   "mistress", "adultery", "nigger",   "negro",
    "savages", "cripple",     "retard",     "midget",   "dago",     "kike",     "nipple"};

// The full forms of the author table: the first name of each line, "#" lines and blank lines skipped.
std::set<std::string> authorTable(const Context& c) {
    std::set<std::string> names;
    for (const auto& line : lines(slurp(c.authors))) {
        std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] == '#') continue;
        std::size_t bar = line.find('|');
        // The name runs from the first visible character to the bar, or to the end of the line
        // when there is no bar. The loop below then cuts the spaces before the bar, since authors
        // are compared as exact text.
        std::string name = line.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        names.insert(name);
    }
    return names;
}

// The words of a text as written, an inner apostrophe kept ("don't").
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    // The loop goes one step past the end and reads a space there, so that a word ending the text
    // is still pushed.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        char ch = i < text.size() ? text[i] : ' ';
        // An apostrophe belongs to a word only between a letter before it and a letter after it,
        // so "dogs' tails" gives "dogs" and "tails".
        bool inner = ch == '\'' && !word.empty() && i + 1 < text.size() &&
                     std::isalpha(static_cast<unsigned char>(text[i + 1]));
        if (std::isalpha(static_cast<unsigned char>(ch)) || inner) {
            word += ch;
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    return out;
}

// True when another word of the quote shows the answer: the same word, a longer word that begins with
// it ("wants" for "want"), or its stem less an ending of one or two letters ("want" for "wanted").
bool shownElsewhere(const std::string& answer, const std::vector<std::string>& words) {
    std::string a = lower(answer);
    int itself = 0;
    for (const auto& written : words) {
        std::string w = lower(written);
        // The quote text already has the answer filled in, so the first equal word is the answer
        // itself and is passed over. A second equal word goes on to the test below, where it
        // counts as showing the answer.
        if (w == a && itself++ == 0) continue;
        bool longer = w.size() >= a.size() && w.compare(0, a.size(), a) == 0;
        // For "wanted", the word "want" is two letters shorter and matches. The minimum of three
        // letters keeps "a" or "an" from counting as the stem of an answer such as "and".
        bool stem = w.size() >= 3 && w.size() < a.size() && a.size() - w.size() <= 2 &&
                    a.compare(0, w.size(), w) == 0;
        if (longer || stem) return true;
    }
    return false;
}

// Two quotes of one author that share three words of four letters or more, and most of the shorter
// one's, tell one saying twice.
bool retold(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // Reduces a quote to its distinct longer words in lower case, so a word said twice is shared
    // only once.
    auto sense = [](const std::vector<std::string>& words) {
        std::set<std::string> out;
        for (const auto& w : words)
            if (w.size() >= 4) out.insert(lower(w));
        return out;
    };
    std::set<std::string> x = sense(a), y = sense(b);
    std::size_t shared = 0;
    for (const auto& w : x)
        shared += y.count(w);
    // This is "at least 60 percent" in whole numbers. With a shorter set of 5 words, 3 shared are
    // enough (15 >= 15); with 6 words they are not (15 < 18), and 4 are needed.
    return shared >= 3 && shared * 5 >= 3 * std::min(x.size(), y.size());
}

// The text has its answers filled in. answers[i] and wheels[i] belong to the same blank, in
// reading order, because checkLevel pushes both together.
struct Level {
    std::string text, author;
    std::vector<std::string> answers, wheels;
};

// Rebuilds the quote from its record and then checks it. A record of the wrong shape leaves out
// empty; readLevels still stores it, so that the later levels keep their numbers.
void checkLevel(Context& c, const nlohmann::json& record, std::size_t number, Level& out) {
    std::string where = fmt::format("quote level {}", number);
    if (!record.is_object() || !record.contains("b") || !record["b"].is_string() || !record.contains("c") ||
        !record["c"].is_string() || !record.contains("d") || !record["d"].is_array()) {
        c.fail(where + ": not a quote record");
        return;
    }
    std::string b = record["b"], text;
    std::vector<std::string> entries;
    for (const auto& d : record["d"]) {
        std::string e = d.is_string() ? d.get<std::string>() : std::string();
        // White space goes from anywhere in an entry, not just its ends. An entry that is not a
        // string is kept as an empty one, so the entries after it still line up with their blanks.
        e.erase(std::remove_if(e.begin(), e.end(),
                               [](char ch) { return std::isspace(static_cast<unsigned char>(ch)); }),
                e.end());
        entries.push_back(e);
    }
    std::size_t marker = 0, start = 0;
    // Splits the text at "&" and fills each marker from the next entry. "A stitch in &1& saves
    // nine" with the entry "M,T,I,E,time" gives the answer "time", the wheel "MTIE" and the text
    // "A stitch in time saves nine". The number in the marker is not used; only the order of the
    // markers counts.
    while (true) {
        std::size_t amp = b.find('&', start);
        std::string seg = b.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        if (isMarker(seg)) {
            // Without entries, entries.size() - 1 below would wrap round to a huge index. Leaving
            // here keeps marker at 0, which the count check then reports.
            if (entries.empty()) break;
            // Markers beyond the last entry reuse that entry, so the loop can finish; marker keeps
            // counting, and the mismatch fails after the loop.
            const std::string& e = entries[std::min(marker, entries.size() - 1)];
            ++marker;
            std::size_t last = e.rfind(',');
            // The answer is what follows the last comma and the wheel is the letters before it. An
            // entry with no comma is all answer and leaves the wheel empty.
            std::string answer = last == std::string::npos ? e : e.substr(last + 1), wheel;
            for (std::size_t k = 0; last != std::string::npos && k < last; ++k)
                if (e[k] != ',') wheel += e[k];
            out.answers.push_back(answer);
            out.wheels.push_back(wheel);
            text += answer;
        } else {
            text += seg;
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    out.text = text;
    out.author = record["c"];
    c.expect(marker == entries.size() && marker >= 1 && marker <= kMaxBlanks,
             where + ": blanks and entries differ");
    c.expect(!out.author.empty(), where + ": no author");
    c.expect(text.size() <= kMaxText, where + ": longer than 150 characters");
    for (std::size_t i = 0; i < out.answers.size(); ++i) {
        // Sorted copies are equal just when both hold the same letters equally often. The answer
        // may be in any case, but the wheel must already be in capitals, which upper(w) == w
        // tests.
        std::string a = upper(out.answers[i]), w = out.wheels[i], sa = a, sw = w;
        std::sort(sa.begin(), sa.end());
        std::sort(sw.begin(), sw.end());
        c.expect(sa == sw && upper(w) == w, where + ": wheel does not hold the answer's letters");
        c.expect(a.size() >= 3 && a.size() <= 7, where + ": answer not 3 to 7 letters");
        c.expect(w != a, where + ": wheel not scrambled");
    }
}

// Every level of both files, checked one by one as they are read.
std::vector<Level> readLevels(Context& c, const nlohmann::json& guide, const nlohmann::json& rest) {
    std::vector<Level> levels;
    levels.reserve(kGuide + rest.size());
    for (std::size_t i = 1; i <= kGuide; ++i) {
        Level l;
        // Keys count from 1 and levels from 0, so "level_0001" is level 0. An absent key yields a
        // null record, which checkLevel reports as not a quote record.
        checkLevel(c, guide.value(fmt::format("level_{:04}", i), nlohmann::json()), i - 1, l);
        levels.push_back(l);
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        Level l;
        // Numbering goes on after the guide, so rest[0] is level 4 and a level's number equals its
        // index in levels.
        checkLevel(c, rest[i], i + kGuide, l);
        levels.push_back(l);
    }
    return levels;
}

// Every spelling list of the three spellings that is there.
std::vector<std::string> spellingLists(const Context& c) {
    std::vector<std::string> spelling;
    for (const char* s : {"english", "american", "british"}) {
        for (int size : {10, 20, 35, 40, 50, 55, 60, 70, 80, 95}) {
            for (const char* kind : {"words", "upper", "proper-names", "contractions"}) {
                // Names look like "english-words.10". All 120 combinations are tried, and those
                // with no file are passed over without a failure.
                std::string name = fmt::format("{}-{}.{}", s, kind, size);
                if (std::filesystem::exists(c.scowl / name)) spelling.push_back(std::move(name));
            }
        }
    }
    return spelling;
}

// Each word of the quote is spelled right and fit to show; a possessive counts as its word.
void checkQuoteWords(Context& c, const std::string& text, const std::string& where,
                     const std::set<std::string>& known) {
    for (const auto& word : wordsOf(text)) {
        // "dog's" is accepted when "dog" is known, and a contraction when it is listed whole. The
        // unfit list is searched with the base, so the possessive of a listed word is refused as
        // well.
        std::string w = lower(word), base = w.ends_with("'s") ? w.substr(0, w.size() - 2) : w;
        c.expect(known.contains(w) || known.contains(base), fmt::format("{}: unknown word {}", where, word));
        c.expect(!kNever.contains(base), fmt::format("{}: unfit word {}", where, word));
    }
}

} // namespace

void checkQuotes(Context& c) {
    // With exceptions turned off, bad JSON gives a discarded value that is neither object nor
    // array, so the shape test below catches it too.
    auto guide = nlohmann::json::parse(slurp(c.data / "QuoteLevel/QuoteGuide.json"), nullptr, false);
    auto rest = nlohmann::json::parse(slurp(c.data / "QuoteLevel/VelmorQuote.json"), nullptr, false);
    if (!guide.is_object() || !rest.is_array()) {
        c.fail("quote files are not JSON of the right shape");
        return;
    }
    c.expect(guide.size() == kGuide && rest.size() == kLevels,
             fmt::format("quote files hold {} and {} levels", guide.size(), rest.size()));
    const std::vector<Level> levels = readLevels(c, guide, rest);
    if (!levels.empty() && levels[0].answers.size() == 1) {
        std::string a = upper(levels[0].answers[0]);
        // The set drops repeated letters: "time" leaves four and passes, "noon" leaves two and
        // fails.
        c.expect(a.size() == 4 && std::set<char>(a.begin(), a.end()).size() == 4,
                 "level 0 needs one blank of four distinct letters");
    } else {
        c.fail("level 0 needs one blank");
    }
    // Answers must come from these lists of size 35 and below, while the other words of a quote
    // may come from any list up to size 95.
    auto common = wordList(c, {"english-words.10", "english-words.20", "english-words.35",
                               "american-words.10", "american-words.20", "american-words.35"});
    auto known = wordList(c, spellingLists(c));
    std::set<std::string> texts;
    const std::set<std::string> authors = authorTable(c);
    c.expect(!authors.empty(), "the author table is empty");
    std::size_t previousBlanks = 0;
    std::map<std::size_t, std::set<std::string>> chapterAuthors;
    std::map<std::string, std::vector<std::size_t>> byAuthor;
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const Level& l = levels[n];
        std::string where = fmt::format("quote level {}", n);
        c.expect(l.author.empty() || authors.contains(l.author),
                 fmt::format("{}: author {} is not in the author table", where, l.author));
        // Adding kGuide puts levels 0 to 3 alone in chapter 0; after that each chapter takes
        // eight, so levels 4 to 11 form chapter 1 and level 12 opens chapter 2.
        std::size_t chapter = (n + kGuide) / kChapterSize;
        c.expect(chapterAuthors[chapter].insert(l.author).second,
                 fmt::format("quote chapter {}: {} twice", chapter, l.author));
        const auto words = wordsOf(l.text);
        for (const auto& a : l.answers)
            c.expect(!shownElsewhere(a, words), fmt::format("{}: the quote gives away {}", where, a));
        auto& earlier = byAuthor[l.author];
        // Only earlier quotes by the same author are compared. The level joins the list after this
        // loop, or it would be found to retell itself.
        for (std::size_t m : earlier)
            c.expect(!retold(words, wordsOf(levels[m].text)),
                     fmt::format("{}: retells quote level {}", where, m));
        earlier.push_back(n);
        c.expect(texts.insert(lower(l.text)).second, where + ": quote repeated");
        // The number of blanks may stay the same or rise from level to level, but may not fall.
        c.expect(l.answers.size() >= previousBlanks, where + ": fewer blanks than the level before");
        previousBlanks = l.answers.size();
        for (const auto& a : l.answers)
            c.expect(common.contains(lower(a)), fmt::format("{}: answer {} not common", where, a));
        checkQuoteWords(c, l.text, where, known);
        // Closing quotation marks are stepped over to reach the real end of the sentence, so a
        // quote ending in ." passes on its full stop. An empty text yields a space and fails.
        char end = l.text.empty() ? ' ' : l.text[l.text.find_last_not_of("\"'")];
        c.expect(std::string(".!?").find(end) != std::string::npos, where + ": not a complete sentence");
    }
}

} // namespace check
