/*
 * Wraps SQLite's C handles in move-only owners and turns its result codes into Error exceptions.
 * Database::open gives the connection, prepare compiles a Statement on it, and the statement is
 * bound, stepped until it returns false and read column by column between steps. Statement and
 * Transaction refer to the connection without owning it, so both must be gone before the Database
 * is closed.
 */
#include "platform/storage/sqlite.h"

#include <sqlite3.h>
#include <utility>

namespace platform::sql {

namespace {
[[noreturn]] void fail(sqlite3* db, int rc, std::string_view doing) {
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw Error(std::string{doing} + ": " + message, rc);
}
} // namespace

bool Error::damaged() const {
    // The low byte is the primary code, and extended codes add detail above it: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}
Statement& Statement::operator=(Statement&& other) noexcept {
    // Swapping hands this object's old statement to other, whose destructor finalises it.
    std::swap(db_, other.db_);
    std::swap(stmt_, other.stmt_);
    return *this;
}
Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::check(int rc) const {
    if (rc != SQLITE_OK) fail(db_, rc, "binding a parameter");
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the viewed characters need not
    // outlive the call.
    check(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}
Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt_, index, value));
    return *this;
}
Statement& Statement::bind(int index, double value) {
    check(sqlite3_bind_double(stmt_, index, value));
    return *this;
}
Statement& Statement::bindNull(int index) {
    check(sqlite3_bind_null(stmt_, index));
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, rc, "running a statement");
}

void Statement::reset() {
    // sqlite3_reset alone would keep the old parameter values; clearing them makes a parameter
    // NULL until it is bound again.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

ColumnType Statement::type(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return ColumnType::Integer;
    case SQLITE_FLOAT:
        return ColumnType::Real;
    case SQLITE_TEXT:
        return ColumnType::Text;
    case SQLITE_BLOB:
        return ColumnType::Blob;
    default:
        return ColumnType::Null;
    }
}

std::string Statement::text(int column) const {
    // The text call comes first because it may convert the value, and sqlite3_column_bytes then
    // gives the length of the converted text.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!data) return {};
    return std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}
std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}
double Statement::real(int column) const {
    return sqlite3_column_double(stmt_, column);
}
int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

Database Database::open(const std::filesystem::path& path, Open mode) {
    // Indexed by the value of Open, so the order must follow the enumerators.
    static constexpr int kFlags[] = {SQLITE_OPEN_READONLY, SQLITE_OPEN_READWRITE,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE};
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, kFlags[static_cast<int>(mode)], nullptr);
    if (rc != SQLITE_OK) {
        // Copied before the close: SQLite usually hands back a handle even when opening fails, and
        // that handle holds the message and must still be closed.
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw Error("opening " + path.string() + ": " + message, rc);
    }
    sqlite3_extended_result_codes(db, 1);
    // Waits up to 2000 ms for another connection's lock before reporting SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    return Database{db};
}

Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}
Database& Database::operator=(Database&& other) noexcept {
    std::swap(db_, other.db_);
    return *this;
}
Database::~Database() {
    sqlite3_close(db_);
}

void Database::exec(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a view does not promise.
    const std::string text{sql};
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string what = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw Error(what, rc);
    }
}

Statement Database::prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    // Text after the first statement is ignored, since no tail pointer is asked for; exec runs
    // several in a row.
    const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) fail(db_, rc, "preparing a statement");
    return Statement{db_, stmt};
}

std::string Database::quickCheck() {
    Statement check = prepare("PRAGMA quick_check");
    std::string findings;
    while (check.step())
        findings += (findings.empty() ? "" : "; ") + check.text(0);
    return findings;
}

Transaction::Transaction(Database& db) : db_(db) {
    // Takes the write lock at the start, so a competing writer shows up here rather than halfway
    // through. If this throws, the destructor does not run and no ROLLBACK is sent.
    db_.exec("BEGIN IMMEDIATE");
}
Transaction::~Transaction() {
    if (done_) return;
    try {
        db_.exec("ROLLBACK");
    } catch (const Error&) {
        // A failed COMMIT may have rolled back already.
    }
}
void Transaction::commit() {
    // A COMMIT that throws leaves done_ false, and the destructor then tries to roll back.
    db_.exec("COMMIT");
    done_ = true;
}

std::string quoteIdentifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        // A quote inside the name is doubled: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

} // namespace platform::sql
