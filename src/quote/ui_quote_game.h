#pragma once

#include "engine/routine/routine.h"
#include "foundation/ui_dialog.h"
#include "quote/quote_pieces.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine
class GameLetter;
class LetterPlate;
class QuoteLevelStore;
class QuoteWordPool;
class TouchBase;

enum class QuoteGameState { PLAY = 0, PAUSE = 1, VICTORY = 2, PROMATE = 3, NOTREADY = 4 };

// The quote puzzle screen: one quote level at a time, its blanks in the flowing text.
class UIQuoteGame : public VelmorGame::UIDialog {
public:
    // What this screen reaches that other folders build; an unbound one is skipped.
    struct Links {
        std::function<void()> showHome;         // UIHome, after the exit's close
        std::function<void()> closeTheme;       // UITheme
        std::function<void()> backToBoard;      // after the last unlocked level: UITheme, UIGame::InitNewGame
        std::function<void()> showChapters;     // UILevels_Challenge over the screen
        std::function<void()> openFreeCoinShop; // UIShop with the situation "ShopFreeCoin2"
    };
    static inline Links links;

    static UIQuoteGame& build(engine::Node& canvas);

    // The quote levels and pools the controller keeps.
    QuoteLevelStore* levels = nullptr;
    QuoteWordPool* pool = nullptr;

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
    engine::Button* changeLetterBtn = nullptr;
    engine::Button* hintBtn = nullptr;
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
    static engine::Routine DoInitGame(UIQuoteGame* self, int process);
    void ExitClick();
    // The hint button's free count or price.
    void UpdatePromote();

    void SwitchCurBlank(int index);
    void SetCurLetterPlate(int index);
    void OnTouched(int index, int touchBaseType, glm::vec3 touchPos);
    // The finger at a screen point, in pixels.
    void HoldTouch(glm::vec2 screenPoint);
    void EndTouch();
    void FindAnswer();
    void UpdateTipLetter();
    void GameWin(int state);
    void HintClick();
    void ChangeLetterPosClick();
    void GoNextLevel();
    virtual void InitNextGame();
    void GoLevelClick();
    // What a player sees: the current wheel's letters and the answers not yet filled.
    std::vector<GameLetter*> WheelLetters() const;
    std::vector<std::string> MissingAnswers() const;

    void BeforeShow() override;
    void BeforeClose() override;
    void AfterClose() override;
    void update(float dt) override;

protected:
    // The guided first level plays level 0 on a screen of its own: nothing of the frontier's saved
    // state is read or written, wrong words are not counted and the win books level 0 only.
    bool guided_ = false;
    std::string StackName() const { return guided_ ? "UIQuoteTutorial" : "UIQuoteGame"; }
    virtual void OnWon() {}

private:
    PlacedQuote placed_;
};

// The guided first quote level; its next button opens the quote screen on level 1.
class UIQuoteTutorial : public UIQuoteGame {
public:
    static UIQuoteTutorial& build(engine::Node& canvas);
    UIQuoteTutorial() { guided_ = true; }

    UIQuoteGame* quoteGame = nullptr; // where the next button leads
    engine::Node* finger = nullptr;
    engine::Node* guideMask = nullptr;
    engine::Node* guideObj = nullptr;
    std::vector<GameLetter*> guideLetters;
    bool _fingerGo = false;

    static engine::Routine DoInitTutorail(UIQuoteTutorial* self);
    // The first wheel letter of each character of the answer, in order.
    void SetGuideLetters(const std::string& answer);

    void InitNextGame() override;

protected:
    void OnWon() override;
};

// The screen's pieces under its root, shared by the quote screen and the tutorial.
void buildQuoteScreen(engine::Node& root, UIQuoteGame& game);
