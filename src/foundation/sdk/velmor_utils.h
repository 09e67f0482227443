#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VelmorSDK {

// Small helpers of the ad and promotion side; the game keeps its own twins.
class VelmorUtils {
public:
    static void Log(std::string_view log);
    // Decimal, optional sign, blanks around it allowed; defVal for anything else or out of 32 bits.
    static int ParserInt(std::optional<std::string_view> text, int defVal);
    // 32 lower-case hex digits of the MD5 of the text's bytes.
    static std::string Md5Sum(std::string_view strToEncrypt);
    static std::int32_t GetTimeStamp(bool isUtc);
    // Creates the folder part of the path, then replaces the file whole. The bytes go to a sibling first
    // and are renamed into place, so a failed write never leaves a half file under the name.
    // Throws std::filesystem::filesystem_error or std::runtime_error on failure.
    static void CreateFile(const std::string& filePath, std::span<const std::uint8_t> content);
    static const std::vector<std::string>& GetAllPackages();
    static bool IsPackageInstalled(std::string_view packageName);

    static std::vector<std::string> allInstalledPackages;
};

} // namespace VelmorSDK
