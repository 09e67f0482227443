#pragma once

#include "board/borrowed_level.h"
#include "board/level_map.h"
#include "engine/render/color.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "foundation/ui_dialog.h"

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

class Block;
class Butterfly;
class GameLetter;
class GameLevel;
class GameMap;
class ExistingDBScript;
class TimeGiftRewad;
class TouchBase;
class UICombo;
class UIGameQuoteBtn;
namespace engine {
class Text;
class Button;
class Graphic;
class Texture;
} // namespace engine

// The board screen: one level's cells and wheel, the swipe and word check, the win.
class UIGame : public VelmorGame::UIDialog, public board::BorrowedLevel {
public:
    enum class GameState { Pause = 0, Play = 1, victory = 2, promote = 3 };

    // The counters of the level on the board, as the profile's cache keys them.
    struct Counter {
        std::string_view key;
        int UIGame::*field;
    };
    static const std::vector<Counter>& counters();

    // Template references.
    TouchBase* touchBase = nullptr;
    engine::Animator* TipAni = nullptr;
    engine::Node* blockParent = nullptr;
    engine::Node* TipLetterParent = nullptr;
    engine::Node* TipLetter = nullptr;
    engine::Graphic* tipLetterBg = nullptr; // the word display's ground, in the chapter's level colour
    engine::Text* tipLetterText = nullptr;
    engine::Node* tipLetterTextRect = nullptr;
    engine::Node* TouchPos = nullptr;
    engine::Node* TouchPosTra = nullptr;
    engine::Node* btnDictionary = nullptr;
    engine::Node* btnExtraWord = nullptr;
    engine::Node *btnHummer = nullptr, *btnRock = nullptr;
    engine::Text* btnExtraWordText = nullptr;
    engine::Animator* btnExtraAni = nullptr;
    engine::Node* ban3Obj = nullptr;
    engine::Text* Title = nullptr;
    engine::Text* SecTitle = nullptr;
    engine::Node* aniObjState = nullptr;   // active once the intro animation runs
    engine::Graphic* useCircle = nullptr;  // the wheel, in the chapter's circle colour
    engine::Animator* uigameAni = nullptr; // the victory timeline; the same animator as `anim`
    engine::Node* victoryPanel = nullptr;
    engine::Text* VictoryText = nullptr;
    engine::Text* brillanceText = nullptr;
    engine::Text* BarText = nullptr;
    engine::Node* barSize = nullptr;
    engine::Node* btnNext = nullptr;
    engine::Text* btnNextText = nullptr;
    engine::Node* Mask = nullptr;
    engine::Node* GiftImage = nullptr;
    engine::Node* TipParticale = nullptr;
    TimeGiftRewad* timeGift = nullptr;
    engine::Animator* TimeRewardAni = nullptr; // the timed gift's "repeat" and "change"
    void OpenTimeWardGift();
    engine::Animator* hintAni = nullptr; // the hint button's nudge, "Click", after a long idle
    engine::Animator* TipParticaleAni = nullptr;
    int TipCount = 0;
    engine::Node *objTip = nullptr, *objTipCost = nullptr, *objHummer = nullptr, *objHummerCost = nullptr;
    engine::Node *objRock = nullptr, *objRockCost = nullptr;
    engine::Text *objTipText = nullptr, *objTipCostText = nullptr, *objHummerText = nullptr;
    engine::Text *objHummerCostText = nullptr, *objRockText = nullptr, *objRockCostText = nullptr;
    float extarFlyTime = 0.58f;
    engine::Node* HummerMask = nullptr;
    engine::Node* hummerCells = nullptr; // where armed cells wait, above the mask, over the board
    bool hummerArmed = false;
    engine::Node* Rocket = nullptr;
    engine::Animator* RocketAni = nullptr;
    engine::Node* RocketTrans = nullptr;
    engine::Node* RocketTarPos = nullptr;
    std::vector<engine::Node*> RocketRing;
    std::vector<engine::Animator*> RockingAni;
    std::vector<Block*> rockyRingtarPos;
    int rockRingAniIndex = -1;

