/*
 * Sets up a level on the board screen, keeps its timers and counters, and leads back to the home
 * screen. Init runs its steps in a fixed order: prepareLevel drops the last level's state,
 * loadLevel takes in the new data, paintBoard works out the geometry and builds cells and wheel,
 * and startLevel opens the offers and restores saved play. The GameUser profile is shared state
 * throughout: counters, found words and first-time flags are read from it and written back. The
 * queries at the end tell outside code whether the wheel takes input and which answers remain.
 */
#include "board/ui_game.h"

#include "board/block.h"
#include "board/board_shared.h"
#include "board/game_letter.h"
#include "board/game_map.h"
#include "board/ui_dictionary.h"
#include "board/ui_game_calls.h"
#include "cloud/ui_side_bubble_tip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "meta/time_gift_rewad.h"
#include "meta/ui_gift_newhand.h"
#include "meta/ui_saleing.h"
#include "platform/freed_memory.h"
#include "screens/ui_home.h"
#include "screens/ui_net.h"
#include "screens/ui_theme.h"
#include "screens/ui_tips.h"
#include "screens/ui_tips_banner.h"
#include "screens/ui_top.h"
#include "services/analytics/ga_event.h"
#include "services/analytics/ta_event.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace {

constexpr int kProtectedCoins = 99; // at or below this a player of the first levels is given hints once

// The gift of hints for a player short of coins on a first level, played at the progress, once ever.
void offerProtection(int process) {
    GameUser& user = GameUser::Instance();
    if (!user.protectMode || user.protectBundle || process > user.protectBundleIndex ||
        process != user.levelProcress || user.GameMoney > kProtectedCoins)
        return;
    UIControl* control = UIControl::selfInstance;
    // The flags change only after the dialog is known to exist; otherwise a missing controller
    // would use up the one-time gift without showing it.
    if (!control || !control->uIProtect) return;
    user.protectMode = false;
    user.protectBundle = true;
    control->uIProtect->Show(true);
}

constexpr float kUnitsPerCell = 100;
constexpr float kMaxCellScale = 2.6f;
constexpr float kSmallBoardCellScale = 2.2f; // 5 columns and at most 4 rows
constexpr float kCellGrowTime = 0.4f;
// Turns a letter scale into a rect side: 1 / 0.0016 is 625 units per scale, so 0.32 gives 200.
constexpr float kLetterRectPerScale = 1 / 0.0016f;
constexpr int kWheelStartAngle = 90;
// The play time counter restarts at 1 instead of reaching this value, so 3600 is the highest it
// holds.
constexpr int kCountWrap = 3601;
constexpr float kWheelAlpha = 0.7f;
// Compared with a squared distance, so cells count as the same place when they are less than
// 0.00001 apart.
constexpr float kTwinDistance = 1e-10f;
constexpr float kTipLetterStep = 76, kTipLetterPad = 50, kTipLetterHeight = 120;
constexpr int kProgressionStart = 1;
constexpr int kAllToolsAfter = 82; // past this progress the hammer and the rocket are always on the board
constexpr int kIntroDone = -100;

engine::Color toColor(Colour c) {
    return {c.r, c.g, c.b, c.a};
}

// Zero-padded to six digits: level 7 becomes n000007.
std::string gameId(int level) {
    return fmt::format("n{:06}", level);
}

} // namespace

// Pairs each profile key with a member pointer. Loading and storing both walk this one table, so a
// new counter needs a single row here and the two directions cannot drift apart.
const std::vector<UIGame::Counter>& UIGame::counters() {
    static const std::vector<Counter> table = {
        {"Play", &UIGame::palyGameTime},   {"Wrong", &UIGame::wrongWordTime},
        {"Tip", &UIGame::hintNum},         {"Hummer", &UIGame::hummerNum},
        {"Rocket", &UIGame::rocketNum},    {"Change", &UIGame::changeNum},
        {"Dic", &UIGame::DicNum},          {"Bound", &UIGame::boundWordNum},
        {"WordDic", &UIGame::wordClickNum}};
    return table;
}

void UIGame::readCounters() {
    for (const Counter& c : counters())
        this->*c.field = GameUser::Instance().GetGameDataCatch(c.key);
    // The fraction of a second gathered on the last level is dropped, so it does not count towards
    // this one.
    spaceTime = 0;
}

