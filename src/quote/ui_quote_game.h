#pragma once

#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "foundation/ui_dialog.h"
#include "quote/quote_pieces.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Node;
class Shape;
class Text;
} // namespace engine
class GameLetter;
class LetterPlate;
class QuoteLevelStore;
class QuoteWordPool;
class TouchBase;
class UIQuoteTop;

// Stacks the victory view's quote and author in the middle of its rectangle, `spaceY` apart.
class VictoryQuoteContainer : public engine::Component {
public:
    engine::Node* selfRect = nullptr;
    engine::Node* quoteRect = nullptr;
    engine::Node* authorRect = nullptr;
    engine::Text* quoteText = nullptr;
    engine::Text* authorText = nullptr;
    float spaceY = 100;

    void DoArrange();
};

enum class QuoteGameState { PLAY = 0, PAUSE = 1, VICTORY = 2, PROMATE = 3, NOTREADY = 4 };

// The quote puzzle screen: one quote level at a time, its blanks in the flowing text.
class UIQuoteGame : public VelmorGame::UIDialog {
public:
    static UIQuoteGame& build(engine::Node& canvas);

    // The quote levels and pools the controller keeps.
    QuoteLevelStore* levels = nullptr;
    QuoteWordPool* pool = nullptr;
    UIQuoteTop* quoteTop = nullptr; // the quote canvas's coin bar, shown with this screen

    QuoteGameState gameState = QuoteGameState::NOTREADY;
    std::string _curAuthor;
    std::vector<std::string> _curAnsweList;
    std::vector<std::vector<std::string>> _curPartList;
    std::string _curAnswerQuote;
    std::vector<QuoteAnswer*> _curAnswerItems;
    std::vector<engine::Text*> _curWordItems;
    std::vector<UnderLine*> _underLines;
    int _blankIndex = -1;
    int _filledBlankNum = 0;
    bool _isInOldLevel = false;
    bool _isHaventfinished = false;
    std::vector<int> _tempQuoteLevelTipList;
    int quoteTips = 0, quoteWrong = 0, quotePlayTime = 0;
    int quoteChange = 0;
    float timeSpace = 0;
    int level = -1; // the level built

    // Spelling.
    std::vector<LetterPlate*> letterPlates;
    LetterPlate* _curLetterPlate = nullptr;
    std::vector<int> _selectIndex;
    std::string _selectTxt;
    float maxFingerDis = 0.28f;
    int tipWidth = 100;
    TouchBase* touchBase = nullptr;
    engine::Node* letterPlateFather = nullptr;
    engine::Node* tipLetterRect = nullptr;
    engine::Text* tipLetterText = nullptr;
    engine::Shape* tipLetterImg = nullptr;     // the bubble's own picture
    engine::Animator* tipLetterAnim = nullptr; // the bubble's "Idle", "Wrong" and "Fade"
    engine::Node* flyTextFather = nullptr;
    std::vector<engine::Text*> flyTextItemList;
    std::vector<std::string> selectTxtCharList;
    std::vector<glm::vec3> selectTxtCharPosList;
    std::vector<std::vector<glm::vec3>> answerCharPosList; // per blank, per character, world units

    // Template references.
    engine::Text* levelText = nullptr;
    engine::Text* victoryLevelText = nullptr;
    engine::Text* nextLevelText = nullptr;
    engine::Text* brillianceText = nullptr;
    engine::Text* victoryQuoteText = nullptr;
    engine::Text* victoryAuthorText = nullptr;
    engine::Text* quoteTipNumText = nullptr;
    engine::Text* quoteTipCostText = nullptr;
    engine::Text* authorText = nullptr;
    engine::Node* objQuoteTipNum = nullptr;
    engine::Node* objQuoteTipCost = nullptr;
    engine::Node* plateCircle = nullptr;
    engine::Node* quoteWordContainer = nullptr;
    engine::Node* GameFieldObj = nullptr;
    engine::Node* VictoryObj = nullptr;
    VictoryQuoteContainer* victoryQuoteContainer = nullptr;
    engine::Button* changeLetterBtn = nullptr;
    engine::Button* hintBtn = nullptr;
    engine::Node* HintParticle = nullptr;         // the hint's sparkle, shown while it flies
    engine::Animator* HintParticleAnim = nullptr; // its twinkle, "Idle"
    engine::Button* exitBtn = nullptr;
    engine::Button* nextBtn = nullptr;
    engine::Button* levelBtn = nullptr;
    engine::Button* pvpBtn = nullptr;

    // True when every unlocked level has been won.
    static bool IsLevelOutBorder();
    void InitGameField(int levelProcess);
    void TextAnalysis(const std::string& targetStr, const std::vector<std::string>& parts,
                      const std::string& author);
    void SetLevelTxt(int levelProcess);
    void ClearGameFiled();
    void GotoLevel(int levelIndex);
    void SettleWheels();
    static engine::Routine DoInitGame(UIQuoteGame* self, int process);
    void ExitClick();
    // The hint button's free count or price.
    void UpdatePromote();

