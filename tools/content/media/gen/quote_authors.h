// The one written form of every author the quotes may name, read from the hand-kept table.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace media {

class AuthorTable {
public:
    // Lines "Full Form | other spelling | ...", "#" comments and blank lines skipped.
    explicit AuthorTable(const std::filesystem::path& file);
    // The full form for a name as the quotations write it; nothing when the table does not know it.
    std::optional<std::string> fullForm(const std::string& written) const;

private:
    std::map<std::string, std::string> forms_;
};

} // namespace media
