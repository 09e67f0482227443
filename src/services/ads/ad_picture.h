#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
class Node;
} // namespace engine

namespace VelmorSDK {

// A promoted picture comes from its file in the download cache, as a file address.
std::string FileAddress(const std::string& texture);

// Loads a promoted picture on the next frame and then calls `done`; the load's error, empty when the
// picture came, is logged. A picture that does not come leaves `image` empty. Nothing happens once
// `owner` is gone.
void LoadAdTexture(engine::Node& owner, const std::string& texture, engine::Image* image,
                   std::function<void()> done);

} // namespace VelmorSDK