void UIGame::storeCounters() {
    for (const Counter& c : counters())
        GameUser::Instance().SetGamePlayCatch(c.key, this->*c.field);
}

void UIGame::sound(std::string_view name) const {
    board::playSound(name);
}

UIGame::WheelSize UIGame::wheelSize(int n) {
    constexpr float kSmallFinger = 0.28f, kFingerStep = 0.06f;
    constexpr int kManyLetters = 8, kManyBase = 5;
    switch (n) {
    case 3:
        return {0.32f, 270, 46, kSmallFinger};
    case 4:
        return {0.31f, 270, 46, kSmallFinger};
    case 5:
        return {0.30f, 270, 42, kSmallFinger};
    case 6:
        return {0.28f, 270, 40, 0.22f};
    case 7:
        return {0.26f, 280, 39, 0.16f};
    default:
        break;
    }
    // Wheels of ten or more would get no finger radius from the formula; they keep the smallest one.
    float finger =
        n >= kManyLetters ? kSmallFinger - kFingerStep * static_cast<float>(n - kManyBase) : kSmallFinger;
    return {0.22f, 270, 46, std::max(finger, kFingerStep)};
}

// Returns the largest scale at which the grid fits both ways, a cell being 100 units at scale 1.
// An area of 1200 by 1000 with 5 columns and 4 rows allows 2.4 across and 2.5 down; the smaller,
// 2.4, is then capped at 2.2 for this small board. An empty grid gets the maximum, which also
// avoids dividing by zero.
float UIGame::cellScale(float w, float h, int columns, int rows) {
    if (columns <= 0 || rows <= 0) return kMaxCellScale;
    float s = std::min(w / static_cast<float>(columns) / kUnitsPerCell,
                       h / static_cast<float>(rows) / kUnitsPerCell);
    if (columns == 5 && rows <= 4) s = std::min(s, kSmallBoardCellScale);
    return std::min(s, kMaxCellScale);
}

engine::Routine UIGame::InitNewGame(engine::NodeHandle self) {
    co_await InitLevelNewGame(self, GameUser::Instance().levelProcress);
    co_await engine::NextFrame{};
}

engine::Routine UIGame::InitLevelNewGame(engine::NodeHandle self, int level) {
    // The intro animation switches the board's state object on once it runs.
    while (self && !self->get<UIGame>()->introRunning())
        co_await engine::EndOfFrame{};
    // The handle is tested again because the board may have been destroyed during the wait.
    if (self) self->get<UIGame>()->Init(level);
}

// Empties the per-level lists before new data arrives. resumeSaved appends to Extra, so bonus
// words would pile up from level to level if this were skipped.
void UIGame::resetLevelLists() {
    blocks.clear();
    gameLetters.clear();
    Extra.clear();
    operaAnswer.clear();
    useBlocks.clear();
    saveTip.clear();
    special.clear();
    saveIndex.clear();
    letterNum = 0;
    touchText.clear();
    lastOperaStr.clear();
    ExtraWordld.clear();
    lastIndex = -1;
}

// Leaves the last level's state behind and tells the outside which level starts.
void UIGame::prepareLevel(int process) {
    // Cells of a board left a moment ago may still be on their way out.
    endLeaving();
    readCounters();
    GameUser& user = GameUser::Instance();
    VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "wealth",
                                       static_cast<long long>(user.GameMoney));
    if (process >= user.fitstShowTimeRewardIndex || user.firstShowTimeReward) OpenTimeWardGift();
    isEnd = true;
    repeatExtraWord = 0;
    specialInAnserIndex = pupaNum = -1;
    enShowComboo = promoteEffectMode = showRankTips = false;
    closedGiftBox();
    ban3 = true;
    if (ban3Obj) ban3Obj->setActive(false);
    offerQuote(false);
    // Must be set before InitBtn, which compares it with the levels at which tips and tools are
    // introduced.
    nowlevel = process;
    InitBtn();
    // Sets the event's end as it answers; a replayed earlier level never gives a cross tip.
    isCrossTip = user.CheckCrossTipEvent() && process >= user.levelProcress;
    initEvents(process);
    if (btnDictionary) btnDictionary->setActive(false);
}

