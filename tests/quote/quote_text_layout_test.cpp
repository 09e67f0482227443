/*
 * Tests how a quote is cut into pieces and set in lines, first on small cases worked out by hand
 * and then on the shipped levels. A quote goes through SplitQuote, QuotePieces puts the answers
 * into its blanks, and SetQuote places the pieces in a field and picks the font size. The small
 * cases replace the real face with a fixed-width measure, so their results do not depend on a
 * font.
 */
#include "engine/core/scene.h"
#include "quote/quote_text_layout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr glm::vec2 kField{1120, 820};

std::vector<std::string> Answers(const QuoteLevelData& level) {
    std::vector<std::string> answers;
    for (const std::string& entry : level.d)
        answers.push_back(ParseBlank(entry).answer);
    return answers;
}

// The answers stand in blank order: &0& is filled from answers[0], &1& from answers[1].
std::vector<QuotePiece> Pieces(std::string_view quote, std::vector<std::string> answers) {
    return QuotePieces(SplitQuote(quote), answers);
}

// Every character the same width, so that a case can be worked out by hand.
QuoteType MonoType(int size) {
    QuoteType type;
    type.maxSize = type.minSize = size;
    // Half the size per character: at size 20 "dddd" is 4 * 20 / 2 = 40 wide.
    type.measure = [](const std::string& text, int s) { return static_cast<float>(text.size() * s) / 2; };
    return type;
}

TEST(QuoteFlow, FirstItemStartsLineOneAndAnItemThatDoesNotFitStartsTheNext) {
    IrregularGridLayout flow;
    flow.selfWidth = 100;
    flow.SpaceX = 5;
    flow.SpaceY = 10;
    flow.RecoverySelf();
    EXPECT_EQ(flow.AddItem({40, 20}), glm::vec2(10 - 50, -20));
    EXPECT_EQ(flow.lineIndex, 1);
    EXPECT_EQ(flow.AddItem({40, 20}), glm::vec2(55 - 50, -20));
    // The third item would start at 55 + 40 + 5 = 100, the full width, so it opens line two, one
    // item height and one SpaceY lower: -20 - (20 + 10) = -50.
    EXPECT_EQ(flow.AddItem({30, 20}), glm::vec2(10 - 50, -50));
    EXPECT_EQ(flow.lineIndex, 2);
    EXPECT_EQ(flow.size, glm::vec2(130, 40 + 2 * 30));
}

TEST(QuotePieces, PunctuationAndQuotationMarksStayWithTheirWordOrBlank) {
    const auto pieces = Pieces("\"&0&, said she\" - and &1&!", {"Fame", "went"});
    std::vector<std::tuple<std::string, int, bool>> got;
    for (const QuotePiece& p : pieces)
        got.emplace_back(p.text, p.blank, p.glued);
    // Glued means tied to the piece before. The opening mark is a piece of its own, so the blank
    // behind it is the glued one. Plain text has blank -1.
    const std::vector<std::tuple<std::string, int, bool>> expected = {
        {"\"", -1, false}, {"Fame", 0, true},  {",", -1, true},    {"said", -1, false}, {"she\"", -1, false},
        {"-", -1, false},  {"and", -1, false}, {"went", 1, false}, {"!", -1, true}};
    EXPECT_EQ(got, expected);
}

TEST(QuoteSetting, GluedPiecesMoveToTheNextLineTogether) {
    // 10 units a character: the blank alone would fit behind "aaaaa", but not with its comma.
    const auto setting = SetQuote(Pieces("aaaaa &0&, cc", {"dddd"}), {100, 400}, MonoType(20));
    ASSERT_TRUE(setting.fits);
    std::vector<int> lines;
    for (const QuotePiece& p : setting.pieces)
        lines.push_back(p.line);
    EXPECT_EQ(lines, (std::vector<int>{0, 1, 1, 1}));
    // The comma starts where the blank ends, four characters of 10 further on, with no space
    // between them.
    EXPECT_FLOAT_EQ(setting.pieces[2].position.x, setting.pieces[1].position.x + 40);
}

