/*
 * Turns text with style tags into characters placed in a box whose y axis points up. layoutText
 * decodes and parses the text once into styled characters, then layoutAt picks faces, breaks lines
 * and aligns them for one base size. With best fit on, layoutAt is run repeatedly to search for
 * the largest size that fits. preferredTextSize uses the same path with a practically endless
 * height, so measuring and drawing break lines alike.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr char32_t replacement = 0xfffd;
// Half a pixel of tolerance for summed float advances, used both for wrapping and for the fit
// test, so text given exactly its measured width does not wrap.
constexpr float fitSlack = 0.5f;
constexpr char32_t firstEmojiBlock = 0x2000; // below this every text face has what it needs

// With `absolute` set, `size` holds the N of the tag itself, and layoutAt turns it into pixels.
// `tagged` means that a colour tag, not the settings, chose the colour.
struct Styled {
    char32_t codepoint;
    Color color;
    FontStyle style;
    float size; // relative to the base size: 1 unless <size=N> says otherwise
    bool absolute;
    bool tagged;
};

bool isBold(FontStyle s) {
    return s == FontStyle::Bold || s == FontStyle::BoldItalic;
}
bool isItalic(FontStyle s) {
    return s == FontStyle::Italic || s == FontStyle::BoldItalic;
}

FontStyle styleOf(bool bold, bool italic) {
    static constexpr FontStyle table[2][2] = {{FontStyle::Normal, FontStyle::Italic},
                                              {FontStyle::Bold, FontStyle::BoldItalic}};
    return table[bold][italic];
}

// Bold and italic are depths, so in <b><b>x</b>y</b> the y is still bold. Each kind of tag has its
// own state, so tags of different kinds may overlap freely. A closing tag with nothing open is
// swallowed without effect.
struct StyleState {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

// Applies one tag; false when the text between '<' and '>' is no tag of ours.
bool applyTag(std::u32string_view tag, StyleState& st) {
    std::string ascii;
    for (char32_t c : tag) {
        if (c > 0x7f) return false;
        ascii.push_back(static_cast<char>(c));
    }
    auto value = [&](std::string_view prefix) -> std::optional<std::string_view> {
        if (ascii.rfind(prefix, 0) != 0) return std::nullopt;
        return std::string_view(ascii).substr(prefix.size());
    };
    if (ascii == "b") return ++st.bold, true;
    if (ascii == "/b") return st.bold = std::max(0, st.bold - 1), true;
    if (ascii == "i") return ++st.italic, true;
    if (ascii == "/i") return st.italic = std::max(0, st.italic - 1), true;
    if (ascii == "/color") {
        if (!st.colors.empty()) st.colors.pop_back();
        return true;
    }
    if (ascii == "/size") {
        if (!st.sizes.empty()) st.sizes.pop_back();
        return true;
    }
    if (auto v = value("color=")) {
        auto c = Color::parse(*v);
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    if (auto v = value("size=")) {
        float n = 0;
        auto [end, error] = std::from_chars(v->data(), v->data() + v->size(), n);
        // The whole value must be a positive number: size=20px, size=0 and size=-3 are refused,
        // and parse then shows them as plain text.
        if (error != std::errc{} || end != v->data() + v->size() || n <= 0) return false;
        st.sizes.push_back(n);
        return true;
    }
    return false;
}

std::vector<Styled> parse(std::string_view text, const TextSettings& settings) {
    std::u32string chars = decodeUtf8(text);
    std::vector<Styled> out;
    StyleState st;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (settings.richText && chars[i] == U'<') {
            size_t close = chars.find(U'>', i + 1);
            // When the tag is refused only the '<' becomes text and scanning goes on right behind
            // it. In "a < <b>c" the first '<' is shown, and <b> still works.
            if (close != std::u32string::npos &&
                applyTag(std::u32string_view(chars).substr(i + 1, close - i - 1), st)) {
                i = close;
                continue;
            }
        }
        FontStyle style =
            styleOf(st.bold > 0 || isBold(settings.style), st.italic > 0 || isItalic(settings.style));
        bool absolute = !st.sizes.empty();
        out.push_back({chars[i], st.colors.empty() ? settings.color : st.colors.back(), style,
                       absolute ? st.sizes.back() : 1.0f, absolute, !st.colors.empty()});
    }
    return out;
}

struct Line {
    size_t first = 0, end = 0; // [first, end)
    float width = 0;
    float ascent = 0, descent = 0, skip = 0;
};

TextLayout layoutAt(const std::vector<Styled>& styled, const TextSettings& s, int baseSize, glm::vec2 min,
                    glm::vec2 max, Fonts& fonts) {
    TextLayout out;
    out.fontSize = baseSize;
    float width = max.x - min.x;
    std::vector<const Font*> faces;
    faces.reserve(styled.size());
    for (const Styled& c : styled) {
        // Under best fit a tagged size scales with the size being tried: <size=40> in text of size
        // 20 becomes 20 pixels when 10 is tried. Without best fit the next statement takes the 40
        // as it is.
        int size =
            c.absolute ? static_cast<int>(std::lround(c.size * baseSize / std::max(s.size, 1.0f))) : baseSize;
        if (c.absolute && !s.bestFit) size = static_cast<int>(std::lround(c.size));
        LaidChar lc;
        lc.family = s.family;
        const Font* face = fonts.get(s.family, c.style, std::max(size, 1));
        if (face && c.codepoint >= firstEmojiBlock && !face->hasGlyph(c.codepoint)) {
            const Font* emoji = fonts.get(FontFamily::Emoji, FontStyle::Normal, std::max(size, 1));
            if (emoji && emoji->hasGlyph(c.codepoint)) {
                face = emoji;
                lc.family = FontFamily::Emoji;
            }
        }
        faces.push_back(face);
        lc.codepoint = c.codepoint;
        lc.color = c.color;
        lc.tagged = c.tagged;
        lc.style = c.style;
        lc.size = std::max(size, 1);
        out.chars.push_back(lc);
    }
    // A pair's kerning is part of its first character's advance, so that it moves the second.
    auto advanceOf = [&](size_t i) {
        const Font* f = faces[i];
        if (!f || out.chars[i].codepoint == U'\n') return 0.0f;
        // Spacing is given for the settings' size and scales with the face: 2 at size 20 is 1 for
        // a face of 10 pixels. Kerning applies only within one face, never across a line feed.
        float a =
            f->advance(out.chars[i].codepoint) + s.characterSpacing * f->pixelSize() / std::max(s.size, 1.0f);
        if (i + 1 < out.chars.size() && faces[i + 1] == f && out.chars[i + 1].codepoint != U'\n')
            a += f->kerning(out.chars[i].codepoint, out.chars[i + 1].codepoint);
        return a;
    };

    std::vector<Line> lines;
    Line line;
    float x = 0;
    std::optional<size_t> lastSpace;
    auto finish = [&](size_t end, size_t next) {
        line.end = end;
        lines.push_back(line);
        line = Line{};
        line.first = next;
        x = 0;
        lastSpace.reset();
    };
    for (size_t i = 0; i < out.chars.size(); ++i) {
        char32_t cp = out.chars[i].codepoint;
        if (cp == U'\n') {
            out.chars[i].pen.x = x;
            // The line feed belongs to the line it ends, so every character has a line. Text
            // ending in one gets an empty last line.
            finish(i + 1, i + 1);
            continue;
        }
        float adv = advanceOf(i);
        // Spaces never cause a break; they hang over the edge. A line must hold a character before
        // it may break, so a box narrower than one glyph gives one glyph a line, not empty lines.
        if (s.wrap && cp != U' ' && x + adv > width + fitSlack && i > line.first) {
            // Breaks behind the last space, or inside the word if the line has none. With advances
            // of 10 and width 42, "ab cd" overflows at d: c moves to x 0 of the next line and d
            // follows at 10.
            size_t next = lastSpace ? *lastSpace + 1 : i;
            finish(next, next);
            for (size_t j = next; j < i; ++j) {
                out.chars[j].pen.x = x;
                out.chars[j].advance = advanceOf(j);
                x += out.chars[j].advance;
            }
            adv = advanceOf(i);
        }
        out.chars[i].pen.x = x;
        out.chars[i].advance = adv;
        x += adv;
        if (cp == U' ') lastSpace = i;
    }
    line.end = out.chars.size();
    lines.push_back(line);

    const Font* base = fonts.get(s.family, s.style, baseSize);
    float totalHeight = 0;
    for (Line& l : lines) {
        for (size_t i = l.first; i < l.end; ++i) {
            const Font* f = faces[i];
            if (!f) continue;
            l.ascent = std::max(l.ascent, static_cast<float>(f->ascent()));
            l.descent = std::min(l.descent, static_cast<float>(f->descent()));
            l.skip = std::max(l.skip, static_cast<float>(f->lineSkip()));
            // Spaces count for the line's height but not its width, so trailing ones do not push
            // centred or right-aligned text aside.
            if (out.chars[i].codepoint != U' ' && out.chars[i].codepoint != U'\n') {
                l.width = std::max(l.width, out.chars[i].pen.x + out.chars[i].advance);
            }
        }
        // An empty line has no face to measure and takes the base font's height, so blank lines
        // and empty text still take up room.
        if (l.skip == 0 && base) {
            l.ascent = static_cast<float>(base->ascent());
            l.descent = static_cast<float>(base->descent());
            l.skip = static_cast<float>(base->lineSkip());
        }
        totalHeight += l.skip * s.lineSpacing;
        out.extent.x = std::max(out.extent.x, l.width);
    }
    out.extent.y = totalHeight;
    out.lineCount = static_cast<int>(lines.size());
    float height = max.y - min.y;
    out.fits = out.extent.y <= height + fitSlack && out.extent.x <= width + fitSlack;

    static constexpr float vShare[] = {0.0f, 0.5f, 1.0f};
    static constexpr float hShare[] = {0.0f, 0.5f, 1.0f};
    // With a box from 0 to 100 and 40 of text, centring starts at 100 - 60 * 0.5 = 70. Text taller
    // than the box makes the difference negative, so centred text sticks out equally at top and
    // bottom.
    float top = max.y - (height - totalHeight) * vShare[static_cast<int>(s.vAlign)];
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& l = lines[n];
        float baseline = top - l.ascent;
        float left = min.x + (width - l.width) * hShare[static_cast<int>(s.hAlign)];
        for (size_t i = l.first; i < l.end; ++i) {
            LaidChar& c = out.chars[i];
            c.line = static_cast<int>(n);
            // Turns the line-relative pen into a box position; the quad corners below read the new
            // value, so this has to come first.
            c.pen = {left + c.pen.x, baseline};
            c.quadMin = {c.pen.x, baseline + l.descent};
            c.quadMax = {c.pen.x + c.advance, baseline + l.ascent};
        }
        top -= l.skip * s.lineSpacing;
    }
    return out;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xe  ? 2
                    : (byte >> 3) == 0x1e ? 3
                                          : -1;
        // A stray continuation byte, or a sequence cut off by the end of the text, becomes one
        // replacement character.
        if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9 it leaves 3, and 3 * 64 + 0x29
        // gives U+00E9.
        char32_t cp = extra == 0 ? byte : byte & (0x3f >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3f);
        }
        // Skips only the lead byte, so decoding picks up again at the next one: E2 28 A1 gives a
        // replacement, '(' and another replacement.
        if (!valid) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

TextLayout layoutText(std::string_view text, const TextSettings& settings, glm::vec2 min, glm::vec2 max,
                      Fonts& fonts) {
    std::vector<Styled> styled = parse(text, settings);
    if (!settings.bestFit)
        return layoutAt(styled, settings, std::max(1, static_cast<int>(std::lround(settings.size))), min, max,
                        fonts);
    int lo = std::max(1, static_cast<int>(std::lround(settings.minSize)));
    int hi = std::max(lo, static_cast<int>(std::lround(settings.maxSize)));
    TextLayout best = layoutAt(styled, settings, lo, min, max, fonts);
    // When even the smallest size overflows, that layout is returned with `fits` false.
    if (!best.fits) return best;
    while (lo < hi) {
        // `lo` always fits. Rounding up makes the search end: with 10 and 11 left it tries 11,
        // where rounding down would try 10 forever. If 22 is the largest fit between 10 and 40, it
        // tries 25, 17, 21, 23 and 22.
        int mid = (lo + hi + 1) / 2;
        TextLayout attempt = layoutAt(styled, settings, mid, min, max, fonts);
        if (attempt.fits) {
            lo = mid;
            best = std::move(attempt);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// Measures at the settings' plain size, ignoring best fit. Without wrapping the given width is
// ignored, and only line feeds break lines.
glm::vec2 preferredTextSize(std::string_view text, const TextSettings& settings, float width, Fonts& fonts) {
    TextSettings s = settings;
    s.bestFit = false;
    if (!s.wrap) width = 1e9f;
    TextLayout layout = layoutText(text, s, {0, -1e9f}, {width, 0}, fonts);
    return layout.extent;
}

// A plain sum of advances: tags are counted as text, and neither kerning nor character spacing is
// added. A missing font gives 0.
float glyphAdvances(std::string_view text, FontFamily family, FontStyle style, int size, Fonts& fonts) {
    Font* font = fonts.get(family, style, size);
    if (!font) return 0;
    float sum = 0;
    for (char32_t c : decodeUtf8(text))
        sum += font->advance(c);
    return sum;
}

} // namespace engine
