/*
 * Makes, places and takes back the pieces of the quote screen: words, blanks with their hint
 * letters, underlines and letter wheels. PlaceQuote walks a set quote and draws a piece for each
 * part from QuoteWordPool, and PlacedQuote::Recycle returns them. A pool list holds the pieces
 * that are not in use, so taking one removes it and recycling adds it again. Reused pieces keep
 * much of their last state, which is why the Get functions, the InitSelf methods and PlaceQuote
 * reset what they depend on. A blank fetches and returns its hint letters through its own `pool`
 * pointer, which must be set before it shows any.
 */
#include "quote/quote_pieces.h"

#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "look/palette.h"
#include "quote/letter_plate.h"
#include "quote/quote_text_layout.h"
#include "quote/ui_quote_game.h"

#include <algorithm>

namespace {

constexpr float kUnderLineHeight = 8;
constexpr float kUnderLineDrop = 0.5f; // of the line height, below the blank's middle
constexpr float kCurrentThicker = 1.5f, kRestAlpha = 0.55f;
constexpr float kWobble = 1.08f, kWobbleSeconds = 0.12f;

engine::Text& QuoteText(engine::Node& node, int size) {
    auto& text = node.add<engine::Text>();
    text.settings.family = engine::FontFamily::Quote;
    text.settings.size = static_cast<float>(size);
    text.settings.wrap = false;
    text.settings.richText = false;
    text.settings.vAlign = engine::VAlign::Middle;
    text.color = look::palette::ink;
    return text;
}

// The position is set after the parent, so that it counts in the new parent's space.
void Park(engine::Node& node, engine::Node* father) {
    node.setParent(father);
    node.setActive(false);
    node.localPosition = QuoteWordPool::kParked;
}

// Takes the piece returned last, or makes one when the list is empty. A new piece joins the list
// only when it is recycled. `size` reaches new pieces alone; a reused one keeps its old font size,
// so callers that need a certain size set it themselves.
template <class T>
T& Take(std::vector<T*>& list, engine::Node& father, T& (*make)(engine::Node&, int), int size) {
    T* item = nullptr;
    if (list.empty()) {
        item = &make(father, size);
    } else {
        item = list.back();
        list.pop_back();
    }
    item->node().setParent(&father);
    item->node().localPosition = {0, 0, 0}; // off its parking place
    item->node().setActive(true);
    return *item;
}

// The templates the pools make their objects from.
engine::Text& quoteWordPre(engine::Node& parent, int size) {
    engine::Node& node = parent.scene().create("quoteWord", &parent);
    return QuoteText(node, size);
}

engine::Text& Letter(engine::Node& parent, int size, std::string name) {
    engine::Node& node = parent.scene().create(std::move(name), &parent);
    auto& text = QuoteText(node, size);
    text.settings.hAlign = engine::HAlign::Center;
    text.color = look::palette::second;
    return text;
}

engine::Text& flyTextPre(engine::Node& parent, int size) {
    return Letter(parent, size, "flyText");
}

engine::Text& tipTextPre(engine::Node& parent, int size) {
    return Letter(parent, size, "tipText");
}

QuoteAnswer& quoteAnswerPre(engine::Node& parent, int size) {
    engine::Node& node = parent.scene().create("quoteAnswer", &parent);
    auto& answer = node.add<QuoteAnswer>();
    auto& hit = node.add<engine::Shape>();
    hit.color = engine::Color::clear(); // the blank's touch area
    answer.selfBtn = &node.add<engine::Button>();
    // The button sits on the same node as the answer, so the captured reference is used only while
    // that node exists.
    answer.selfBtn->onClick.connect([&answer] { answer.SelfClick(); });
    engine::Node& text = node.scene().create("answerTxt", &node);
    // The label fills its blank, so setting the blank's width is enough to size both.
    text.rect.stretch();
    answer.answerTxt = &QuoteText(text, size); // the weight it was measured in
    return answer;
}

// The unnamed size keeps the signature that Take and InitPool expect of a maker.
UnderLine& underLinePre(engine::Node& parent, int) {
    engine::Node& node = parent.scene().create("underLine", &parent);
    auto& under = node.add<UnderLine>();
    // The visible line is a child node, so the wobble can scale it without touching the node that
    // holds the underline's place.
    under.line = &node.scene().create("line", &node);
    auto& shape = under.line->add<engine::Shape>();
    shape.color = look::palette::second;
    shape.radii = engine::CornerRadii::all(kUnderLineHeight / 2);
    under.line->rect.sizeDelta = {100, kUnderLineHeight};
    return under;
}

LetterPlate& letterPlatePre(engine::Node& parent, int) {
    engine::Node& node = parent.scene().create("letterPlate", &parent);
    node.rect.sizeDelta = {760, 760};
    auto& plate = node.add<LetterPlate>();
    plate.cycle = &node.add<CycleLayout>();
    plate.cycle->IsAutoRotateSelfToCenter = false; // upright letters read better on the small wheel
    return plate;
}

// Anchors the node to its parent's top left corner with the pivot in the middle of its left edge.
// `at` is thus the left end of the piece's centre line, and y gets more negative further down the
// field.
void TopLeft(engine::Node& node, glm::vec2 at, glm::vec2 size) {
    node.rect.anchorMin = node.rect.anchorMax = {0, 1};
    node.rect.pivot = {0, 0.5f};
    node.rect.anchoredPosition = at;
    node.rect.sizeDelta = size;
    node.localPosition = {0, 0, 0};
}

} // namespace

