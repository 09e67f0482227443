/*
 * Puts the engine's triangles, pictures and glyphs on the screen through SDL. Each frame starts
 * with Renderer::clear, which gives the caches a new frame number before anything is drawn; draw
 * then stamps that number on the texture it uses. Those stamps decide which pictures may be
 * evicted and which of a glyph page's two textures may be written. Pictures go from decode, which
 * may run on a worker thread, to upload, which runs on the thread that calls get or beginFrame.
 * Glyphs are rendered on first request and packed into pages. A failed load or render is
 * remembered as an empty entry, so it is not tried again on each request.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <glm/vector_relational.hpp>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr int atlasPageSize = 1024;
constexpr int atlasPadding = 1;
constexpr size_t atlasMaxPages = 16;
constexpr std::array<const char*, 5> pictureExtensions{"", ".png", ".jpg", ".jpeg", ".svg"};

// Maps 0..1 to 0..255 by rounding, after clamping: 0.5 gives 128, and 1.7 gives 255 instead of
// wrapping round in the 8-bit cast.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture without an alpha channel, or one whose alpha is full everywhere. Palettes may hide a
// transparent entry, so they never count.
bool isOpaque(SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    // A colour key makes some pixels transparent without an alpha channel, so this test has to
    // come before the one for a missing alpha mask.
    if (format.palette || SDL_HasColorKey(&surface) == SDL_TRUE) return false;
    if (format.Amask == 0) return true;
    // The loop below reads pixels as 32-bit words straight from memory. Any other layout is
    // reported as not opaque, the answer that promises nothing.
    if (format.BytesPerPixel != 4 || SDL_MUSTLOCK(&surface)) return false;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are found through the pitch, in bytes, because SDL may pad a row beyond its width.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & format.Amask) != format.Amask) return false;
        }
    }
    return true;
}

// A copy at the smallest size that still covers `window` both ways, for a picture larger than it; nothing
// for one that is not.
Surface shrunkToCover(SDL_Surface& picture, glm::ivec2 window) {
    if (window.x <= 0 || window.y <= 0 || picture.w <= window.x || picture.h <= window.y) return nullptr;
    // The larger ratio wins, so that one side matches the window and the other reaches past it. A
    // 4000x2000 picture for a 1000x1000 window has ratios 0.25 and 0.5, takes 0.5, and becomes
    // 2000x1000.
    const float scale = std::max(static_cast<float>(window.x) / static_cast<float>(picture.w),
                                 static_cast<float>(window.y) / static_cast<float>(picture.h));
    // Rounding up and the lower bound keep float error from leaving the copy a pixel short of the
    // window.
    const int w = std::max(window.x, static_cast<int>(std::ceil(static_cast<float>(picture.w) * scale)));
    const int h = std::max(window.y, static_cast<int>(std::ceil(static_cast<float>(picture.h) * scale)));
    // The stretch works on 32-bit surfaces of one format, hence the conversion first. When any
    // step fails the result is null and decode keeps the picture at full size.
    Surface source(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0));
    Surface shrunk(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!source || !shrunk || SDL_SoftStretchLinear(source.get(), nullptr, shrunk.get(), nullptr) != 0)
        return nullptr;
    return shrunk;
}

} // namespace

Texture::Texture(SDL_Texture* texture, glm::ivec2 size, bool opaque)
    : texture_(texture), size_(size), opaque_(opaque) {}
// The texture belongs to this object, and the SDL renderer that made it must still exist here.
Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

// Rectangles that do not meet give a width or height of 0, never a negative one. {0,0,100,100}
// with {50,50,100,100} gives {50,50,50,50}.
PixelRect PixelRect::intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

struct TextureCache::Decoded {
    Surface surface;       // nothing when it could not be read
    glm::ivec2 size{0, 0}; // the picture's own
    bool opaque = false;
    glm::ivec2 window{0, 0};
    std::string error; // why there is no surface
};

namespace {

// Touches neither the renderer nor the cache, so that a worker thread can run it.
std::unique_ptr<TextureCache::Decoded> decode(const std::string& root, const std::string& path,
                                              glm::ivec2 window) {
    // Tries the extensions in order, the empty one first, so a path that already names its
    // extension is found as it stands. The first regular file ends the search: if it cannot be
    // read, that is the result, and later extensions are not tried.
    auto result = std::make_unique<TextureCache::Decoded>();
    TextureCache::Decoded& decoded = *result;
    decoded.window = window;
    for (const char* extension : pictureExtensions) {
        std::filesystem::path file = std::filesystem::path(root) / (path + extension);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        decoded.surface.reset(IMG_Load(file.c_str()));
        if (!decoded.surface) {
            decoded.error = fmt::format("Cannot read picture '{}': {}", path, IMG_GetError());
            return result;
        }
        // Size and opacity are taken before shrinking, so callers see the picture's own size
        // whatever the window was.
        decoded.size = {decoded.surface->w, decoded.surface->h};
        decoded.opaque = isOpaque(*decoded.surface);
        if (Surface smaller = shrunkToCover(*decoded.surface, window)) decoded.surface = std::move(smaller);
        return result;
    }
    decoded.error = fmt::format("Missing picture '{}'", path);
    return result;
}

} // namespace

// Defined here because Decoded is incomplete in the header. Destroying a future from std::async
// waits for its task, so the destructor blocks until pending decodes end.
TextureCache::~TextureCache() = default;

glm::ivec2 TextureCache::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

const Texture* TextureCache::get(std::string_view path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second.texture.get();
    // The slot is made before loading. If loading fails it stays with a null texture, and later
    // calls find it and return null without touching the disk or logging again, until clear()
    // drops it.
    std::string key(path);
    return load(key, textures_[key]);
}

void TextureCache::prefetch(std::string_view path) {
    if (textures_.contains(path) || prefetched_.contains(path)) return;
    std::string key(path);
    // The window size is read here, on the calling thread, since decode must not touch the
    // renderer. The worker gets its own copies of the root and the path.
    prefetched_.emplace(key, std::async(std::launch::async, decode, root_, key, outputSize()));
}

const Texture* TextureCache::load(const std::string& path, Entry& slot) {
    if (auto pending = prefetched_.find(path); pending != prefetched_.end()) {
        // Waits for the worker if it is still decoding, so asking early costs no more than the
        // rest of that decode. The entry is erased even when its result turns out too small.
        std::unique_ptr<Decoded> decoded = pending->second.get();
        prefetched_.erase(pending);
        // Read for a window that has since grown: read again at the new size.
        if (glm::all(glm::greaterThanEqual(decoded->window, outputSize())))
            return upload(path, std::move(decoded), slot);
    }
    return upload(path, decode(root_, path, outputSize()), slot);
}

const Texture* TextureCache::upload(const std::string& path, std::unique_ptr<Decoded> picture, Entry& slot) {
    const Decoded& decoded = *picture;
    if (!decoded.surface) {
        spdlog::error("{}", decoded.error);
        return nullptr;
    }
    decodedFor_ = glm::max(decodedFor_, decoded.window);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, decoded.surface.get());
    if (!texture) {
        spdlog::error("Cannot upload picture '{}': {}", path, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    slot.texture = std::make_unique<Texture>(texture, decoded.size, decoded.opaque);
    slot.texture->markDrawn(frame_); // a picture asked for now is about to be drawn
    // Counts the pixels as uploaded, after any shrinking, at four bytes each: a surface of
    // 1000x500 adds 2,000,000 bytes.
    slot.bytes = static_cast<size_t>(decoded.surface->w) * static_cast<size_t>(decoded.surface->h) * 4;
    bytes_ += slot.bytes;
    return slot.texture.get();
}

void TextureCache::uploadOnePrefetched() {
    for (auto it = prefetched_.begin(); it != prefetched_.end(); ++it) {
        // A zero wait only asks whether the decode is done; unfinished ones are passed over rather
        // than waited for.
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        // Copied, because get erases this map entry and its key with it. The loop must return
        // afterwards, as the iterator is then no longer valid.
        std::string path = it->first;
        get(path); // takes it out of the waiting ones
        return;
    }
}

void TextureCache::clear() {
    // Pending prefetches stay: load compares the window they were decoded for with the current one
    // before using them.
    textures_.clear();
    bytes_ = 0;
    ++generation_;
}

void TextureCache::beginFrame(long long frame, glm::ivec2 window) {
    // Set before the upload below, which stamps its picture with this number. With the old number,
    // a picture just uploaded would look less recent than it is to the budget pass.
    frame_ = frame;
    // Growth on either axis is enough, since a picture shrunk for the old window may no longer
    // cover the new one. A smaller window changes nothing: larger pictures still cover it.
    if (window.x > decodedFor_.x || window.y > decodedFor_.y) {
        if (bytes_ > 0) clear();
        decodedFor_ = window;
    }
    uploadOnePrefetched(); // one a frame, so that no frame pays for many
    if (bytes_ <= budget_) return;
    std::vector<std::map<std::string, Entry, std::less<>>::iterator> idle;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        // In frame 10 a picture last drawn in 9 stays and one last drawn in 8 may go. The cache
        // can therefore remain over budget when recent frames use everything. Entries of failed
        // loads have no texture and are skipped.
        if (it->second.texture && it->second.texture->lastDrawn() < frame - 1) idle.push_back(it);
    }
    std::sort(idle.begin(), idle.end(),
              [](auto a, auto b) { return a->second.texture->lastDrawn() < b->second.texture->lastDrawn(); });
    // Goes from the longest unused onwards and stops as soon as the budget is met. Erasing from a
    // std::map leaves the other stored iterators valid.
    for (auto it : idle) {
        if (bytes_ <= budget_) break;
        bytes_ -= it->second.bytes;
        textures_.erase(it);
        ++generation_;
    }
}

namespace {

// The smallest rectangle around both; an empty `a` adds nothing, so the origin of a cleared
// rectangle does not stretch the result. {0,0,10,10} and {20,5,4,4} give {0,0,24,10}.
PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

constexpr std::uint32_t kClearWhite = 0x00ffffffu; // blends to nothing, and tints cleanly at the edges

} // namespace

GlyphPage::GlyphPage(SDL_Renderer* renderer, int size)
    : renderer_(renderer), size_(size),
      pixels_(static_cast<size_t>(size) * static_cast<size_t>(size), kClearWhite) {
    // The second texture is made only when a write needs it, so a page whose first texture is idle
    // at each write has just one.
    textures_[0] = make();
}

std::unique_ptr<Texture> GlyphPage::make() const {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size_, size_);
    if (!texture) {
        spdlog::error("Cannot create a glyph page: {}", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels_.data(), size_ * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_unique<Texture>(texture, glm::ivec2{size_, size_});
}

// The texture to write to: one that neither this frame nor the last has drawn with, if there is one.
int GlyphPage::target(long long frame) const {
    // In frame 10, a current texture drawn in 9 is busy; if the other was last drawn in 7, the
    // other is chosen. When both are busy the current one is written all the same, which may wait
    // for the driver but loses no glyph.
    auto idle = [&](int i) { return textures_[i] && textures_[i]->lastDrawn() < frame - 1; };
    if (idle(current_) || pixels_.empty()) return current_;
    const int other = 1 - current_;
    return !textures_[other] || idle(other) ? other : current_;
}

void GlyphPage::write(const PixelRect& at, const void* pixels, int pitch, long long frame) {
    if (pixels_.empty()) return; // sealed
    const auto* from = static_cast<const unsigned char*>(pixels);
    for (int row = 0; row < at.h; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(at.y + row) * static_cast<size_t>(size_) +
                             static_cast<size_t>(at.x)],
                    from + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<size_t>(at.w) * 4);
    // Both textures now lack this area. Only the chosen one is brought up to date below, so the
    // other keeps collecting areas until its turn comes.
    for (PixelRect& stale : stale_)
        stale = unite(stale, at);
    const int to = target(frame);
    if (!textures_[to]) {
        textures_[to] = make(); // made from every pixel so far
        stale_[to] = {};
    }
    if (!textures_[to]) return;
    const PixelRect& part = stale_[to];
    if (part.w > 0 && part.h > 0) {
        SDL_Rect rect{part.x, part.y, part.w, part.h};
        // Uploads everything this texture has missed, not just the new glyph, so that once it
        // becomes current it shows every glyph on the page.
        SDL_UpdateTexture(
            textures_[to]->raw(), &rect,
            &pixels_[static_cast<size_t>(part.y) * static_cast<size_t>(size_) + static_cast<size_t>(part.x)],
            size_ * 4);
    }
    stale_[to] = {};
    current_ = to;
}

void GlyphPage::seal() {
    textures_[1 - current_].reset();
    // Swapping with an empty vector frees the memory, which clear() would not have to do. The
    // empty vector is also the mark by which write and target know a sealed page.
    std::vector<std::uint32_t>().swap(pixels_);
}

GlyphAtlas::~GlyphAtlas() = default;

// Packs glyphs left to right on shelves as tall as their tallest glyph. With the cursor at x 1000,
// a glyph 40 wide would end at 1040, past 1024, so it starts a new shelf below; if that shelf does
// not fit either, a new page begins. On success the place is on pages_.back(), which get relies
// on.
bool GlyphAtlas::place(glm::ivec2 size, glm::ivec2& at) {
    if (size.x > atlasPageSize || size.y > atlasPageSize) return false;
    if (pages_.empty() || cursor_.x + size.x > atlasPageSize) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (pages_.empty() || cursor_.y + size.y > atlasPageSize) {
        if (pages_.size() >= atlasMaxPages) {
            // Too many sizes have been drawn: start over rather than grow without end.
            glyphs_.clear();
            for (auto& page : pages_)
                retired_.push_back(std::move(page));
            pages_.clear();
        }
        if (!pages_.empty()) pages_.back()->seal();
        auto page = std::make_unique<GlyphPage>(renderer_, atlasPageSize);
        if (!page->texture()) return false;
        pages_.push_back(std::move(page));
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    at = cursor_;
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return true;
}

const Glyph* GlyphAtlas::get(Font& font, char32_t codepoint) {
    auto key = std::make_tuple(font.faceId(), codepoint);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return &found->second;

    Glyph glyph;
    Surface rendered(TTF_RenderGlyph32_Blended(font.raw(), codepoint, SDL_Color{255, 255, 255, 255}));
    Surface surface(rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                             : nullptr);
    if (surface) {
        // Trim the transparent margin so that pages hold more glyphs.
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        int pitch = surface->pitch / 4;
        int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                if ((pixels[y * pitch + x] >> 24) == 0) continue;
                // Grows the box around every pixel that is not fully transparent. For a blank
                // glyph such as a space x1 stays -1, so it takes no room in the atlas.
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
        glm::ivec2 at;
        glm::ivec2 size{x1 - x0 + 1, y1 - y0 + 1};
        // The padding is reserved but not written, leaving clear pixels between neighbours so that
        // linear filtering does not pick up the next glyph.
        if (x1 >= x0 && place(size + atlasPadding, at)) {
            GlyphPage* page = pages_.back().get();
            page->write({at.x, at.y, size.x, size.y}, pixels + static_cast<std::ptrdiff_t>(y0) * pitch + x0,
                        surface->pitch, frame_);
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            TTF_GlyphMetrics32(font.raw(), codepoint, &minx, &maxx, &miny, &maxy, &advance);
            float inv = 1.0f / atlasPageSize;
            glyph.page = page;
            glyph.uv = {{at.x * inv, at.y * inv}, {(at.x + size.x) * inv, (at.y + size.y) * inv}};
            // A glyph reaching left of the pen has its surface start at minx, otherwise at the
            // pen; x0 then adds the trimmed columns. Vertically, an ascent of 20 with 5 trimmed
            // rows gives -15, that is 15 pixels above the baseline.
            glyph.offset = {static_cast<float>(std::min(minx, 0) + x0),
                            static_cast<float>(y0 - TTF_FontAscent(font.raw()))};
            glyph.size = size;
        }
    }
    font.forgetRenderedGlyphs(); // the page holds it now
    // Stored even when there is no page, so a blank or failed glyph is rendered just once. The
    // lookup at the top cannot be reused, since place may have emptied the map.
    return &glyphs_.emplace(key, glyph).first->second;
}

namespace {
Renderer* currentRenderer = nullptr;
} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer), glyphs_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    currentRenderer = this;
}

Renderer::~Renderer() {
    // A newer renderer may have taken over as the current one; only the one still registered
    // clears the pointer.
    if (currentRenderer == this) currentRenderer = nullptr;
}

Renderer* Renderer::current() {
    return currentRenderer;
}

glm::ivec2 Renderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void Renderer::clear(const Color& c) {
    Fonts::shared().endFrame(); // the frame's texts are laid out and drawn after this
    // The frame number rises before either cache sees it, so both caches and the stamps made in
    // draw agree on what the last frame was.
    glyphs_.beginFrame(++frame_);
    textures_.beginFrame(frame_, outputSize());
    // Clips left over from an unbalanced push must not cut the new frame.
    clips_.clear();
    applyClip();
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderClear(renderer_);
    drawCalls_ = 0;
}

void Renderer::draw(const Mesh& mesh, const Texture* texture) {
    if (mesh.empty()) return;
    // An empty clip can show nothing, so the vertices are not even converted.
    if (const PixelRect* r = clip(); r && (r->w <= 0 || r->h <= 0)) return;
    std::vector<SDL_Vertex>& vertices = vertices_;
    vertices.clear();
    Uint8 mostAlpha = 0;
    for (const Vertex& v : mesh.vertices) {
        vertices.push_back({{v.position.x, v.position.y},
                            {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
                            {v.uv.x, v.uv.y}});
        mostAlpha = std::max(mostAlpha, vertices.back().color.a);
    }
    // Invisible geometry, such as a clear catcher of touches, would still cost its every pixel.
    if (mostAlpha == 0) return;
    if (texture) texture->markDrawn(frame_);
    SDL_RenderGeometry(renderer_, texture ? texture->raw() : nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
    ++drawCalls_;
}

void Renderer::pushClip(const PixelRect& rect) {
    // Stores the rectangle already cut to its parent, so applyClip needs only the last one and
    // popClip restores the parent by dropping it.
    clips_.push_back(clips_.empty() ? rect : rect.intersect(clips_.back()));
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& r = clips_.back();
    SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Reads back the current render target, so it has to run before the frame is presented; after that
// SDL no longer guarantees the contents.
bool Renderer::savePng(const std::string& file) const {
    glm::ivec2 size = outputSize();
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                         surface->pitch) != 0) {
        spdlog::error("Cannot read the frame for '{}': {}", file, SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        spdlog::error("Cannot write screenshot '{}': {}", file, IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
