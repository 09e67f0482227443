/*
 * Checks the rules for player names, the butterfly progress bar, the profile page with its avatar
 * dialog, and the grid of academic titles. The first two tests run static functions over tables of
 * cases. The others build the real dialogs on the fixture's canvas, drive them through clicks and
 * direct calls, and read back both the nodes and the user record. Where a dialog opens or closes
 * over time, frames() steps the scene before the result is read.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "look/palette.h"
#include "meta/gift_fixture.h"
#include "meta/ui_academic_title.h"
#include "meta/ui_activity_entry.h"
#include "meta/ui_avatar.h"

namespace {

TEST(NameRules, TheFirstBrokenRuleNamesItsWarning) {
    // Sixteen characters is the longest name accepted: this string passes, and one more letter
    // gives the same warning as an empty name.
    const std::string sixteen(16, 'a');
    std::string accented;
    for (int i = 0; i < 16; ++i)
        accented += "\xC3\xA9"; // sixteen characters, thirty-two bytes
    struct Case {
        std::string name;
        std::string_view warning;
    };
    // The default name is refused only as an exact match, so "you" and "You1" pass. Spaces are
    // refused at either end but not inside, even when doubled. A lone space is not empty, so it
    // gets past the length rule and fails on the space rule.
    const Case cases[] = {
        {"", UIAvatar::nameWarning_1},
        {sixteen, ""},
        {sixteen + "a", UIAvatar::nameWarning_1},
        {"You", UIAvatar::nameWarning_4},
        {"you", ""},
        {"You1", ""},
        {" Bob", UIAvatar::nameWarning_3},
        {"Bob ", UIAvatar::nameWarning_3},
        {"Bo  Jo", ""},
        {"Zo\xC3\xAB", UIAvatar::nameWarning_2},
        {"a-b", UIAvatar::nameWarning_2},
        {"a_b", UIAvatar::nameWarning_2},
        {accented, UIAvatar::nameWarning_2}, // counted by characters, so not too long
        {" ", UIAvatar::nameWarning_3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIAvatar::NameWarning(c.name), c.warning) << '"' << c.name << '"';
}

TEST(ProfileProgress, AScenesBarShowsItsShareAndASliverIsDrawnFortyWide) {
    struct Case {
        int butterflies;
        const char* percent;
        float width;
    };
    // Fifty butterflies fill a bar 480 wide: 10 of 50 is 20%, and 0.2 * 480 = 96. One butterfly
    // would give 9.6, which is raised to 40, while zero stays at 0. Sixty is capped at a full bar.
    for (const Case c : {Case{0, "0%", 0}, Case{1, "2%", 40}, Case{10, "20%", 96}, Case{50, "100%", 480},
                         Case{60, "100%", 480}}) {
        const float f = UIActivityEntry::Progress(c.butterflies);
        EXPECT_EQ(UIActivityEntry::Percent(f), c.percent) << c.butterflies;
        EXPECT_FLOAT_EQ(UIActivityEntry::BarWidth(f), c.width) << c.butterflies;
    }
}

class ProfilePageTest : public GiftTest {
protected:
    void SetUp() override {
        GiftTest::SetUp();
        page = &UIActivityEntry::Build(*canvas);
        avatar = &UIAvatar::Build(*canvas);
        // The first-visit test shows only the page and expects the avatar dialog to open, so the
        // controller has to know both screens.
        control->uIActivityEntry = page;
        control->uIAvatar = avatar;
    }
    // The box fitted around the name is the label's parent, not the label itself.
    float nameBox() const { return titleBox().rect.sizeDelta.x; }
    engine::Node& titleBox() const { return *page->titleNameTxt->node().parent(); }
    float nameWidth() const {
        return UIActivityEntry::CalculateLengthOfText(page->titleNameTxt->text(), *page->titleNameTxt);
    }

    UIActivityEntry* page = nullptr;
    UIAvatar* avatar = nullptr;
};

TEST_F(ProfilePageTest, TheEventMarkShowsOnTuesdayEvenWithTheEventOff) {
    user().butterActicity = 2;
    // With this flag set, showing the page would also open the rename dialog, as the first-visit
    // test below expects.
    user().isShowRename = false;
    setNow(2027, 1, 5, 12); // a Tuesday
    page->Show(true);
    frames();
    EXPECT_TRUE(page->openingMarks[2]->activeSelf());
    EXPECT_FALSE(page->openingMarks[0]->activeSelf());
    page->Close(false);
    setNow(2027, 1, 7, 12); // a Thursday
    page->Show(true);
    frames();
    EXPECT_FALSE(page->openingMarks[2]->activeSelf());
}

TEST_F(ProfilePageTest, AConfirmedNameAndAvatarAreKeptAndAWrongOneKeepsTheDialogOpen) {
    user().isShowRename = false;
    page->Show(true);
    frames();
    avatar->Show(true);
    frames();
    avatar->avatarItems[5]->selfBtn->click();
    EXPECT_TRUE(avatar->avatarItems[5]->selectedCircle->activeSelf());
    EXPECT_FALSE(avatar->avatarItems[0]->selectedCircle->activeSelf());
    // The refusal leaves the chosen picture alone: the second ConfirmClick stores picture 5
    // without another click on it.
    avatar->nameInput->setText("You");
    avatar->ConfirmClick();
    frames();
    EXPECT_TRUE(avatar->GetDialogActiveSelf());
    EXPECT_EQ(avatar->nameWarningTxt->text(), UIAvatar::nameWarning_4);
    EXPECT_EQ(user().userPicture, 0); // nothing kept before confirmation
    avatar->nameInput->setText("Ada 7");
    avatar->ConfirmClick();
    frames();
    EXPECT_FALSE(avatar->GetDialogActiveSelf());
    EXPECT_EQ(user().userName, "Ada 7");
    EXPECT_EQ(user().userPicture, 5);
    EXPECT_NE(stored().find("\"userName\":\"Ada 7\""), std::string::npos);
    // The renamed label leaves room after its text; a fresh showing fits it exactly.
    EXPECT_FLOAT_EQ(nameBox(), nameWidth() + 10);
    page->Close(false);
    // No frame runs between this call and the check, so the box has to be fitted inside Show
    // itself.
    page->Show(false);
    EXPECT_FLOAT_EQ(nameBox(), nameWidth());
}

TEST_F(ProfilePageTest, TheFirstVisitOffersARenameOnceAndClosingItKeepsTheOldName) {
    user().isShowRename = true;
    page->Show(true);
    frames();
    EXPECT_TRUE(avatar->GetDialogActiveSelf());
    EXPECT_FALSE(user().isShowRename);
    // A choice made here is dropped by CloseClick, so the picture stays 0 instead of becoming 3.
    avatar->avatarItems[3]->SelectSelf();
    avatar->CloseClick();
    frames();
    EXPECT_EQ(user().userPicture, 0);
    EXPECT_EQ(user().userName, "You");
}

TEST_F(ProfilePageTest, TitlesPassedAreStarredTheCurrentLitAndCellsBeyondTheListHidden) {
    auto& titles = UIAcademicTitle::Build(*canvas);
    // Rows hold five titles, so cell 2 of row 1 is title 1 * 5 + 2 = 7, the current one. Cells 0
    // and 1 are titles already passed, cells 3 and 4 are still to come.
    titles.ShowRow(1, 7); // titles 5 to 9; the player holds title 7
    const auto& row = titles.rows[1];
    EXPECT_TRUE(row[0].star->activeSelf());
    EXPECT_FALSE(row[0].light->activeSelf());
    EXPECT_TRUE(row[2].light->activeSelf());
    EXPECT_TRUE(row[2].large->activeSelf());
    EXPECT_FALSE(row[3].star->activeSelf());
    EXPECT_FALSE(row[3].large->activeSelf());
    EXPECT_EQ(row[2].points->text(), "Brilliance " + std::to_string(UIControl::TitleBrilliance(7)));
    EXPECT_EQ(row[2].name->color, look::palette::white);
    EXPECT_NE(row[4].name->color, look::palette::white);
    for (const auto& cell : titles.rows.back())
        EXPECT_TRUE(cell.root->activeSelf()); // twenty titles fill four rows
}

} // namespace
