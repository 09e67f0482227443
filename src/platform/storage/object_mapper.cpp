/*
 * Builds the SQL text for ObjectMapper's templates, which then prepare it and bind the values.
 * Table and column names go into the text quoted, while values stay out of it as numbered
 * parameters. The column order given here is the one by which bindField and readField count.
 */
#include "platform/storage/object_mapper.h"

#include <algorithm>
#include <stdexcept>

namespace platform::sql {

namespace {
std::string columnList(const std::vector<std::string_view>& columns) {
    std::string out;
    for (std::string_view column : columns)
        out += (out.empty() ? "" : ", ") + quoteIdentifier(column);
    return out;
}
} // namespace

void ObjectMapper::bindKey(Statement& statement, const Key& key) {
    std::visit([&](auto value) { statement.bind(1, value); }, key);
}

std::string ObjectMapper::createSql(std::string_view table, const std::vector<std::string_view>& columns) {
    return "CREATE TABLE IF NOT EXISTS " + quoteIdentifier(table) + "(" + columnList(columns) + ")";
}

std::string ObjectMapper::insertSql(std::string_view table, const std::vector<std::string_view>& columns) {
    std::string marks;
    // Numbered from 1 to match bindField: three columns give "?1, ?2, ?3".
    for (std::size_t i = 1; i <= columns.size(); ++i)
        marks += (i > 1 ? ", ?" : "?") + std::to_string(i);
    return "INSERT INTO " + quoteIdentifier(table) + "(" + columnList(columns) + ") VALUES(" + marks + ")";
}

std::string ObjectMapper::selectSql(std::string_view table, const std::vector<std::string_view>& columns,
                                    std::string_view where, int limit) {
    // SQLite can take a double-quoted name that matches no column as a string literal, so a
    // misspelt column would compare a constant instead of failing.
    if (std::find(columns.begin(), columns.end(), where) == columns.end())
        throw std::invalid_argument("the table " + std::string{table} + " has no column " +
                                    std::string{where});
    std::string sql = "SELECT " + columnList(columns) + " FROM " + quoteIdentifier(table) + " WHERE " +
                      quoteIdentifier(where) + " = ?1";
    if (limit > 0) sql += " LIMIT " + std::to_string(limit);
    return sql;
}

} // namespace platform::sql