// The text is set even while it is invisible, because DoUpdateTip reads the answer from the label.
// Hinted and Empty look alike here; the hint letters are added by DoUpdateTip afterwards.
void QuoteAnswer::InitSelf(int index, const std::string& str, float len, int coverState) {
    _index = index;
    node().rect.sizeDelta.x = len;
    answerTxt->setText(str);
    _isCovered = coverState == Solved;
    answerTxt->setAlpha(_isCovered ? 1.0f : 0.0f);
}

// The hint letters go back because the answer itself now shows in their place.
void QuoteAnswer::CoverSelf() {
    answerTxt->setAlpha(1);
    _isCovered = true;
    ReturnTips();
}

// The tap is ignored on a solved blank, without a quote screen, or in any state but PLAY.
void QuoteAnswer::SelfClick() {
    const UIControl* control = UIControl::selfInstance;
    UIQuoteGame* game = control ? control->uiQuoteGame : nullptr;
    if (_isCovered || !game || game->gameState != QuoteGameState::PLAY) return;
    game->SwitchCurBlank(_index);
}

void QuoteAnswer::RecycleSelf() {
    _isCovered = false;
    ReturnTips();
}

// Adds only what is missing: after a call with 1, a call with 3 adds the second and third letters.
// A smaller `temp` removes nothing, and one beyond the answer's length stops at its end. Letters
// are taken byte by byte, which suits answers made of the one-byte letters that QuoteLevelFault
// demands.
void QuoteAnswer::DoUpdateTip(int temp) {
    const std::string& answer = answerTxt->text();
    for (int i = static_cast<int>(tipList.size()); i < temp && i < static_cast<int>(answer.size()); ++i) {
        engine::Text& tip = pool->GetTipText(answerTxt->node());
        tip.settings.size = answerTxt->settings.size;
        tip.setText(std::string(1, answer[static_cast<std::size_t>(i)]));
        // Measured as the blank was, so that it holds before the blank has been laid out.
        const std::string before = answer.substr(0, static_cast<std::size_t>(i));
        const float start = answerTxt->measure(before);
        // The difference of two prefix widths gives the letter's room within the word. With
        // prefixes of 40 and 70 units the second letter starts at 40, is 30 wide and has its
        // middle at 55.
        const float advance = answerTxt->measure(answer.substr(0, static_cast<std::size_t>(i) + 1)) - start;
        const glm::vec2 size = node().rect.sizeDelta;
        tip.node().rect.anchorMin = tip.node().rect.anchorMax = {0, 0.5f};
        tip.node().rect.sizeDelta = {advance, size.y};
        tip.node().rect.anchoredPosition = {start + advance / 2, 0};
        tipList.push_back(&tip);
    }
}

// Expects UTF-8. For the bytes C3 A9, C3 masks to C0 and starts a new item, while A9 masks to 80
// and joins it. A continuation byte at the very start has nothing to join and becomes an item of
// its own.
std::vector<std::string> GetListFromString(const std::string& targetStr) {
    std::vector<std::string> chars;
    for (unsigned char c : targetStr) {
        // A UTF-8 continuation byte belongs to the character before it.
        if ((c & 0xC0) == 0x80 && !chars.empty()) {
            chars.back() += static_cast<char>(c);
        } else {
            chars.emplace_back(1, static_cast<char>(c));
        }
    }
    return chars;
}

