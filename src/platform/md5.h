#pragma once

#include <string>
#include <string_view>

namespace platform {

// The 32 lower-case hexadecimal digits of the MD5 of the bytes.
std::string md5Hex(std::string_view bytes);

} // namespace platform
