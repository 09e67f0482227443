/*
 * Runs the schema on every open, so its statements must tolerate tables that already exist.
 */
#include "platform/local/shared_file.h"

namespace platform::local {

sql::Database openShared(const std::filesystem::path& file, std::string_view schema) {
    auto db = sql::Database::open(file, sql::Open::ReadWriteCreate);
    db.exec("PRAGMA journal_mode=WAL");
    db.exec(schema);
    return db;
}

} // namespace platform::local