    GameState gameState = GameState::Pause;
    std::string ExtraWordld;
    std::vector<std::string> operaAnswer; // written through to the profile's saveAnswer
    std::vector<int> saveTip;
    std::vector<glm::vec2> special;
    std::vector<int> saveIndex;
    std::vector<std::string> Extra;
    float width = 0, height = 0;
    int letterNum = 0;
    int TipWidth = 100;
    std::string touchText;
    int nowlevel = -1;
    float flyTextTime = 0.24f, flyTextSpaceTime = 0.06f;
    float offectX = 0, offectY = 0;
    int repeatExtraWord = 0;
    float promoteAniTime = 0.168f;
    bool isEnd = false;
    bool ban3 = false;
    Colour creFlyTextColor{0, 0, 0, 0};
    float maxFingerDis = 0.28f;
    int Linelength = 46;
    int hintNum = 0, hummerNum = 0, rocketNum = 0, changeNum = 0, DicNum = 0, boundWordNum = 0;
    int wordClickNum = 0, palyGameTime = 0, wrongWordTime = 0;
    bool enShowComboo = false, promoteEffectMode = false;
    std::string lastOperaStr;
    int lastIndex = -1;
    float maxSpaceHint = 20, Stoptime = 0;
    int specialInAnserIndex = -1, pupaNum = -1;
    float spaceTime = 0;
    glm::vec2 DrawStarPos{0, 0};
    int usePropTimesInSameLevel = 0;
    bool isNew = false, giftOpen = false, NextCanClick = false;
    bool needChapter = false, needBigChapeter = false, showRankTips = false;
    float space = 0;
    engine::TweenRef blockTweenAni;
    std::vector<std::vector<Block*>> backListBlock;

    // Bees, pupae and victory rewards.
    static constexpr int kNoBeeLevel = 31;
    static constexpr int kMostBees = 3;
    int beenum = 0, beeCallBacknum = 0;
    bool isActivity = false;
    int pupaType = 0;
    engine::Node* levelInfoObj = nullptr;
    engine::Node* activityObj = nullptr; // the event panel, shown instead of levelInfoObj
    engine::Text* activityText = nullptr;
    engine::Animator* activityPupa = nullptr; // the counter's pupa icon; "Shake"
    engine::Node* ButterflyBkg = nullptr;     // where collected pupae fly
    engine::Node* victoryPupa = nullptr;
    engine::Node* victoryButterfly = nullptr;
    engine::Node* activityBtnMask = nullptr;
    engine::Node* UIVictoryThesaurusContent = nullptr;
    engine::Node* UIGameThesaurusContent = nullptr;
    engine::Node* btnExtra = nullptr; // the bonus-word button's badge
    engine::Node* pvpObj = nullptr;   // the weekend contest's entry, while the player takes part
    engine::Animator* uititleAni = nullptr;
    const engine::Texture *tape = nullptr, *description = nullptr, *star = nullptr;
    bool needChange = false;
    int nextIndexTitle = 0;
    int ExtarCallback = 0;
    engine::Node* piggyObj = nullptr;
    engine::Text* PiggyBankText = nullptr; // also the victory label PigMoney
    engine::Text* PigMoney = nullptr;
    engine::Node* PiggyCoinObj = nullptr;
    engine::Text *piggyImageBF = nullptr, *piggyImageAF = nullptr;
    std::array<engine::Color, 4> piggySpriteBF{},
        piggySpriteAF{}; // the pig's looks: plain, test, full, test full
    std::vector<engine::Node*> PigGold;
    engine::Animator* PigAni = nullptr;
    engine::Node* PigCoinContent = nullptr;
    engine::Node *Line1ConPos = nullptr, *Line1EndPos = nullptr, *Line2ConPos = nullptr;
    engine::Node *Line2EndPos = nullptr, *Line3ConPos = nullptr, *Line3EndPos = nullptr;
    int goldIndex = 0, goldIndex2 = 0, money = 0;
    bool PigEnd = false, move = false;

