#pragma once

#include "engine/routine/routine.h"
#include "platform/record.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One quote level as shipped. `b` is the quote, segments split at "&", a whole-number segment being a
// blank; `d` holds per blank the wheel letters and, last, the answer, separated by ",".
struct QuoteLevelData {
    std::string a, b, c;
    std::vector<std::string> d;
    std::string e, f, g;

    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("a", &QuoteLevelData::a), field("b", &QuoteLevelData::b),
                          field("c", &QuoteLevelData::c), field("d", &QuoteLevelData::d),
                          field("e", &QuoteLevelData::e), field("f", &QuoteLevelData::f),
                          field("g", &QuoteLevelData::g)};
    }
};

// A piece of the quote: literal text, or the blank of that number (0 for the first).
struct QuoteSegment {
    std::string text;
    int blank = -1;
    bool isBlank() const { return blank >= 0; }
};

struct QuoteBlank {
    std::vector<std::string> letters; // wheel order
    std::string answer;               // as it appears in the quote
};

// A 32-bit whole number with optional sign, white space around it allowed.
bool IsBlankMarker(std::string_view segment);
std::vector<QuoteSegment> SplitQuote(std::string_view quote);
QuoteBlank ParseBlank(std::string_view entry);
// Entry of `d` for blank k: markers beyond the entries take the last again; nothing when `d` is empty.
const std::string* BlankEntry(const QuoteLevelData& level, int blank);
// White space inside the entries of `d` carries no meaning.
void CleanQuoteLevel(QuoteLevelData& level);
// The wheel letters of the first blank, without its answer.
std::vector<std::string> FirstBlankLetters(const QuoteLevelData& level);
// Why a record cannot be played: no blank, an entry without letters, or letters that do not spell
// the answer. Empty when it can.
std::string QuoteLevelFault(const QuoteLevelData& level);

// The quote levels read at start-up: levels 0 to 3 from the guide, 4 onwards from the level array.
class QuoteLevelStore {
public:
    static constexpr int kTutorialLevels = 4;
    static constexpr int kBatch = 100; // records converted per frame
    static constexpr int kLastLevel = 2003;
    static inline const char* kGuide = "QuoteLevel/QuoteGuide";
    static inline const char* kLevels = "QuoteLevel/VelmorQuote";

    // The text of a resource by name; nothing when it is missing.
    using Loader = std::function<std::optional<std::string>(std::string_view name)>;
    static Loader FolderLoader(std::filesystem::path folder);

    Loader source; // where the game's resources are read from
    std::vector<QuoteLevelData> quoteTutorialDatas;
    std::vector<QuoteLevelData> quoteLevelDatas;
    std::vector<std::vector<std::string>> firstBlankChars; // by level number
    bool readDone = false;

    // Two frames for the guide, then one per batch; a missing or malformed resource or record is a
    // logged error, and the levels read so far stay usable.
    static engine::Routine DoReadLevelData(QuoteLevelStore* store, Loader loader);

    int LevelCount() const { return static_cast<int>(quoteTutorialDatas.size() + quoteLevelDatas.size()); }
    // Level n's record, nothing when it was not read or cannot be played.
    const QuoteLevelData* Level(int n) const;

private:
    void Append(std::vector<QuoteLevelData>& into, const platform::JsonNode* node, int level);
    std::vector<bool> playable_;
};
