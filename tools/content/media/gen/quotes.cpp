// Quote levels from the Debian fortune files: short, complete, attributed sentences fit for a family
// game, best first, with blanks on common words and scrambled wheels. Every level is proved before
// it is written.
#include "quotes.h"

#include "common.h"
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

namespace media {
namespace {

constexpr std::size_t kMaxLength = 150, kMinLength = 16;
constexpr int kGuideLevels = 4, kQuoteLevels = 2000, kMaxBlanks = 5;
constexpr std::size_t kMinAnswer = 3, kMaxAnswer = 7, kGuideAnswer = 4;

struct Quote {
    std::string text, author, key;
    double score = 0;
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
                  std::vector<std::pair<Quote, int>>& raw, std::map<std::string, int>& authorCounts) {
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
            ++authorCounts[author];
            bool indented = false;
            std::istringstream lines(body);
            for (std::string l; std::getline(lines, l);)
                if (!l.empty() && (l[0] == ' ' || l[0] == '\t')) indented = true;
            if (!indented && nameLike(author, words))
                raw.push_back({{withDashes(collapse(body)), author, "", 0}, sourceIndex});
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

bool fitForFamily(const Quote& q, const Words& words) {
    if (q.text.size() > kMaxLength || q.text.size() < kMinLength) return false;
    if (!plainProse(q.text) || !complete(q.text)) return false;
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

std::string keyOf(const std::string& text) {
    std::string key;
    for (char c : text)
        if (isLetter(c)) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

Corpus readCorpus(const QuoteOptions& o, const Words& words) {
    std::vector<std::pair<Quote, int>> raw;
    Corpus corpus;
    for (std::size_t i = 0; i < o.sources.size(); ++i)
        readFortunes(o.fortunes / o.sources[i], static_cast<int>(i), words, raw, corpus.authorCounts);
    std::set<std::string> seen;
    std::fprintf(stderr, "quotes: %zu attributed entries\n", raw.size());
    for (auto& [q, source] : raw) {
        q.key = keyOf(q.text);
        if (!fitForFamily(q, words) || !seen.insert(q.key).second) continue;
        auto list = tokens(q.text);
        int common = 0;
        for (const auto& t : list)
            common += words.common(lower(t.word)) ? 1 : 0;
        double commonShare =
            static_cast<double>(common) / static_cast<double>(std::max<std::size_t>(1, list.size()));
        double lengthPenalty = std::abs(static_cast<double>(q.text.size()) - 80.0) / 40.0;
        // Often-quoted authors, everyday words and a middling length make the best quotes.
        q.score = 2.0 * commonShare + 0.6 * std::log2(1.0 + corpus.authorCounts[q.author]) - lengthPenalty -
                  0.05 * source;
        corpus.quotes.push_back(q);
    }
    std::sort(corpus.quotes.begin(), corpus.quotes.end(), [](const Quote& a, const Quote& b) {
        return a.score != b.score ? a.score > b.score : a.key < b.key;
    });
    return corpus;
}

// Answer candidates: common words of 3 to 7 letters that the rest of the sentence helps to guess.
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

// How many levels should have at least 2, 3, 4 and 5 blanks; fewer when the quotes do not allow it.
constexpr std::array<int, kMaxBlanks - 1> kWantedAtLeast = {1300, 750, 350, 120};

struct Pick {
    std::size_t quote, blanks;
};

// Levels 4 on: bands of rising blank counts. The bands with the most blanks are filled first, from
// the best quotes that hold enough answers, so that every band can be filled; each band then plays
// best first.
std::vector<Pick> planLevels(const std::vector<std::size_t>& capacity, std::vector<bool>& used) {
    std::array<int, kMaxBlanks + 1> atLeast{};
    atLeast[1] = kQuoteLevels;
    for (std::size_t k = 2; k <= kMaxBlanks; ++k) {
        int available = static_cast<int>(
            std::count_if(capacity.begin(), capacity.end(), [&](std::size_t c) { return c >= k; }));
        atLeast[k] = std::min({kWantedAtLeast[k - 2], available, atLeast[k - 1]});
    }
    std::vector<std::vector<Pick>> bands(kMaxBlanks + 1);
    for (std::size_t k = kMaxBlanks; k >= 1; --k) {
        int want = atLeast[k] - (k < kMaxBlanks ? atLeast[k + 1] : 0);
        for (std::size_t i = 0; i < capacity.size() && static_cast<int>(bands[k].size()) < want; ++i) {
            if (used[i] || capacity[i] < k) continue;
            used[i] = true;
            bands[k].push_back({i, k});
        }
        std::sort(bands[k].begin(), bands[k].end(),
                  [](const Pick& x, const Pick& y) { return x.quote < y.quote; });
    }
    std::vector<Pick> levels;
    for (std::size_t k = 1; k <= kMaxBlanks; ++k)
        levels.insert(levels.end(), bands[k].begin(), bands[k].end());
    if (static_cast<int>(levels.size()) != kQuoteLevels)
        throw std::runtime_error(fmt::format("only {} quotes fit the levels", levels.size()));
    return levels;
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
    auto take = [&](bool first) {
        for (std::size_t i = 0; i < quotes.size(); ++i) {
            if (!used[i] && !chooseBlanks(quotes[i], 1, words, first).empty()) {
                used[i] = true;
                return i;
            }
        }
        throw std::runtime_error("no quote for the guided levels");
    };
    std::vector<Pick> picks;
    picks.reserve(kGuideLevels);
    for (int level = 0; level < kGuideLevels; ++level)
        picks.push_back({take(level == 0), 1});
    auto rest = planLevels(capacity, used);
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
    std::fprintf(stderr, "quotes: %zu fit, %zu used\n", quotes.size(), picks.size());
    writeFile(options.out / "QuoteLevel/QuoteGuide.json", guide.dump(1) + "\n");
    writeFile(options.out / "QuoteLevel/VelmorQuote.json", levels.dump(1) + "\n");
}

} // namespace media
