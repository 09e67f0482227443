/*
 * Writes the finished levels as JSON files and the definitions as an SQLite database.
 * readChapterPlan gives the number of levels in each section, and writeLevelFolders walks that
 * plan, taking levels in order and writing one file for each section and group until the groups
 * share a folder. The file names depend on the group and on the section's position in the whole
 * plan. writeDictionary works on its own and fills a new database in one transaction. Failures to
 * read or write are thrown as exceptions.
 */
#include "output.h"

#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <sqlite3.h>
#include <sstream>
#include <stdexcept>

namespace content {
namespace {

constexpr int kSectionsPerGroup = 5;
constexpr int kFirstGroupSections = 3;
// The chapter number followed by five section counts.
constexpr int kFullPlanColumns = 6;

// Group B renames the sections of groups 2 and 4 to 9, after its first eight sections.
constexpr int kRenamedFrom = 8;
// Position 8 becomes 2_1 and positions 9 to 37 become 4_1 to 9_4. Position 38 is then 10_1 for
// group B, the same name that nameA gives it.
constexpr int kRenamedCount = 30;
constexpr int kSharedFromGroup = 10;

std::string groupName(const char* prefix, int group, int part) {
    return fmt::format("{}_{}_{}", prefix, group, part);
}

// Group A skips groups 2 and 3; group B's renamed block starts with 2_1 and then runs from 4_1.
std::string nameA(int position) {
    if (position < kFirstGroupSections) {
        return groupName("base_level_group", 0, position + 1);
    }
    if (position < kFirstGroupSections + kSectionsPerGroup) {
        return groupName("base_level_group", 1, position - kFirstGroupSections + 1);
    }
    // Position 8 gives 4_1, position 12 gives 4_5 and position 13 gives 5_1.
    const int rest = position - kFirstGroupSections - kSectionsPerGroup;
    return groupName("base_level_group", 4 + rest / kSectionsPerGroup, rest % kSectionsPerGroup + 1);
}

std::string nameB(int position) {
    const char* prefix = "Velmorbase_level_group";
    if (position < kFirstGroupSections) {
        return groupName(prefix, 0, position + 1);
    }
    if (position < kRenamedFrom) {
        return groupName(prefix, 1, position - kFirstGroupSections + 1);
    }
    if (position < kRenamedFrom + kRenamedCount) {
        const int k = position - kRenamedFrom;
        if (k == 0) {
            return groupName(prefix, 2, 1);
        }
        // The k - 1 allows for 2_1, which took the first place in the block. Group B therefore
        // runs one name behind group A here: position 9 is 4_1 for B and 4_2 for A.
        return groupName(prefix, 4 + (k - 1) / kSectionsPerGroup, (k - 1) % kSectionsPerGroup + 1);
    }
    const int rest = position - kRenamedFrom - kRenamedCount;
    return groupName("base_level_group", kSharedFromGroup + rest / kSectionsPerGroup,
                     rest % kSectionsPerGroup + 1);
}

// The guided level's second line reads "1,0,V,HOW"; with the coin flag it would be "1,0,VB,HOW".
std::string lineText(const Line& line) {
    const Placement& p = line.placement;
    return fmt::format("{},{},{}{},{}", p.x, p.y, p.across ? "H" : "V", line.coin ? "B" : "", p.word);
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps line ends as written on every platform. A failed open also shows in the
    // check below, since writing to such a stream leaves it failed.
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

struct SqliteClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

void run(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocates the message, so it is copied before being freed and then thrown.
        const std::string message = error != nullptr ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("dictionary: " + message);
    }
}

} // namespace

std::vector<std::vector<int>> readChapterPlan(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::vector<std::vector<int>> plan;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        std::vector<int> cells;
        std::istringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, ',')) {
            // Every cell must hold a number, because stoi throws on an empty one. A section that
            // is not used is written as 0.
            cells.push_back(std::stoi(cell));
        }
        // Chapters must be numbered 1, 2, 3 without gaps: when two are stored, the next line has
        // to start with 3.
        if (cells.size() != kFullPlanColumns || cells[0] != static_cast<int>(plan.size()) + 1) {
            throw std::runtime_error("chapter plan line out of order: " + line);
        }
        std::vector<int> sections;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            if (cells[i] > 0) {
                sections.push_back(cells[i]);
            }
        }
        plan.push_back(std::move(sections));
    }
    return plan;
}

std::string sectionFileName(Group group, int section) {
    // Sections count from 1, the positions in the name functions from 0.
    return group == Group::A ? nameA(section - 1) : nameB(section - 1);
}

