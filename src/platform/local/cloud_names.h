#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::local {

// A name that may stand as one part of a cloud path: not empty, no separator, no "." or "..", no
// control character. Names come from other installations, so nothing else is trusted.
bool safeName(std::string_view name);
bool safePath(const std::vector<std::string>& parts);
// Splits "a/b/c" into its parts; empty when any part is not a safe name.
std::vector<std::string> splitObjectName(std::string_view object);

} // namespace platform::local
