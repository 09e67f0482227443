/*
 * Checks preferences kept in an SQLite file against reopening, a kill during a flush, damage and a
 * locked database, and then the folder lock and the making of the data folder. Changes wait in the
 * object until flush or the destructor writes them, so the tests open a second object or
 * connection on the same file to see what was really stored. Some tests fork a child process,
 * which must end without returning into the test runner.
 */
#include "platform/sqlite_preferences.h"
#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"
#include "temp_folder.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::SqlitePreferences;

namespace {

constexpr int kKeys = 40;

std::string keyName(int i) {
    return "k" + std::to_string(i);
}

// Writes one number under every key and a text whose letter follows from it, so a mix of two
// generations shows up as a mismatch. Generation 27, for example, gives 27 % 26 = 1 and a text of
// 2000 times b.
void writeGeneration(SqlitePreferences& prefs, long long generation) {
    for (int i = 0; i < kKeys; ++i)
        prefs.setInt(keyName(i), generation);
    prefs.setString("text", std::string(2000, static_cast<char>('a' + generation % 26)));
}

} // namespace

TEST(SqlitePreferences, KeepsTypedValuesAcrossReopen) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    {
        SqlitePreferences prefs(file);
        prefs.setString("name", "Ada");
        prefs.setInt("coins", 200);
        prefs.setFloat("volume", 0.75);
        prefs.setString("gone", "x");
        EXPECT_TRUE(prefs.dirty());
        EXPECT_TRUE(prefs.flush());
        EXPECT_FALSE(prefs.dirty());
        // Comes after the flush, so the deletion too reaches the file only through the destructor.
        prefs.deleteKey("gone");
        prefs.setInt("coins", 150); // left for the destructor to flush
    }
    SqlitePreferences prefs(file);
    EXPECT_FALSE(prefs.setAside());
    EXPECT_EQ(prefs.getString("name", ""), "Ada");
    EXPECT_EQ(prefs.getInt("coins", 0), 150);
    EXPECT_DOUBLE_EQ(prefs.getFloat("volume").value_or(0), 0.75);
    EXPECT_FALSE(prefs.getInt("name"));
    EXPECT_FALSE(prefs.hasKey("gone"));

    prefs.deleteAll();
    // Set after deleteAll but written by the same flush, which has to keep that order or this key
    // would be lost as well.
    prefs.setInt("after", 1);
    ASSERT_TRUE(prefs.flush());
    SqlitePreferences again(file);
    EXPECT_FALSE(again.hasKey("name"));
    EXPECT_EQ(again.getInt("after", 0), 1);
}

// The child flushes new generations as fast as it can and is killed at some moment; whatever the moment,
// the file must load with one whole generation.
TEST(SqlitePreferences, KilledInTheMiddleOfAFlushLoadsOneWholeState) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    {
        SqlitePreferences prefs(file);
        writeGeneration(prefs, 0);
        ASSERT_TRUE(prefs.flush());
    }
    long long generation = 0;
    for (int round = 0; round < 6; ++round) {
        // No preferences object is alive in the parent at this point, as each one ends with its
        // block or round. An SQLite connection must not be carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqlitePreferences prefs(file);
            // The loop has no exit; only the kill ends the child. It goes on from the stored
            // number, so generations rise from round to round.
            for (long long generation = prefs.getInt("k0", 0) + 1;; ++generation) {
                writeGeneration(prefs, generation);
                prefs.flush();
            }
        }
        // Waits 20, 27, 34, 41, 48 and 55 ms over the six rounds, so the kill falls at different
        // moments.
        usleep(20'000 + round * 7'000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SqlitePreferences prefs(file);
        EXPECT_FALSE(prefs.setAside());
        // The first key sets the number that all the others must match. The fallback -1 is never
        // written, so a missing key cannot pass for a stored one.
        generation = prefs.getInt("k0", -1);
        for (int i = 0; i < kKeys; ++i)
            ASSERT_EQ(prefs.getInt(keyName(i), -1), generation) << "round " << round;
        EXPECT_EQ(prefs.getString("text", ""), std::string(2000, static_cast<char>('a' + generation % 26)));
    }
    // A single round may be killed before its first flush lands, so progress is checked only after
    // the last.
    EXPECT_GT(generation, 0) << "the children never got a flush through";
}