void UIGame::loadLevel(int process, const GameLevel& level, const LevelTheme& theme) {
    if (Title) Title->setText(fmt::format("LEVEL {}", process + 1));
    if (SecTitle) SecTitle->setText(theme.useLevelSecTitle);
    if (btnExtraWordText) btnExtraWordText->setText("");
    resetLevelLists();

    borrowLevel(level);
    ExtraWordld = level.ExtraWord;
    // The pause between flying letters shrinks as the rows increase: 6 rows give 0.01 seconds.
    flyTextSpaceTime = areaLength > 0 ? 0.06f / static_cast<float>(areaLength) : 0.06f;
    // True when no answer has exactly three letters; the notice object is then shown.
    ban3 = std::none_of(cheatAnswer->begin(), cheatAnswer->end(),
                        [](const std::string& w) { return w.size() == 3; });
    if (ban3Obj) ban3Obj->setActive(ban3);
}

UIGame::BoardPaint UIGame::paintOf(const LevelTheme& theme) {
    // The theme's own alpha is ignored: the wheel is always drawn at 0.7.
    const Colour wheel{theme.useCircleColor.r, theme.useCircleColor.g, theme.useCircleColor.b, kWheelAlpha};
    // Black reads on a wheel of full red, which the light wheels have; white on any other.
    const float grey = wheel.r >= 1.0f ? 0.0f : 1.0f;
    return {wheel, {grey, grey, grey, 1}};
}

// Tools, colours, then the grid and the wheel for the loaded level.
void UIGame::paintBoard(const LevelTheme& theme) {
    UpdatePromote();
    HummerInit();
    if (TipParticale) TipParticale->setActive(false);
    const float scale = cellScale(width, height, areaWidth, areaLength);
    // Half the distance between the first and last column centres, which centres the grid on its
    // parent. With 5 columns at scale 2 this is 400, so the columns run from -400 to 400.
    // buildCells relies on both offsets.
    offectX = static_cast<float>(areaWidth - 1) * scale * 50;
    offectY = static_cast<float>(areaLength - 1) * scale * 50;
    // The swipe lists were just cleared, so this collapses the word display to zero width.
    updateTipLetter();
    const BoardPaint paint = paintOf(theme);
    if (tipLetterBg) tipLetterBg->color = toColor(theme.useLevelColor);
    if (UITipsBanner* banner = board::tipsBanner(); banner && banner->bkg)
        if (auto* ground = banner->bkg->get<engine::Graphic>())
            ground->color = toColor(theme.useTipsBannerColor);
    if (useCircle) useCircle->color = toColor(paint.wheel);
    // Set before buildWheel, which hands this colour to each letter.
    creFlyTextColor = theme.useTextColor;
    if (tipLetterText) tipLetterText->color = toColor(creFlyTextColor);
    comboColour = theme.useGreetingColorLeft;
    buildCells(theme, paint, scale);
    buildWheel(theme, paint.grey);
}

// Runs once cells and wheel exist, because the armed tip may copy cells from the board and
// checkData marks cells as solved.
void UIGame::startLevel(int process) {
    offerNewcomerGift(process);
    offerProtection(process);
    if (btnDelegate) btnDelegate();

    // The callback can outlive this screen, so it captures a node handle instead of `this` and
    // reports no level once the node is gone or hidden.
    VelmorGame::GAEvent::boardLevel = [h = node().handle()]() -> std::optional<int> {
        if (!h || !h->activeInHierarchy()) return std::nullopt;
        return h->get<UIGame>()->nowlevel;
    };
    VelmorGame::GAEvent::Instance()->SendStartNewLevel();
    VelmorGame::GAEvent::Instance()->SendProgression(kProgressionStart);
    gameState = GameState::Play;
    checkData();
    usePropTimesInSameLevel = 0;
    UISideBubbleTip::ArmNotice(process, returnAnswerCount());
    if (pvpObj) pvpObj->setActive(GameUser::Instance().isInChampionshipVidizOvi);
}

bool UIGame::Init(int process) {
    prepareLevel(process);
    GameMap* map = board::gameMap();
    const GameLevel* level = map ? map->GetGameLevelWithIndex(process) : nullptr;
    if (!level) {
        // Past the last level or from a missing file: nothing to build.
        gameState = GameState::Pause;
        leaveForHome();
        return false;
    }
    const LevelTheme theme = board::theme();
    loadLevel(process, *level, theme);
    paintBoard(theme);
    startLevel(process);
    // The last board is gone and this one laid out, in a frame that is long anyway: hand back the
    // pages the allocator would otherwise keep from the busiest moments for the rest of the game.
    platform::returnFreedMemory();
    return true;
}

