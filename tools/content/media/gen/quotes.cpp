// Quote levels from the Debian fortune files: short, complete, attributed sentences fit for a family
// game, best first, with blanks on common words and scrambled wheels. Every level is proved before
// it is written.
#include "quotes.h"

#include "common.h"
#include "quote_authors.h"
#include "quote_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <zlib.h>

namespace media {
namespace {

constexpr std::size_t kMaxLength = 150, kMinLength = 16;
constexpr int kGuideLevels = 4, kQuoteLevels = 2000, kMaxBlanks = 5;
constexpr std::size_t kMinAnswer = 3, kMaxAnswer = 7, kGuideAnswer = 4;
// Puts every dictionary quotation after every fortune, whatever their other merits.
constexpr double kReservePenalty = 100.0;

struct Quote {
    std::string text, author, key;
    double score = 0;
    bool knownAuthor = false; // the author table names the author
    bool reserve = false;     // from the dictionary, used only where the fortunes run short
};

struct Blank {
    std::size_t begin, end; // byte range of the answer in the text
};

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// The files write a dash as "--"; the game shows a real one.
constexpr std::string_view kEmDash = "\u2014";

std::string withDashes(std::string text) {
    for (std::size_t at = text.find(" -- "); at != std::string::npos; at = text.find(" -- ", at))
        text.replace(at, 4, std::string(" ") + std::string(kEmDash) + " ");
    return text;
}

std::string collapse(const std::string& text) {
    std::string out;
    for (char c : text) {
        bool space = c == ' ' || c == '\n' || c == '\t';
        if (space) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Only plain prose: letters, spaces and sentence punctuation; no digits (they would read as blank
// markers), no '&' (the segment separator), no dialogue colons, brackets or ellipses.
bool plainProse(const std::string& text) {
    std::string plain = text;
    for (std::size_t at = plain.find(kEmDash); at != std::string::npos; at = plain.find(kEmDash, at))
        plain.replace(at, kEmDash.size(), "-");
    for (char c : plain)
        if (!isLetter(c) && std::string_view(" ,.;!?'\"-").find(c) == std::string_view::npos) return false;
    if (text.find("..") != std::string::npos || text.find("--") != std::string::npos) return false;
    if (std::count(text.begin(), text.end(), '"') % 2 != 0) return false;
    // A quotation inside the quotation, with its own attribution, reads as a garble in the game.
    if (text.find(std::string("\" ") + std::string(kEmDash)) != std::string::npos) return false;
    return true;
}

bool complete(const std::string& text) {
    std::size_t first = text.find_first_not_of("\"'");
    if (first == std::string::npos || !std::isupper(static_cast<unsigned char>(text[first]))) return false;
    std::size_t last = text.find_last_not_of("\"'");
    return last != std::string::npos && std::string_view(".!?").find(text[last]) != std::string_view::npos;
}

// Words of the text as they stand, with their byte ranges (letters and inner apostrophes).
struct Token {
    std::string word;
    std::size_t begin, end;
};
std::vector<Token> tokens(const std::string& text) {
    std::vector<Token> list;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() &&
               (isLetter(text[j]) || (text[j] == '\'' && j + 1 < text.size() && isLetter(text[j + 1]))))
            ++j;
        list.push_back({text.substr(i, j - i), i, j});
        i = j;
    }
    return list;
}

std::string cleanAuthor(std::string author) {
    author = collapse(author);
    std::size_t cut = author.find_first_of(",(;[");
    if (cut != std::string::npos) author = author.substr(0, cut);
    while (!author.empty() && (author.back() == ' ' || author.back() == '.'))
        author.pop_back();
    // Initials keep their dots: "H. L. Mencken".
    if (author.size() > 1 && std::isupper(static_cast<unsigned char>(author.back())) &&
        author[author.size() - 2] == ' ')
        author += '.';
    return author;
}

bool nameLike(const std::string& author, const Words& words) {
    if (author.size() < 4 || author.size() > 30) return false;
    auto parts = tokens(author);
    if (parts.empty() || parts.size() > 4) return false;
    if (blockedAuthorWord(author)) return false;
    // Initials alone ("A. L.") name nobody.
    if (std::none_of(parts.begin(), parts.end(), [](const Token& p) { return p.word.size() >= 3; }))
        return false;
    for (const auto& p : parts) {
        bool connector = p.word == "de" || p.word == "da" || p.word == "von" || p.word == "van" ||
                         p.word == "of" || p.word == "la" || p.word == "du" || p.word == "le";
        if (!connector && !std::isupper(static_cast<unsigned char>(p.word[0]))) return false;
        if (blockedAuthorWord(p.word)) return false;
    }
    for (char c : author)
        if (!isLetter(c) && c != ' ' && c != '.' && c != '-' && c != '\'') return false;
    // A role is no author ("Psychology Professor", "Old Farmer"): some part must be a name.
    if (parts.size() > 1 && std::all_of(parts.begin(), parts.end(), [&](const Token& p) {
            return words.common(lower(p.word)) && !words.isName(p.word);
        }))
        return false;
    // A one-word author must be a name, not an ordinary word ("Anonymous").
    return parts.size() > 1 || !words.known(lower(author)) || words.isName(author);
}

struct Corpus {
    std::vector<Quote> quotes;
    std::map<std::string, int> authorCounts;
};

void readFortunes(const std::filesystem::path& file, int sourceIndex, const Words& words,
                  const AuthorTable& authors, std::vector<std::pair<Quote, int>>& raw,
                  std::map<std::string, int>& authorCounts) {
    std::istringstream in(readFile(file));
    std::string line, entry;
    auto finish = [&] {
        // The attribution is the last line that starts, after white space, with "-- ".
        std::size_t at = std::string::npos, bodyEnd = 0;
        for (std::size_t pos = entry.find("-- "); pos != std::string::npos;
             pos = entry.find("-- ", pos + 1)) {
            std::size_t lineStart = entry.rfind('\n', pos);
            lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
            if (entry.find_first_not_of(" \t", lineStart) == pos) {
                at = pos;
                bodyEnd = lineStart;
            }
        }
        if (at != std::string::npos) {
            std::string body = entry.substr(0, bodyEnd), author = cleanAuthor(entry.substr(at + 3));
            auto full = authors.fullForm(author);
            if (full) ++authorCounts[*full];
            bool indented = false;
            std::istringstream lines(body);
            for (std::string l; std::getline(lines, l);)
                if (!l.empty() && (l[0] == ' ' || l[0] == '\t')) indented = true;
            if (!indented && nameLike(author, words))
                raw.push_back(
                    {{withDashes(collapse(body)), full.value_or(author), "", 0, full.has_value(), false},
                     sourceIndex});
        }
        entry.clear();
    };
    while (std::getline(in, line)) {
        if (line == "%") {
            finish();
            continue;
        }
        entry += line + "\n";
    }
    finish();
}

std::string readCompressed(const std::filesystem::path& file) {
    gzFile in = gzopen(file.c_str(), "rb");
    if (in == nullptr) throw std::runtime_error("cannot open " + file.string());
    std::string text;
    std::array<char, 1 << 16> buffer{};
    for (int n; (n = gzread(in, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(n));
    gzclose(in);
    return text;
}

// The dictionary's illustrative quotations: lines indented further than a definition, the last of
// them ending in "--Author.".
void readDictionary(const std::filesystem::path& file, const AuthorTable& authors,
                    std::vector<std::pair<Quote, int>>& raw) {
    constexpr std::size_t kQuoteIndent = 8;
    std::istringstream in(readCompressed(file));
    std::string block;
    for (std::string line; std::getline(in, line);) {
        std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || indent < kQuoteIndent || line[indent] == '[') {
            block.clear();
            continue;
        }
        std::size_t dash = line.rfind("--");
        bool attributed = dash != std::string::npos && dash >= indent && line.back() == '.' &&
                          (dash == indent || line[dash - 1] == ' ') && dash + 2 < line.size() &&
                          std::isupper(static_cast<unsigned char>(line[dash + 2]));
        if (!attributed) {
            block += line.substr(indent) + "\n";
            continue;
        }
        block += line.substr(indent, dash - indent);
        std::string author = cleanAuthor(line.substr(dash + 2));
        auto full = authors.fullForm(author);
        raw.push_back(
            {{withDashes(collapse(block)), full.value_or(author), "", 0, full.has_value(), true}, 0});
        block.clear();
    }
}

// The dictionary breaks verse into lines that each start with a capital; prose reads better in the
// game, so a capital inside a sentence must be "I" or a name.
bool verse(const std::string& text, const Words& words) {
    auto list = tokens(text);
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::string& w = list[i].word;
        if (!std::isupper(static_cast<unsigned char>(w[0])) || w == "I" || words.isName(w)) continue;
        std::size_t before = text.find_last_not_of(" \"'", list[i].begin - 1);
        if (before != std::string::npos &&
            std::string_view(".!?").find(text[before]) == std::string_view::npos)
            return true;
    }
    return false;
}

// The dictionary cites many a clause cut out of a longer story. A reserve quote must read as a saying:
// it opens on its own subject, not on a pronoun or a link to what came before, and its first clause
// states something in the present, as a general truth does.
bool saying(const std::string& text) {
    constexpr std::string_view kOpeners[] = {
        "and",  "but",   "or",     "nor",  "for",  "yet",  "so",   "which", "that",   "who",  "whose",
        "to",   "as",    "with",   "by",   "of",   "in",   "on",   "among", "only",   "here", "there",
        "such", "these", "those",  "this", "from", "at",   "he",   "she",   "it",     "they", "his",
        "her",  "their", "its",    "we",   "our",  "my",   "thy",  "thus",  "whence", "now",  "then",
        "o",    "lest",  "though", "i",    "you",  "your", "when", "the",   "a",      "an"};
    constexpr std::string_view kVerbs[] = {"is",   "are",   "has",   "have", "hath",  "will",  "can",
                                           "must", "makes", "gives", "doth", "shall", "never", "always"};
    auto list = tokens(text);
    if (list.size() < 4) return false;
    auto has = [](const auto& table, const std::string& word) {
        return std::find(std::begin(table), std::end(table), word) != std::end(table);
    };
    if (has(kOpeners, lower(list[0].word))) return false;
    std::size_t clauseEnd = text.find_first_of(",;:.!?");
    return std::any_of(list.begin() + 1, list.end(),
                       [&](const Token& t) { return t.begin < clauseEnd && has(kVerbs, lower(t.word)); });
}

bool fitForFamily(const Quote& q, const Words& words) {
    if (q.text.size() > kMaxLength || q.text.size() < kMinLength) return false;
    if (!plainProse(q.text) || !complete(q.text)) return false;
    // Spaced stops (". . .", "man !") are the dictionary's marks of a cut.
    for (std::string_view mark : {" .", " !", " ?", " ,", " ;"})
        if (q.text.find(mark) != std::string::npos) return false;
    if (q.reserve && (verse(q.text, words) || !saying(q.text))) return false;
    if (blockedPhrase(lower(q.text))) return false;
    auto list = tokens(q.text);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& w = list[i].word;
        std::string l = lower(w);
        if (blockedWord(l) || (l.ends_with("'s") && blockedWord(l.substr(0, l.size() - 2)))) return false;
        // Shouting and misspellings: every word must be a dictionary word (a name when capitalised).
        if (w.size() > 1 && upper(w) == w && w != "I") return false;
        if (!words.spelled(w)) return false;
    }
    return true;
}

bool mentionsGroup(const std::string& text) {
    auto list = tokens(text);
    return std::any_of(list.begin(), list.end(), [](const Token& t) {
        std::string l = lower(t.word);
        return namesAGroup(l) || (l.ends_with("'s") && namesAGroup(l.substr(0, l.size() - 2)));
    });
}

std::string keyOf(const std::string& text) {
    std::string key;
    for (char c : text)
        if (isLetter(c)) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Names a quotation in the hand-kept list of those read, without copying its words: FNV-1a of its
// letters.
std::string fingerprint(const std::string& key) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return fmt::format("{:016x}", hash);
}

// The fingerprints of the list: the first word of each line; "#" starts a comment.
std::set<std::string> readFingerprints(const std::filesystem::path& file) {
    std::set<std::string> list;
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        if (std::string word; words >> word) list.insert(word);
    }
    return list;
}

// The words of four letters or more that carry a quote's sense.
std::set<std::string> sense(const std::string& text) {
    constexpr std::size_t kMinSense = 4;
    std::set<std::string> out;
    for (const auto& t : tokens(text))
        if (t.word.size() >= kMinSense) out.insert(lower(t.word));
    return out;
}

// The files often tell one saying twice in other words ("never let my schooling interfere with" and
// "get in the way of"); of an author's quotes that share most of their sense, the best one stays.
void dropRetellings(std::vector<Quote>& quotes) {
    constexpr std::size_t kMinShared = 3;
    constexpr double kShare = 0.6;
    std::map<std::string, std::vector<std::set<std::string>>> told;
    std::erase_if(quotes, [&](const Quote& q) {
        auto words = sense(q.text);
        for (const auto& other : told[q.author]) {
            std::size_t shared = static_cast<std::size_t>(std::count_if(
                words.begin(), words.end(), [&](const std::string& w) { return other.contains(w); }));
            if (shared >= kMinShared &&
                static_cast<double>(shared) >=
                    kShare * static_cast<double>(std::min(words.size(), other.size())))
                return true;
        }
        told[q.author].push_back(std::move(words));
        return false;
    });
}

double scoreOf(const Quote& q, int source, const Words& words,
               const std::map<std::string, int>& authorCounts) {
    auto list = tokens(q.text);
    int common = 0;
    for (const auto& t : list)
        common += words.common(lower(t.word)) ? 1 : 0;
    double commonShare =
        static_cast<double>(common) / static_cast<double>(std::max<std::size_t>(1, list.size()));
    double lengthPenalty = std::abs(static_cast<double>(q.text.size()) - 80.0) / 40.0;
    auto count = authorCounts.find(q.author);
    // Often-quoted authors, everyday words and a middling length make the best quotes.
    return 2.0 * commonShare + 0.6 * std::log2(1.0 + (count == authorCounts.end() ? 0 : count->second)) -
           lengthPenalty - 0.05 * source - (q.reserve ? kReservePenalty : 0.0);
}

// Quotations that wait for a reader, best first, with the fingerprint to add to the list once read.
void writeReview(const std::filesystem::path& file, std::vector<Quote> waiting) {
    std::sort(waiting.begin(), waiting.end(),
              [](const Quote& a, const Quote& b) { return a.score > b.score; });
    std::string text = "# fingerprint, then the quotation and its author, best first\n";
    for (const auto& q : waiting)
        text += fmt::format("{}  {}  -- {}\n", fingerprint(q.key), q.text, q.author);
    writeFile(file, text);
}

Corpus readCorpus(const QuoteOptions& o, const Words& words) {
    std::vector<std::pair<Quote, int>> raw;
    Corpus corpus;
    AuthorTable authors(o.authors);
    for (std::size_t i = 0; i < o.sources.size(); ++i)
        readFortunes(o.fortunes / o.sources[i], static_cast<int>(i), words, authors, raw,
                     corpus.authorCounts);
    readDictionary(o.dictionary, authors, raw);
    const std::set<std::string> read = readFingerprints(o.read);
    std::set<std::string> seen;
    std::vector<Quote> waiting;
    int strangers = 0;
    std::fprintf(stderr, "quotes: %zu attributed entries\n", raw.size());
    for (auto& [q, source] : raw) {
        q.key = keyOf(q.text);
        if (!fitForFamily(q, words) || !seen.insert(q.key).second) continue;
        // The table is the gate: a name it does not know may be a misspelling or a second form.
        if (!q.knownAuthor) {
            ++strangers;
            continue;
        }
        q.score = scoreOf(q, source, words, corpus.authorCounts);
        // No word list tells a jibe at a group from a kind word, nor a saying from a cut clause.
        if ((q.reserve || mentionsGroup(q.text)) && !read.contains(fingerprint(q.key))) {
            waiting.push_back(q);
            continue;
        }
        corpus.quotes.push_back(q);
    }
    std::fprintf(stderr, "quotes: %d left out for authors outside the table, %zu not read by hand\n",
                 strangers, waiting.size());
    if (!o.review.empty()) writeReview(o.review, std::move(waiting));
    std::sort(corpus.quotes.begin(), corpus.quotes.end(), [](const Quote& a, const Quote& b) {
        return a.score != b.score ? a.score > b.score : a.key < b.key;
    });
    dropRetellings(corpus.quotes);
    return corpus;
}

// A word that stands elsewhere in the quote, or a form of it ("want" and "wants"), solves the blank.
bool givesAway(const std::string& answer, const std::string& other) {
    constexpr std::size_t kMinStem = 3, kMaxEnding = 2;
    if (other.starts_with(answer)) return true;
    return other.size() >= kMinStem && answer.starts_with(other) &&
           answer.size() - other.size() <= kMaxEnding;
}

// Answer candidates: common words of 3 to 7 letters that the rest of the sentence helps to guess and
// that no other word of the quote gives away.
std::vector<Blank> chooseBlanks(const Quote& q, std::size_t count, const Words& words, bool guide) {
    auto list = tokens(q.text);
    std::set<std::string> authorWords;
    for (const auto& t : tokens(q.author))
        authorWords.insert(lower(t.word));
    struct Candidate {
        std::size_t token;
        int score;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& w = list[i].word;
        std::string l = lower(w);
        if (w.size() < kMinAnswer || w.size() > kMaxAnswer || w.find('\'') != std::string::npos) continue;
        bool capital = std::isupper(static_cast<unsigned char>(w[0])) != 0;
        if ((capital && i > 0) || !words.common(l) || isStopWord(l) || authorWords.contains(l)) continue;
        // Half of a hyphened word is no word to guess.
        bool hyphened = (list[i].begin > 0 && q.text[list[i].begin - 1] == '-') ||
                        (list[i].end < q.text.size() && q.text[list[i].end] == '-');
        if (hyphened) continue;
        if (std::all_of(l.begin(), l.end(), [&](char c) { return c == l[0]; })) continue;
        bool given = false;
        for (std::size_t j = 0; j < list.size() && !given; ++j)
            given = j != i && givesAway(l, lower(list[j].word));
        if (given) continue;
        std::set<char> letters(l.begin(), l.end());
        if (guide && (l.size() != kGuideAnswer || letters.size() != kGuideAnswer)) continue;
        int score = words.rank(l) * 2 + (l.size() >= 4 && l.size() <= 6 ? 2 : 0) + (i == 0 ? -1 : 0);
        candidates.push_back({i, score});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    std::vector<std::size_t> picked;
    std::set<std::string> answers;
    for (const auto& c : candidates) {
        if (picked.size() == count) break;
        bool nextToOther = std::any_of(picked.begin(), picked.end(),
                                       [&](std::size_t p) { return p + 1 == c.token || c.token + 1 == p; });
        if (nextToOther || !answers.insert(lower(list[c.token].word)).second) continue;
        picked.push_back(c.token);
    }
    if (picked.size() < count) return {};
    std::sort(picked.begin(), picked.end());
    std::vector<Blank> blanks;
    blanks.reserve(picked.size());
    for (std::size_t p : picked)
        blanks.push_back({list[p].begin, list[p].end});
    return blanks;
}

nlohmann::json levelRecord(const Quote& q, const std::vector<Blank>& blanks, Rng& rng) {
    std::string b;
    std::size_t at = 0;
    nlohmann::json d = nlohmann::json::array();
    for (std::size_t i = 0; i < blanks.size(); ++i) {
        std::string answer = q.text.substr(blanks[i].begin, blanks[i].end - blanks[i].begin);
        b += q.text.substr(at, blanks[i].begin - at) + fmt::format("&{}&", i);
        at = blanks[i].end;
        std::string wheel = upper(answer);
        std::string original = wheel;
        while (wheel == original) {
            std::vector<char> letters(wheel.begin(), wheel.end());
            rng.shuffle(letters);
            wheel.assign(letters.begin(), letters.end());
        }
        std::string entry;
        for (char c : wheel)
            entry += std::string(1, c) + ",";
        d.push_back(entry + answer);
    }
    b += q.text.substr(at);
    return {{"a", ""}, {"b", b}, {"c", q.author}, {"d", d}, {"e", ""}, {"f", ""}, {"g", ""}};
}

// Reads a written level back as the game will and checks it against its quote.
void prove(const nlohmann::json& level, const Quote& q, std::size_t blanks, bool guide) {
    auto fail = [&](const std::string& why) {
        throw std::logic_error(fmt::format("quote \"{}\": {}", q.text, why));
    };
    std::vector<std::string> segments;
    std::string b = level["b"], rebuilt;
    for (std::size_t at = 0;;) {
        std::size_t amp = b.find('&', at);
        segments.push_back(b.substr(at, amp == std::string::npos ? std::string::npos : amp - at));
        if (amp == std::string::npos) break;
        at = amp + 1;
    }
    const auto& d = level["d"];
    if (d.size() != blanks || blanks < 1 || blanks > kMaxBlanks) fail("wrong number of blanks");
    std::size_t marker = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::string& seg = segments[i];
        bool isMarker = !seg.empty() && std::all_of(seg.begin(), seg.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        });
        if (isMarker != (i % 2 == 1)) fail("a text segment reads as a blank marker");
        if (!isMarker) {
            rebuilt += seg;
            continue;
        }
        std::string entry = d[marker++];
        std::size_t last = entry.rfind(',');
        std::string answer = entry.substr(last + 1), wheel;
        for (std::size_t k = 0; k < last; k += 2) {
            if (entry[k + 1] != ',' || !std::isupper(static_cast<unsigned char>(entry[k]))) fail("bad wheel");
            wheel += entry[k];
        }
        std::string sortedWheel = wheel, sortedAnswer = upper(answer);
        std::sort(sortedWheel.begin(), sortedWheel.end());
        std::sort(sortedAnswer.begin(), sortedAnswer.end());
        if (sortedWheel != sortedAnswer) fail("wheel does not spell the answer");
        if (wheel == upper(answer)) fail("wheel not scrambled");
        if (answer.size() < kMinAnswer || answer.size() > kMaxAnswer) fail("answer length");
        if (guide && std::set<char>(wheel.begin(), wheel.end()).size() != kGuideAnswer) fail("guide answer");
        rebuilt += answer;
    }
    if (marker != blanks) fail("markers and entries differ");
    if (rebuilt != q.text || rebuilt.size() > kMaxLength) fail("text does not come back");
    if (level["c"] != q.author || q.author.empty()) fail("author");
}

