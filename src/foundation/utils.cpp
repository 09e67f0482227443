/*
 * Implements the text, time and file helpers, and keeps two pieces of shared state: the package
 * list and the data path. The parsers refuse bad input quietly, ParserInt by returning its default
 * and ParseUmengParam by dropping the piece. Comma lists and parameters are both cut by SplitOn.
 * The filesystem calls take error codes, so their failures come back as false or are ignored
 * instead of being thrown.
 */
#include "foundation/utils.h"

#include "platform/clock.h"

#include <charconv>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <md5.h>
#include <spdlog/spdlog.h>

namespace foundation {

std::vector<std::string> SharedUtils::allInstalledPackages;

namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::int32_t SharedUtils::ParserInt(std::string_view text, std::int32_t defVal) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return defVal;
    // Read as a wider number so that the sign applies before the range check (-2147483648 reads).
    long long magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // from_chars accepts a minus itself, so without the front check "--5" would read as 5.
    // Trailing text, as in "12px", leaves end short of the text's end and also gives defVal.
    if (error != std::errc{} || end != text.data() + text.size() || text.front() == '-') return defVal;
    long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return defVal;
    return static_cast<std::int32_t>(value);
}

std::string SharedUtils::Md5Sum(std::initializer_list<std::string_view> parts) {
    MD5_CTX context;
    MD5Init(&context);
    // The parts are fed in order, so {"ab", "c"} gives the same digest as "abc".
    for (auto part : parts)
        MD5Update(&context, reinterpret_cast<const unsigned char*>(part.data()), part.size());
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out(std::size_t{2} * MD5_DIGEST_LENGTH, '0');
    for (std::size_t i = 0; i < MD5_DIGEST_LENGTH; ++i) {
        // The high half of the byte comes first: 0xa7 becomes "a7".
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 0xf];
    }
    return out;
}

// Hands out the shared list itself, emptied on each call; IsPackageInstalled searches that same
// list.
std::vector<std::string>& SharedUtils::GetAllPackages() {
    allInstalledPackages.clear();
    return allInstalledPackages;
}

bool SharedUtils::IsPackageInstalled(std::string_view packageName) {
    for (const auto& id : allInstalledPackages) {
        if (id == packageName) return true;
    }
    return false;
}

} // namespace foundation

namespace VelmorGame {

namespace {

std::string dataPath;

} // namespace

std::string Utils::DebugLine(EventDefine::DebugType type, std::string_view info) {
    return fmt::format("[VelmorGame] [debug:{}] {}", foundation::EnumName(type), info);
}

void Utils::DebugLog(EventDefine::DebugType type, std::string_view info) {
    // The line is passed as an argument, so braces in info are not taken for format fields.
    spdlog::info("{}", DebugLine(type, info));
}

std::int32_t Utils::GetTimeStamp(bool isUtc) {
    return platform::Clock::current().timeStamp(isUtc);
}

std::int32_t Utils::GetRandomInt(std::int32_t max) {
    return platform::Random::current().rangeExclusive(0, max);
}

// Minutes are not folded into hours: 3725 gives "62:05".
std::string Utils::FormatTime(std::int32_t time) {
    return fmt::format("{:02}:{:02}", time / 60, time % 60);
}

std::string Utils::FormatN0(long long value) {
    auto magnitude = static_cast<unsigned long long>(value);
    // Negating in unsigned arithmetic also covers the smallest long long, whose magnitude does not
    // fit the signed type.
    if (value < 0) magnitude = 0ULL - magnitude;
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one with 6 left
        // and one with 3 left, giving "1,234,567". Testing i keeps a comma from leading "123".
        if (i && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return value < 0 ? "-" + out : out;
}

std::vector<std::pair<std::string, std::string>> Utils::ParseUmengParam(std::string_view paramStr) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (paramStr.empty()) return pairs;
    for (const auto& piece : SplitOn(paramStr, ';')) {
        auto parts = SplitOn(piece, '=');
        // Exactly one '=' is required: "a=1;b;c=2=3;d=" yields a with "1" and d with an empty
        // value.
        if (parts.size() == 2) pairs.emplace_back(parts[0], parts[1]);
    }
    return pairs;
}

std::vector<std::string> Utils::SplitStr(std::string_view str) {
    // SplitOn would give one empty part for empty text, so the empty list is returned here.
    if (str.empty()) return {};
    return SplitOn(str, ',');
}

std::vector<std::string> Utils::SplitOn(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        // After a trailing separator start equals the text's size, where substr is still valid and
        // gives the last, empty part.
        start = at + 1;
    }
}

void Utils::SetDataPath(std::string path) {
    dataPath = std::move(path);
}
std::string Utils::GetDataPath() const {
    return dataPath;
}

void Utils::CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
}

bool Utils::CreateFile(const std::string& filePath, std::string_view content) {
    spdlog::debug("CreateFile file path = {}", filePath);
    // Only '/' is looked for: "a/b/c.txt" needs the folder "a/b", while "c.txt" needs none.
    auto slash = filePath.rfind('/');
    std::string folder = slash == std::string::npos ? std::string{} : filePath.substr(0, slash);
    spdlog::debug("CreateFile folder = {}", folder);
    if (!folder.empty()) CreateFolder(folder);
    // An existing file is emptied. If the open fails, say because the folder could not be made,
    // the stream stays failed and the result is false.
    std::ofstream file(filePath, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(file);
}

bool Utils::isFileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A missing file is not an error for remove, which also deletes an empty directory.
void Utils::DeleteFile(const std::string& fileName) {
    std::error_code error;
    std::filesystem::remove(fileName, error);
}

bool Utils::CopyFile(const std::string& fromPath, const std::string& toPath) {
    std::error_code error;
    // With no option set, an existing target counts as an error: it keeps its content and the
    // result is false.
    return std::filesystem::copy_file(fromPath, toPath, std::filesystem::copy_options::none, error);
}

} // namespace VelmorGame
