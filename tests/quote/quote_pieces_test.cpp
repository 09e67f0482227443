/*
 * Places quotes as real nodes on a canvas and checks the pieces, their positions and their return
 * to the pool. A quote is split into segments, joined with its answers, set into lines for the
 * field and then built from pooled words, answers and underlines. The pool's lists hold the pieces
 * that are free, so their sizes show what is in use. The last test draws a whole panel to a
 * picture for a person to look at.
 */
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "quote/quote_pieces.h"
#include "quote/quote_text_layout.h"
#include "quote_fixture.h"

namespace {

using engine::Node;

// Used both for the node's size and for setting the lines; if the two differed, the text would not
// fit the field it is placed in.
constexpr glm::vec2 kField{1120, 820};

class QuotePiecesTest : public UiFixture {
protected:
    // The pool is filled before a test body runs, since PlaceQuote takes its pieces from it.
    QuotePiecesTest() {
        Node& holder = scene.create("QuotePool", &canvas->node());
        pool = &holder.add<QuoteWordPool>();
        pool->InitPool();
        field = &scene.create("quoteWordContainer", &canvas->node());
        field->rect.sizeDelta = kField;
    }

    // Covers and tips go by blank: the state each blank reopens in and how many hint letters it
    // shows. Both may be left empty.
    PlacedQuote Place(std::string_view quote, const std::vector<std::string>& answers,
                      std::vector<int> covers = {}, std::vector<int> tips = {}) {
        const QuoteSetting setting =
            SetQuote(QuotePieces(SplitQuote(quote), answers), kField, DefaultQuoteType());
        return PlaceQuote(setting, *field, *pool, covers, tips);
    }

