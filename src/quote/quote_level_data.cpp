/*
 * Turns the JSON text of the quote levels into records and decides which of them can be played.
 * DoReadLevelData loads the guide and then the level array, and passes each node to Append, which
 * cleans, checks and stores it; Level afterwards hands out just the records that passed. The check
 * splits quotes and blank entries with the same functions that are offered to other code. The
 * lists by level number grow in call order, so the guide's slots must all be appended before the
 * array's.
 */
#include "quote/quote_level_data.h"

#include "platform/storage/files.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// result therefore has at least one element, which ParseBlank relies on. In the last round `at` is
// npos and substr cuts the oversized count to what is left.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.emplace_back(text.substr(from, at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

bool IsBlankMarker(std::string_view segment) {
    while (!segment.empty() && IsSpace(segment.front()))
        segment.remove_prefix(1);
    while (!segment.empty() && IsSpace(segment.back()))
        segment.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so a plus is removed first. " +12 " is a blank;
    // "12a" stops at the "a" and stays text, as does a number too big for an int.
    if (!segment.empty() && segment.front() == '+') segment.remove_prefix(1);
    if (segment.empty()) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(segment.data(), segment.data() + segment.size(), value);
    return error == std::errc{} && end == segment.data() + segment.size();
}

std::vector<QuoteSegment> SplitQuote(std::string_view quote) {
    std::vector<QuoteSegment> segments;
    int blanks = 0;
    for (std::string& part : SplitAt(quote, '&')) {
        if (IsBlankMarker(part)) {
            segments.push_back({std::move(part), blanks++});
        } else {
            segments.push_back({std::move(part), -1});
        }
    }
    return segments;
}

// "c,a,t,cat" gives the letters c, a, t and the answer "cat". An entry without a comma is all
// answer and has no letters.
QuoteBlank ParseBlank(std::string_view entry) {
    std::vector<std::string> items = SplitAt(entry, ',');
    QuoteBlank blank;
    blank.answer = std::move(items.back());
    items.pop_back();
    blank.letters = std::move(items);
    return blank;
}

const std::string* BlankEntry(const QuoteLevelData& level, int blank) {
    if (level.d.empty() || blank < 0) return nullptr;
    return &level.d[std::min<std::size_t>(static_cast<std::size_t>(blank), level.d.size() - 1)];
}

void CleanQuoteLevel(QuoteLevelData& level) {
    for (std::string& entry : level.d)
        std::erase_if(entry, IsSpace);
}

std::vector<std::string> FirstBlankLetters(const QuoteLevelData& level) {
    if (level.d.empty()) return {};
    return ParseBlank(level.d.front()).letters;
}

std::string QuoteLevelFault(const QuoteLevelData& level) {
    const auto segments = SplitQuote(level.b);
    // The number of blanks is not compared with the number of entries, since BlankEntry lets later
    // blanks share the last one.
    const auto blanks = std::count_if(segments.begin(), segments.end(), [](auto& s) { return s.isBlank(); });
    if (blanks == 0) return "its quote has no blank";
    if (level.d.empty()) return "it has no blank entries";
    for (std::size_t i = 0; i < level.d.size(); ++i) {
        const QuoteBlank blank = ParseBlank(level.d[i]);
        std::string letters;
        for (const std::string& letter : blank.letters) {
            // The size is in bytes, so an empty item is refused, and so is a character that takes
            // several bytes in UTF-8.
            if (letter.size() != 1) return fmt::format("blank {} has the wheel item '{}'", i, letter);
            letters += Upper(letter);
        }
        std::string answer = Upper(blank.answer);
        std::ranges::sort(letters);
        std::ranges::sort(answer);
        // Sorted upper-case strings compare the letters with their repeats but without their
        // order: T, a, c and "Cat" both become "ACT".
        if (letters.size() < 2 || letters != answer)
            return fmt::format("the letters of blank {} do not spell '{}'", i, blank.answer);
    }
    return {};
}