    // Particle objects hidden while the butterfly screens cover the board.
    std::vector<engine::Node*> hideParticale;
    void readyToButterflyShow();
    void ButterflyBackToContiue();
    // The victory screen's butterfly widget, when one was built on `victoryButterfly`.
    Butterfly* victoryButterflyWidget() const;
    void checkVictoryButterfly();
    void InitActivity();
    void InitActivityBlock();
    void updateActivity();
    // Pupae a board of this many words carries.
    static int pupaCountFor(int words);
    // Flight time of a collected pupa from this cell.
    float pupaFlightTime(const Block& cell) const;
    void BeeComplete();
    void refreshPiggyBank();
    void btnActivityBtnCanclick();
    void reloadTitleName(const engine::Texture* s1, const engine::Texture* s2, const engine::Texture* s3);
    void updatePiggyBankText();
    void CollectExtar();
    void ExtarCallbackNum();
    void starGrowBrillance();
    void changeReloadTitleName();
    void starGrowBar();
    void addBarSizeData();
    void starCollectPig();
    void checkPigBank();
    void checkVictoryPupaAni();
    void PigGoldInit();
    void CreGoldMove();
    void PigIsEnd();
    void PigIsEnd2();
    void PigShowck();
    void textTextTitle();
    // The victory label's text for a piggy count: right-aligned by its number of digits.
    static std::string piggyLabel(int value);
    // Points with thousands separated by commas.
    static std::string formatPoints(long long value);

    // Entries.
    static engine::Routine InitNewGame(engine::NodeHandle self);
    static engine::Routine InitLevelNewGame(engine::NodeHandle self, int level);
    // False when the level is not there; the board then leaves for home.
    bool Init(int process);
    void checkData();
    void updateTipLetter();
    void updateExtra();
    // Arms the first-time tip of the level and shows the tools the player has been introduced to.
    void InitBtn();
    std::function<void()> btnDelegate; // the armed tip, opened once the board is built
    void setAnswerToDic();
    void btnBackClick();
    bool introRunning() const { return aniObjState && aniObjState->activeInHierarchy(); }
    bool isGamePlay() const { return gameState == GameState::Play; }
    void GameIn() { gameState = GameState::Play; }
    void GameExit() { gameState = GameState::Pause; }
    void GameVictory() { gameState = GameState::victory; }
    void storeCounters();
    void update(float dt) override;
    void onPause(bool paused) override;
    void BeforeShow() override;

    // Queries for a player driving the board from outside: the wheel's letters with their nodes, in
    // wheel order, and the answers not found yet.
    struct WheelLetter {
        std::string letter;
        engine::Node* node;
    };
    std::vector<WheelLetter> wheelLetters() const;
    std::vector<std::string> missingAnswers() const;
    // Whether a swipe over the wheel would be taken now.
    bool wheelTakesInput() const;
    // "UIGame" is last on the name stack and nothing off the stack covers it.
    static bool onTop();
    // Next on the victory screen once it may be pressed, else nothing.
    engine::Node* advanceButton() const;

    // Swipe and word check.
    void OnTouched(int index, int touchType, glm::vec3 touchPos);
    void HoldTouch(glm::vec2 holdPos, glm::vec2 viewPos);
    void StartTouch(glm::vec2, glm::vec2) {}
    void EndTouch(glm::vec2 endTouch, glm::vec2 viewPos);
    // Drops the swipe in progress without judging it: the board stopped taking input under the finger.
    void cancelSwipe();
    void DarwLine(glm::vec2 holdPos, glm::vec2 viewPos);
    void LineConnect(int C1, int C2);
    void FindAnswer(bool palyWrong);
    // The pending rank-up notice belongs to this level; the found word or the win it waits for shows it.
    bool rankNoticeDue() const;
    // The found word's letters fly from the word display into its cells, which are solved as they land.
    void creFlyText(int index, const std::string& word);
    // A bonus word flies as a whole into the bonus-word button.
    void creExtarFlyText(const std::string& word);

