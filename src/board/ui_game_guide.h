#pragma once

#include "board/borrowed_level.h"
#include "board/level_map.h"
#include "engine/routine/routine.h"
#include "foundation/ui_dialog.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

class Block;
class GameLetter;
class GameMap;
class TouchBase;
namespace engine {
class Animator;
class Graphic;
class Text;
} // namespace engine

// The first level a new player meets: a reduced board that asks for WHO, then HOW, and hands over to the
// board screen for the next level after its own victory panel.
class UIGameGuide : public VelmorGame::UIDialog, public board::BorrowedLevel {
public:
    enum class GameState { Pause = 0, Play = 1, victory = 2, promote = 3 };

    // The guided level's cells by index: WHO is 0, 1, 2 and HOW is 3, 4, 5, with 3 lying on 1.
    static constexpr int kGuideCells = 6;
    static constexpr std::string_view kFirstWord = "WHO", kSecondWord = "HOW";

    // Whether loading should hand a player to the guide: only on the first level. A profile past it
    // that still asks for the guide (left by Back, then played on the board) is cleared and saved.
    static bool guideDue();

    // Template references.
    TouchBase* touchBase = nullptr;
    engine::Animator* TipAni = nullptr;
    engine::Animator* Greeting = nullptr;
    engine::Node *btnChange = nullptr, *btnRock = nullptr, *btnTip = nullptr, *btnHummer = nullptr;
    engine::Node* btnExtraWord = nullptr;
    engine::Node* btnBack = nullptr;
    engine::Node* btnHummerCancle = nullptr;
    engine::Text *btnExtraWordText = nullptr, *btnRockText = nullptr, *btnTipText = nullptr;
    engine::Text* btnHummerText = nullptr;
    engine::Text* Title = nullptr;
    engine::Text* SecTitle = nullptr;
    engine::Node* GiftImage = nullptr;
    engine::Node *btnTipCoin = nullptr, *btnTipUse = nullptr, *btnHummerCoin = nullptr;
    engine::Node *btnHummerUser = nullptr, *btnRockCoin = nullptr, *btnRockUser = nullptr;
    std::string flyerText; // template of a flying letter: child 0 holds the letter, child 1 scales
    engine::Node* TouchPos = nullptr;
    Block* mblock = nullptr;
    engine::Node* Mask = nullptr;
    engine::Node *Rocket = nullptr, *RocketTrans = nullptr, *RocketTarPos = nullptr;
    std::vector<engine::Node*> RocketRing;
    engine::Animator* RocketAni = nullptr;
    std::vector<engine::Animator*> RockingAni;
    engine::Node* aniObjState = nullptr;
    engine::Animator* Brilliance = nullptr;
    engine::Node* TipLetter = nullptr;
    engine::Node* tipLetterTextRect = nullptr;
    engine::Graphic* tipLetterBg = nullptr;
    engine::Node* areaTrans = nullptr;
    engine::Node* rectTransform = nullptr;
    engine::Node* blockParent = nullptr;
    engine::Node* TipLetterParent = nullptr;
    engine::Node* guideMask = nullptr;
    engine::Text* tipLetterText = nullptr;
    engine::Text* VictoryText = nullptr;
    engine::Node* TipParticale = nullptr;
    engine::Animator* TipParticaleAni = nullptr;
    engine::Node *GameGuide = nullptr, *GameGuide2 = nullptr;
    engine::Text *GuideText = nullptr, *GuideText2 = nullptr;
    engine::Node *objTip = nullptr, *objTipCost = nullptr, *objHummer = nullptr, *objHummerCost = nullptr;
    engine::Node *objRock = nullptr, *objRockCost = nullptr;
    engine::Text *objTipText = nullptr, *objTipCostText = nullptr, *objHummerText = nullptr;
    engine::Text *objHummerCostText = nullptr, *objRockText = nullptr, *objRockCostText = nullptr;
    engine::Node* HummerMask = nullptr;
    engine::Text* brillanceText = nullptr;
    engine::Node* barSize = nullptr;
    engine::Node* btnNext = nullptr;
    engine::Text* btnNextText = nullptr;
    engine::Text* rewardWord = nullptr;
    engine::Text* BarText = nullptr;
    engine::Node *btnbee = nullptr, *btnExtra = nullptr;
    engine::Text *extraText = nullptr, *gameExtraText = nullptr;

