/*
 * Runs the account sheet from Init to a single answer. Init stores the accounts and the callback,
 * and a click on an account, on the new-account button or on close ends in answer, then closes the
 * sheet. The button and text pointers must be set before start or Init runs, as both use them
 * unchecked.
 */
#include "cloud/ui_social_accounts.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/game_music.h"

#include <algorithm>

void UISocialAccounts::start() {
    for (int i = 0; i < kShownAccounts; ++i)
        btnAccounts[static_cast<std::size_t>(i)]->onClick.connect([this, i] { AccountClick(i); });
    btnNewAccount->onClick.connect([this] { NewAccountClick(); });
    btnClose->onClick.connect([this] { CancelClick(); });
}

void UISocialAccounts::Init(std::vector<Account> accounts, Chosen chosen) {
    answer(std::nullopt); // a sheet still waiting from before is cancelled
    accounts_ = std::move(accounts);
    chosen_ = std::move(chosen);
    for (int i = 0; i < kShownAccounts; ++i) {
        // With two accounts, buttons 0 and 1 show and 2 to 4 are hidden; accounts past the fifth
        // get no button.
        const auto index = static_cast<std::size_t>(i);
        const bool shown = index < accounts_.size();
        btnAccounts[index]->node().setActive(shown);
        // Names come from other players: drawn as they are, never read as markup.
        if (shown) accountNames[index]->setText(accounts_[index].name);
    }
    infoText->setText(accounts_.empty() ? "No account on this device yet." : "Choose who is playing.");
}

void UISocialAccounts::answer(std::optional<Account> account) {
    // The callback is taken out before it is called, so a second answer finds nothing to call,
    // even one made from inside the callback.
    auto chosen = std::exchange(chosen_, {});
    if (chosen) chosen(std::move(account));
}

void UISocialAccounts::AccountClick(int index) {
    if (index < 0 || index >= static_cast<int>(accounts_.size())) return;
    VelmorGame::playClick();
    answer(accounts_[static_cast<std::size_t>(index)]);
    Close(true);
}

void UISocialAccounts::NewAccountClick() {
    // Without a bound maker the click does nothing and the sheet stays open, still waiting for an
    // answer.
    if (!makeAccount) return;
    VelmorGame::playClick();
    answer(makeAccount());
    Close(true);
}

void UISocialAccounts::CancelClick() {
    VelmorGame::playClick();
    answer(std::nullopt);
    Close(true);
}