std::string sectionJson(const std::vector<Level>& levels) {
    std::string out = "{";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        // Numbering restarts in each file, from level_001. Text goes in unescaped, so wheels and
        // words must be plain letters. Width and height are written as strings.
        out +=
            fmt::format("{}\n\"level_{:03}\":{{\"b\":\"{}\",\"e\":[", i == 0 ? "" : ",", i + 1, level.wheel);
        for (std::size_t k = 0; k < level.lines.size(); ++k) {
            out += fmt::format("{}\"{}\"", k == 0 ? "" : ",", lineText(level.lines[k]));
        }
        out += fmt::format("],\"c\":\"{}\",\"d\":\"{}\"}}", level.width, level.height);
    }
    return out + "\n}\n";
}

void writeLevelFolders(const std::filesystem::path& out, const std::vector<std::vector<int>>& plan,
                       const std::vector<Level>& levels) {
    struct Folder {
        const char* name;
        Group group;
    };
    constexpr Folder kGroupFolders[] = {{"LevelA", Group::A}, {"LevelB", Group::B}};
    for (const Folder& folder : kGroupFolders) {
        // Emptying the folders first removes files of an earlier plan whose names the new one no
        // longer uses.
        std::filesystem::remove_all(out / folder.name);
        std::filesystem::create_directories(out / folder.name);
    }
    std::filesystem::remove_all(out / "Level");
    std::filesystem::create_directories(out / "Level");
    int section = 0;
    // Index of the section's first level, counted over the whole plan: sections of 10, 10 and 5
    // start at 0, 10 and 20. Levels beyond the plan's total are not written.
    int first = 0;
    for (const auto& chapter : plan) {
        for (const int count : chapter) {
            ++section;
            if (first + count > static_cast<int>(levels.size())) {
                throw std::runtime_error("chapter plan holds more levels than were built");
            }
            for (const Folder& folder : kGroupFolders) {
                // Group A's pass writes the shared sections, so they carry the names from nameA.
                if (section > kGroupSections && folder.group == Group::B) {
                    continue; // the shared folder is written once
                }
                std::vector<Level> page;
                for (int i = first; i < first + count; ++i) {
                    // forGroup needs the index in the whole game, not the place within the
                    // section, to decide on the coin flag.
                    page.push_back(forGroup(levels[static_cast<std::size_t>(i)], i, folder.group));
                }
                const char* dir = section > kGroupSections ? "Level" : folder.name;
                writeFile(out / dir / (sectionFileName(folder.group, section) + ".json"), sectionJson(page));
            }
            first += count;
        }
    }
}

void writeDictionary(const std::filesystem::path& file, const std::vector<DictionaryRow>& rows) {
    // An old file would already hold the table, and CREATE TABLE would fail.
    std::filesystem::remove(file);
    sqlite3* raw = nullptr;
    if (sqlite3_open(file.string().c_str(), &raw) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it still has to be closed.
        sqlite3_close(raw);
        throw std::runtime_error("cannot create " + file.string());
    }
    const std::unique_ptr<sqlite3, SqliteClose> db(raw);
    run(db.get(), "CREATE TABLE Word (key TEXT NOT NULL, valueType TEXT, valueInt TEXT, valueString TEXT, "
                  "valueFloat TEXT, valueLong TEXT)");
    // One transaction for all rows spares a disk commit for each insert. If an insert throws,
    // closing the database rolls the rows back.
    run(db.get(), "BEGIN");
    sqlite3_stmt* rawStatement = nullptr;
    sqlite3_prepare_v2(db.get(),
                       "INSERT INTO Word (key, valueType, valueInt, valueString, valueFloat, valueLong) "
                       "VALUES (?, '', '', ?, '', '')",
                       -1, &rawStatement, nullptr);
    // Declared after `db`, so it is destroyed first: SQLite doesn't close a connection that still
    // has an open statement.
    const std::unique_ptr<sqlite3_stmt, StatementFinalize> insert(rawStatement);
    for (const DictionaryRow& row : rows) {
        sqlite3_bind_text(insert.get(), 1, row.key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert.get(), 2, row.definition.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) {
            throw std::runtime_error("cannot insert " + row.key);
        }
        // A statement that has been stepped must be reset before new values can be bound for the
        // next row.
        sqlite3_reset(insert.get());
    }
    run(db.get(), "COMMIT");
    // Building the index after the inserts is quicker than updating it for each row. A key that
    // occurs twice makes this step throw.
    run(db.get(), "CREATE UNIQUE INDEX WordKey ON Word (key)");
}

} // namespace content
