#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameLevel;

// The developers' checks and text tools over levels and dictionary entries, apart from any screen.
namespace level_tools {

// One CSV line of a level: its answers of 3, 4, 5, 6 and 7 letters, then the cells that sit where an
// earlier cell already is.
std::string CountLine(const GameLevel& level);

enum class Finding {
    FlieWord,      // an answer "FLIE" or "FLLE"
    MissingLetter, // an answer letter the wheel lacks
    LetterShort,   // an answer needs a letter more often than the wheel holds it; the check stops
    CellClash,     // two cells at one place with different letters
    OffGrid,       // a cell beyond the level's width or height
};
struct Report {
    Finding finding;
    std::string text; // the log line
};
// What is wrong with a level, in the order it is checked; `levelNumber` names it in the lines.
std::vector<Report> FindBugs(const GameLevel& level, int levelNumber);

// A JSON array of dictionary definitions without their sources, citations and links, as one array
// text without cross-reference marks; nothing when the text is no such array.
std::optional<std::string> StripDefinitions(std::string_view json);

// "1.(noun) Text" lines of a JSON array of definitions; nothing when the text is no such array.
std::optional<std::vector<std::string>> DefinitionLines(std::string_view json);

// Level regrouping: a level is kept when it has at least 7 answers and one as long as its letters.
bool KeepForRegroup(const GameLevel& level);
// The kept levels of a level file ("level_001" on), as JSON texts; none when the file is unreadable.
std::vector<std::string> KeptLevels(std::string_view fileText);
// Kept level objects (JSON texts) in files of 16, named by group from 69 and part 1 to 5.
std::vector<std::pair<std::string, std::string>> RegroupFiles(const std::vector<std::string>& levels);

} // namespace level_tools
