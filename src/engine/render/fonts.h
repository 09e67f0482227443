#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

enum class FontFamily { Interface, Quote, Icons, Emoji };
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// One face at one pixel size. Metrics are in pixels of that size: a text laid out in canvas units opens
// the face at its canvas size, and drawing opens it again at the window's real pixel size. The face
// itself belongs to Fonts, which shares it between every size that draws the same bitmaps.
class Font {
public:
    Font(TTF_Font* face, FontFamily family, FontStyle style, int pixelSize, std::uint32_t faceId = 0);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Shared by every Font whose glyph bitmaps are the same.
    TTF_Font* raw() const { return font_; }
    // The same for every Font that draws the same bitmaps, even after their face was closed and opened
    // again: glyphs kept by it stay good.
    std::uint32_t faceId() const { return faceId_; }
    // Lets go of the bitmaps the font library keeps of what it rendered, once they are copied elsewhere.
    void forgetRenderedGlyphs() const;
    FontFamily family() const { return family_; }
    FontStyle style() const { return style_; }
    int pixelSize() const { return pixelSize_; }
    // Metrics are scaled by this; a glyph's bitmap must be too. 1 except for bitmap faces.
    float scale() const { return scale_; }
    int ascent() const;
    int descent() const; // negative
    int lineSkip() const;
    bool hasGlyph(char32_t codepoint) const;
    float advance(char32_t codepoint) const;
    float kerning(char32_t previous, char32_t codepoint) const;

private:
    friend class Fonts;
    TTF_Font* font_;
    std::uint32_t faceId_;
    long long lastUsed_ = 0;
    FontFamily family_;
    FontStyle style_;
    int pixelSize_;
    float scale_ = 1.0f;
    mutable std::map<char32_t, float> advances_;
};

// Opens faces by family, style and pixel size, once each. A face that cannot be opened is a logged error
// naming its file; callers then get nothing and draw nothing. Fonts not asked for during the last
// kIdleFrames frames are closed, with the faces no other Font shares: a best-fit text tries many sizes,
// and each face holds tables, hinting and shaping state. A Font is good until the next endFrame().
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The process's font library; text is measured through it even when nothing is drawn.
    static Fonts& shared();

    static constexpr long long kIdleFrames = 1800; // 30 s at 60 frames a second

    Font* get(FontFamily family, FontStyle style, int pixelSize);
    // Between frames, when no caller holds a Font.
    void endFrame();
    // Faces the font library holds open, each with its tables and caches.
    std::size_t openFaces() const { return faces_.size(); }
    // Directory that holds the font packages' folders (quicksand/, vollkorn/, ...).
    void setRoot(std::string root) { root_ = std::move(root); }
    std::string fileOf(FontFamily family, FontStyle style) const;

private:
    struct FaceCloser {
        void operator()(TTF_Font* face) const;
    };
    using Face = std::unique_ptr<TTF_Font, FaceCloser>;
    TTF_Font* face(const std::string& file, int synthetic, int openSize);

    std::string root_;
    // By file, synthetic style and size: a family's italic may be its upright file slanted.
    std::map<std::tuple<std::string, int, int>, Face> faces_;
    std::map<std::tuple<std::string, int, int>, std::uint32_t> faceIds_; // kept when a face closes
    std::map<std::tuple<FontFamily, FontStyle, int>, std::unique_ptr<Font>> fonts_;
    std::map<std::string, bool> reported_;
    long long frame_ = 0;
};

} // namespace engine
