#include "foundation/sdk/velmor_utils.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <md5.h>
#include <spdlog/spdlog.h>

namespace VelmorSDK {

std::vector<std::string> VelmorUtils::allInstalledPackages;

void VelmorUtils::Log(std::string_view log) {
    spdlog::debug("[VelmorSDK]:{}", log);
}

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
} // namespace

int VelmorUtils::ParserInt(std::optional<std::string_view> text, int defVal) {
    if (!text) return defVal;
    std::string_view s = *text;
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() < '0' || s.front() > '9') return defVal;
    }
    int value = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (err != std::errc{} || end != s.data() + s.size()) return defVal;
    return value;
}

std::string VelmorUtils::Md5Sum(std::string_view strToEncrypt) {
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, reinterpret_cast<const std::uint8_t*>(strToEncrypt.data()), strToEncrypt.size());
    std::uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &ctx);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(MD5_DIGEST_LENGTH * 2);
    for (std::uint8_t b : digest) {
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 0xf]);
    }
    return out;
}

void VelmorUtils::CreateFile(const std::string& filePath, std::span<const std::uint8_t> content) {
    namespace fs = std::filesystem;
    auto slash = filePath.rfind('/');
    if (slash != std::string::npos && slash > 0) fs::create_directories(filePath.substr(0, slash));
    const std::string aside = filePath + ".part";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot open " + aside);
        out.write(reinterpret_cast<const char*>(content.data()),
                  static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(aside, ignored);
            throw std::runtime_error("cannot write " + aside);
        }
    }
    fs::rename(aside, filePath);
}

// Installed applications are an Android query; the desktop has none to report.
const std::vector<std::string>& VelmorUtils::GetAllPackages() {
    allInstalledPackages.clear();
    return allInstalledPackages;
}

bool VelmorUtils::IsPackageInstalled(std::string_view packageName) {
    return std::find(allInstalledPackages.begin(), allInstalledPackages.end(), packageName) !=
           allInstalledPackages.end();
}

} // namespace VelmorSDK