constexpr std::size_t kChapterSize = 8;

// How many levels should have at least 2, 3, 4 and 5 blanks; fewer when the quotes do not allow it.
constexpr std::array<int, kMaxBlanks - 1> kWantedAtLeast = {1300, 750, 350, 120};

struct Pick {
    std::size_t quote, blanks;
};

// Spreads the band's dictionary quotes evenly among its fortunes, so that no stretch of levels is
// all old prose.
std::vector<Pick> interleaveReserve(const std::vector<Pick>& band, const std::vector<Quote>& quotes) {
    std::vector<Pick> main, reserve;
    for (const Pick& p : band)
        (quotes[p.quote].reserve ? reserve : main).push_back(p);
    std::vector<Pick> out;
    out.reserve(band.size());
    std::size_t m = 0;
    for (std::size_t r = 0; r < reserve.size(); ++r) {
        std::size_t until = (r + 1) * main.size() / (reserve.size() + 1);
        while (m < until)
            out.push_back(main[m++]);
        out.push_back(reserve[r]);
    }
    out.insert(out.end(), main.begin() + static_cast<std::ptrdiff_t>(m), main.end());
    return out;
}

// Levels 4 on: bands of rising blank counts. The bands with the most blanks are filled first, from
// the best quotes that hold enough answers, so that every band can be filled; each band then plays
// best first.
std::vector<Pick> planLevels(const std::vector<std::size_t>& capacity, const std::vector<Quote>& quotes,
                             std::vector<bool>& used) {
    std::array<int, kMaxBlanks + 1> atLeast{};
    atLeast[1] = kQuoteLevels;
    for (std::size_t k = 2; k <= kMaxBlanks; ++k) {
        int available = static_cast<int>(
            std::count_if(capacity.begin(), capacity.end(), [&](std::size_t c) { return c >= k; }));
        atLeast[k] = std::min({kWantedAtLeast[k - 2], available, atLeast[k - 1]});
    }
    std::vector<std::vector<Pick>> bands(kMaxBlanks + 1);
    int filled = 0;
    for (std::size_t k = kMaxBlanks; k >= 1; --k) {
        int want = atLeast[k] - filled;
        // No author more often than the band has chapters, so that each chapter can hear new voices.
        int perAuthor = (want + static_cast<int>(kChapterSize) - 1) / static_cast<int>(kChapterSize);
        std::map<std::string, int> inBand;
        for (std::size_t i = 0; i < capacity.size() && static_cast<int>(bands[k].size()) < want; ++i) {
            if (used[i] || capacity[i] < k || inBand[quotes[i].author] >= perAuthor) continue;
            used[i] = true;
            ++inBand[quotes[i].author];
            bands[k].push_back({i, k});
        }
        filled += static_cast<int>(bands[k].size());
        std::sort(bands[k].begin(), bands[k].end(),
                  [](const Pick& x, const Pick& y) { return x.quote < y.quote; });
        bands[k] = interleaveReserve(bands[k], quotes);
    }
    std::vector<Pick> levels;
    for (std::size_t k = 1; k <= kMaxBlanks; ++k)
        levels.insert(levels.end(), bands[k].begin(), bands[k].end());
    if (static_cast<int>(levels.size()) != kQuoteLevels)
        throw std::runtime_error(
            fmt::format("only {} quotes fit the levels: read more of the quotations waiting and list them",
                        levels.size()));
    return levels;
}

