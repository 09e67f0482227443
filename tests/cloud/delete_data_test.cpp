/*
 * Checks that the delete-data dialog, once its ten-second countdown runs out, erases the stored
 * profile and the backup save and asks the game to quit, and that a later save stores nothing. The
 * fixture gives the dialog a save file in a temporary folder and a quit callback that only counts,
 * so the test can go on after the quit.
 */
#include "cloud/ui_delete_confirm_delete_data.h"
#include "cloud_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/storage/save_file.h"

namespace {

class DeleteDataTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        auto& canvas = scene.create("uiCanvas");
        canvas.add<engine::Canvas>();
        dialog = &UIDeleteConfirmDeleteData::build(canvas);
        UIDeleteConfirmDeleteData::saveFile = &save;
        UIDeleteConfirmDeleteData::quitGame = [this] { ++quits; };
        frames(1);
    }
    // Both hooks are static but point into this fixture, so they are cleared before its members
    // are destroyed.
    void TearDown() override {
        UIDeleteConfirmDeleteData::saveFile = nullptr;
        UIDeleteConfirmDeleteData::quitGame = {};
        CloudTest::TearDown();
    }
    TempFolder folder;
    platform::SaveFile save{folder / "letterwing.save"};
    UIDeleteConfirmDeleteData* dialog = nullptr;
    int quits = 0;
};

TEST_F(DeleteDataTest, TheCountdownDeletesEverythingAndNothingIsSavedAfter) {
    user().GameMoney = 777;
    GameUser::Save();
    // Fills the backup as well as the store; otherwise the later checks for emptiness could pass
    // with nothing deleted.
    ASSERT_TRUE(save.save("UserInfo", GameUser::GetMyDataWithJson()));
    ASSERT_FALSE(stored().empty());

    dialog->Show(true);
    frames(2);
    EXPECT_NE(dialog->info->text().find("<color=red>10</color>"), std::string::npos);
    seconds(9.5f);
    EXPECT_EQ(quits, 0) << "ten seconds, counted down from 10 to 1";
    EXPECT_NE(dialog->info->text().find("<color=red>1</color>"), std::string::npos);
    seconds(1);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(UIDeleteConfirmDeleteData::Deleted());
    EXPECT_TRUE(stored().empty());
    EXPECT_FALSE(std::filesystem::exists(save.path())) << "the backup's copy of the profile goes too";

    GameUser::Save();
    EXPECT_TRUE(stored().empty()) << "a save on the way out reaches nothing";
    EXPECT_FALSE(prefs.hasKey("key_useInfo"));

    dialog->btnExitClick();
    EXPECT_EQ(quits, 2) << "the exit button quits at once";
    // After the deletion a save no longer reaches the preferences, so the store is bound to them
    // again for what follows.
    foundation::LocalStore::bind(&prefs);
}

} // namespace
