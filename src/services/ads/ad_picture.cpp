#include "services/ads/ad_picture.h"

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "foundation/sdk/velmor_utils.h"
#include "platform/main_queue.h"

#include <filesystem>
#include <string_view>

namespace VelmorSDK {

namespace {
constexpr std::string_view kFileScheme = "file://";

// What the load of a file address reports: empty when a picture is there.
std::string LoadError(const std::string& address, std::string& path) {
    const auto at = address.find(kFileScheme);
    path = at == std::string::npos ? address : address.substr(at + kFileScheme.size());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return "Cannot open " + address;
    if (std::filesystem::file_size(path, ec) == 0 || ec) return "Empty picture " + address;
    return {};
}
} // namespace

std::string FileAddress(const std::string& texture) {
    if (texture.find(kFileScheme) != std::string::npos) return texture;
    std::error_code ec;
    const auto full = std::filesystem::absolute(texture, ec);
    return std::string{kFileScheme} + (ec ? texture : full.string());
}

void LoadAdTexture(engine::Node& owner, const std::string& texture, engine::Image* image,
                   std::function<void()> done) {
    platform::MainQueue::post(
        [handle = owner.handle(), address = FileAddress(texture), image, done = std::move(done)] {
            if (!handle) return;
            std::string path;
            const std::string error = LoadError(address, path);
            VelmorUtils::Log("OnSetTexture www.error = " + error);
            if (error.empty() && image) image->setSprite(path);
            done();
        });
}

} // namespace VelmorSDK
