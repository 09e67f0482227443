#pragma once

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
// the face at its canvas size, and drawing opens it again at the window's real pixel size.
class Font {
public:
    Font(TTF_Font* font, FontFamily family, FontStyle style, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* raw() const { return font_; }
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
    TTF_Font* font_;
    FontFamily family_;
    FontStyle style_;
    int pixelSize_;
    float scale_ = 1.0f;
    mutable std::map<char32_t, float> advances_;
};

// Opens faces by family, style and pixel size, once each. A face that cannot be opened is a logged error
// naming its file; callers then get nothing and draw nothing.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The process's font library; text is measured through it even when nothing is drawn.
    static Fonts& shared();

    Font* get(FontFamily family, FontStyle style, int pixelSize);
    // Directory that holds the font packages' folders (quicksand/, vollkorn/, ...).
    void setRoot(std::string root) { root_ = std::move(root); }
    std::string fileOf(FontFamily family, FontStyle style) const;

private:
    std::string root_;
    std::map<std::tuple<FontFamily, FontStyle, int>, std::unique_ptr<Font>> fonts_;
    std::map<std::string, bool> reported_;
};

} // namespace engine
