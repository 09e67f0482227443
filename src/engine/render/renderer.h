#pragma once

#include "engine/render/color.h"
#include "engine/render/fonts.h"
#include "engine/render/geometry.h"

#include <array>
#include <cstdint>
#include <future>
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
    // `size` is the picture's own, whatever size it was decoded at.
    Texture(SDL_Texture* texture, glm::ivec2 size, bool opaque = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    SDL_Texture* raw() const { return texture_; }
    glm::ivec2 size() const { return size_; }
    // Every pixel fully opaque: drawn untinted, it hides what lies below.
    bool opaque() const { return opaque_; }
    // The frame that last drew it; the cache lets go of those not drawn for longest.
    void markDrawn(long long frame) const { lastDrawn_ = frame; }
    long long lastDrawn() const { return lastDrawn_; }

private:
    SDL_Texture* texture_;
    glm::ivec2 size_;
    bool opaque_;
    mutable long long lastDrawn_ = 0;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0; // y down, window pixels
    PixelRect intersect(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// A rasterised glyph in an atlas page. Offsets are in pixels from the pen on the baseline, y down, at the
// face's own size (see Font::scale).
class GlyphPage;
struct Glyph {
    const GlyphPage* page = nullptr;
    UvRect uv;
    glm::vec2 offset{0, 0};
    glm::vec2 size{0, 0};
};

// Pictures by resource path. "bg_image/day" finds day.png, day.jpg or day.svg under the root. A picture
// larger than the window both ways is decoded at the smallest size that still covers the window. Once
// the cache holds more than its budget, the pictures drawn longest ago are let go, and loaded again when
// asked for.
class TextureCache {
public:
    static constexpr size_t kDefaultBudgetBytes = size_t{96} << 20;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    void setRoot(std::string root) { root_ = std::move(root); }
    const std::string& root() const { return root_; }
    // Nothing for a picture that cannot be found or read: that is a logged error naming it, once.
    const Texture* get(std::string_view path);
    // Reads and decodes a picture on a worker thread, for a screen that will show it later: it is
    // uploaded at the start of a coming frame, or when first asked for, whichever comes first.
    void prefetch(std::string_view path);
    void clear();
    // Changes whenever a picture is let go: whoever keeps a pointer asks again.
    unsigned generation() const { return generation_; }
    size_t bytes() const { return bytes_; }
    void setBudget(size_t bytes) { budget_ = bytes; }

    // Before each frame is drawn: pictures decoded for a smaller window are let go, and pictures over the
    // budget, except those the last frame drew.
    void beginFrame(long long frame, glm::ivec2 window);

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // A picture read from disk, not yet on the graphics device.
    struct Decoded;

private:
    struct Entry {
        std::unique_ptr<Texture> texture;
        size_t bytes = 0;
    };
    const Texture* load(const std::string& path, Entry& slot);
    const Texture* upload(const std::string& path, std::unique_ptr<Decoded> decoded, Entry& slot);
    glm::ivec2 outputSize() const;
    void uploadOnePrefetched();

    SDL_Renderer* renderer_;
    std::string root_;
    std::map<std::string, Entry, std::less<>> textures_;
    size_t bytes_ = 0;
    size_t budget_ = kDefaultBudgetBytes;
    unsigned generation_ = 0;
    long long frame_ = 0;
    glm::ivec2 decodedFor_{0, 0};
    std::map<std::string, std::future<std::unique_ptr<Decoded>>, std::less<>> prefetched_;
};

// A page of glyphs. Writing to a texture that queued drawing still reads makes the driver finish that
// drawing first, and the last frame's drawing may still run when the next frame starts. So the page
// that still fills keeps its pixels here and has two textures that take turns: new glyphs are written
// to the one that the last frame did not draw with, which then serves.
class GlyphPage {
public:
    GlyphPage(SDL_Renderer* renderer, int size);
    // Null when the driver could not make the texture.
    const Texture* texture() const { return textures_[current_].get(); }
    // Writes `pixels` (ARGB, `pitch` bytes a row) at `at`, in `frame`.
    void write(const PixelRect& at, const void* pixels, int pitch, long long frame);
    // No more glyphs will come: one texture and no copy of the pixels are enough.
    void seal();

private:
    std::unique_ptr<Texture> make() const;
    int target(long long frame) const;

    SDL_Renderer* renderer_;
    int size_;
    std::vector<std::uint32_t> pixels_;
    std::array<std::unique_ptr<Texture>, 2> textures_;
    std::array<PixelRect, 2> stale_; // what each texture still lacks
    int current_ = 0;
};

// Glyphs rendered white at their real pixel size, packed into shared pages; text tints them.
class GlyphAtlas {
public:
    explicit GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GlyphAtlas();
    const Glyph* get(Font& font, char32_t codepoint);
    size_t pageCount() const { return pages_.size(); }
    // Frees the pages given up during the last frame, whose meshes may have used them.
    void beginFrame(long long frame) {
        retired_.clear();
        frame_ = frame;
    }

private:
    bool place(glm::ivec2 size, glm::ivec2& at);
    SDL_Renderer* renderer_;
    std::vector<std::unique_ptr<GlyphPage>> pages_;
    std::vector<std::unique_ptr<GlyphPage>> retired_;
    glm::ivec2 cursor_{0, 0};
    int shelfHeight_ = 0;
    long long frame_ = 0;
    // By face: sizes that share a face share its bitmaps, also after it was closed and opened again.
    std::map<std::tuple<std::uint32_t, char32_t>, Glyph> glyphs_;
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
    long long frame_ = 0;
};

} // namespace engine