// Lays out one cell per entry of levelData, links cells that share a place, and then groups the
// cells by answer. Entry i of levelData, answerList and blocks describes the same cell, so their
// order must stay aligned.
void UIGame::buildCells(const LevelTheme& theme, const BoardPaint& paint, float scale) {
    const int count = static_cast<int>(levelData->size());
    blocks = board::takeBlocks(count);
    // Never more cells than the level has entries; if fewer were handed out, the loops below stop
    // early instead of indexing past the end.
    blocks.resize(std::min<std::size_t>(blocks.size(), levelData->size()));
    const float frame = node().scene().time().smoothDeltaTime;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        Block& cell = *blocks[i];
        engine::Node& n = cell.node();
        const glm::vec2 pos = (*levelData)[i];
        // Each cell takes one smoothed frame longer to grow than the one before, so the board
        // fills in as a wave. At 60 frames a second, cell 30 takes 0.4 + 0.5 = 0.9 seconds.
        board::growCell(cell, blockParent, scale, kCellGrowTime + static_cast<float>(i) * frame);
        // The vertical term is subtracted because rows count downwards while the y axis points up:
        // row 0 is at the top.
        n.rect.anchoredPosition = {scale * pos.x * kUnitsPerCell - offectX,
                                   offectY - scale * pos.y * kUnitsPerCell};
        const bool coin = std::find(speciladData->begin(), speciladData->end(), pos) != speciladData->end();
        cell.Init(pos, (*answerList)[i], coin, theme.useLevelColor, static_cast<int>(i), scale, paint.wheel,
                  paint.grey, theme.useTextColor, paint.grey, paint.grey, count);
        // Where two words cross, each has its own cell at the same place. The later one is marked,
        // hidden and linked with the earlier one in both directions, so one cell is seen while
        // both words keep a full set. The search ends at the first match.
        for (std::size_t j = 0; j < i; ++j) {
            glm::vec2 d = blocks[j]->Findpos - pos;
            if (glm::dot(d, d) >= kTwinDistance) continue;
            cell.setAnswer();
            n.setActive(false);
            cell.setRepeatBlock(blocks[j]);
            blocks[j]->setRepeatBlock(&cell);
            break;
        }
    }
    // Cells come word after word, so a running index is enough to split them: words of 3 and 4
    // letters take cells 0 to 2 and 3 to 6. A group is added even when the cells run out, which
    // keeps group k in step with answer k.
    std::size_t next = 0;
    for (std::size_t k = 0; k < cheatAnswerPos->size(); ++k) {
        std::vector<Block*>& group = useBlocks.emplace_back();
        for (std::size_t c = 0; c < (*cheatAnswerPos)[k].size() && next < blocks.size(); ++c) {
            group.push_back(blocks[next++]);
            // If several words hold a coin cell, the last one's index stays.
            if (group.back()->returnSpecial()) specialInAnserIndex = static_cast<int>(k);
        }
    }
}

// Places the letters on a circle, starting at the top and going counter-clockwise. The slots are
// in answerString's order, and each letter is given its index there.
void UIGame::buildWheel(const LevelTheme& theme, Colour grey) {
    const int n = static_cast<int>(answerString->size());
    gameLetters = board::takeLetters(n);
    gameLetters.resize(std::min<std::size_t>(gameLetters.size(), answerString->size()));
    const WheelSize size = wheelSize(n);
    Linelength = size.lineThickness;
    maxFingerDis = size.fingerRadius;
    int angle = kWheelStartAngle;
    for (std::size_t i = 0; i < gameLetters.size(); ++i) {
        GameLetter& letter = *gameLetters[i];
        engine::Node& node = letter.node();
        if (TipLetterParent) node.setParent(TipLetterParent);
        node.setActive(true);
        node.localScale = {1, 1, 1};
        if (letter.TipLetter) letter.TipLetter->node().localScale = {size.letterScale, size.letterScale, 0};
        node.rect.sizeDelta = glm::vec2(size.letterScale * kLetterRectPerScale);
        const float radians = glm::radians(static_cast<float>(angle));
        node.rect.anchoredPosition = {size.radius * std::cos(radians), size.radius * std::sin(radians)};
        letter.Init((*answerString)[i], theme.useLevelColor, grey, creFlyTextColor, Linelength,
                    static_cast<int>(i));
        // Whole degrees only: 7 letters step by 51, leaving 54 between the last and the first.
        // With no letters the loop never runs, so there is no division by zero.
        angle += 360 / n;
    }
}