    void SwitchCurBlank(int index);
    void SetUnderLineShake(int index);
    void SetCurLetterPlate(int index, bool isInit);
    void OnTouched(int index, int touchBaseType, glm::vec3 touchPos);
    // The finger at a screen point, in pixels.
    void HoldTouch(glm::vec2 screenPoint);
    void EndTouch();
    void DrawLine(glm::vec3 finger);
    void LineConnect(int index1, int index2);
    int LineThickness() const; // of the current wheel's lines
    void FindAnswer();
    // The characters of the bubble's word and where each stands, the start of their flight.
    void SetSelectTxtCharPos();
    // Where each character of each blank's answer stands, the end of its flight.
    void SetAnswerCharPos();
    static engine::Routine DoTextFly(engine::NodeHandle self, std::string word, std::vector<glm::vec3> from,
                                     std::vector<glm::vec3> to, std::function<void(UIQuoteGame&)> landed);
    void UpdateTipLetter();
    // The spelled-letters bubble's motion; skipped where the screen has none.
    void BubbleTrigger(std::string_view trigger);
    void GameWin(int state);
    void ADsShowJudge();
    void ToVictory();
    static engine::Routine DoCoinFly(engine::NodeHandle self, float dua, float delay);
    std::vector<glm::vec3> CoinStarts() const;
    void GametoVictoryEvent();
    static engine::Routine DoFitVictoryQuote(engine::NodeHandle self);
    void BrillianceJump();
    void MusicVictoryIn();
    void MusicNextBtnIn();
    // The next quote chapter; called by the main game's level pass at its unlock levels.
    static void SetQuoteUnlockLevelCount();
    static void ShowQuoteGuide();
    void HintClick();
    // This level's hint counts per blank: the profile's on the frontier, the screen's own on a replay.
    std::vector<int>& HintCounts();
    void FlyHint(glm::vec3 to, std::function<void(UIQuoteGame&)> arrived);
    void RevealHint(int blank);
    void ChangeLetterPosClick();
    void GoNextLevel();
    virtual void InitNextGame();
    // The main canvas, the board's theme and its next level, as the quote mode hands back.
    static void OpenClassicGame();
    void GoLevelClick();
    // What a player sees: the current wheel's letters and the answers not yet filled.
    std::vector<GameLetter*> WheelLetters() const;
    std::vector<std::string> MissingAnswers() const;

    void BeforeShow() override;
    void AfterShow() override;
    void BeforeClose() override;
    void AfterClose() override;
    void update(float dt) override;
    bool guided() const { return guided_; }

protected:
    // The guided first level plays level 0 on a screen of its own: nothing of the frontier's saved
    // state is read or written, wrong words are not counted and the win books level 0 only.
    bool guided_ = false;
    std::string StackName() const { return guided_ ? "UIQuoteTutorial" : "UIQuoteGame"; }
    virtual void OnWon() {}
    void VictoryTrigger(std::string_view trigger);
    // The right word's letters fly from the bubble into their blank, then `landed` runs.
    void StartTextFly(std::function<void(UIQuoteGame&)> landed);
    void LandTextFly();
    int flyingBlank_ = -1;
    bool victoryShown_ = false;  // the victory view waits for its next button
    bool victoryTapped_ = false; // and has had it

private:
    PlacedQuote placed_;
};

// The guided first quote level; its next button opens the quote screen on level 1. A finger keeps
// tracing the first four letters of the answer while the guide lines fill behind it.
class UIQuoteTutorial : public UIQuoteGame {
public:
    static constexpr int kGuideStops = 4;

    static UIQuoteTutorial& build(engine::Node& canvas);
    UIQuoteTutorial() { guided_ = true; }

    UIQuoteGame* quoteGame = nullptr; // where the next button leads
    engine::Node* finger = nullptr;
    engine::Node* guideMask = nullptr;
    engine::CanvasGroup* guideMaskGroup = nullptr;
    engine::Node* guideWindow = nullptr;
    engine::Node* guideObj = nullptr;
    std::vector<engine::Node*> lineGuides;
    std::vector<engine::Node*> lineGuideFill;
    std::vector<GameLetter*> guideLetters;
    bool _fingerGo = false;

    static engine::Routine DoInitTutorail(UIQuoteTutorial* self);
    // The first wheel letter of each character of the answer, in order.
    void SetGuideLetters(const std::string& answer);
    void SetGuideLineandFinger();
    void DoFingerGo();
    void StopGuide();
    bool guiding() const { return pass_.active() || wait_.active(); }

    void InitNextGame() override;
    void update(float dt) override;

protected:
    void OnWon() override { StopGuide(); }

private:
    void PlaceLine(int k);
    void EmptyFills();
    engine::TweenRef pass_, wait_;
};

// On the tutorial's spelled-letters bubble: its fade's end fits the tutorial's bubble.
class UIQuoteTutorial_TipLetter : public engine::Component {
public:
    UIQuoteTutorial* uIGame = nullptr;
    void Fade();
    void clearAll() {}
};

// The screen's pieces under its root, shared by the quote screen and the tutorial.
void buildQuoteScreen(engine::Node& root, UIQuoteGame& game);