glm::vec3 GetPosAtText(const engine::Text& text, int index) {
    // A negative index is sorted out before the cast, which would turn -1 into a huge unsigned
    // number.
    const auto quad = index >= 0 ? text.characterQuad(static_cast<std::size_t>(index)) : std::nullopt;
    const glm::vec2 at = quad ? quad->center() : glm::vec2{0, 0};
    return text.node().localToWorld(glm::vec3{at, 0});
}

// The list must be emptied once the pool has the letters. Returning one twice would put it in the
// pool list twice, and two takers would then share it.
void QuoteAnswer::ReturnTips() {
    for (engine::Text* tip : tipList)
        pool->RecycleTipText(*tip);
    tipList.clear();
}

// Both the node and its visible line get the width. Quite then clears the colour, thickness and
// scale that a former use may have left.
void UnderLine::InitSelf(glm::vec2 pos, float len) {
    node().rect.anchoredPosition = pos;
    node().rect.sizeDelta.x = len;
    line->rect.sizeDelta.x = len;
    Quite();
}

void UnderLine::Shake() {
    if (auto* shape = line->get<engine::Shape>()) shape->color = look::palette::coral;
    line->rect.sizeDelta.y = kUnderLineHeight * kCurrentThicker;
    // A running wobble is stopped and the scale set back first, so that repeated calls don't work
    // on the same scale at once. The new wobble grows the line to 1.08 of its width and back in
    // 0.24 seconds; the colour and the thickness of 12 stay until Quite.
    scene().tweens().killAll(*line);
    line->localScale = {1, 1, 1};
    engine::tween::sequence(*line)
        .append(engine::tween::scale(*line, {kWobble, 1, 1}, kWobbleSeconds).setEase(engine::Ease::OutQuad))
        .append(engine::tween::scale(*line, {1, 1, 1}, kWobbleSeconds).setEase(engine::Ease::InOutSine));
}

void UnderLine::Quite() {
    if (auto* shape = line->get<engine::Shape>()) shape->color = look::palette::second.withAlpha(kRestAlpha);
    line->rect.sizeDelta.y = kUnderLineHeight;
    scene().tweens().killAll(*line);
    line->localScale = {1, 1, 1};
}

void QuoteWordPool::InitPool() {
    auto fill = [this](auto& list, engine::NodeHandle father, auto make, int count) {
        // Counting starts at the list's present size, so a second call only tops the pool up to
        // `count`.
        for (int i = static_cast<int>(list.size()); i < count; ++i) {
            auto& item = make(Father(father), fontSize);
            Park(item.node(), &Father(father));
            list.push_back(&item);
        }
    };
    fill(quoteWordList, poolFather, quoteWordPre, kWords);
    fill(quoteAnswerList, poolFather, quoteAnswerPre, kAnswers);
    fill(underLineList, underLineFather, underLinePre, kUnderLines);
    fill(letterPlateList, letterPlateFather, letterPlatePre, kLetterPlates);
    fill(flyTextList, flyTextFather, flyTextPre, kFlyTexts);
    fill(tipTextList, tipTextFather, tipTextPre, kTipTexts);
    for (QuoteAnswer* answer : quoteAnswerList)
        answer->pool = this;
}

engine::Text& QuoteWordPool::GetQuoteWord(engine::Node& father) {
    return Take(quoteWordList, father, quoteWordPre, fontSize);
}
QuoteAnswer& QuoteWordPool::GetQuoteAnswer(engine::Node& father) {
    QuoteAnswer& answer = Take(quoteAnswerList, father, quoteAnswerPre, fontSize);
    // Needed for a blank that Take has just made, as InitPool sets the pointer only on those in
    // the list at that time.
    answer.pool = this;
    return answer;
}
UnderLine& QuoteWordPool::GetUnderline(engine::Node& father) {
    return Take(underLineList, father, underLinePre, fontSize);
}
LetterPlate& QuoteWordPool::GetLetterPlate(engine::Node& father) {
    return Take(letterPlateList, father, letterPlatePre, fontSize);
}
engine::Text& QuoteWordPool::GetFlyTxt(engine::Node& father) {
    engine::Text& text = Take(flyTextList, father, flyTextPre, fontSize);
    // Take resets the position but not the scale, so a scale left from the last use is undone
    // here.
    text.node().localScale = {1, 1, 1};
    return text;
}
engine::Text& QuoteWordPool::GetTipText(engine::Node& father) {
    engine::Text& text = Take(tipTextList, father, tipTextPre, fontSize);
    text.node().localScale = {1, 1, 1};
    return text;
}

