/*
 * Loads a table of author names into a map from each spelling to the full form that opens its
 * line, then answers lookups from that map. The full form is entered under itself too, so a name
 * already in that form finds itself. Lookups are exact, capitals and inner spaces included, and a
 * malformed table ends construction with an exception.
 */
#include "quote_authors.h"

#include "common.h"

#include <fmt/format.h>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace media {
namespace {

std::string trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

} // namespace

AuthorTable::AuthorTable(const std::filesystem::path& file) {
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);) {
        if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
        std::vector<std::string> names;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '|');)
            names.push_back(trimmed(cell));
        for (const auto& name : names) {
            if (name.empty()) throw std::runtime_error("empty name in the author table: " + line);
            // emplace leaves an existing entry alone, so a spelling repeated for the same full
            // form passes, while "A | X" followed by "B | X" throws.
            auto [it, added] = forms_.emplace(name, names.front());
            if (!added && it->second != names.front())
                throw std::runtime_error(fmt::format("{} stands for both {} and {} in the author table", name,
                                                     it->second, names.front()));
        }
    }
    if (forms_.empty()) throw std::runtime_error("no authors in " + file.string());
}

std::optional<std::string> AuthorTable::fullForm(const std::string& written) const {
    auto it = forms_.find(written);
    if (it == forms_.end()) return std::nullopt;
    return it->second;
}

} // namespace media
