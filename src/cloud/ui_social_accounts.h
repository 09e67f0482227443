#pragma once

#include "foundation/ui_dialog.h"
#include "platform/local/local_social_login.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

// The sheet that signs in to the local social network: pick one of the accounts kept in the cloud
// folder, or make a new one; every other account is a friend. Closing it cancels the login.
class UISocialAccounts : public VelmorGame::UIDialog {
public:
    using Account = platform::local::LocalSocialLogin::Account;
    using Chosen = platform::local::LocalSocialLogin::Chosen;
    static constexpr int kShownAccounts = 5;

    // Shows these accounts (the first few) and answers `chosen` once, with the pick or with nothing.
    void Init(std::vector<Account> accounts, Chosen chosen);
    void AccountClick(int index);
    void NewAccountClick();
    void CancelClick();

    // Makes a new account; bound to the local social network.
    std::function<Account()> makeAccount;

    std::array<engine::Button*, kShownAccounts> btnAccounts{};
    std::array<engine::Text*, kShownAccounts> accountNames{};
    engine::Button* btnNewAccount = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Text* infoText = nullptr;

    static UISocialAccounts& build(engine::Node& canvas);
    void start() override;

private:
    void answer(std::optional<Account> account);
    std::vector<Account> accounts_;
    Chosen chosen_;
};
