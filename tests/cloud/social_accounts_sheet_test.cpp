/*
 * Drives the account chooser through its real buttons and records what it answers. The fixture
 * builds the sheet on a canvas, and open() hands it a list of accounts and a callback that appends
 * to answers: an account when one was chosen, an empty optional when the sheet was closed or
 * replaced.
 */
#include "cloud/ui_social_accounts.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

namespace {

using Account = UISocialAccounts::Account;

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& canvasNode = scene.create("uiCanvas");
        canvasNode.add<engine::Canvas>();
        sheet = &UISocialAccounts::build(canvasNode);
        // A fixed new account lets the test know which id the new-account button must answer with.
        sheet->makeAccount = [] { return Account{"100000000000009", "Player 9"}; };
        scene.step(1 / 60.0f);
    }
    void open(std::vector<Account> accounts) {
        sheet->Init(std::move(accounts),
                    [this](std::optional<Account> a) { answers.push_back(std::move(a)); });
        sheet->Show(true);
        // Thirty steps of a sixtieth give the sheet half a second to open before a button is
        // pressed.
        for (int i = 0; i < 30; ++i)
            scene.step(1 / 60.0f);
    }

    engine::Scene scene;
    UISocialAccounts* sheet = nullptr;
    std::vector<std::optional<Account>> answers;
};

TEST_F(SheetTest, EachWayOutAnswersOnce) {
    const std::vector<Account> two{{"1", "Ann"}, {"2", "<color=red>Bob</color>"}};
    struct Case {
        std::function<void(UISocialAccounts&)> press;
        std::optional<std::string> id;
    } cases[] = {
        {[](UISocialAccounts& s) { s.btnAccounts[1]->click(); }, "2"},
        {[](UISocialAccounts& s) { s.btnClose->click(); }, std::nullopt},
        {[](UISocialAccounts& s) { s.btnNewAccount->click(); }, "100000000000009"},
    };
    for (const auto& c : cases) {
        answers.clear();
        open(two);
        EXPECT_TRUE(sheet->btnAccounts[1]->node().activeSelf());
        EXPECT_FALSE(sheet->btnAccounts[2]->node().activeSelf());
        c.press(*sheet);
        // The second press falls on a sheet that has already answered and must add nothing to
        // answers.
        c.press(*sheet);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0] ? std::optional{answers[0]->id} : std::nullopt, c.id);
    }
    EXPECT_FALSE(sheet->accountNames[1]->settings.richText) << "a player's name is never markup";
    EXPECT_EQ(sheet->accountNames[1]->text(), "<color=red>Bob</color>");
}

TEST_F(SheetTest, ASheetOpenedAgainCancelsTheOneBefore) {
    open({{"1", "Ann"}});
    open({{"1", "Ann"}});
    // The one answer belongs to the first opening, ended empty by the second Init; the second
    // opening is still waiting for a press.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].has_value());
}

} // namespace