// Chapter 0 is the guide's four levels; chapter c holds levels 8c - 4 to 8c + 3.
std::size_t chapterOf(std::size_t level) {
    return (level + kGuideLevels) / kChapterSize;
}

bool chapterHas(const std::vector<Pick>& out, std::size_t chapter, const std::string& author,
                const std::vector<Quote>& quotes) {
    for (std::size_t i = 0; i < out.size(); ++i)
        if (chapterOf(kGuideLevels + i) == chapter && quotes[out[i].quote].author == author) return true;
    return false;
}

// When only quotes of authors the chapter has are left, an earlier level of the same band trades
// places with one of them, if neither chapter then hears an author twice.
bool tradeBack(std::vector<Pick>& out, std::size_t bandStart, Pick& pending,
               const std::vector<Quote>& quotes) {
    std::size_t chapter = chapterOf(kGuideLevels + out.size());
    const std::string& author = quotes[pending.quote].author;
    for (std::size_t j = out.size(); j-- > bandStart;) {
        std::size_t other = chapterOf(kGuideLevels + j);
        const std::string& placed = quotes[out[j].quote].author;
        if (other == chapter || chapterHas(out, chapter, placed, quotes) ||
            chapterHas(out, other, author, quotes))
            continue;
        std::swap(out[j], pending);
        return true;
    }
    return false;
}

