/*
 * Keeps typed key-value pairs in memory and saves them to an SQLite table on flush. Opening loads
 * the whole table into values; from then on reads use that map alone, and a change goes both there
 * and into pending. flush replays pending in one transaction and forgets it only after the commit,
 * so a failed save can be repeated. A database found damaged while opening is moved away and
 * replaced by an empty one, whereas other opening errors reach the caller as StorageError.
 */
#include "platform/sqlite_preferences.h"

#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"

#include <array>
#include <map>
#include <spdlog/spdlog.h>
#include <variant>

namespace platform {

namespace fs = std::filesystem;

namespace {

using Value = std::variant<std::string, long long, double>;

// In WAL mode a normal sync still keeps every commit through a killed process; only a power cut may
// lose the last ones, and the frame that saves no longer waits on the disk.
constexpr std::string_view kSchema = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)"
                                     " WITHOUT ROWID";
// SQLite keeps these beside the database; they belong to it when it is set aside.
constexpr std::array<std::string_view, 3> kSidecars = {"-wal", "-shm", "-journal"};

void bindValue(sql::Statement& statement, int index, const Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // std::int64_t can be a different type from long long (on 64-bit Linux it is long), so
            // the cast picks the integer binding explicitly.
            if constexpr (std::is_same_v<T, long long>)
                statement.bind(index, static_cast<std::int64_t>(v));
            else
                statement.bind(index, v);
        },
        value);
}

// The value column has no declared type, so SQLite keeps what was bound: 1 comes back as an
// integer and 1.0 as a real. The typed getters rely on this after a reload. Whatever is neither is
// read as text.
Value readValue(const sql::Statement& row, int column) {
    switch (row.type(column)) {
    case sql::ColumnType::Integer:
        return static_cast<long long>(row.integer(column));
    case sql::ColumnType::Real:
        return row.real(column);
    default:
        return row.text(column);
    }
}

} // namespace

// values is what readers see; pending is how it differs from the table, or from an empty table
// while wipe is set. A change to one must keep the other in step.
struct SqlitePreferences::Impl {
    fs::path file;
    std::optional<sql::Database> db;
    std::map<std::string, Value, std::less<>> values;
    // Pending changes by key: a value to write, or nothing for a deletion.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool wipe = false;
    std::optional<fs::path> setAside;

    void open() {
        try {
            openAndLoad();
        } catch (const sql::Error& error) {
            // Only damage justifies starting afresh; any other error is passed on and the file
            // stays where it is.
            if (!error.damaged()) throw;
            // The connection is closed before the file and its sidecars are renamed under it.
            db.reset();
            restartAfterDamage(error.what());
        }
    }

    void openAndLoad() {
        db = sql::Database::open(file, sql::Open::ReadWriteCreate);
        db->exec(kSchema);
        // A failed check is thrown with the corruption code so that open() handles it like damage
        // reported by SQLite itself.
        if (const std::string check = db->quickCheck(); check != "ok")
            throw sql::Error("preferences failed their check: " + check, 11 /* SQLITE_CORRUPT */);
        sql::Statement rows = db->prepare("SELECT key, value FROM prefs");
        while (rows.step())
            values.insert_or_assign(rows.text(0), readValue(rows, 1));
    }

    void restartAfterDamage(const std::string& reason) {
        // Loading may have stopped halfway, and the rows read so far must not mix with the new,
        // empty database.
        values.clear();
        setAside = platform::setAsideDamaged(file, kSidecars);
        spdlog::error("preferences {} are damaged ({}); kept as {} and started afresh", file.string(), reason,
                      setAside->string());
        // This second attempt is not retried: an error here leaves open() and makes the
        // constructor throw.
        openAndLoad();
    }

    void write() {
        sql::Transaction transaction(*db);
        // The wipe must come first. After deleteAll() and then setInt("a", 1), the row for a has
        // to survive the flush.
        if (wipe) db->exec("DELETE FROM prefs");
        sql::Statement upsert = db->prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
        sql::Statement remove = db->prepare("DELETE FROM prefs WHERE key = ?1");
        for (const auto& [key, value] : pending) {
            sql::Statement& statement = value ? upsert : remove;
            // Both statements are reused across keys, and SQLite refuses new bindings on a
            // statement that has been stepped but not reset.
            statement.reset();
            statement.bind(1, key);
            if (value) bindValue(statement, 2, *value);
            statement.step();
        }
        transaction.commit();
    }

    template <class T> std::optional<T> get(std::string_view key) const {
        const auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        // The stored type must match exactly: after setInt("n", 3), getFloat gives nothing for n
        // although hasKey is true.
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        return std::nullopt;
    }

    void set(std::string_view key, Value value) {
        values.insert_or_assign(std::string{key}, value);
        pending.insert_or_assign(std::string{key}, std::move(value));
    }
};

SqlitePreferences::SqlitePreferences(const fs::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->file = file;
    try {
        impl_->open();
    } catch (const sql::Error& error) {
        throw StorageError("cannot open the preferences " + file.string() + ": " + error.what());
    } catch (const fs::filesystem_error& error) {
        throw StorageError("cannot set aside the damaged preferences " + file.string() + ": " + error.what());
    }
}

SqlitePreferences::~SqlitePreferences() {
    try {
        // No exception may leave a destructor. flush() handles SQL errors itself, so the catch is
        // for other failures.
        if (dirty()) flush();
    } catch (const std::exception& error) {
        spdlog::error("cannot save the preferences {} at close: {}", impl_->file.string(), error.what());
    }
}

std::optional<std::string> SqlitePreferences::getString(std::string_view key) const {
    return impl_->get<std::string>(key);
}
std::optional<long long> SqlitePreferences::getInt(std::string_view key) const {
    return impl_->get<long long>(key);
}
std::optional<double> SqlitePreferences::getFloat(std::string_view key) const {
    return impl_->get<double>(key);
}
void SqlitePreferences::setString(std::string_view key, std::string_view value) {
    impl_->set(key, std::string{value});
}
void SqlitePreferences::setInt(std::string_view key, long long value) {
    impl_->set(key, value);
}
void SqlitePreferences::setFloat(std::string_view key, double value) {
    impl_->set(key, value);
}
bool SqlitePreferences::hasKey(std::string_view key) const {
    return impl_->values.contains(key);
}

void SqlitePreferences::deleteKey(std::string_view key) {
    if (auto it = impl_->values.find(key); it != impl_->values.end()) {
        impl_->values.erase(it);
        // The deletion is recorded even for a value not saved yet, since an older row may still be
        // in the table. An absent key adds nothing and does not make the store dirty.
        impl_->pending.insert_or_assign(std::string{key}, std::nullopt);
    }
}

void SqlitePreferences::deleteAll() {
    impl_->values.clear();
    // Earlier changes are void once the table is to be emptied; replaying them after the wipe
    // would bring deleted keys back.
    impl_->pending.clear();
    impl_->wipe = true;
}

bool SqlitePreferences::flush() {
    if (!dirty()) return true;
    try {
        impl_->write();
    } catch (const sql::Error& error) {
        // The changes stay pending and are tried again at the next flush.
        spdlog::error("cannot save the preferences {}: {}", impl_->file.string(), error.what());
        return false;
    }
    // Reached only after the commit, so a failed write keeps both the changes and the wipe for
    // another try.
    impl_->pending.clear();
    impl_->wipe = false;
    return true;
}

bool SqlitePreferences::dirty() const {
    return impl_->wipe || !impl_->pending.empty();
}

const std::optional<fs::path>& SqlitePreferences::setAside() const {
    return impl_->setAside;
}

} // namespace platform
