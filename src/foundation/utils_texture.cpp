#include "engine/render/renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "foundation/utils.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <spdlog/spdlog.h>

namespace VelmorGame {
namespace {

constexpr std::string_view kFileScheme = "file:///";
// The picture cache finds a picture by its path without the extension.
constexpr std::array<std::string_view, 3> kPictureExtensions{".png", ".jpg", ".svg"};

struct PictureLoad {
    std::string error;
    std::string picture; // the cache's path of the loaded picture
};

PictureLoad loadPicture(const std::string& url) {
    std::string local = url.substr(url.find(kFileScheme) + kFileScheme.size() - 1);
    // "file:///" before an absolute path leaves two slashes in front.
    local.erase(0, std::min(local.find_first_not_of('/'), local.size()) - 1);
    std::filesystem::path file{local};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {"Cannot open file " + file.string(), {}};
    const std::string extension = file.extension().string();
    if (std::find(kPictureExtensions.begin(), kPictureExtensions.end(), extension) ==
        kPictureExtensions.end())
        return {"Not a picture: " + file.string(), {}};
    engine::Renderer* renderer = engine::Renderer::current();
    if (!renderer) return {"No renderer to load " + file.string(), {}};
    const std::string path = file.replace_extension().string();
    if (!renderer->textures().get(path)) return {"Cannot read picture " + url, {}};
    return {{}, path};
}

} // namespace

engine::Routine Utils::SetTexture(engine::NodeHandle uiImage, std::string textureLocalUrl) {
    if (textureLocalUrl.find(kFileScheme) == std::string::npos)
        textureLocalUrl = std::string{kFileScheme} + textureLocalUrl;
    // A load is answered on a later frame, as every outside request is.
    engine::NextFrame nextFrame;
    co_await nextFrame;
    const PictureLoad load = loadPicture(textureLocalUrl);
    if (!load.error.empty()) spdlog::info("{}", load.error);
    if (!load.error.empty() || load.picture.empty() || !uiImage) co_return;
    if (auto* image = uiImage->get<engine::Image>()) image->setSprite(load.picture);
}

} // namespace VelmorGame
