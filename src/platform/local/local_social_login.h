#pragma once

#include "platform/services/social_login.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace platform::local {

// The social network as the accounts kept in the cloud folder. Logging in asks the player to pick one
// (or make one) on a sheet the game supplies; every other local account is a friend. The device
// remembers its last account in the data folder for the silent restore.
class LocalSocialLogin : public SocialLogin {
public:
    static constexpr const char* kFileName = "accounts.db";
    static constexpr const char* kRememberedFile = "social_login.txt";

    struct Account {
        std::string id;
        std::string name;
    };
    using Chosen = std::function<void(std::optional<Account>)>; // nothing: cancelled
    // Shows the accounts and answers with the one picked, or nothing.
    using Sheet = std::function<void(std::vector<Account> accounts, Chosen chosen)>;

    // Throws sql::Error when the accounts file cannot be opened or made.
    LocalSocialLogin(const std::filesystem::path& cloudFolder, const std::filesystem::path& dataFolder);
    ~LocalSocialLogin() override;

    void setSheet(Sheet sheet) { sheet_ = std::move(sheet); }
    std::vector<Account> accounts() const;
    // A new account with its own id; an empty name gets "Player" and a number.
    Account createAccount(std::string name);

    void logIn(const std::vector<std::string>& permissions, std::function<void(const Login&)> done) override;
    void restore(std::function<void(const Login&)> done) override;
    void logOut() override;
    bool loggedIn() const override { return current_.has_value(); }
    void graph(const std::string& query, std::function<void(ServiceResult, std::string json)> done) override;

    Delivery& delivery() { return delivery_; }

private:
    struct Impl;
    std::optional<Account> find(const std::string& id) const;
    void answer(Login login, std::function<void(const Login&)> done);
    void signIn(const Account& account);

    std::unique_ptr<Impl> impl_;
    std::filesystem::path remembered_;
    std::optional<Account> current_;
    Sheet sheet_;
    Delivery delivery_;
};

} // namespace platform::local