TEST(QuoteSetting, ShrinksTheTypeUntilTheQuoteFitsAndSaysWhenItCannot) {
    // The 0 is replaced below; the measure takes its size as an argument and does not keep it.
    QuoteType type = MonoType(0);
    type.maxSize = 40;
    type.minSize = 20;
    const std::string quote = "one two three four five six seven &0&.";
    const auto large = SetQuote(Pieces(quote, {"eight"}), {600, 400}, type);
    EXPECT_TRUE(large.fits);
    EXPECT_EQ(large.fontSize, 40);
    // At 40 the words alone are 33 * 20 = 660 wide, so this field needs at least three lines where
    // the wider one needs two.
    const auto small = SetQuote(Pieces(quote, {"eight"}), {300, 150}, type);
    EXPECT_TRUE(small.fits);
    EXPECT_LT(small.fontSize, 40);
    const auto none = SetQuote(Pieces(quote, {"eight"}), {300, 20}, type);
    EXPECT_FALSE(none.fits);
    EXPECT_EQ(none.fontSize, 20);
}

TEST(QuoteSetting, EmptyTextMeasuresFive) {
    EXPECT_FLOAT_EQ(CalculateLengthOfText("", 60), 5);
}

// Every shipped quote set in the real face: inside its field, nothing overlapping, glue kept.
TEST(QuoteSetting, AllShippedQuotesLayOutInsideTheirField) {
    engine::Scene scene;
    engine::Node& owner = scene.create("reader");
    QuoteLevelStore store;
    scene.routines().start(owner, QuoteLevelStore::DoReadLevelData(
                                      &store, QuoteLevelStore::FolderLoader(LETTERWING_BUILD_DATA_DIR)));
    // The reader is a routine, so it advances only while the scene steps. If thirty frames are not
    // enough, the count below fails.
    for (int i = 0; i < 30 && !store.readDone; ++i)
        scene.step(1.0f / 60);
    ASSERT_EQ(store.LevelCount(), 2004);
    const QuoteType type = DefaultQuoteType();
    // Without real widths the checks below would pass or fail for the wrong reason.
    ASSERT_GT(type.measure("Fame", 60), 60) << "the quote face is not measured";
    int smallest = type.maxSize;
    for (int n = 0; n < store.LevelCount(); ++n) {
        const QuoteLevelData* level = store.Level(n);
        ASSERT_NE(level, nullptr);
        const QuoteSetting setting =
            SetQuote(QuotePieces(SplitQuote(level->b), Answers(*level)), kField, type);
        ASSERT_TRUE(setting.fits) << "level " << n << ": " << level->b;
        smallest = std::min(smallest, setting.fontSize);
        const float half = setting.lineHeight / 2;
        for (std::size_t i = 0; i < setting.pieces.size(); ++i) {
            const QuotePiece& p = setting.pieces[i];
            ASSERT_GE(p.position.x, 0) << n;
            ASSERT_LE(p.position.x + p.width, kField.x) << n;
            // Positions give the middle of a line, with 0 at the field's top and y falling to
            // -820.
            ASSERT_LE(p.position.y + half, 0.5f) << n;
            ASSERT_GE(p.position.y - half, -kField.y - 0.5f) << n;
            if (p.glued) {
                ASSERT_EQ(p.line, setting.pieces[i - 1].line) << n << " " << p.text;
            }
            for (std::size_t j = 0; j < i; ++j) {
                const QuotePiece& q = setting.pieces[j];
                // Pieces on one line must run left to right in reading order; pieces on different
                // lines need centres a full line height apart.
                const bool apart = q.line != p.line
                                       ? std::abs(q.position.y - p.position.y) >= 2 * half - 0.01f
                                       : q.position.x + q.width <= p.position.x + 0.01f;
                ASSERT_TRUE(apart) << "level " << n << ": '" << q.text << "' and '" << p.text << "'";
            }
        }
    }
    EXPECT_GE(smallest, 48) << "the longest quote is set too small to read";
    RecordProperty("smallest_size", smallest);
}

} // namespace