    // Win and clear-out.
    void WinCheck();
    // Developer instant win: wins a board that still has empty cells, without the play's records.
    void cheatWinCheck();
    float groupCheck(bool playAni);
    float starGroupCheck(bool ani) { return promoteEffectMode ? groupCheck(ani) : 0; }
    void SortListBlocks();
    static float returnEndTime(int length);
    void clearData();
    void victoryReadyToShow();
    void AllblockOut(bool ani, float speedRate);
    // The back button's way home: the cells leave as at a win while the board closes.
    void QuicklyAllblockOut(bool ani, float speedRate);
    std::vector<Block*> backBlocks; // the cells of a board being left, until it has closed
    void TextAnimEnd();
    void VictoryInit();
    // The level gift on the victory card: the box, or once opened the picture of what it held (coins,
    // hint, hammer, rocket, bee) with its amount, and a coin beside an amount of coins.
    static constexpr int kGiftKinds = 5;
    std::array<engine::Node*, kGiftKinds> giftIcon{};
    engine::Node* giftBox = nullptr;
    engine::Text* GiftBox_Text = nullptr;
    engine::Node* GoftBox_mIcon = nullptr;
    void changGiftIcon(int type);
    void showLevelGift(int icon, const std::string& text, bool coinIcon);
    void closedGiftBox();
    void GiftOpenNext();
    void aniStop();
    void aniPlay();
    void btnNextCanClick();
    // A sound of the victory timeline; the first title's badge pulses with the well-played one.
    void victorySound(std::string_view name);
    void btnNextClick();
    // A level gift of coins: the burst from the gift to the bar, which then leads on. False for other gifts.
    bool GiftCoinsFly();
    // Where an opened gift of coins bursts from; none when the gift holds no coins or nothing shows it.
    engine::Node* coinGiftSource() const;
    void UiThemeChaptor();
    void starNext();
    // The won level was the last of the game: Next leads home.
    bool roadEnded() const;
    // Closes the board and its background and opens home, the board's name off the stack.
    void leaveForHome();
    int returnAnswerCount() const { return cheatAnswer ? static_cast<int>(cheatAnswer->size()) : 0; }
    void AddwordClickNum() { ++wordClickNum; }
    // Side buttons: the dictionary with the words found so far (counted), or with all answers.
    // A tap on a solved cell counts as a word tap and opens the dictionary at the cell's words.
    void openCellWords(const std::vector<std::string>& words);
    void btnDictionaryClick();
    void btnDictionaryClick2();
    void btnExtraWordClick();
    // The leaderboard, the piggy bank and the title list, opened over the victory card.
    engine::Node* btnGameRank = nullptr;
    engine::Node* btnPiggBank = nullptr;
    engine::Node* btnUIAcademicTitle = nullptr;
    void btnRankShow();
    void btnPiggyBankClick();
    void btnUIAcademicTitleShow();
    void gameToHomeEnd();
    void gameInComplete();

    // Tools.
    void btnTipClick();
    void btnChangeClick();
    std::vector<int> randomBlock() const;
    std::vector<int> PseudorandomBlock() const { return randomBlock(); }
    // Each tool's owned count, or its price when none is owned.
    void UpdatePromote();
    // A coin cell among them sends its coin to the top bar in `coinFlight` seconds.
    void revealCell(Block& cell, float coinFlight);
    // Cell `_index`'s coin mark flies to the top bar's coins; the num-th such flight judges the board.
    void SpecialCoinFly(int _index, int num);
    void btnHummerClick();
    void btnHummerCancleClick();
    void btnHummerBack(int _index);
    void HummerInit();
    void btnRockClick();
    void InitRock();
    void RocketComplete();
    void RocketRingComplete();
    static engine::Routine starRockShow(engine::NodeHandle self, int index, bool insend);

    // The way from the victory screen into the quote mode, offered at the level that unlocks it.
    UIGameQuoteBtn* uIGameQuoteBtn = nullptr;
    void victoryToQuote();
    void victoryGiftQuoteAni();
    void victoryToQuoteAniEnd();
    // The button is offered when the won level unlocks the quote mode, and takes presses only once Next
    // does: pressed earlier it would leave for the quote canvas with the victory still running.
    void offerQuote(bool offered);
    void quoteTakesPresses();