void QuoteWordPool::RecycleQuoteWord(engine::Text& item) {
    Park(item.node(), &Father(poolFather));
    quoteWordList.push_back(&item);
}
void QuoteWordPool::RecycleFlyText(engine::Text& item) {
    Park(item.node(), &Father(flyTextFather));
    flyTextList.push_back(&item);
}
void QuoteWordPool::RecycleTipText(engine::Text& item) {
    Park(item.node(), &Father(tipTextFather));
    tipTextList.push_back(&item);
}
void QuoteWordPool::RecycleQuoteAnswer(QuoteAnswer& item) {
    Park(item.node(), &Father(poolFather));
    quoteAnswerList.push_back(&item);
    // The hint letters hang under the blank's label. RecycleSelf moves them to their own pool, so
    // the blank doesn't come out again with old hints on it.
    item.RecycleSelf();
}
void QuoteWordPool::RecycleUnderline(UnderLine& item) {
    Park(item.node(), &Father(underLineFather));
    underLineList.push_back(&item);
}

void QuoteWordPool::RecycleLetterPlate(LetterPlate& plate) {
    // This has to come before ClearSelf, which empties the plate's list of letters.
    plate.RecycleLetters();
    plate.node().setParent(&Father(letterPlateFather));
    plate.node().setActive(false);
    plate.ClearSelf();
    letterPlateList.push_back(&plate);
}

// The reset at the end drops all pointers, so a second call returns nothing twice.
void PlacedQuote::Recycle(QuoteWordPool& pool) {
    for (engine::Text* word : words)
        pool.RecycleQuoteWord(*word);
    for (QuoteAnswer* answer : answers)
        pool.RecycleQuoteAnswer(*answer);
    for (UnderLine* under : underLines)
        pool.RecycleUnderline(*under);
    *this = {};
}

// `covers` and `tips` are indexed by blank. Where a list is too short, the blank counts as Empty
// and without hints, so empty lists give a fresh quote.
PlacedQuote PlaceQuote(const QuoteSetting& setting, engine::Node& field, QuoteWordPool& pool,
                       const std::vector<int>& covers, const std::vector<int>& tips) {
    PlacedQuote placed;
    const float height = setting.lineHeight * 0.8f;
    // A short quote sits in the middle of its field rather than at its top.
    const float spare = field.rect.sizeDelta.y - setting.lineHeight * static_cast<float>(setting.lines);
    // A field 600 high with 4 lines of 100 has 200 to spare, so every piece moves down by 100. A
    // quote higher than its field gives a negative spare and stays at the top.
    const glm::vec2 centring{0, -std::max(0.0f, spare / 2)};
    auto at = [](std::size_t i, const std::vector<int>& list, int fallback) {
        return i < list.size() ? list[i] : fallback;
    };
    for (const QuotePiece& piece : setting.pieces) {
        const glm::vec2 size{piece.width, height};
        if (piece.blank < 0) {
            engine::Text& word = pool.GetQuoteWord(field);
            word.settings.size = static_cast<float>(setting.fontSize);
            word.setText(piece.text);
            TopLeft(word.node(), piece.position + centring, size);
            placed.words.push_back(&word);
            continue;
        }
        // The index is the number of blanks placed so far. Answers and underlines grow together,
        // so one index finds both parts of a blank.
        const auto index = placed.answers.size();
        QuoteAnswer& answer = pool.GetQuoteAnswer(field);
        answer.answerTxt->settings.size = static_cast<float>(setting.fontSize);
        TopLeft(answer.node(), piece.position + centring, size);
        answer.InitSelf(static_cast<int>(index), piece.text, piece.width,
                        at(index, covers, QuoteAnswer::Empty));
        // This follows InitSelf and the font size above, since it reads the label's text and size
        // and the solved flag. A solved blank gets no hint letters.
        answer.DoUpdateTip(answer._isCovered ? 0 : at(index, tips, 0));
        placed.answers.push_back(&answer);
        UnderLine& under = pool.GetUnderline(field);
        // The drop is 0.5 * 0.8 = 0.4 of the line height: 40 for a line of 100, which is the lower
        // edge of the blank's box of 80.
        TopLeft(under.node(),
                piece.position + centring - glm::vec2{0, setting.lineHeight * kUnderLineDrop * 0.8f},
                {piece.width, kUnderLineHeight});
        under.InitSelf(under.node().rect.anchoredPosition, piece.width);
        placed.underLines.push_back(&under);
    }
    return placed;
}