// Within each band, best first, but a quote whose author the chapter already has waits for the next
// chapter: a chapter in one voice plays dull.
std::vector<Pick> spreadAuthors(const std::vector<Pick>& picks, const std::vector<Quote>& quotes) {
    std::vector<Pick> out;
    out.reserve(picks.size());
    for (std::size_t begin = 0, end = 0; begin < picks.size(); begin = end) {
        while (end < picks.size() && picks[end].blanks == picks[begin].blanks)
            ++end;
        std::vector<Pick> pending(picks.begin() + static_cast<std::ptrdiff_t>(begin),
                                  picks.begin() + static_cast<std::ptrdiff_t>(end));
        const std::size_t bandStart = out.size();
        while (!pending.empty()) {
            std::size_t chapter = chapterOf(kGuideLevels + out.size());
            auto next = std::find_if(pending.begin(), pending.end(), [&](const Pick& p) {
                return !chapterHas(out, chapter, quotes[p.quote].author, quotes);
            });
            if (next == pending.end()) {
                next = pending.begin();
                tradeBack(out, bandStart, *next, quotes);
            }
            out.push_back(*next);
            pending.erase(next);
        }
    }
    return out;
}

} // namespace

void makeQuotes(const QuoteOptions& options) {
    Words words(options.scowl);
    Corpus corpus = readCorpus(options, words);
    const auto& quotes = corpus.quotes;
    std::vector<std::size_t> capacity(quotes.size(), 0);
    for (std::size_t i = 0; i < quotes.size(); ++i)
        for (std::size_t k = kMaxBlanks; k >= 1 && capacity[i] == 0; --k)
            if (!chooseBlanks(quotes[i], k, words, false).empty()) capacity[i] = k;
    std::vector<bool> used(quotes.size(), false);
    std::set<std::string> guideAuthors;
    auto take = [&](bool first) {
        for (std::size_t i = 0; i < quotes.size(); ++i) {
            if (!used[i] && !guideAuthors.contains(quotes[i].author) &&
                !chooseBlanks(quotes[i], 1, words, first).empty()) {
                used[i] = true;
                guideAuthors.insert(quotes[i].author);
                return i;
            }
        }
        throw std::runtime_error("no quote for the guided levels");
    };
    std::vector<Pick> picks;
    picks.reserve(kGuideLevels);
    for (int level = 0; level < kGuideLevels; ++level)
        picks.push_back({take(level == 0), 1});
    auto rest = spreadAuthors(planLevels(capacity, quotes, used), quotes);
    picks.insert(picks.end(), rest.begin(), rest.end());

    nlohmann::json guide = nlohmann::json::object(), levels = nlohmann::json::array();
    for (std::size_t level = 0; level < picks.size(); ++level) {
        const Quote& q = quotes[picks[level].quote];
        bool first = level == 0;
        auto blanks = chooseBlanks(q, picks[level].blanks, words, first);
        Rng rng(0x9107eULL * 31 + level);
        nlohmann::json record = levelRecord(q, blanks, rng);
        prove(record, q, picks[level].blanks, first);
        if (level < kGuideLevels)
            guide[fmt::format("level_{:04}", level + 1)] = record;
        else
            levels.push_back(record);
    }
    long reserve =
        std::count_if(picks.begin(), picks.end(), [&](const Pick& p) { return quotes[p.quote].reserve; });
    std::fprintf(stderr, "quotes: %zu fit, %zu used, %ld of them from the dictionary\n", quotes.size(),
                 picks.size(), reserve);
    writeFile(options.out / "QuoteLevel/QuoteGuide.json", guide.dump(1) + "\n");
    writeFile(options.out / "QuoteLevel/VelmorQuote.json", levels.dump(1) + "\n");
}

} // namespace media
