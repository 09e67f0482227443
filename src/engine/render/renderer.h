#pragma once

#include "engine/render/color.h"
#include "engine/render/fonts.h"
#include "engine/render/geometry.h"

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// A picture on the graphics device. Owned by the texture cache or the glyph atlas.
class Texture {
public:
    Texture(SDL_Texture* texture, glm::ivec2 size, bool opaque = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    SDL_Texture* raw() const { return texture_; }
    glm::ivec2 size() const { return size_; }
    // Every pixel fully opaque: drawn untinted, it hides what lies below.
    bool opaque() const { return opaque_; }

private:
    SDL_Texture* texture_;
    glm::ivec2 size_;
    bool opaque_;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0; // y down, window pixels
    PixelRect intersect(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// A rasterised glyph in an atlas page. Offsets are in pixels from the pen on the baseline, y down, at the
// face's own size (see Font::scale).
struct Glyph {
    const Texture* page = nullptr;
    UvRect uv;
    glm::vec2 offset{0, 0};
    glm::vec2 size{0, 0};
};

// Pictures by resource path, loaded once. "bg_image/day" finds day.png, day.jpg or day.svg under the root.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    void setRoot(std::string root) { root_ = std::move(root); }
    const std::string& root() const { return root_; }
    // Nothing for a picture that cannot be found or read: that is a logged error naming it, once.
    const Texture* get(std::string_view path);
    void clear() { textures_.clear(); }

private:
    SDL_Renderer* renderer_;
    std::string root_;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures_;
};

// Glyphs rendered white at their real pixel size, packed into shared pages; text tints them.
class GlyphAtlas {
public:
    explicit GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GlyphAtlas();
    const Glyph* get(Font& font, char32_t codepoint);
    size_t pageCount() const { return pages_.size(); }
    // Frees the pages given up during the frame; meshes of that frame may still have used them.
    void endFrame() { retired_.clear(); }

private:
    bool place(glm::ivec2 size, glm::ivec2& at);
    SDL_Renderer* renderer_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<std::unique_ptr<Texture>> retired_;
    glm::ivec2 cursor_{0, 0};
    int shelfHeight_ = 0;
    std::map<std::tuple<const Font*, char32_t>, Glyph> glyphs_;
};

// Draws triangles through SDL_RenderGeometry. Positions are window pixels, y down.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* raw() const { return renderer_; }
    glm::ivec2 outputSize() const;
    // The renderer of the open window, for widgets that ask a picture's size outside drawing.
    static Renderer* current();

    void clear(const Color& color);
    void draw(const Mesh& mesh, const Texture* texture = nullptr);

    // Clipping rectangles nest: each one is cut to the one around it.
    void pushClip(const PixelRect& rect);
    void popClip();
    const PixelRect* clip() const { return clips_.empty() ? nullptr : &clips_.back(); }

    TextureCache& textures() { return textures_; }
    GlyphAtlas& glyphs() { return glyphs_; }

    // Writes what has been drawn so far this frame; false, with a logged error, when it cannot.
    bool savePng(const std::string& file) const;

    long long drawCalls() const { return drawCalls_; }

private:
    void applyClip();
    SDL_Renderer* renderer_;
    TextureCache textures_;
    GlyphAtlas glyphs_;
    std::vector<PixelRect> clips_;
    std::vector<unsigned char> scratch_;
    std::vector<SDL_Vertex> vertices_; // reused by every draw
    long long drawCalls_ = 0;
};

} // namespace engine