    // Praise banners and the cross tip, after each found word has landed.
    bool isCrossTip = false;
    Colour comboColour{1, 1, 1, 1}; // the banner's ground: the chapter's greeting colour
    // The victory card's praise ribbon: the last banner's text, as wide as that banner.
    engine::Node* comboRect = nullptr;
    engine::Text* comboText = nullptr;
    void showVictoryPraise();
    void initComboo();
    void checkComboo(const std::string& inputText, int nowIndex);
    void comboWon();
    void CheckCrossTip(int nowIndex);
    // Whether two words of the level share a cell.
    bool wordsCross(int a, int b) const;

    // The wheel's geometry for a letter count.
    struct WheelSize {
        float letterScale, radius;
        int lineThickness;
        float fingerRadius;
    };
    static WheelSize wheelSize(int letters);
    // Two columns of that table: the letter scale and the line thickness.
    static float CalculatorTextScale(int leng) { return wheelSize(leng).letterScale; }
    static int CalucatorTextLength(int leng) { return wheelSize(leng).lineThickness; }
    // Cell scale for the grid in the board area.
    static float cellScale(float width, float height, int columns, int rows);

private:
    // The controller's praise banner and word list, when there is a controller.
    static UICombo* combo();
    static ExistingDBScript* wordList();
    void readCounters();
    void resetLevelLists();
    void prepareLevel(int process);
    void loadLevel(int process, const GameLevel& level, const LevelTheme& theme);
    void paintBoard(const LevelTheme& theme);
    void startLevel(int process);
    // The wheel's colour, which blank cells share, and the grey that reads on it.
    struct BoardPaint {
        Colour wheel, grey;
    };
    static BoardPaint paintOf(const LevelTheme& theme);
    void buildCells(const LevelTheme& theme, const BoardPaint& paint, float scale);
    void buildWheel(const LevelTheme& theme, Colour grey);
    void resumeSaved();
    void clearResumeSlot();
    void sendGameStart(std::string_view startType);
    void shakeWord(const std::string& word);
    bool isBonusWord(const std::string& word) const;
    void wrongOrRepeated(const std::string& word);
    void finishCheck();
    void win();
    void enterVictory(); // the steps the win and the instant win share
    void sound(std::string_view name) const;
    void solveCellsAt(glm::vec2 pos, int state);
    enum class Tool { Tip, Hummer, Rocket };
    bool payTool(Tool tool);
    void cellsBack();
    engine::Sequence& flyOutCells(float speedRate);
    void returnCells(std::vector<Block*>& cells);
    void endLeaving();
    struct Flight;
    void letterArrived(const std::shared_ptr<Flight>& flight, int cell, engine::Node* text, bool last);
    void countToolPress();
    // The spark flies from its place, or from `from` in the world, and reveals the cell like a hint.
    void tipReveal(int index, const glm::vec3* from = nullptr);
    void crossTip(const Block& crossing);
    // Bees, pupae and victory rewards.
    void initEvents(int process);
    // False when this level has no bee run.
    bool startBees();
    // The newcomer pack at its level, and the limited offer at a level's entry.
    void offerNewcomerGift(int process);
    void offerBundle();
    void stopBees();
    void setBeeChange(glm::vec2 v, int upstate);
    glm::vec3 returnBeePos(glm::vec2 v) const;
    void flyBee(int k, std::vector<glm::vec2> path);
    void pupaCollected(Block& cell);
    static engine::Routine starBee(engine::NodeHandle self);
    static engine::Routine getBrillance(engine::NodeHandle self);
    static engine::Routine getBar(engine::NodeHandle self);
    void piggyCoinsArrived(int& counter, std::string_view fullTrigger);
    // The win's bookkeeping and the start of the board's exit; the rank button is offered or left alone.
    void bookWin(bool offerButtons);
    // The win with letters that tools revealed: their words light up first, then the bookkeeping.
    static engine::Routine testPromoteEffect(engine::NodeHandle self);
    void victoryRewardsInit(bool offerButtons);
    void offerRank();
    void dueQuoteTip();
    // A tips dialog of that kind over the victory card.
    static void showTip(int type);
    void showCoinWordTip();
    void placeExtraButton(engine::Node* under);
    std::vector<engine::Node*> hiddenParticles_; // those readyToButterflyShow found shown
    int beeRun = 0; // bumped when the bee phase ends early, so that late flights do nothing
};
