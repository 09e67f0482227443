#pragma once

#include "platform/storage/sqlite.h"

#include <filesystem>
#include <string_view>

namespace platform::local {

// A database file that several games open at once: write-ahead journal, then the service's tables.
sql::Database openShared(const std::filesystem::path& file, std::string_view schema);

} // namespace platform::local
