/*
 * Maps plain structs to SQLite tables through templates that walk the record's own column list.
 * The order of that list ties the steps together: names<R>() feeds it to the SQL builders, and the
 * field at position i is bound as parameter i + 1 and read back from result column i. A write goes
 * from insert through bindField to one step. A lookup goes from findFirst or findAll through find,
 * which has the column name checked, binds the key and fills one record per row.
 */
#pragma once

#include "platform/storage/sqlite.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::sql {

// One field of a record and the column it maps to.
template <class R> struct Column {
    using Member =
        std::variant<std::string R::*, std::int64_t R::*, int R::*, double R::*, float R::*, bool R::*>;
    // A view, so the characters it points to must outlive the column list; a string literal does.
    std::string_view name;
    Member member;
};

// A record maps to the table of its name: it gives that name and lists its fields once.
template <class R>
concept MappedRecord = std::default_initializable<R> && requires {
    { R::kTable } -> std::convertible_to<std::string_view>;
    { R::columns() } -> std::convertible_to<std::span<const Column<R>>>;
};

// A value to compare a column with; always sent as a bound parameter.
using Key = std::variant<std::string_view, std::int64_t, double>;

// Reads and writes records through SQL built only from the record's own table and column names.
class ObjectMapper {
public:
    explicit ObjectMapper(Database& db) : db_(db) {}

    // An existing table is left as it is, even when the record has gained columns since. The
    // columns are declared without types, so SQLite stores a value in the type it was bound with.
    template <MappedRecord R> void createTable() { db_.exec(createSql(R::kTable, names<R>())); }

    template <MappedRecord R> void insert(const R& record) {
        // The span owns nothing, so R::columns() must return storage that outlives this call, such
        // as a static array.
        const auto columns = std::span<const Column<R>>(R::columns());
        Statement statement = db_.prepare(insertSql(R::kTable, names<R>()));
        for (std::size_t i = 0; i < columns.size(); ++i)
            bindField(statement, static_cast<int>(i) + 1, record, columns[i]);
        // An INSERT yields no rows, so one step runs it to the end; a refusal comes out as Error.
        statement.step();
    }

    // The first row whose column equals the key, or nothing. Throws std::invalid_argument for a column
    // the record does not have.
    template <MappedRecord R> std::optional<R> findFirst(std::string_view column, Key key) {
        std::vector<R> rows = find<R>(column, key, 1);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    // The -1 leaves out the LIMIT clause. No order is asked for, so the rows come as SQLite finds
    // them.
    template <MappedRecord R> std::vector<R> findAll(std::string_view column, Key key) {
        return find<R>(column, key, -1);
    }

private:
    template <MappedRecord R> static std::vector<std::string_view> names() {
        std::vector<std::string_view> out;
        for (const Column<R>& column : std::span<const Column<R>>(R::columns()))
            out.push_back(column.name);
        return out;
    }

    template <MappedRecord R> std::vector<R> find(std::string_view column, Key key, int limit) {
        const auto columns = std::span<const Column<R>>(R::columns());
        Statement statement = db_.prepare(selectSql(R::kTable, names<R>(), column, limit));
        bindKey(statement, key);
        std::vector<R> rows;
        while (statement.step()) {
            // The reference holds until the next emplace_back, which may move the rows, so the
            // record is filled within this pass.
            R& record = rows.emplace_back();
            for (std::size_t i = 0; i < columns.size(); ++i)
                readField(statement, static_cast<int>(i), record, columns[i]);
        }
        return rows;
    }

    template <class R>
    static void bindField(Statement& statement, int index, const R& record, const Column<R>& column) {
        std::visit(
            [&](auto member) {
                // Widened to bind's three types: a plain int or bool would be ambiguous between
                // the std::int64_t and double overloads.
                const auto& value = record.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>)
                    statement.bind(index, std::string_view{value});
                else if constexpr (std::is_floating_point_v<T>)
                    statement.bind(index, static_cast<double>(value));
                else
                    statement.bind(index, static_cast<std::int64_t>(value));
            },
            column.member);
    }

    template <class R>
    static void readField(const Statement& row, int index, R& record, const Column<R>& column) {
        std::visit(
            [&](auto member) {
                // The reverse of bindField, with casts back to the field's own type. A NULL reads
                // as an empty string, 0 or false.
                auto& value = record.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>)
                    value = row.text(index);
                else if constexpr (std::is_floating_point_v<T>)
                    value = static_cast<T>(row.real(index));
                else if constexpr (std::is_same_v<T, bool>)
                    value = row.integer(index) != 0;
                else
                    value = static_cast<T>(row.integer(index));
            },
            column.member);
    }

    static void bindKey(Statement& statement, const Key& key);
    static std::string createSql(std::string_view table, const std::vector<std::string_view>& columns);
    static std::string insertSql(std::string_view table, const std::vector<std::string_view>& columns);
    static std::string selectSql(std::string_view table, const std::vector<std::string_view>& columns,
                                 std::string_view where, int limit);

    // Borrowed: the database must outlive the mapper.
    Database& db_;
};

} // namespace platform::sql
