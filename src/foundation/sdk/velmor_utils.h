#pragma once

#include "foundation/utils.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace VelmorSDK {

// The SDK's helpers: the shared ones (integers, MD5 names, installed packages) and its own log,
// time stamps and file writing.
class VelmorUtils : public foundation::SharedUtils {
public:
    static void Log(std::string_view log);
    static std::int32_t GetTimeStamp(bool isUtc) { return VelmorGame::Utils::GetTimeStamp(isUtc); }
    // Creates the folder part of the path, then replaces the file whole. The bytes go to a sibling first
    // and are renamed into place, so a failed write never leaves a half file under the name.
    // Throws std::filesystem::filesystem_error or std::runtime_error on failure.
    static void CreateFile(const std::string& filePath, std::span<const std::uint8_t> content);
};

} // namespace VelmorSDK
