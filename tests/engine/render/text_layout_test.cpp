/*
 * Lays short strings out in boxes and reads back the line count, extent, font size and
 * per-character records. Several widths are measured with glyphAdvances in the same face and size,
 * so those checks do not depend on the font's real metrics. Layout y grows upwards, so a lower
 * line has a smaller pen.y. Spaces and line feeds keep records of their own, which is why
 * characters are addressed by their index in the text.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TextSettings sized(float size) {
    TextSettings s;
    s.size = size;
    return s;
}

// Takes only ASCII codepoints, for which the cast to char loses nothing; anything from 0x80 up is
// left out of the result.
std::string visible(const TextLayout& layout, int line) {
    std::string out;
    for (auto& c : layout.chars) {
        if (c.line == line && c.codepoint < 0x80) out.push_back(static_cast<char>(c.codepoint));
    }
    return out;
}

} // namespace

TEST(Utf8, DecodesMultiByteAndReplacesBrokenBytes) {
    // The bytes c3 a9 carry 0xe9 and f0 9f a6 8b carry 0x1f98b, so seven bytes give three
    // codepoints.
    EXPECT_EQ(decodeUtf8("a\xc3\xa9\xf0\x9f\xa6\x8b"), (std::u32string{U'a', 0xe9, 0x1f98b}));
    // The literal is split because b is a hex digit and would be read as part of the escape. The
    // bad byte becomes 0xfffd and decoding goes on with the next one.
    EXPECT_EQ(decodeUtf8("\xff"
                         "b"),
              (std::u32string{0xfffd, U'b'}));
    EXPECT_EQ(decodeUtf8("\xc3"), (std::u32string{0xfffd})); // cut short
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
    TextSettings s = sized(40);
    float width = glyphAdvances("COLLECT THE", FontFamily::Interface, FontStyle::Normal, 40) + 2;
    TextLayout layout = layoutText("COLLECT THE DAILY GIFT", s, {0, 0}, {width, 500});
    ASSERT_EQ(layout.lineCount, 2);
    EXPECT_EQ(visible(layout, 0), "COLLECT THE ");
    EXPECT_EQ(visible(layout, 1), "DAILY GIFT");
    EXPECT_LE(layout.extent.x, width);
    // One laid character per character written, spaces included; the second line sits lower.
    EXPECT_EQ(layout.chars.size(), 22u);
    // Index 12 is the D of DAILY: COLLECT, a space, THE and another space take 0 to 11.
    EXPECT_LT(layout.chars[12].pen.y, layout.chars[0].pen.y);
    EXPECT_FLOAT_EQ(layout.chars[12].pen.x, 0);

    s.wrap = false;
    EXPECT_EQ(layoutText("COLLECT THE DAILY GIFT", s, {0, 0}, {width, 500}).lineCount, 1);
}

TEST(TextLayout, AWordLongerThanTheLineBreaksBetweenLetters) {
    // Room for three letters, so seven break as 3, 3 and 1.
    float width = glyphAdvances("WWW", FontFamily::Interface, FontStyle::Normal, 40);
    TextLayout layout = layoutText("WWWWWWW", sized(40), {0, 0}, {width + 1, 500});
    EXPECT_EQ(layout.lineCount, 3);
    EXPECT_EQ(visible(layout, 2), "W");
}

TEST(TextLayout, LineFeedsAndAlignmentPlaceLines) {
    TextSettings s = sized(40);
    s.hAlign = HAlign::Center;
    s.vAlign = VAlign::Middle;
    TextLayout layout = layoutText("A\nBB", s, {0, 0}, {400, 400});
    ASSERT_EQ(layout.lineCount, 2);
    // The line feed has the record at index 1, so A is 0 and the two Bs are 2 and 3.
    ASSERT_EQ(layout.chars.size(), 4u);
    float rowA = layout.chars[0].quadMax.x - layout.chars[0].quadMin.x;
    EXPECT_NEAR(layout.chars[0].quadMin.x, (400 - rowA) / 2, 0.01);
    // The left edge of the first B and the right edge of the second add up to 400 exactly when
    // their midpoint is 200, the centre of the box.
    EXPECT_NEAR(layout.chars[2].quadMin.x + layout.chars[3].quadMax.x, 400, 0.01); // centred pair
    float top = layout.chars[0].quadMax.y, bottom = layout.chars[3].quadMin.y;
    EXPECT_NEAR((top + bottom) / 2, 200, layout.extent.y * 0.15f);
    // Doubling the line spacing moves the second line down by one more line.
    s.lineSpacing = 2;
    TextLayout spaced = layoutText("A\nBB", s, {0, 0}, {400, 400});
    float gap = layout.chars[0].pen.y - layout.chars[2].pen.y;
    EXPECT_NEAR(spaced.chars[0].pen.y - spaced.chars[2].pen.y, gap * 2, 1);
}

TEST(TextLayout, ShrinkToFitTakesTheLargestSizeThatFits) {
    TextSettings s = sized(80);
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 80;
    s.wrap = false;
    float width = 300;
    TextLayout layout = layoutText("BRILLIANCE POINTS", s, {0, 0}, {width, 200});
    ASSERT_TRUE(layout.fits);
    EXPECT_LT(layout.fontSize, 80);
    EXPECT_LE(layout.extent.x, width + 0.5f);
    // One size larger would pass the width or come within 5 units of it. Without this check a
    // layout at size 10 would satisfy the two above.
    EXPECT_GT(
        glyphAdvances("BRILLIANCE POINTS", FontFamily::Interface, FontStyle::Normal, layout.fontSize + 1),
        width - 5);
    // A short text keeps the largest size.
    EXPECT_EQ(layoutText("GO", s, {0, 0}, {width, 200}).fontSize, 80);
    // What cannot fit even at the smallest size is laid out at it.
    EXPECT_EQ(layoutText(std::string(200, 'W'), s, {0, 0}, {width, 200}).fontSize, 10);
}

TEST(TextLayout, RichTagsColourAndSizeWhatTheyEnclose) {
    TextSettings s = sized(40);
    s.color = Color::rgb(0x3a3560);
    TextLayout layout =
        layoutText("a<color=#ffc933>b<size=80>c</size></color>d<b>e</b><x>", s, {0, 0}, {900, 400});
    ASSERT_EQ(layout.chars.size(), 8u); // a b c d e < x >
    EXPECT_EQ(layout.chars[0].color, Color::rgb(0x3a3560));
    EXPECT_EQ(layout.chars[1].color, Color::rgb(0xffc933));
    // Tags nest: c takes its size from the inner tag and keeps the colour of the outer one. Once
    // both are closed, d is back to the settings' own size and colour.
    EXPECT_EQ(layout.chars[2].color, Color::rgb(0xffc933));
    EXPECT_EQ(layout.chars[2].size, 80);
    EXPECT_EQ(layout.chars[3].size, 40);
    EXPECT_EQ(layout.chars[3].color, Color::rgb(0x3a3560));
    EXPECT_EQ(layout.chars[4].style, FontStyle::Bold);
    EXPECT_EQ(layout.chars[5].codepoint, U'<');
    // The large letter is wider and shares the baseline.
    EXPECT_GT(layout.chars[2].advance, layout.chars[0].advance * 1.5f);
    EXPECT_FLOAT_EQ(layout.chars[2].pen.y, layout.chars[0].pen.y);

    s.richText = false;
    // With rich text off the tags are plain text: 3 + 1 + 4 characters.
    EXPECT_EQ(layoutText("<b>x</b>", s, {0, 0}, {900, 400}).chars.size(), 8u);
}

TEST(TextLayout, CharacterSpacingWidensEachAdvance) {
    TextSettings s = sized(40);
    float plain = layoutText("GIFT", s, {0, 0}, {900, 200}).extent.x;
    s.characterSpacing = 6;
    TextLayout spaced = layoutText("GIFT", s, {0, 0}, {900, 200});
    // Spacing follows the last letter too, so four letters widen by 24 and not by 18.
    EXPECT_NEAR(spaced.extent.x, plain + 4 * 6, 0.01);
    EXPECT_NEAR(spaced.chars[1].pen.x - spaced.chars[0].pen.x,
                glyphAdvances("G", FontFamily::Interface, FontStyle::Normal, 40) + 6, 1.0);
}

TEST(TextLayout, AdvancesGrowWithSizeAndEmptyTextMeasuresNothing) {
    float small = glyphAdvances("QUOTE", FontFamily::Quote, FontStyle::Normal, 20);
    float large = glyphAdvances("QUOTE", FontFamily::Quote, FontStyle::Normal, 40);
    EXPECT_GT(small, 0);
    EXPECT_NEAR(large, small * 2, small * 0.1);
    EXPECT_EQ(glyphAdvances("", FontFamily::Quote, FontStyle::Normal, 40), 0);
    EXPECT_EQ(preferredTextSize("", sized(40), 100).x, 0);
}

TEST(TextLayout, WhatTheTextFaceLacksComesFromTheEmojiFaceAtTheTextsSize) {
    TextLayout small = layoutText("a\xf0\x9f\xa6\x8b", sized(40), {0, 0}, {900, 200});
    TextLayout large = layoutText("a\xf0\x9f\xa6\x8b", sized(80), {0, 0}, {900, 200});
    ASSERT_EQ(small.chars.size(), 2u);
    EXPECT_EQ(small.chars[0].family, FontFamily::Interface);
    EXPECT_EQ(small.chars[1].family, FontFamily::Emoji);
    // The bounds tie the emoji's advance to the text size of 40, and it has to double at 80. A
    // picture used at one fixed size would fail the second check.
    EXPECT_GT(small.chars[1].advance, 30);
    EXPECT_LT(small.chars[1].advance, 70);
    EXPECT_NEAR(large.chars[1].advance, small.chars[1].advance * 2, 3);
}