void UIGame::sendGameStart(std::string_view startType) {
    VelmorGame::TAEvent::SendEvent("game_start",
                                   {{"game_id", gameId(nowlevel)},
                                    {"start_type", std::string(startType)},
                                    {"now_money", static_cast<long long>(GameUser::Instance().GameMoney)}});
    // Records the level entered last, replays included. checkData compares it on the next entry,
    // so playing another level in between makes it discard the saved play.
    GameUser::Instance().saveDataIndex = nowlevel;
}

// Goes through all cells instead of stopping at the first, because a crossing has two cells at the
// same position and both must change.
void UIGame::solveCellsAt(glm::vec2 pos, int state) {
    for (Block* cell : blocks)
        if (cell->Findpos == pos) cell->UpdateAniState(state, false);
}

// Restores a level left midway in layers: hinted cells first, then the cells of found words, then
// coin cells. Later steps are applied over earlier ones, so the order matters.
void UIGame::resumeSaved() {
    GameUser& user = GameUser::Instance();
    saveTip = user.saveTip;
    // Saved indices are checked against the current board, so one that does not fit it is skipped.
    for (int index : saveTip)
        if (index >= 0 && static_cast<std::size_t>(index) < blocks.size())
            blocks[static_cast<std::size_t>(index)]->UpdateAniState(Block::Revealed, false);
    operaAnswer = user.saveAnswer;
    if (btnDictionary && !operaAnswer.empty()) btnDictionary->setActive(true);
    for (const std::string& found : operaAnswer) {
        for (std::size_t k = 0; k < cheatAnswer->size() && k < useBlocks.size(); ++k) {
            if ((*cheatAnswer)[k] != found) continue;
            // Solving by position also reaches the twin cells that belong to crossing words.
            for (Block* cell : useBlocks[k])
                solveCellsAt(cell->Findpos, Block::Solved);
        }
    }
    special.clear();
    for (const GameUser::Point& p : user.special)
        special.emplace_back(p.x, p.y);
    for (Block* cell : blocks)
        if (std::find(special.begin(), special.end(), cell->Findpos) != special.end())
            cell->UpdateAniState(Block::CoinCell, false);
    Extra.insert(Extra.end(), user.Extra.begin(), user.Extra.end());
}

// A fresh start of the current level owns the resume slot: what another level left there must not come
// back later on this one.
void UIGame::clearResumeSlot() {
    GameUser& user = GameUser::Instance();
    user.saveTip.clear();
    user.special.clear();
    user.Extra.clear();
    user.saveAnswer.clear();
    user.pupaList.clear();
}

// Decides between a replay and the current level. A replay reports its start and returns, so it
// restores nothing and leaves the praise and reveal effects switched off, as prepareLevel set
// them.
void UIGame::checkData() {
    GameUser& user = GameUser::Instance();
    if (nowlevel != user.levelProcress) {
        sendGameStart("restar");
        return;
    }
    if (user.saveDataIndex != nowlevel) user.haveData = false;
    if (user.haveData)
        resumeSaved();
    else
        clearResumeSlot();
    sendGameStart("new_game");
    // The badge and the dictionary words depend on the restored lists and cell states, so both
    // come after resumeSaved.
    updateExtra();
    setAnswerToDic();
    enShowComboo = user.comboTestMode;
    promoteEffectMode = user.promoteEffectMode;
    initComboo();
    InitActivityBlock();
    updateActivity();
    // The limited offer waits for a level that no bee run takes over.
    if (!startBees() && user.isShowActivityBundle) offerBundle();
    // The ads guide the rating prompt armed shows at this entry.
    if (UIControl* control = UIControl::selfInstance; control && control->uITop)
        control->uITop->CheckAdsGuideShow();
}

void UIGame::offerNewcomerGift(int process) {
    UIControl* control = UIControl::selfInstance;
    if (control && control->uIGiftNewhand && UIGiftNewhand::DueAt(process))
        control->uIGiftNewhand->Show(true);
}