QuoteLevelStore::Loader QuoteLevelStore::FolderLoader(std::filesystem::path folder) {
    return [folder = std::move(folder)](std::string_view name) {
        return platform::readFile(folder / (std::string(name) + ".json"));
    };
}

// Level 4 is element 0 of quoteLevelDatas. The pointer leads into a vector that grows during
// reading, so it must not be kept across frames before readDone.
const QuoteLevelData* QuoteLevelStore::Level(int n) const {
    if (n < 0 || n >= LevelCount() || !playable_[static_cast<std::size_t>(n)]) return nullptr;
    if (n < kTutorialLevels) return &quoteTutorialDatas[static_cast<std::size_t>(n)];
    return &quoteLevelDatas[static_cast<std::size_t>(n - kTutorialLevels)];
}

// Every slot is filled, readable or not, so that level numbers stay the indices of the lists.
void QuoteLevelStore::Append(std::vector<QuoteLevelData>& into, const platform::JsonNode* node, int level) {
    QuoteLevelData record;
    std::string fault;
    if (!node || !platform::readRecord(*node, record)) {
        fault = "it is not a record";
    } else {
        // Cleaning comes before the check: in "c, a,t,cat" the item " a" would otherwise count as
        // two bytes and be refused.
        CleanQuoteLevel(record);
        fault = QuoteLevelFault(record);
    }
    if (!fault.empty()) spdlog::error("Quote level {} cannot be played: {}", level, fault);
    // All three lists get one element per call, which keeps them aligned. `level` serves the log
    // alone; the real number follows from the order of the calls.
    playable_.push_back(fault.empty());
    firstBlankChars.push_back(fault.empty() ? FirstBlankLetters(record) : std::vector<std::string>{});
    into.push_back(std::move(record));
}

namespace {

std::optional<platform::JsonDocument> LoadJson(const QuoteLevelStore::Loader& loader, const char* name) {
    std::optional<std::string> text = loader ? loader(name) : std::nullopt;
    if (!text) {
        spdlog::error("Quote levels: the resource {} is missing", name);
        return std::nullopt;
    }
    auto document = platform::JsonDocument::parse(*text);
    if (!document) spdlog::error("Quote levels: the resource {} is not JSON", name);
    return document;
}

} // namespace

// The loader is taken by value so that it lives in the coroutine across its suspensions; the store
// is only pointed to and must outlive the routine.
engine::Routine QuoteLevelStore::DoReadLevelData(QuoteLevelStore* store, Loader loader) {
    // A guide that cannot be read still takes its four slots, so that level numbers hold.
    const auto guide = LoadJson(loader, kGuide);
    const bool guideIsObject = guide && guide->root().isObject();
    if (guide && !guideIsObject) spdlog::error("Quote levels: {} is not an object", kGuide);
    for (int i = 1; i <= kTutorialLevels; ++i) {
        // The guide's names count from 1 and the levels from 0, so level_0001 becomes level 0.
        const auto member =
            guideIsObject ? guide->root().member(fmt::format("level_{:04}", i)) : std::nullopt;
        store->Append(store->quoteTutorialDatas, member ? &*member : nullptr, i - 1);
    }
    co_await engine::NextFrame{};
    if (auto levels = LoadJson(loader, kLevels)) {
        const platform::JsonNode root = levels->root();
        if (!root.isArray()) spdlog::error("Quote levels: {} is not an array", kLevels);
        for (std::size_t at = 0; at < root.size();) {
            co_await engine::EndOfFrame{};
            // The inner loop advances `at` for both loops: 250 records are read as 100, 100 and
            // 50, with a wait before each batch.
            for (const std::size_t end = std::min(root.size(), at + kBatch); at < end; ++at) {
                const platform::JsonNode node = root.at(at);
                store->Append(store->quoteLevelDatas, &node, static_cast<int>(at) + kTutorialLevels);
            }
        }
    }
    // Set after failures too, so it says that reading is over, not that any level was found.
    store->readDone = true;
}