TEST(SqlitePreferences, DamagedFileIsSetAsideNotOverwritten) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    const std::string garbage(8192, 'Z');
    std::ofstream(file, std::ios::binary) << garbage;

    {
        SqlitePreferences prefs(file);
        // An assertion that stops the test, because the next line dereferences the result.
        ASSERT_TRUE(prefs.setAside());
        EXPECT_EQ(platform::readFile(*prefs.setAside()), garbage);
        EXPECT_NE(prefs.setAside()->filename().string().find("prefs.db.damaged-"), std::string::npos);
        EXPECT_FALSE(prefs.hasKey("anything"));
        prefs.setInt("fresh", 1);
        EXPECT_TRUE(prefs.flush());
    }
    SqlitePreferences reopened(file);
    // The flush made a sound file under the original name, so opening it again sets nothing aside.
    EXPECT_FALSE(reopened.setAside());
    EXPECT_EQ(reopened.getInt("fresh", 0), 1);
}

TEST(SqlitePreferences, DamagedPagesAreSetAsideToo) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    {
        SqlitePreferences prefs(file);
        for (int i = 0; i < 500; ++i)
            prefs.setString(keyName(i), std::string(100, 'v'));
        ASSERT_TRUE(prefs.flush());
    }
    // Keeps the header, so the file still opens as a database, and scribbles over its pages.
    {
        std::fstream raw(file, std::ios::in | std::ios::out | std::ios::binary);
        // Skips to byte 4196 and overwrites 6000 bytes, up to 10195. The 500 values of 100
        // characters make the file at least 50,000 bytes long, so the damage falls inside it and
        // does not extend it.
        raw.seekp(4096 + 100);
        const std::string scribble(6000, '\x7f');
        raw.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
    }
    SqlitePreferences prefs(file);
    EXPECT_TRUE(prefs.setAside());
    EXPECT_TRUE(fs::exists(*prefs.setAside()));
}

TEST(SqlitePreferences, UnopenableFileGivesAClearError) {
    TempFolder folder;
    const fs::path missing = folder / "no-such-folder" / "prefs.db";
    try {
        SqlitePreferences prefs(missing);
        // Reached only if the constructor does not throw.
        FAIL() << "opened a file in a missing folder";
    } catch (const platform::StorageError& error) {
        EXPECT_NE(std::string{error.what()}.find(missing.string()), std::string::npos) << error.what();
    }
}

TEST(FolderLock, SecondCopyOnTheSameFolderIsRefused) {
    TempFolder folder;
    {
        platform::FolderLock first(folder.path());
        // Forks while the parent holds the lock, so the child plays the second copy of the
        // program.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                platform::FolderLock second(folder.path());
            } catch (const platform::AlreadyRunning& error) {
                // Status 7 means refused with the expected message and 1 refused with another.
                // Status 0 below means the lock was granted or something else was thrown.
                _exit(std::string{error.what()}.find("already running") != std::string::npos ? 7 : 1);
            } catch (...) {
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 7);
        // The process that holds the lock is refused a second one too.
        EXPECT_THROW(platform::FolderLock again(folder.path()), platform::AlreadyRunning);
    }
    // The first lock ended with the block above, so the folder can be locked again.
    EXPECT_NO_THROW(platform::FolderLock after(folder.path()));
}

TEST(DataFolder, UnwritableFolderGivesAClearError) {
    TempFolder folder;
    std::ofstream(folder / "file") << "x";
    // A path below a regular file cannot be created by any user, whereas permission bits alone
    // would not stop root.
    const fs::path inside = folder / "file" / "letterwing";
    try {
        platform::prepareDataFolder(inside);
        FAIL() << "made a folder inside a file";
    } catch (const platform::StorageError& error) {
        EXPECT_NE(std::string{error.what()}.find(inside.string()), std::string::npos) << error.what();
    }
    EXPECT_NO_THROW(platform::prepareDataFolder(folder / "a" / "b"));
}

// A refused write is reported and nothing is lost: the changes stay pending for the next flush.
TEST(SqlitePreferences, RefusedFlushKeepsItsChangesForTheNextOne) {
    TempFolder folder;
    const fs::path file = folder / "prefs.db";
    SqlitePreferences prefs(file);
    prefs.setInt("coins", 1);
    ASSERT_TRUE(prefs.flush());

    auto other = platform::sql::Database::open(file, platform::sql::Open::ReadWrite);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and not
    // get in the way of the flush.
    other.exec("BEGIN IMMEDIATE");
    prefs.setInt("coins", 2);
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(prefs.dirty());
    other.exec("ROLLBACK");

    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
    // Reads through the other connection, so the 2 comes from the file and not from the memory of
    // prefs.
    auto read = other.prepare("SELECT value FROM prefs WHERE key = 'coins'");
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.integer(0), 2);
}
