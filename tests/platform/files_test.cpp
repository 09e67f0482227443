/*
 * Checks the file helpers on real temporary folders: choosing the data and resource folders,
 * copying a shipped file once, replacing a file in one step, and MD5 digests. The folder rules are
 * tested by passing in environment values and paths as arguments, so no test has to change the
 * process environment.
 */
#include "platform/md5.h"
#include "platform/storage/files.h"
#include "temp_folder.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(DataFolder, FollowsTheXdgConvention) {
    struct Case {
        const char* given;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An explicit folder wins, then an absolute XDG value, then the home folder. A null XDG value
    // counts like an empty one, and a relative one is ignored, as the XDG convention asks for
    // absolute paths.
    const std::array cases{
        Case{"/tmp/mine", "/xdg", "/home/a", "/tmp/mine"},
        Case{"", "/xdg", "/home/a", "/xdg/letterwing"},
        Case{"", "", "/home/a", "/home/a/.local/share/letterwing"},
        Case{"", nullptr, "/home/a", "/home/a/.local/share/letterwing"},
        Case{"", "relative/xdg", "/home/a", "/home/a/.local/share/letterwing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::dataFolder(c.given, c.xdg, c.home), fs::path{c.expected}) << c.given;
}

TEST(ResourceFolder, FirstExistingCandidateFromAnyWorkingDirectory) {
    TempFolder folder;
    fs::create_directories(folder / "build" / "data");
    const auto candidates =
        platform::resourceCandidates(folder / "bin" / "letterwing", (folder / "build" / "data").string());
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], folder / "bin" / "data");
    // Only build/data exists at this point, so the search passes over bin/data. Once that is
    // created below, it wins by its earlier place in the list.
    EXPECT_EQ(platform::findFolder(candidates), folder / "build" / "data");
    fs::create_directories(folder / "bin" / "data");
    EXPECT_EQ(platform::findFolder(candidates), folder / "bin" / "data");
    EXPECT_FALSE(platform::findFolder(platform::resourceCandidates({}, "")));
    EXPECT_FALSE(platform::executablePath().empty());
}

TEST(ResourceFolder, CopiesOnceAndStaysInside) {
    TempFolder folder;
    fs::create_directories(folder / "res");
    std::ofstream(folder / "res" / "database.db") << "shipped";
    // This file really exists, so refusing ../secret below cannot be put down to a missing source.
    std::ofstream(folder / "secret") << "outside";
    const fs::path target = folder / "data" / "database.db";

    ASSERT_TRUE(platform::copyResourceOnce(folder / "res", "database.db", target));
    EXPECT_EQ(platform::readFile(target), "shipped");
    std::ofstream(folder / "res" / "database.db") << "newer";
    // True means that the target is in place, not that this call copied it.
    EXPECT_TRUE(platform::copyResourceOnce(folder / "res", "database.db", target));
    EXPECT_EQ(platform::readFile(target), "shipped"); // an existing copy is never replaced

    // The last name goes down before it climbs: a/../../secret comes to ../secret, so checking
    // only the start of a name would miss it.
    for (const char* name : {"../secret", "/etc/hostname", "", "a/../../secret"})
        EXPECT_FALSE(platform::copyResourceOnce(folder / "res", name, folder / "data" / "copy")) << name;
    EXPECT_FALSE(fs::exists(folder / "data" / "copy"));
    EXPECT_EQ(platform::insideFolder("/r", "a/./b"), fs::path{"/r/a/b"});
}

TEST(AtomicWrite, ReplacesWholeOrLeavesTheOldFile) {
    TempFolder folder;
    const fs::path file = folder / "out.txt";
    ASSERT_TRUE(platform::writeFileAtomically(file, "first"));
    ASSERT_TRUE(platform::writeFileAtomically(file, std::string(100000, 'x')));
    EXPECT_EQ(platform::readFile(file)->size(), 100000u);
    // A folder in the way of the rename: the write fails and nothing is left aside.
    fs::create_directories(folder / "blocked" / "inner");
    // The folder inner keeps blocked from being empty, so a rename cannot replace it.
    EXPECT_FALSE(platform::writeFileAtomically(folder / "blocked", "y"));
    EXPECT_TRUE(fs::is_directory(folder / "blocked"));
    // Counts regular files at the top level only. out.txt makes 1, and a temporary file left by
    // the failed write would make 2.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(Md5, LowerCaseHexOfTheBytes) {
    EXPECT_EQ(platform::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(platform::md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // The explicit length keeps the leading NUL in the input. Any input gives 16 digest bytes,
    // hence 32 hex digits.
    EXPECT_EQ(platform::md5Hex(std::string("\0\xff", 2)).size(), 32u);
}
