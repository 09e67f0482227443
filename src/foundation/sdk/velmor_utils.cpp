#include "foundation/sdk/velmor_utils.h"

#include <filesystem>
#include <fstream>
#include <spdlog/spdlog.h>

namespace VelmorSDK {

void VelmorUtils::Log(std::string_view log) {
    spdlog::debug("[VelmorSDK]:{}", log);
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

} // namespace VelmorSDK
