/*
 * Checks names for use in cloud paths and cuts slash-separated object names into parts that all
 * pass that check.
 */
#include "platform/local/cloud_names.h"

#include <algorithm>

namespace platform::local {

bool safeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // characters.
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
    });
}

bool safePath(const std::vector<std::string>& parts) {
    return !parts.empty() &&
           std::all_of(parts.begin(), parts.end(), [](const auto& p) { return safeName(p); });
}

std::vector<std::string> splitObjectName(std::string_view object) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Running until start passes the size keeps a last empty part: "a/" gives "a" and "", which
    // safePath then refuses.
    while (start <= object.size()) {
        const std::size_t end = std::min(object.find('/', start), object.size());
        parts.emplace_back(object.substr(start, end - start));
        start = end + 1;
    }
    if (!safePath(parts)) parts.clear();
    return parts;
}

} // namespace platform::local
