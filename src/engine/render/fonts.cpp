#include "engine/render/fonts.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr const char* defaultFontRoot = "/usr/share/fonts/truetype";
constexpr int maxPixelSize = 1024;
constexpr int bitmapStrike = maxPixelSize; // asks a bitmap face for its largest strike
constexpr float bitmapFaceShare = 1.15f;   // a bitmap face's line height against the size asked for

struct FaceFile {
    FontFamily family;
    FontStyle style;
    const char* file;
    int synthetic; // TTF style applied on top where the package has no such face
};

constexpr FaceFile faceFiles[] = {
    {FontFamily::Interface, FontStyle::Normal, "quicksand/Quicksand-Medium.ttf", TTF_STYLE_NORMAL},
    {FontFamily::Interface, FontStyle::Bold, "quicksand/Quicksand-Bold.ttf", TTF_STYLE_NORMAL},
    {FontFamily::Interface, FontStyle::Italic, "quicksand/Quicksand-Medium.ttf", TTF_STYLE_ITALIC},
    {FontFamily::Interface, FontStyle::BoldItalic, "quicksand/Quicksand-Bold.ttf", TTF_STYLE_ITALIC},
    {FontFamily::Quote, FontStyle::Normal, "vollkorn/Vollkorn-Regular.ttf", TTF_STYLE_NORMAL},
    {FontFamily::Quote, FontStyle::Bold, "vollkorn/Vollkorn-Bold.ttf", TTF_STYLE_NORMAL},
    {FontFamily::Quote, FontStyle::Italic, "vollkorn/Vollkorn-Italic.ttf", TTF_STYLE_NORMAL},
    {FontFamily::Quote, FontStyle::BoldItalic, "vollkorn/Vollkorn-BoldItalic.ttf", TTF_STYLE_NORMAL},
    {FontFamily::Icons, FontStyle::Normal, "materialdesignicons-webfont/materialdesignicons-webfont.ttf",
     TTF_STYLE_NORMAL},
    {FontFamily::Emoji, FontStyle::Normal, "noto/NotoColorEmoji.ttf", TTF_STYLE_NORMAL},
};

// The interface face's figure 4 stands on its stem at the right with its crossbar beyond, and the face
// kerns no figures: the figure after it stood a word space apart ("QUOTE 14 41"), the 1 with its flag
// and thin stem most of all. Drawn closer by these shares of the size.
constexpr float kAfterFigureFour = -0.06f, kOneAfterFigureFour = -0.16f;

bool isFigure(char32_t c) {
    return c >= U'0' && c <= U'9';
}

const FaceFile* findFace(FontFamily family, FontStyle style) {
    for (const FaceFile& f : faceFiles) {
        if (f.family == family && f.style == style) return &f;
    }
    for (const FaceFile& f : faceFiles) {
        if (f.family == family) return &f; // icons and emoji have one face
    }
    return nullptr;
}

} // namespace

Font::Font(TTF_Font* font, FontFamily family, FontStyle style, int pixelSize, std::uint32_t faceId)
    : font_(font), faceId_(faceId), family_(family), style_(style), pixelSize_(pixelSize) {
    // The colour emoji face holds fixed bitmap strikes: it opens at its own size whatever was asked.
    if (family == FontFamily::Emoji)
        scale_ = pixelSize * bitmapFaceShare / std::max(1, TTF_FontHeight(font_));
}

void Font::forgetRenderedGlyphs() const {
    // Setting the hinting again empties the face's glyph cache; nothing else about the face changes.
    TTF_SetFontHinting(font_, TTF_GetFontHinting(font_));
}

int Font::ascent() const {
    return static_cast<int>(std::lround(TTF_FontAscent(font_) * scale_));
}
int Font::descent() const {
    return static_cast<int>(std::lround(TTF_FontDescent(font_) * scale_));
}
int Font::lineSkip() const {
    return static_cast<int>(std::lround(TTF_FontLineSkip(font_) * scale_));
}
bool Font::hasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(font_, codepoint) != 0;
}

float Font::advance(char32_t codepoint) const {
    auto found = advances_.find(codepoint);
    if (found != advances_.end()) return found->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(font_, codepoint, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    float scaled = static_cast<float>(adv) * scale_;
    advances_.emplace(codepoint, scaled);
    return scaled;
}

float Font::kerning(char32_t previous, char32_t codepoint) const {
    const float own = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, previous, codepoint));
    if (family_ != FontFamily::Interface || previous != U'4' || !isFigure(codepoint)) return own;
    const float share = codepoint == U'1' ? kOneAfterFigureFour : kAfterFigureFour;
    return own + share * static_cast<float>(pixelSize_);
}

Fonts::Fonts() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        spdlog::error("Fonts: cannot start the font library: {}", TTF_GetError());
    const char* override = std::getenv("LETTERWING_FONT_DIR");
    root_ = override && *override ? override : defaultFontRoot;
}

Fonts::~Fonts() {
    fonts_.clear();
    faces_.clear();
}

void Fonts::FaceCloser::operator()(TTF_Font* face) const {
    TTF_CloseFont(face);
}

Fonts& Fonts::shared() {
    static Fonts fonts;
    return fonts;
}

std::string Fonts::fileOf(FontFamily family, FontStyle style) const {
    const FaceFile* face = findFace(family, style);
    return face ? root_ + "/" + face->file : std::string();
}

Font* Fonts::get(FontFamily family, FontStyle style, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, maxPixelSize);
    auto key = std::make_tuple(family, style, pixelSize);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        found->second->lastUsed_ = frame_;
        return found->second.get();
    }
    const FaceFile* faceFile = findFace(family, style);
    std::string file = fileOf(family, style);
    // A bitmap face has fixed strikes: every size asked for opens the same one.
    const int openSize = family == FontFamily::Emoji ? bitmapStrike : pixelSize;
    TTF_Font* raw = faceFile ? face(file, faceFile->synthetic, openSize) : nullptr;
    if (!raw) {
        if (!reported_[file]) spdlog::error("Missing font '{}': {}", file, TTF_GetError());
        reported_[file] = true;
        return nullptr;
    }
    const std::uint32_t faceId = faceIds_.at(std::make_tuple(file, faceFile->synthetic, openSize));
    auto& slot = fonts_[key];
    slot = std::make_unique<Font>(raw, family, style, pixelSize, faceId);
    slot->lastUsed_ = frame_;
    return slot.get();
}

void Fonts::endFrame() {
    ++frame_;
    constexpr long long kSweepEvery = 60;
    if (frame_ % kSweepEvery != 0) return;
    std::erase_if(fonts_,
                  [this](const auto& entry) { return entry.second->lastUsed_ + kIdleFrames < frame_; });
    std::set<const TTF_Font*> used;
    for (const auto& [key, font] : fonts_)
        used.insert(font->raw());
    std::erase_if(faces_, [&used](const auto& entry) { return !used.contains(entry.second.get()); });
}

TTF_Font* Fonts::face(const std::string& file, int synthetic, int openSize) {
    auto key = std::make_tuple(file, synthetic, openSize);
    if (auto found = faces_.find(key); found != faces_.end()) return found->second.get();
    Face opened(TTF_OpenFont(file.c_str(), openSize));
    if (!opened) return nullptr;
    static std::uint32_t lastId = 0; // unique across libraries, which may share one glyph atlas
    if (!faceIds_.contains(key)) faceIds_.emplace(key, ++lastId);
    TTF_SetFontStyle(opened.get(), synthetic);
    TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    return faces_.emplace(std::move(key), std::move(opened)).first->second.get();
}

} // namespace engine