    GameState gameState = GameState::Pause;
    std::vector<std::string> operaAnswer;
    std::vector<int> saveTip;
    std::vector<glm::vec2> special;
    std::vector<glm::vec2> changespecial;
    float width = 0, height = 0;
    int letterNum = 0;
    int TipWidth = 140;
    std::string touchText;
    int nowlevel = -1;
    int extraWord = 0;
    int flyTextCount = 0;
    int blockCallback = 0;
    bool isEnd = false;
    std::function<void()> btnDelegate;
    std::vector<std::string> Extra;
    std::vector<int> saveIndex;
    glm::vec2 DrawStarPos{0, 0};
    glm::vec2 gameletterStarPos{0, 0};
    std::vector<int> randomType{2, 4, 6};
    std::vector<Block*> rockyRingtarPos;
    int rockRingAniIndex = -1;
    int TipCount = 0;
    bool isNew = false, giftOpen = false;
    float space = 0;
    bool needChapter = false;
    // Next pays and moves on once a victory; a second tap finds nothing left to do.
    bool nextTaken = false;

    // Places the screen, hidden, on the canvas.
    static UIGameGuide& build(engine::Node& canvas);

    // Entry: waits for the intro to switch aniObjState on, then sets up the profile's level.
    static engine::Routine InitNewGame(engine::NodeHandle self);
    void Init(int process);
    void start() override;
    void update(float dt) override;
    void BeforeShow() override;

    // Touch and selection.
    void OnTouched(int index, int touchType, glm::vec3 touchPos);
    void HoldTouch(glm::vec2 holdPos, glm::vec2 viewPos);
    void StartTouch(glm::vec2, glm::vec2) {}
    void EndTouch(glm::vec2 endTouch, glm::vec2 viewPos);
    void DarwLine(glm::vec2 holdPos, glm::vec2 viewPos);
    void LineConnect(int C1, int C2);
    void updateTipLetter();

    // Word check and the guided steps.
    void FindAnswer();
    void creFlyText(int _index, const std::string& str);
    void flyTextCallBack(const std::string& _touchText);
    void updateExtra();
    void WinCheck();
    void blockInitCallBack();
    void guideStep1();
    static engine::Routine DoWaitFor(engine::NodeHandle self, float time, std::function<void()> callback);

    // Set-up.
    void InitBtn();
    void HummerInit();
    void UpdatePromote();
    void updatePromote(int _rock, int _hummer, int _tip);
    void checkData();

    // Animation events of the play clips.
    void GameIn() { gameState = GameState::Play; }
    void GameExit() { gameState = GameState::Pause; }
    void GameVictory() { gameState = GameState::victory; }
    void gameInComplete();
    void btnBackClick();
    int returnAnswerCount() const { return cheatAnswer ? static_cast<int>(cheatAnswer->size()) : 0; }
    static int sortVec2(const Block& a, const Block& b);
    void checkVictoryPupaAni() {}
    void btnRewardVideo() {}

    // Victory and hand-over.
    void victoryReadyToShow();
    void AllblockOut(bool ani);
    void TextAnimEnd();
    void clearData();
    void VictoryInit();
    void starVictoryGrow();
    void starGrowBrillance();
    void starGrowBar();
    void GiftOpenNext();
    void aniStop();
    void btnNextClick();
    void UiThemeChaptor();
    void starNext();
    void BtnBackBlockAni() { AllblockOut(false); }
    void btnBackBlcokAniFinish();

    // Queries for a player driving the guide from outside.
    std::vector<std::string> missingAnswers() const;
    bool wheelTakesInput() const;
    engine::Node* advanceButton() const;

    // The wheel of n letters: letter size and where letter i sits, first at the top, counter-clockwise.
    static float letterSize(int n);
    static glm::vec2 letterPlace(int n, int i);
    // Points shown in frame i of the count-up from the level's pool to the total.
    static int pointsAt(int pool, int total, int frame);

private:
    bool onTop() const;
    void sound(std::string_view name) const;
    void buildCells(const LevelTheme& theme, float scale);
    void buildWheel(const LevelTheme& theme);
    void showGuides(bool first, bool second);
    void setGuideTexts(bool great);
    void rateCheck();
    static engine::Routine victoryGrow(engine::NodeHandle self);
    static engine::Routine countPoints(engine::NodeHandle self);
    static engine::Routine growBar(engine::NodeHandle self, int frames);
};