    QuoteWordPool* pool = nullptr;
    Node* field = nullptr;
};

TEST_F(QuotePiecesTest, ALevelWithMoreBlanksThanThePoolMakesTheRestAndGivesAllBack) {
    std::string quote;
    std::vector<std::string> answers;
    for (int i = 0; i < 12; ++i) {
        quote += "a &" + std::to_string(i) + "& ";
        answers.push_back("ab");
    }
    PlacedQuote placed = Place(quote, answers);
    EXPECT_EQ(placed.answers.size(), 12u);
    // Twelve blanks use up the pool's answers, and those it lacked were made on the spot.
    EXPECT_TRUE(pool->quoteAnswerList.empty());
    for (std::size_t i = 0; i < placed.answers.size(); ++i)
        EXPECT_EQ(placed.answers[i]->_index, static_cast<int>(i));
    placed.Recycle(*pool);
    // The extra answers join the pool too, so it ends with all twelve. The words return to exactly
    // their starting number, which shows that none were lost or added.
    EXPECT_EQ(pool->quoteAnswerList.size(), 12u);
    EXPECT_EQ(pool->quoteWordList.size(), static_cast<std::size_t>(QuoteWordPool::kWords));
    EXPECT_EQ(pool->underLineList.size(), 12u);
    // A returned piece must be switched off and moved away, or it would still show in the old
    // quote's place.
    for (QuoteAnswer* answer : pool->quoteAnswerList) {
        EXPECT_FALSE(answer->node().activeSelf());
        EXPECT_EQ(answer->node().localPosition, QuoteWordPool::kParked);
    }
}

TEST_F(QuotePiecesTest, AReopenedBlankShowsItsSolvedAnswerOrExactlyItsHintLetters) {
    PlacedQuote placed = Place("&0& is a vapor; &1& an accident.", {"Fame", "popularity"},
                               {QuoteAnswer::Solved, QuoteAnswer::Hinted}, {0, 2});
    frame();
    ASSERT_EQ(placed.answers.size(), 2u);
    EXPECT_TRUE(placed.answers[0]->_isCovered);
    EXPECT_FLOAT_EQ(placed.answers[0]->answerTxt->alpha(), 1);
    EXPECT_TRUE(placed.answers[0]->tipList.empty());
    QuoteAnswer& hinted = *placed.answers[1];
    // The answer's own text is there but fully transparent; the hint letters are separate texts
    // laid over it.
    EXPECT_FLOAT_EQ(hinted.answerTxt->alpha(), 0);
    ASSERT_EQ(hinted.tipList.size(), 2u);
    EXPECT_EQ(hinted.tipList[0]->text(), "p");
    EXPECT_EQ(hinted.tipList[1]->text(), "o");
    // The node's size is in canvas units, so it is scaled before it is compared with the centres.
    const float width = hinted.node().rect.sizeDelta.x * canvas->scale();
    const float left = centre(hinted.node()).x - width / 2;
    const float first = centre(hinted.tipList[0]->node()).x, second = centre(hinted.tipList[1]->node()).x;
    EXPECT_GT(first, left) << "the first letter sits over the blank's first character";
    // The word popularity has ten letters, so a tenth of the width is about one letter. The first
    // letter's centre must lie inside it, and the second's before a quarter.
    EXPECT_LT(first, left + width * 0.1f);
    EXPECT_GT(second, first);
    EXPECT_LT(second, left + width * 0.25f);
    // Covering the blank gives its two hint letters back, so the free list must grow by exactly
    // two.
    const std::size_t tipsLeft = pool->tipTextList.size();
    hinted.CoverSelf();
    EXPECT_TRUE(hinted.tipList.empty());
    EXPECT_EQ(pool->tipTextList.size(), tipsLeft + 2);
}

// The flying letters aim where the hint letters sit: both come from the blank's own characters.
TEST_F(QuotePiecesTest, CharacterPositionsMatchTheHintLettersAndFallBackToTheOrigin) {
    PlacedQuote placed = Place("Be &0& now.", {"brave"}, {QuoteAnswer::Hinted}, {3});
    frame();
    const engine::Text& text = *placed.answers[0]->answerTxt;
    const auto& tips = placed.answers[0]->tipList;
    ASSERT_EQ(tips.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Both positions are compared in world space, because the text and the hint letters are
        // different nodes.
        const glm::vec3 at = GetPosAtText(text, i);
        EXPECT_NEAR(at.x, tips[static_cast<std::size_t>(i)]->node().localToWorld(glm::vec3{0, 0, 0}).x, 1e-3f)
            << i;
    }
    EXPECT_LT(GetPosAtText(text, 0).x, GetPosAtText(text, 4).x);
    const glm::vec3 origin = text.node().localToWorld(glm::vec3{0, 0, 0});
    // The word brave has the indices 0 to 4, so 5 is the first one past the end. Such an index
    // gives the text node's own origin.
    for (int beyond : {5, 40, -1})
        EXPECT_EQ(GetPosAtText(text, beyond), origin) << beyond;
    // Splitting goes by character, not by byte: the accented letter takes two bytes in UTF-8 but
    // gives one entry.
    EXPECT_EQ(GetListFromString("caf\u00e9!"), (std::vector<std::string>{"c", "a", "f", "\u00e9", "!"}));
    EXPECT_TRUE(GetListFromString("").empty());
}

TEST_F(QuotePiecesTest, AQuoteSetInItsFieldOnAScreen) {
    const glm::ivec2 screen{1080, 1920};
    canvas->resize(screen);
    input.setScreen(screen);
    Node& sky = scene.create("sky", &canvas->node());
    sky.setSiblingIndex(0);
    sky.rect.stretch();
    auto& paint = sky.add<engine::Shape>();
    paint.gradient = engine::Gradient::Vertical;
    paint.color = engine::Color::rgb(0x3b3f8f);
    paint.color2 = engine::Color::rgb(0xf0a27a);
    Node& panel = look::panel(canvas->node(), "quotePanel", kField + glm::vec2{80, 260});
    panel.rect.anchoredPosition = {0, 420};
    panel.setSiblingIndex(1);
    look::titlePill(panel, "QUOTE 5");
    // The field moves from the canvas into the panel before the quote is placed, so its pieces
    // appear inside the panel.
    field->setParent(&panel);
    field->rect.anchoredPosition = {0, 30};
    Node& author = scene.create("author", &panel);
    author.rect.sizeDelta = {kField.x, 80};
    // This is -410 - 60 = -470. It follows the field's height, so a taller field pushes the author
    // line along.
    author.rect.anchoredPosition = {0, -kField.y / 2 - 60};
    look::label(author, "victoryAuthorText", "--- Mark Twain", look::type::body, look::palette::inkSoft,
                engine::HAlign::Right);
    // One blank of each state, solved, hinted with two letters and empty, so the picture shows all
    // three side by side.
    Place("\"The secret of getting &0& is getting started. The secret of getting started is breaking your "
          "complex, overwhelming &1& into small manageable tasks, and then starting on the &2& one.\"",
          {"ahead", "tasks", "first"}, {QuoteAnswer::Solved, QuoteAnswer::Hinted, QuoteAnswer::Empty},
          {0, 2, 0});
    // The test fails if the picture cannot be saved; how it looks is not checked.
    quote_test::Shoot(scene, screen, "quote_field.png");
}

} // namespace