void UIGame::offerBundle() {
    UIControl* control = UIControl::selfInstance;
    if (control && control->uISaleing) control->uISaleing->CheckShowItem();
}

// Sizes the word display to the letters swiped so far. With the default TipWidth of 100, five
// letters give 100 + 76 * 5 = 480 for the ground and 430 for the text; no letters give 0 for both.
void UIGame::updateTipLetter() {
    letterNum = static_cast<int>(saveIndex.size());
    const float n = static_cast<float>(letterNum);
    if (TipLetter)
        TipLetter->rect.sizeDelta = {letterNum > 0 ? static_cast<float>(TipWidth) + kTipLetterStep * n : 0,
                                     kTipLetterHeight};
    if (tipLetterTextRect)
        tipLetterTextRect->rect.sizeDelta = {letterNum > 0 ? kTipLetterStep * n + kTipLetterPad : 0,
                                             kTipLetterHeight};
    if (tipLetterText) tipLetterText->setText(touchText);
}

void UIGame::InitBtn() {
    GameUser& user = GameUser::Instance();
    // Clears the tip armed for the previous level, which would otherwise open again in startLevel.
    btnDelegate = nullptr;
    // Later tips replace earlier ones: one first-time tip a level.
    if (nowlevel == user.firstShowTipsIndex && !user.firstShowTip) {
        user.firstShowTip = true;
        btnDelegate = [] { showTip(UITips::Hint); };
    }
    if (btnExtraWord) btnExtraWord->setActive(user.firsShowExtra);
    if (nowlevel == user.firstShowExtraCoinIndex && !user.firstShowExtraCoin) {
        user.firstShowExtraCoin = true;
        btnDelegate = [this] { showCoinWordTip(); };
    }
    if (user.firstShowAllPromote && nowlevel == user.firstShowAllPromoteIndex) {
        // Opened at once instead of being armed, so a tip armed in this method can still follow
        // it. The index then moves to a value no level has, which keeps it from showing twice.
        showTip(UITips::AllBoosters);
        user.firstShowAllPromoteIndex = kIntroDone;
    }
    const bool allTools = user.levelProcress > kAllToolsAfter;
    if (btnHummer) btnHummer->setActive(user.firstShowHummer || allTools);
    if (user.firstShowHummer && nowlevel == user.firstShowHummerIndex) {
        btnDelegate = [] { showTip(UITips::Hammer); };
        user.setHummerTipOut();
    }
    if (btnRock) btnRock->setActive(user.firstShowRocket || allTools);
    if (user.firstShowRocket && nowlevel == user.firstShowRocketIndex) {
        btnDelegate = [] { showTip(UITips::Rocket); };
        user.setRocketTipOut();
    }
}

// The coin word's tip shows three of the level's own cells.
void UIGame::showCoinWordTip() {
    showTip(UITips::ExtraWordCoins);
    UIControl* control = board::control();
    UITips* tips = control ? control->uITips : nullptr;
    if (!tips) return;
    const bool groupA = GameUser::Instance().ABTEXT == "ATEXT";
    // The two test groups use different cells: 3 to 5 for the first group and 4 to 6 for the
    // other, each with its own scale. A board with fewer cells yields fewer copies.
    const std::size_t first = groupA ? 3 : 4;
    const float scale = groupA ? 1.875f : 2.2f;
    for (std::size_t i = first; i < first + 3 && i < blocks.size(); ++i) {
        const engine::Node& cell = blocks[i]->node();
        tips->copyObj(cell, scale, cell.rect.anchoredPosition);
    }
}

void UIGame::updateExtra() {
    if (btnExtraWordText) btnExtraWordText->setText(Extra.empty() ? "" : std::to_string(Extra.size()));
    GameUser& user = GameUser::Instance();
    // The first bonus word unlocks its button for good: InitBtn reads the same flag on later
    // levels.
    if (!Extra.empty() && !user.firsShowExtra) {
        user.firsShowExtra = true;
        if (btnExtraWord) btnExtraWord->setActive(true);
    }
}

void UIGame::setAnswerToDic() {
    for (const std::vector<Block*>& group : useBlocks) {
        // A word counts as solved when every cell holds its right letter and none is merely
        // revealed or a coin cell. The empty test is needed because all_of is true for an empty
        // group.
        bool solved = !group.empty() && std::all_of(group.begin(), group.end(), [](const Block* b) {
            return b->answer == b->cheatAnswer && b->type != Block::Revealed && b->type != Block::CoinCell;
        });
        if (!solved) continue;
        std::string word;
        for (const Block* b : group)
            word += b->cheatAnswer;
        for (Block* b : group) {
            b->setDictionaryAnswer(word);
            b->setRepeatBlockDictionary(word);
        }
    }
}

