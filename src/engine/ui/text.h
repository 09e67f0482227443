#pragma once

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

#include <optional>
#include <string>

namespace engine {

struct Glyph;
class Renderer;

// A text label laid out in its node's rectangle. Glyphs are rasterised at the size they cover on screen,
// so text stays sharp at any window size. `color` is the text's colour; colour tags override it.
class Text : public Graphic, public LayoutSource {
public:
    TextSettings settings;

    Text() { raycastTarget = false; }
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }

    // The layout for the node's current rectangle (recomputed only when text, settings or size change).
    const TextLayout& layout() const;
    // The quad of the character at `index` of the visible text, in the node's space.
    std::optional<Rect> characterQuad(size_t index) const;
    // Sum of glyph advances of `text` at this label's size and style.
    float measure(std::string_view text) const;
    glm::vec2 preferredSize(float width) const override;

    void draw(DrawContext& context) override;
    void warm(DrawContext& context) override;

protected:
    const Texture* build(Mesh&, DrawContext&) override { return nullptr; }

private:
    struct PlacedGlyph {
        const Glyph* glyph = nullptr;
        float unit = 0; // canvas units per bitmap pixel
    };
    PlacedGlyph glyphOf(const LaidChar& c, float pixelsPerUnit, Renderer& renderer) const;

    std::string text_;
    // What the last warm readied, so that an unchanged label costs nothing.
    unsigned warmedVersion_ = 0;
    float warmedPixelsPerUnit_ = 0;
    mutable unsigned layoutVersion_ = 0;
    mutable TextLayout layout_;
    mutable std::string laidText_;
    mutable TextSettings laidSettings_;
    mutable glm::vec2 laidMin_{0, 0}, laidMax_{-1, -1};
    struct Preferred {
        std::string text;
        TextSettings settings;
        float width = -1;
        glm::vec2 size{0, 0};
    };
    mutable Preferred preferred_;
};

} // namespace engine
