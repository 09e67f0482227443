/*
 * Turns a picture or a plain colour into a simple, nine-slice or partly filled mesh. The texture
 * is looked up on first use and kept until the path or the cache's generation changes; measuring,
 * the cover test and building all go through that lookup.
 */
#include "engine/ui/image.h"

#include "engine/render/renderer.h"

namespace engine {

void Image::setSprite(std::string path) {
    if (path == sprite_) return;
    sprite_ = std::move(path);
    texture_ = nullptr;
    resolved_ = false;
}

const Texture* Image::texture() const {
    if (sprite_.empty()) return nullptr;
    Renderer* r = Renderer::current();
    if (!r) return nullptr; // the pictures went with it
    // A failed lookup is remembered too, so a missing picture is not asked for again until the
    // generation moves on.
    if (!resolved_ || generation_ != r->textures().generation()) {
        texture_ = r->textures().get(sprite_);
        generation_ = r->textures().generation();
        resolved_ = true;
    }
    return texture_;
}

glm::ivec2 Image::pictureSize() const {
    const Texture* t = texture();
    return t ? t->size() : glm::ivec2{0, 0};
}

void Image::setNativeSize() {
    glm::ivec2 size = pictureSize();
    if (size.x == 0) return;
    // Joins the anchors so that sizeDelta alone decides the size: 200 pixels at 2 per unit give
    // 100 units.
    node().rect.anchorMax = node().rect.anchorMin;
    node().rect.sizeDelta = glm::vec2(size) / pixelsPerUnit;
}

bool Image::hides(const DrawContext& context, const PixelRect& window) const {
    if (type != ImageType::Simple || preserveAspect || drawColor(context).a < 1.0f) return false;
    // A missing picture hides nothing because build draws nothing for it; without a path the
    // colour's alpha is enough.
    if (!sprite_.empty() && !(texture() && texture()->opaque())) return false;
    return spans(context, window);
}

const Texture* Image::build(Mesh& mesh, DrawContext& context) {
    const Texture* picture = texture();
    if (!sprite_.empty() && !picture) return nullptr;
    Rect r = rect();
    Color c = drawColor(context);
    if (picture && preserveAspect && type != ImageType::Sliced) {
        glm::vec2 natural(picture->size());
        // The smaller ratio keeps the picture inside: 200 by 100 in a 300 by 300 rectangle fits at
        // 1.5 and shows as 300 by 150, centred.
        float fit = std::min(r.size().x / natural.x, r.size().y / natural.y);
        glm::vec2 shown = natural * fit, centre = r.center();
        r = {centre - shown * 0.5f, centre + shown * 0.5f};
    }
    switch (type) {
    case ImageType::Simple:
        addQuad(mesh, r.min, r.max, {}, c);
        break;
    case ImageType::Sliced: {
        glm::vec2 px = picture ? glm::vec2(picture->size()) : glm::vec2(1);
        // The same borders in two measures: 20 pixels of a 100-pixel picture at 2 per unit are 10
        // units on the canvas and 0.2 of the texture.
        Borders units{border.left / pixelsPerUnit, border.bottom / pixelsPerUnit,
                      border.right / pixelsPerUnit, border.top / pixelsPerUnit};
        Borders uv{border.left / px.x, border.bottom / px.y, border.right / px.x, border.top / px.y};
        addNineSlice(mesh, r.min, r.max, units, uv, c);
        break;
    }
    case ImageType::Filled:
        addFilled(mesh, {r.min, r.max, {}, c, fillMethod, fillOrigin, fillAmount, fillClockwise});
        break;
    }
    return picture;
}

} // namespace engine