void UIGame::btnBackClick() {
    if (gameState == GameState::victory) return;
    gameState = GameState::Pause;
    // The counters go to the profile before the board closes, so a later entry can read them back.
    storeCounters();
    QuicklyAllblockOut(false, 1);
    leaveForHome();
}

// Leaving the board, or finding no level to play: the home screen in place of the board and its theme.
void UIGame::leaveForHome() {
    Close(true);
    UIControl* control = UIControl::selfInstance;
    if (!control) return;
    // Takes off the name that BeforeShow pushed; onTop looks for it at the end of the stack.
    control->PopStack("UIGame");
    if (control->uITheme) control->uITheme->Close(true);
    if (control->uIHome) control->uIHome->Show(true);
}

void UIGame::OpenTimeWardGift() {
    if (timeGift) timeGift->Open();
    if (TimeRewardAni) TimeRewardAni->setTrigger("repeat");
}

void UIGame::update(float dt) {
    if (touchBase) touchBase->InvokeUpdate(dt);
    spaceTime += dt;
    if (spaceTime >= 1) {
        // Reset to zero instead of reduced by one, so a frame lasting three seconds adds a single
        // second of play time.
        spaceTime = 0;
        palyGameTime = palyGameTime + 1 >= kCountWrap ? 1 : palyGameTime + 1;
    }
    Stoptime += dt;
    // Repeats the hint button's nudge every maxSpaceHint seconds, 20 by default, for as long as
    // nothing else resets Stoptime.
    if (Stoptime >= maxSpaceHint) {
        if (hintAni) hintAni->setTrigger("Click");
        Stoptime = 0;
    }
}

void UIGame::onPause(bool paused) {
    // The win has cleared the counters already; storing them again would carry them to the next level.
    if (!paused || gameState == GameState::victory) return;
    storeCounters();
    // The save follows storeCounters so that it includes the latest counts.
    GameUser::Save();
}

void UIGame::BeforeShow() {
    if (UIControl::selfInstance) UIControl::selfInstance->PushStack("UIGame");
    for (engine::Node* hidden : {Mask, RocketTrans, TipParticale})
        if (hidden) hidden->setActive(false);
    VelmorGame::UIDialog::BeforeShow();
}

std::vector<UIGame::WheelLetter> UIGame::wheelLetters() const {
    std::vector<WheelLetter> out;
    for (GameLetter* letter : gameLetters)
        out.push_back({letter->letter(), &letter->node()});
    return out;
}

// The limited offer keeps off the name stack, yet it covers the board: no swipe reaches the wheel beneath
// it. Without a controller nothing else is open.
bool UIGame::onTop() {
    const UIControl* control = UIControl::selfInstance;
    if (!control) return true;
    const bool offerOpen = control->uISaleing && control->uISaleing->GetDialogActiveSelf();
    return !offerOpen && !control->UIStack.empty() && control->UIStack.back() == "UIGame";
}

bool UIGame::wheelTakesInput() const {
    // The promote state accepts swipes as well as normal play.
    const bool playing = gameState == GameState::Play || gameState == GameState::promote;
    return playing && node().activeInHierarchy() && !gameLetters.empty() && onTop();
}

engine::Node* UIGame::advanceButton() const {
    return NextCanClick && btnNext && btnNext->activeInHierarchy() ? btnNext : nullptr;
}

std::vector<std::string> UIGame::missingAnswers() const {
    std::vector<std::string> missing;
    // Reveals can fill a word's cells before it is spelled; a won board waits for nothing.
    if (!cheatAnswer || gameState == GameState::victory) return missing;
    // Works on a copy and strikes out one entry per match, so repeated answers are counted
    // properly: if a word is listed twice and was found once, it is still missing once.
    std::vector<std::string> found = operaAnswer;
    for (const std::string& word : *cheatAnswer) {
        auto at = std::find(found.begin(), found.end(), word);
        if (at != found.end())
            found.erase(at);
        else
            missing.push_back(word);
    }
    return missing;
}
