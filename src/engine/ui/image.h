#pragma once

#include "engine/render/geometry.h"
#include "engine/ui/graphic.h"

#include <string>

namespace engine {

class Texture;

enum class ImageType { Simple, Sliced, Filled };

// A picture by resource path, or a plain coloured rectangle without one. A picture that cannot be
// found draws nothing (the cache logs its name).
class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    Borders border;             // nine-slice borders in picture pixels
    float pixelsPerUnit = 1.0f; // picture pixels per canvas unit, for the borders
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void setSprite(std::string path);
    const std::string& sprite() const { return sprite_; }
    // Sizes the node to the picture's pixels (in canvas units).
    void setNativeSize();
    // The picture's size in pixels; zero without one.
    glm::ivec2 pictureSize() const;
    bool hides(const DrawContext& context, const PixelRect& window) const override;

protected:
    const Texture* build(Mesh& mesh, DrawContext& context) override;

private:
    const Texture* texture() const;
    std::string sprite_;
    mutable const Texture* texture_ = nullptr;
    mutable bool resolved_ = false;
    mutable unsigned generation_ = 0; // of the cache, when resolved: a newer one may have let it go
};

} // namespace engine
