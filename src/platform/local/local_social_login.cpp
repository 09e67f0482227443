/*
 * Plays a social network from a table of accounts, with the signed-in account held in current_ and
 * its id in a small file. logIn and restore each find an account in their own way and pass the
 * outcome to answer, which signs in and queues the callback. graph needs that signed-in account,
 * because it lists the others as friends. logOut clears both the account and the file.
 */
#include "platform/local/local_social_login.h"

#include "platform/local/shared_file.h"
#include "platform/storage/files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace platform::local {
namespace {

// AUTOINCREMENT keeps SQLite from giving out a deleted row's number again, which the ids rely on.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    number INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL
);
)";
// Ids look like the network's: long decimal texts, never reused.
constexpr std::int64_t kFirstId = 100000000000000;
// The one query that graph answers, compared as a whole text, so even a different field order is
// refused.
constexpr const char* kFriendsQuery = "me/friends?fields=id,name";

// Account number 7 becomes "100000000000007".
std::string idOf(std::int64_t number) {
    return std::to_string(kFirstId + number);
}

SocialLogin::Login failed(std::string why, bool cancelled = false) {
    SocialLogin::Login login;
    login.result = ServiceResult::failure(std::move(why));
    login.cancelled = cancelled;
    return login;
}

// Leaves the result at its default; answer signs the account in only if that default is ok.
SocialLogin::Login succeeded(const LocalSocialLogin::Account& account) {
    SocialLogin::Login login;
    login.userId = account.id;
    login.userName = account.name;
    return login;
}

} // namespace

struct LocalSocialLogin::Impl {
    explicit Impl(const std::filesystem::path& folder) : db(openShared(folder / kFileName, kSchema)) {}
    sql::Database db;
};

LocalSocialLogin::LocalSocialLogin(const std::filesystem::path& cloudFolder,
                                   const std::filesystem::path& dataFolder)
    : impl_(std::make_unique<Impl>(cloudFolder)), remembered_(dataFolder / kRememberedFile) {}

LocalSocialLogin::~LocalSocialLogin() = default;

std::vector<LocalSocialLogin::Account> LocalSocialLogin::accounts() const {
    std::vector<Account> out;
    auto statement = impl_->db.prepare("SELECT number, name FROM accounts ORDER BY number");
    while (statement.step())
        out.push_back({idOf(statement.integer(0)), statement.text(1)});
    return out;
}

LocalSocialLogin::Account LocalSocialLogin::createAccount(std::string name) {
    auto statement = impl_->db.prepare("INSERT INTO accounts (name) VALUES (?1) RETURNING number");
    statement.bind(1, name);
    statement.step();
    const std::int64_t number = statement.integer(0);
    // The number is known only after the insert, so a made-up name needs this second statement:
    // number 7 becomes "Player 7".
    if (name.empty()) {
        name = "Player " + std::to_string(number);
        auto rename = impl_->db.prepare("UPDATE accounts SET name = ?2 WHERE number = ?1");
        rename.bind(1, number).bind(2, name);
        rename.step();
    }
    return {idOf(number), name};
}

// Compares the full id text against every account, so an id with anything added to it finds
// nothing.
std::optional<LocalSocialLogin::Account> LocalSocialLogin::find(const std::string& id) const {
    for (auto& account : accounts())
        if (account.id == id) return account;
    return std::nullopt;
}

void LocalSocialLogin::answer(Login login, std::function<void(const Login&)> done) {
    // A failing delivery overrides even a login that succeeded, and must do so before the sign-in
    // below, or the player would be signed in despite the reported failure.
    if (delivery_.failing()) login = failed(delivery_.result().message);
    if (login.result.ok) {
        // Signs in before the callback is queued, so loggedIn is already true when it runs. A
        // failed login leaves the current account as it was.
        signIn(Account{login.userId, login.userName});
    }
    delivery_.later([done = std::move(done), login = std::move(login)] {
        if (done) done(login);
    });
}

void LocalSocialLogin::signIn(const Account& account) {
    current_ = account;
    // A failed write only costs the later restore; the present login stays valid.
    if (!writeFileAtomically(remembered_, account.id)) spdlog::warn("could not remember the social account");
}

void LocalSocialLogin::logIn(const std::vector<std::string>&, std::function<void(const Login&)> done) {
    if (!sheet_) {
        answer(failed("no account sheet"), std::move(done));
        return;
    }
    // The handler holds this, so the login object must outlive the open sheet. It also moves done
    // away, so the sheet should answer once.
    sheet_(accounts(), [this, done = std::move(done)](std::optional<Account> chosen) mutable {
        answer(chosen ? succeeded(*chosen) : failed("cancelled", true), std::move(done));
    });
}

void LocalSocialLogin::restore(std::function<void(const Login&)> done) {
    const auto id = readFile(remembered_);
    // A missing file and an id that is no longer among the accounts end the same way, as no
    // earlier login.
    const auto account = id ? find(*id) : std::nullopt;
    answer(account ? succeeded(*account) : failed("no earlier login"), std::move(done));
}

void LocalSocialLogin::logOut() {
    current_.reset();
    std::error_code ec;
    // The error code form does not throw, so logging out with nothing remembered is harmless.
    std::filesystem::remove(remembered_, ec);
}

void LocalSocialLogin::graph(const std::string& query, std::function<void(ServiceResult, std::string)> done) {
    // Each check runs only while the result is still ok, so the first failure is the one reported
    // and json stays empty.
    ServiceResult result = delivery_.result();
    std::string json;
    if (result.ok && !current_) result = ServiceResult::failure("not logged in");
    if (result.ok && query != kFriendsQuery) result = ServiceResult::failure("unknown query " + query);
    if (result.ok) {
        nlohmann::json friends = nlohmann::json::array();
        // With accounts 1, 2 and 3 and 2 signed in, the list holds 1 and 3. Reading current_ is
        // allowed here because the check above turned its absence into a failure.
        for (const auto& account : accounts())
            if (account.id != current_->id) friends.push_back({{"id", account.id}, {"name", account.name}});
        json = nlohmann::json{{"data", friends}}.dump();
    }
    delivery_.later([done = std::move(done), result = std::move(result), json = std::move(json)] {
        if (done) done(result, json);
    });
}

} // namespace platform::local
