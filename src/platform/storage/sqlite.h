#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::sql {

// A refusal of the database, with SQLite's own words and result code.
class Error : public std::runtime_error {
public:
    Error(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }
    // The file is not a database or its pages are damaged.
    bool damaged() const;

private:
    int code_;
};

enum class Open { ReadOnly, ReadWrite, ReadWriteCreate };
enum class ColumnType { Integer, Real, Text, Blob, Null };

class Statement {
public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    // Parameters count from 1, as in SQL.
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bindNull(int index);
    // True while a row is ready; false when done.
    bool step();
    void reset();

    ColumnType type(int column) const;
    std::string text(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    int columnCount() const;

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    void check(int rc) const;
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

class Database {
public:
    // Throws Error when the file cannot be opened.
    static Database open(const std::filesystem::path& path, Open mode);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    void exec(std::string_view sql);
    Statement prepare(std::string_view sql);
    // "ok" when sound, else SQLite's findings; throws when the file is not a database at all.
    std::string quickCheck();

private:
    explicit Database(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

// BEGIN IMMEDIATE ... COMMIT; rolled back when left without commit().
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

// A name written as a quoted SQL identifier; only for names from the program's own tables.
std::string quoteIdentifier(std::string_view name);

} // namespace platform::sql
