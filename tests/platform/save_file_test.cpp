/*
 * Stores named text entries in one save file and checks replacement, deletion, restoring from a
 * backup and the handling of a damaged file. Each test works in its own temporary folder and
 * spoils files by writing raw bytes to the paths that SaveFile reports.
 */
#include "platform/storage/files.h"
#include "platform/storage/save_file.h"
#include "temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::SaveFile;

TEST(SaveFile, EntriesKeyChecksAndDeletion) {
    TempFolder folder;
    SaveFile save(folder / "game.save");
    EXPECT_FALSE(save.keyExists("UserInfo"));
    ASSERT_TRUE(save.save("UserInfo", R"({"GameMoney":200})"));
    ASSERT_TRUE(save.save("SdkUserInfo", "{}"));
    ASSERT_TRUE(save.save("UserInfo", R"({"GameMoney":250})"));
    // A new object on the same path has to find the entry, so the value cannot come from the first
    // object's memory.
    EXPECT_EQ(SaveFile(save.path()).load("UserInfo"), R"({"GameMoney":250})");
    EXPECT_TRUE(save.keyExists("SdkUserInfo"));
    EXPECT_TRUE(save.deleteKey("SdkUserInfo"));
    EXPECT_FALSE(save.keyExists("SdkUserInfo"));
    EXPECT_TRUE(save.keyExists("UserInfo"));
    EXPECT_TRUE(save.deleteFile());
    EXPECT_FALSE(fs::exists(save.path()));
    EXPECT_FALSE(save.load("UserInfo"));
}

TEST(SaveFile, RestoreTakesASoundBackupAndRefusesADamagedOne) {
    TempFolder folder;
    SaveFile local(folder / "game.save");
    ASSERT_TRUE(local.save("UserInfo", "local"));

    // A downloaded copy is the bytes of another device's save file.
    SaveFile other(folder / "other.save");
    ASSERT_TRUE(other.save("UserInfo", "cloud"));
    ASSERT_TRUE(other.save("SdkUserInfo", "rate"));
    fs::copy_file(other.path(), local.backupPath());
    EXPECT_EQ(local.backupPath(), folder / "game.save.bac");

    // The backup replaces the contents as a whole: UserInfo changes from local to cloud, and
    // SdkUserInfo appears.
    ASSERT_TRUE(local.restoreBackup());
    EXPECT_EQ(local.load("UserInfo"), "cloud");
    EXPECT_EQ(local.load("SdkUserInfo"), "rate");
    EXPECT_TRUE(local.deleteBackup());

    EXPECT_FALSE(local.restoreBackup()); // none there
    // In turn: an empty file, a header without entries, text that is not JSON, and an entry
    // holding a number instead of text. Each must be refused before the current save is touched.
    for (const std::string damaged : {"", "{\"letterwing-save\":1}", "<html>not found</html>",
                                      "{\"letterwing-save\":1,\"entries\":{\"UserInfo\":5}}"}) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the restore reads it.
        std::ofstream(local.backupPath(), std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_FALSE(local.restoreBackup()) << damaged;
        EXPECT_EQ(local.load("UserInfo"), "cloud");
    }
}

TEST(SaveFile, DamagedFileIsSetAsideBeforeANewSave) {
    TempFolder folder;
    SaveFile save(folder / "game.save");
    std::ofstream(save.path()) << "half a fi";
    // A damaged file reads as one without entries.
    EXPECT_FALSE(save.keyExists("UserInfo"));
    ASSERT_TRUE(save.save("UserInfo", "fresh"));
    EXPECT_EQ(save.load("UserInfo"), "fresh");
    int setAside = 0;
    // The test knows only the start of the new name, so it scans the folder for it.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("game.save.damaged-")) {
            ++setAside;
            EXPECT_EQ(platform::readFile(entry.path()), "half a fi");
        }
    EXPECT_EQ(setAside, 1);
}
