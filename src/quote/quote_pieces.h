#pragma once

#include "engine/core/node.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine
class LetterPlate;
class QuoteWordPool;
class UIQuoteGame;
struct QuoteSetting;

// One blank of the quote: its answer stays transparent until solved; hint letters sit over it.
class QuoteAnswer : public engine::Component {
public:
    enum CoverState { Hinted = 1, Solved = 0, Empty = -1 };

    engine::Text* answerTxt = nullptr;
    engine::Button* selfBtn = nullptr;
    int _index = -1;
    bool _isCovered = false;
    std::vector<engine::Text*> tipList;
    QuoteWordPool* pool = nullptr; // where its hint letters go back

    void InitSelf(int index, const std::string& str, float len, int coverState);
    void CoverSelf();
    void RecycleSelf();
    // A tap makes an unsolved blank the quote screen's current one, while it takes input.
    void SelfClick();
    // Shows the first `temp` letters of the answer as hint letters, over their characters. They sit in
    // the blank's own space, so they need not wait for the blank to be laid out.
    void DoUpdateTip(int temp);

private:
    void ReturnTips();
};

// The line under a blank, as wide as its answer.
class UnderLine : public engine::Component {
public:
    engine::Node* line = nullptr;
    void InitSelf(glm::vec2 pos, float len);
    // "shake": the line of the blank being spelled stands out and wobbles; "quite": it rests, muted.
    void Shake();
    void Quite();
};

// On the spelled-letters bubble: its fade's end fits the bubble to what is spelled by then.
class UIQuoteGame_Tipletter : public engine::Component {
public:
    UIQuoteGame* uIGame = nullptr;
    void Fade();
    void clearAll() {}
};

// The pools of the quote pieces: a level takes what it needs and gives it back when cleared; a pool
// that runs empty makes one more, which stays in the pool afterwards.
class QuoteWordPool : public engine::Component {
public:
    static constexpr int kWords = 30, kAnswers = 10, kUnderLines = 5, kLetterPlates = 5, kFlyTexts = 10,
                         kTipTexts = 10;
    static constexpr glm::vec3 kParked{10000, 10000, 0};

    engine::NodeHandle poolFather, underLineFather, letterPlateFather, flyTextFather, tipTextFather;
    std::vector<LetterPlate*> letterPlateList;
    std::vector<engine::Text*> quoteWordList, flyTextList, tipTextList;
    std::vector<QuoteAnswer*> quoteAnswerList;
    std::vector<UnderLine*> underLineList;
    int fontSize = 84; // of the words, blanks and hint letters

    void InitPool();
    engine::Text& GetQuoteWord(engine::Node& father);
    QuoteAnswer& GetQuoteAnswer(engine::Node& father);
    UnderLine& GetUnderline(engine::Node& father);
    LetterPlate& GetLetterPlate(engine::Node& father);
    engine::Text& GetFlyTxt(engine::Node& father);
    engine::Text& GetTipText(engine::Node& father);
    void RecycleQuoteWord(engine::Text& item);
    void RecycleFlyText(engine::Text& item);
    void RecycleTipText(engine::Text& item);
    void RecycleQuoteAnswer(QuoteAnswer& item);
    void RecycleUnderline(UnderLine& item);
    // Its letters go back to the board's pool first.
    void RecycleLetterPlate(LetterPlate& plate);

private:
    // A parent that is not set parks under the pool itself.
    engine::Node& Father(const engine::NodeHandle& father) { return father ? *father.get() : node(); }
};

// The characters of a text, each as a text of its own, in order.
std::vector<std::string> GetListFromString(const std::string& targetStr);
// The world position of the centre of character `index` of the label; its origin when there is no such
// character.
glm::vec3 GetPosAtText(const engine::Text& text, int index);

// The pieces of a set quote placed in its field (top-left origin), taken from the pools.
struct PlacedQuote {
    std::vector<engine::Text*> words;
    std::vector<QuoteAnswer*> answers;
    std::vector<UnderLine*> underLines;
    void Recycle(QuoteWordPool& pool);
};
PlacedQuote PlaceQuote(const QuoteSetting& setting, engine::Node& field, QuoteWordPool& pool,
                       const std::vector<int>& covers, const std::vector<int>& tips);
