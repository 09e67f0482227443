/*
 * Runs the guided level, in which the player is led to swipe WHO and HOW. Init clears the last
 * round, borrows the level and builds cells and letter wheel; when the last cell has grown, the
 * mask fades in and the first step opens. Touches gather letters in saveIndex and touchText, and
 * EndTouch passes the word to FindAnswer, which records it, sends its letters flying and calls
 * WinCheck. The landing of WHO opens the second step, and a full board ends the level. Tweens and
 * routines outlive a call, so they reach the screen through its handle.
 */
#include "board/ui_game_guide.h"

#include "board/block.h"
#include "board/board_pieces.h"
#include "board/board_shared.h"
#include "board/game_letter.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_save_data.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "screens/ui_home.h"
#include "screens/ui_theme.h"
#include "screens/ui_top.h"
#include "services/analytics/ga_event.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace {

// The same name is pushed, popped and compared in onTop, so these uses must stay in step.
constexpr std::string_view kName = "UIGameGuide";
constexpr float kUnitsPerCell = 100;
constexpr float kMaxCellScale = 2.6f;
constexpr float kCellGrowTime = 0.4f;
// Compared with a squared distance, so it stands for cells within 0.00001 of each other.
constexpr float kTwinDistance = 1e-10f;
constexpr float kWheelRadius = 260;
constexpr float kLetterTextPerUnit = 0.0016f;
constexpr int kWheelStartAngle = 90;
constexpr int kLineThickness = 46;
constexpr float kFingerRadius = 0.28f;
// Cells wait muted, so that the ones the guide lights stand out.
constexpr Colour kWaitingCell{0x6d / 255.0f, 0x68 / 255.0f, 0x90 / 255.0f, 1};
constexpr float kTipLetterStep = 85, kTipLetterHeight = 120;
constexpr float kMaskAlpha = 0.7f, kMaskFade = 0.4f;
constexpr float kFlyRowTime = 0.02f, kFlyGrowTime = 0.3f, kFlyMoveTime = 0.32f;
// Counted in frames, not seconds: both are multiplied by the smoothed frame time and the letter's
// place in the word.
constexpr float kFlyGrowStagger = 2.4f, kFlyMoveStagger = 2;
constexpr float kFlyerLetterSize = 60; // the cell's own letter at scale 1
constexpr float kVictoryWait = 0.42f;
constexpr int kProgressionStart = 1, kProgressionComplete = 2;
constexpr int kPointFrames = 20;

// The two overlays' texts: before any word, and once HOW was found first.
struct GuideTexts {
    // first belongs to the GameGuide overlay, second to GameGuide2.
    std::string_view first, second;
};
constexpr GuideTexts kOpeningTexts{"Swipe the word <color=#EF5829>WHO</color>",
                                   "Swipe the word <color=#EF5829>HOW</color>"};
constexpr GuideTexts kGreatTexts{"Great! Now swipe the word <color=#EF5829>WHO</color>",
                                 "Great! Now swipe the word <color=#EF5829>HOW</color>"};

void trigger(engine::Animator* animator, std::string_view name) {
    if (animator) animator->setTrigger(name);
}

void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}

// Null once the screen's node is gone. Callbacks that run later must ask again each time and not
// keep the pointer.
UIGameGuide* alive(const engine::NodeHandle& self) {
    return self ? self->get<UIGameGuide>() : nullptr;
}

// The bar leaves its place under the guide's overlays for its own, over home and the board, however the
// guide ends: won, left by its back button, or with no level to play.
void raiseTop() {
    UIControl* control = UIControl::selfInstance;
    if (control && control->uITop) control->uITop->topTotop(UITop::kNormalIndex);
}

// The guided level left or not there: the home screen in place of the board background.
void toHome() {
    UIControl* control = UIControl::selfInstance;
    if (!control) return;
    raiseTop();
    if (control->uITheme) control->uITheme->Close(true);
    if (control->uIHome) control->uIHome->Show(true);
}

} // namespace

// Asking can change the profile: a player who still has the flag but is past level 0 loses it, and
// that is saved at once, so the next call ends at the first test.
bool UIGameGuide::guideDue() {
    GameUser& user = GameUser::Instance();
    if (!user.needGuide) return false;
    if (user.levelProcress == 0) return true;
    user.needGuide = false;
    GameUser::Save();
    return false;
}

// Three letters get 200 units and each further letter takes off 4, so seven letters get 200 - 16 =
// 184.
float UIGameGuide::letterSize(int n) {
    return static_cast<float>(200 - (4 * n - 12));
}

// Spreads n letters over a circle, starting at the top and going anticlockwise. Three letters
// stand at 90, 210 and 330 degrees, so letter 0 is at (0, 260) and letter 1 near (-225, -130). The
// lower bound of 1 prevents a division by zero, and the step is in whole degrees.
glm::vec2 UIGameGuide::letterPlace(int n, int i) {
    const int angle = kWheelStartAngle + i * (360 / std::max(n, 1));
    const float radians = glm::radians(static_cast<float>(angle));
    return {kWheelRadius * std::cos(radians), kWheelRadius * std::sin(radians)};
}

// Counts up from total - pool to total. With pool 50 and total 120, frame 0 gives 70, frame 10
// gives 95 and frame 20 gives 120. Multiplying before the whole-number division matters: the other
// way round, nothing would move until the last frame.
int UIGameGuide::pointsAt(int pool, int total, int frame) {
    return pool * frame / kPointFrames + (total - pool);
}

// A three-way comparison by row: 1, -1, or 0 for the same row, whatever the columns.
int UIGameGuide::sortVec2(const Block& a, const Block& b) {
    if (a.Findpos.y > b.Findpos.y) return 1;
    if (a.Findpos.y < b.Findpos.y) return -1;
    return 0;
}

// Without a controller there is no stack to ask, so the guide counts as on top; with one, an empty
// stack means it is not.
bool UIGameGuide::onTop() const {
    const UIControl* control = UIControl::selfInstance;
    return !control || (!control->UIStack.empty() && control->UIStack.back() == kName);
}

void UIGameGuide::sound(std::string_view name) const {
    board::playSound(name);
}

// Looks again at the end of each frame until the animated object is active in the hierarchy, then
// starts the level the player is on at that moment. If the screen goes away first, the loop ends
// without starting anything.
engine::Routine UIGameGuide::InitNewGame(engine::NodeHandle self) {
    while (UIGameGuide* me = alive(self)) {
        if (me->aniObjState && me->aniObjState->activeInHierarchy()) {
            me->Init(GameUser::Instance().levelProcress);
            break;
        }
        co_await engine::EndOfFrame{};
    }
    co_await engine::NextFrame{};
}

// The arguments are taken by value because the routine runs on after its caller returns;
// references could dangle by then. The callback is dropped if the node is gone after the wait.
engine::Routine UIGameGuide::DoWaitFor(engine::NodeHandle self, float time, std::function<void()> callback) {
    co_await engine::Seconds{time};
    if (self && callback) callback();
}

// Measures the board area once, with isEnd as the mark that it was done. Init calls it too, so the
// size is known before the scale is worked out, whichever call comes first.
void UIGameGuide::start() {
    if (isEnd) return;
    if (areaTrans) {
        width = areaTrans->rect.sizeDelta.x;
        height = areaTrans->rect.sizeDelta.y;
    }
    isEnd = true;
}

void UIGameGuide::update(float dt) {
    if (touchBase) touchBase->InvokeUpdate(dt);
}

void UIGameGuide::BeforeShow() {
    // onTop looks for this entry, so touches count only from here on. The back button and an Init
    // without a level take it off again.
    if (UIControl::selfInstance) UIControl::selfInstance->PushStack(kName);
    for (engine::Node* hidden : {btnbee, btnExtra, Mask, RocketTrans, TipParticale})
        show(hidden, false);
    VelmorGame::UIDialog::BeforeShow();
}

void UIGameGuide::InitBtn() {
    for (engine::Node* tool : {btnExtraWord, btnHummer, btnRock, btnChange, btnTip})
        show(tool, false);
}

void UIGameGuide::HummerInit() {
    show(HummerMask, false);
}

void UIGameGuide::UpdatePromote() {
    const GameUser& user = GameUser::Instance();
    updatePromote(user.promoteRocket, user.promoteHummer, user.promoteTip);
}

// The order is rocket, hammer, tip, while the table below starts with the tip. All three are plain
// ints, so a swapped argument would compile unnoticed.
void UIGameGuide::updatePromote(int _rock, int _hummer, int _tip) {
    const GameUser& user = GameUser::Instance();
    struct Tool {
        int owned, price;
        engine::Node *ownedMark, *priceMark;
        engine::Text *ownedText, *priceText;
    };
    const Tool tools[] = {
        {_tip, user.promoteTipCost, objTip, objTipCost, objTipText, objTipCostText},
        {_hummer, user.promoteHummerCost, objHummer, objHummerCost, objHummerText, objHummerCostText},
        {_rock, user.promoteRocketCost, objRock, objRockCost, objRockText, objRockCostText}};
    // A tool in stock shows its count and an empty one its price. Both texts are kept current, so
    // either mark is right when it appears.
    for (const Tool& tool : tools) {
        show(tool.ownedMark, tool.owned > 0);
        show(tool.priceMark, tool.owned <= 0);
        if (tool.ownedText) tool.ownedText->setText(std::to_string(tool.owned));
        if (tool.priceText) tool.priceText->setText(std::to_string(tool.price));
    }
}

// Applies only when the level shown is the one the player has reached; otherwise the haveData flag
// is left alone.
void UIGameGuide::checkData() {
    if (nowlevel != GameUser::Instance().levelProcress) return;
    GameUser::Instance().haveData = false;
    if (gameExtraText) gameExtraText->setText(std::to_string(extraWord));
}

void UIGameGuide::Init(int process) {
    start();
    nowlevel = process;
    InitBtn();
    VelmorGame::GAEvent::Instance()->SendStartNewLevel();
    VelmorGame::GAEvent::Instance()->SendProgression(kProgressionStart);
    show(RocketTrans, false);
    HummerInit();
    UpdatePromote();
    show(TipParticale, false);

    const LevelTheme theme = board::theme();
    if (Title) Title->setText(fmt::format("LEVEL {}", process + 1));
    if (SecTitle) SecTitle->setText(theme.useLevelSecTitle);
    if (tipLetterBg)
        tipLetterBg->color = {theme.useLevelColor.r, theme.useLevelColor.g, theme.useLevelColor.b,
                              theme.useLevelColor.a};
    letterNum = 0;
    touchText.clear();
    extraWord = 0;
    for (auto* list : {&Extra, &operaAnswer})
        list->clear();
    // These lists hold bare pointers, so clearing them destroys no cell or letter.
    blocks.clear();
    gameLetters.clear();
    useBlocks.clear();
    saveTip.clear();
    special.clear();
    showGuides(false, false);

    GameMap* map = board::gameMap();
    const GameLevel* level = map ? map->GetGameLevelWithIndex(process) : nullptr;
    // Covers both a missing map and an index without a level. It must return before the builders,
    // which dereference the level's data without a test.
    if (!level) {
        // Nothing to play: the player goes home rather than onto an empty board.
        gameState = GameState::Pause;
        if (UIControl::selfInstance) UIControl::selfInstance->PopStack(kName);
        Close(false);
        toHome();
        return;
    }
    borrowLevel(*level);
    UpdatePromote();
    updateTipLetter();

    // The largest scale that fits both ways, capped at 2.6. An area of 800 by 600 with 5 columns
    // and 4 rows gives 1.6 and 1.5, so 1.5 is used. With no rows or columns the cap stays, which
    // avoids dividing by zero.
    float scale = kMaxCellScale;
    if (areaWidth > 0 && areaLength > 0)
        scale = std::min({width / static_cast<float>(areaWidth) / kUnitsPerCell,
                          height / static_cast<float>(areaLength) / kUnitsPerCell, kMaxCellScale});
    buildCells(theme, scale);
    buildWheel(theme);
    // Play begins before the cells have finished growing, so words can already be swiped during
    // that time and the mask's fade.
    gameState = GameState::Play;
    checkData();
}

void UIGameGuide::buildCells(const LevelTheme& theme, float s) {
    // Half the distance between the outer cell centres, which centres the board on its parent:
    // three columns at scale 2 stand at -200, 0 and 200. Rows are subtracted from oy, so row 0 is
    // at the top.
    const float ox = kUnitsPerCell * s * static_cast<float>(areaWidth - 1) / 2;
    const float oy = kUnitsPerCell * s * static_cast<float>(areaLength - 1) / 2;
    const int count = static_cast<int>(levelData->size());
    blocks = board::takeBlocks(count);
    // Cuts off surplus cells, so an index into blocks is also valid in levelData.
    blocks.resize(std::min<std::size_t>(blocks.size(), levelData->size()));
    // Set to the number of cells really taken and before any of them starts to grow, because their
    // completions count it down.
    blockCallback = static_cast<int>(blocks.size());
    // The mask starts under every cell: it dims the scenery, and later the cells put beneath it.
    if (guideMask) {
        guideMask->setAsFirstSibling();
        guideMask->setActive(false);
    }
    const float frame = node().scene().time().smoothDeltaTime;
    const board::BoardLook& look = board::boardLook();
    const Colour white{1, 1, 1, 1};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        Block& cell = *blocks[i];
        engine::Node& n = cell.node();
        const glm::vec2 pos = (*levelData)[i];
        // Later cells grow for longer: at 60 frames a second cell 0 takes 0.4 seconds and cell 6
        // takes 0.5.
        board::growCell(cell, blockParent, s, frame * static_cast<float>(i) + kCellGrowTime)
            .onComplete([h = node().handle()] {
                if (UIGameGuide* me = alive(h)) me->blockInitCallBack();
            });
        n.rect.anchoredPosition = {kUnitsPerCell * s * pos.x - ox, oy - kUnitsPerCell * s * pos.y};
        const bool coin = std::find(speciladData->begin(), speciladData->end(), pos) != speciladData->end();
        cell.Init(pos, (*answerList)[i], coin, theme.useLevelColor, static_cast<int>(i), s, kWaitingCell,
                  look.shownLetter, white, white, white, 0);
        // Crossing words bring a cell each for the shared square. The later one is hidden, and
        // marked as answered because WinCheck looks at hidden cells too and would otherwise wait
        // for it.
        for (std::size_t j = 0; j < i; ++j) {
            const glm::vec2 d = blocks[j]->Findpos - pos;
            if (glm::dot(d, d) >= kTwinDistance) continue;
            cell.setAnswer();
            n.setActive(false);
            break;
        }
    }
    // Hands the cells out word by word, so levelData must list them in the order of
    // cheatAnswerPos. Two words of three letters get cells 0 to 2 and 3 to 5.
    std::size_t next = 0;
    for (const std::vector<glm::vec2>& word : *cheatAnswerPos) {
        std::vector<Block*>& group = useBlocks.emplace_back();
        for (std::size_t c = 0; c < word.size() && next < blocks.size(); ++c)
            group.push_back(blocks[next++]);
    }
}

void UIGameGuide::buildWheel(const LevelTheme& theme) {
    const int n = static_cast<int>(answerString->size());
    gameLetters = board::takeLetters(n);
    gameLetters.resize(std::min<std::size_t>(gameLetters.size(), answerString->size()));
    // Both the letter's box and its text follow this size: three letters give a box of 200 and a
    // text scale of 0.0016 * 200 = 0.32.
    const float t = letterSize(n);
    const board::BoardLook& look = board::boardLook();
    for (std::size_t i = 0; i < gameLetters.size(); ++i) {
        GameLetter& letter = *gameLetters[i];
        engine::Node& node = letter.node();
        if (TipLetterParent) node.setParent(TipLetterParent);
        node.setActive(true);
        node.localScale = {1, 1, 1};
        if (letter.TipLetter)
            letter.TipLetter->node().localScale = {kLetterTextPerUnit * t, kLetterTextPerUnit * t, 0};
        node.rect.sizeDelta = {t, t};
        node.rect.anchoredPosition = letterPlace(n, static_cast<int>(i));
        letter.Init((*answerString)[i], theme.useLevelColor, look.wheelLetter, {1, 1, 1, 1}, kLineThickness,
                    static_cast<int>(i));
    }
}

// Runs as each cell finishes growing; all but the last only lower the count. The last one brings
// in the mask, and the first step waits for the end of its fade.
void UIGameGuide::blockInitCallBack() {
    if (--blockCallback > 0 || !guideMask) return;
    guideMask->setActive(true);
    auto* image = guideMask->get<engine::Graphic>();
    if (!image) {
        guideStep1();
        return;
    }
    // The mask is already active, so it must be made clear here or it could flash at its full
    // strength before the fade.
    image->setAlpha(0);
    engine::tween::value(*guideMask, 0, kMaskAlpha, kMaskFade, [image](float a) {
        image->setAlpha(a);
    }).onComplete([h = node().handle()] {
        if (UIGameGuide* me = alive(h)) me->guideStep1();
    });
}

void UIGameGuide::setGuideTexts(bool great) {
    const GuideTexts& texts = great ? kGreatTexts : kOpeningTexts;
    if (GuideText) GuideText->setText(std::string(texts.first));
    if (GuideText2) GuideText2->setText(std::string(texts.second));
}

void UIGameGuide::showGuides(bool first, bool second) {
    show(GameGuide, first);
    show(GameGuide2, second);
}

// The first three cells are the first word's. The player may already have won during the fade, and
// then nothing is opened.
void UIGameGuide::guideStep1() {
    if (gameState == GameState::victory) return;
    for (std::size_t i = 0; i < 3 && i < blocks.size(); ++i)
        blocks[i]->GuideChange(true);
    setGuideTexts(false);
    showGuides(true, false);
}

void UIGameGuide::OnTouched(int, int touchType, glm::vec3 touchPos) {
    if (!onTop() || gameState == GameState::Pause || gameState == GameState::victory) return;
    board::passTouch(*this, touchType, touchPos);
}

void UIGameGuide::HoldTouch(glm::vec2 holdPos, glm::vec2 viewPos) {
    // With all letters chosen there is no next one to aim at, so the line stops following the
    // finger.
    if (saveIndex.size() < gameLetters.size()) DarwLine(holdPos, viewPos);
    // A letter given back closes: its line is drawn back in and it takes its resting colour.
    board::pickLetters({gameLetters, saveIndex, touchText, DrawStarPos, GameLetter::Close}, holdPos,
                       kFingerRadius, board::GiveBack::AllAfter, [this](int index) {
                           sound(board::selectSound(saveIndex.size()));
                           // The new letter is already last in saveIndex here, so the one before
                           // it is at size - 2. With {0, 2} a line is fixed from letter 0 to
                           // letter 2; a first letter has nothing to join.
                           if (saveIndex.size() >= 2) LineConnect(saveIndex[saveIndex.size() - 2], index);
                       });
    updateTipLetter();
}

void UIGameGuide::DarwLine(glm::vec2 holdPos, glm::vec2) {
    // Nothing is chosen yet, and back() on an empty list would be undefined.
    if (saveIndex.empty()) return;
    trigger(TipAni, "Idle");
    gameLetters[static_cast<std::size_t>(saveIndex.back())]->aimLine(glm::vec3(holdPos, 0), kLineThickness);
}

void UIGameGuide::LineConnect(int C1, int C2) {
    GameLetter& from = *gameLetters[static_cast<std::size_t>(C1)];
    GameLetter& to = *gameLetters[static_cast<std::size_t>(C2)];
    from.aimLine(to.node().worldPosition(), kLineThickness);
    to.node().setAsLastSibling();
}

void UIGameGuide::updateTipLetter() {
    letterNum = static_cast<int>(saveIndex.size());
    const float n = static_cast<float>(letterNum);
    // With no letters the width is 0 and not TipWidth, so no empty plate remains. With TipWidth at
    // 40, three letters give 40 + 255 = 295.
    const float w = letterNum > 0 ? static_cast<float>(TipWidth) + kTipLetterStep * n : 0;
    if (TipLetter) TipLetter->rect.sizeDelta = {w, kTipLetterHeight};
    if (tipLetterTextRect) tipLetterTextRect->rect.sizeDelta = {w, kTipLetterHeight};
    if (tipLetterText) tipLetterText->setText(touchText);
}

void UIGameGuide::EndTouch(glm::vec2, glm::vec2) {
    // The chosen letters close, which also gives them back their resting colour; idle would not.
    for (int i : saveIndex)
        gameLetters[static_cast<std::size_t>(i)]->UpdateState(GameLetter::Close);
    // Comes after the letters are closed, because a win clears saveIndex and the loop would then
    // find none of them. The word is cleared afterwards, since FindAnswer reads it.
    FindAnswer();
    touchText.clear();
    saveIndex.clear();
    updateTipLetter();
}

void UIGameGuide::updateExtra() {
    if (btnExtraWordText) btnExtraWordText->setText(std::to_string(Extra.size()));
}

// Sorts the swipe into repeated, wrong or new. A repeat only shakes its word and returns; the
// other two also save the list of found words and check for a win.
void UIGameGuide::FindAnswer() {
    GameUser& user = GameUser::Instance();
    user.haveData = true;
    if (!touchText.empty() &&
        std::find(operaAnswer.begin(), operaAnswer.end(), touchText) != operaAnswer.end()) {
        sound("word_invalid");
        trigger(TipAni, "Repeat");
        auto k = static_cast<std::size_t>(std::find(cheatAnswer->begin(), cheatAnswer->end(), touchText) -
                                          cheatAnswer->begin());
        if (k < useBlocks.size()) board::shakeWord(useBlocks[k], blocks);
        return;
    }
    int k = -1;
    for (std::size_t i = 0; cheatAnswer && i < cheatAnswer->size(); ++i) {
        if ((*cheatAnswer)[i] == touchText) {
            operaAnswer.push_back(touchText);
            k = static_cast<int>(i);
        }
    }
    // An empty swipe lands here as well: it plays the Wrong animation but no sound.
    if (k < 0) {
        trigger(TipAni, "Wrong");
        if (!touchText.empty()) sound("word_invalid");
        updateExtra();
    } else {
        sound("word_valid");
        // The cells are marked as answered now, not when the flying letters land, so WinCheck
        // below can see a finished board at once.
        for (Block* cell : useBlocks[static_cast<std::size_t>(k)]) {
            cell->setAnswer();
            special.push_back(cell->Findpos);
        }
        // After HOW the first overlay asks for WHO; if WHO was found before, WinCheck hides it
        // again in this same call. After WHO both overlays close, and the second opens when its
        // letters have landed.
        const bool second = touchText == kSecondWord;
        setGuideTexts(second);
        showGuides(second, false);
        trigger(TipAni, "Win");
        // Must come before WinCheck, which clears touchText on a win.
        creFlyText(k, touchText);
    }
    // The found word is in the profile before anything saves it.
    user.saveAnswer = operaAnswer;
    WinCheck();
}

void UIGameGuide::creFlyText(int _index, const std::string& str) {
    const int L = static_cast<int>(str.size());
    // The full count is set before the loop because letters that cannot fly are counted off inside
    // it.
    flyTextCount = L;
    if (L == 0 || !TipLetter) return;
    const auto [b, a] = board::flyLetterStart(L);
    const float frame = node().scene().time().smoothDeltaTime;
    const std::vector<glm::vec2>& cells = (*cheatAnswerPos)[static_cast<std::size_t>(_index)];
    for (int j = 0; j < L && static_cast<std::size_t>(j) < cells.size(); ++j) {
        const glm::vec2 at = cells[static_cast<std::size_t>(j)];
        // Only an active cell is a target: on a shared square this passes over the hidden twin and
        // finds the one the player sees.
        auto target = std::find_if(blocks.begin(), blocks.end(), [&](const Block* cell) {
            return cell->Findpos == at && cell->node().activeSelf();
        });
        engine::Node* flyer = node().scene().instantiate(flyerText, *TipLetter);
        // The flyer needs its first child for the letter and its second for the growth. Without
        // them, or without a target, the letter counts as landed, so the word can still complete.
        if (target == blocks.end() || !flyer || flyer->children().size() < 2) {
            if (flyer) flyer->destroy();
            flyTextCallBack(str);
            continue;
        }
        Block& cell = **target;
        flyer->setActive(true);
        flyer->localScale = {1, 1, 1};
        engine::Node& letter = *flyer->children()[0];
        engine::Node& grow = *flyer->children()[1];
        grow.localScale = {1, 1, 1};
        auto* text = letter.get<engine::Text>();
        if (text) {
            text->setText(str.substr(static_cast<std::size_t>(j), 1));
            text->settings.size = kFlyerLetterSize;
        }
        flyer->rect.anchoredPosition = {b + a * static_cast<float>(j), 0};
        // Higher rows have further to go. On a board of three rows, row 0 counts 3 and adds 0.06
        // seconds, row 2 counts 1 and adds 0.02.
        const float rows = static_cast<float>(areaLength) - cell.Findpos.y;
        const float fj = static_cast<float>(j);
        // The second child grows to the cell's scale and the text size follows it in whole steps:
        // at scale 1.5 the letter is 90.
        engine::tween::scale(grow, cell.node().localScale,
                             rows * kFlyRowTime + kFlyGrowTime + frame * fj * kFlyGrowStagger)
            .onUpdate([text, g = grow.handle()] {
                if (text && g) text->settings.size = std::floor(g->localScale.x * kFlyerLetterSize);
            });
        // At 60 frames a second, the third letter flying to row 0 of three takes 0.06 + 0.32 +
        // 0.067, about 0.45 seconds. The word is copied into the callback because touchText is
        // emptied long before the letter lands.
        engine::tween::moveWorld(*flyer, cell.node().worldPosition(),
                                 rows * kFlyRowTime + kFlyMoveTime + frame * fj * kFlyMoveStagger)
            .setEase(engine::Ease::OutSine)
            .onComplete([h = node().handle(), str, c = cell.node().handle(), f = flyer->handle()] {
                UIGameGuide* me = alive(h);
                // Destroyed before the screen is tested, so no flyer is left behind when the guide
                // has gone.
                if (f) f->destroy();
                if (!me) return;
                me->flyTextCallBack(str);
                if (c) c->get<Block>()->UpdateAniState(Block::Solved, true);
            });
    }
}

void UIGameGuide::flyTextCallBack(const std::string& _touchText) {
    // Goes on only for the last letter of WHO and while it is the sole word found. If HOW is known
    // too, there is no second step to show.
    if (--flyTextCount > 0 || _touchText != kFirstWord || operaAnswer.size() != 1) return;
    // The indexes below are fixed and reach 5, so kGuideCells must not be less than six.
    if (gameState == GameState::victory || blocks.size() < kGuideCells) return;
    showGuides(false, true);
    // WHO's own ends go under the mask; the H it shares with HOW stays lit beside HOW's new cells.
    if (guideMask) {
        // Read once, before the cells move: putting them at the mask's own place sets them ahead
        // of it in sibling order and so beneath it.
        const int under = guideMask->siblingIndex();
        blocks[2]->node().setSiblingIndex(under);
        blocks[0]->node().setSiblingIndex(under);
    }
    // Cells 3 to 5 are HOW's. Cell 3 is the hidden twin of the shared H, so only 4 and 5 need
    // lighting.
    blocks[4]->GuideChange(false);
    blocks[5]->GuideChange(false);
}

void UIGameGuide::WinCheck() {
    isNew = giftOpen = false;
    if (blocks.empty() || gameState == GameState::victory) return;
    // Goes by the letters in the cells, hidden ones included, not by the number of words found.
    const bool open = std::any_of(blocks.begin(), blocks.end(),
                                  [](const Block* cell) { return cell->answer != cell->cheatAnswer; });
    if (open) {
        // With one word left, its open cells take the LastCell look. This code also runs after
        // wrong swipes, so cells that already have the look are skipped and their animation does
        // not start over.
        if (cheatAnswer && cheatAnswer->size() == operaAnswer.size() + 1) {
            for (Block* cell : blocks) {
                if (cell->node().activeSelf() && cell->answer != cell->cheatAnswer &&
                    cell->type != Block::LastCell)
                    cell->UpdateAniState(Block::LastCell, false);
            }
        }
        return;
    }
    raiseTop();
    VelmorGame::GAEvent::Instance()->SendProgression(kProgressionComplete);
    VelmorGame::GAEvent::Instance()->SendCompleteNewLevel();
    touchText.clear();
    saveIndex.clear();
    updateTipLetter();
    showGuides(false, false);
    GameUser& user = GameUser::Instance();
    user.needGuide = false;
    if (guideMask) {
        guideMask->setActive(false);
        // Back to the first place, undoing the order the second step gave it.
        guideMask->setAsFirstSibling();
    }
    gameState = GameState::victory;
    for (Block* cell : blocks) {
        if (cell->type == Block::Revealed) {
            cell->clearTween();
            cell->UpdateAniState(Block::Solved, false);
        }
    }
    // Compared before passLevel is told of the win, so levelProcress still means the level just
    // played.
    if (nowlevel == user.levelProcress) {
        isNew = true;
        const UIControl* control = UIControl::selfInstance;
        // Looks at the gift after the current one, and it opens if its level is the one now
        // completed: with levelProcress at 0, a gift for level 1 does. The bounds test covers a
        // player who has had the last gift.
        const std::size_t next = static_cast<std::size_t>(user.giftIndex) + 1;
        giftOpen = control && next < control->levelGifts.size() &&
                   control->levelGifts[next].level == user.levelProcress + 1;
    }
    user.haveData = false;
    user.passLevel(nowlevel);
    user.clearData();
    operaAnswer.clear();
    nextTaken = false;
    SetAnimTrigger("Vitory_Game_Out_First");
    // The second part of the exit follows 0.42 seconds later, if the screen still exists.
    node().scene().routines().start(node(), DoWaitFor(node().handle(), kVictoryWait, [h = node().handle()] {
                                        if (UIGameGuide* me = alive(h))
                                            me->SetAnimTrigger("Vitory_Game_Out_Second");
                                    }));
}

void UIGameGuide::gameInComplete() {
    for (GameLetter* letter : gameLetters)
        letter->setPos();
}

void UIGameGuide::btnBackClick() {
    if (gameState == GameState::victory) return;
    // Paused at once, so touches are ignored while the screen closes.
    gameState = GameState::Pause;
    sound("btn_click");
    // Set before Close so that it is there when closing ends. Clearing the field comes last,
    // because that destroys the closure and its captured this.
    afterCloseCallback = [this] {
        if (UIControl::selfInstance) UIControl::selfInstance->PopStack(kName);
        // Nothing of the guided level stays on the board or in flight.
        clearData();
        // With no cells left, WinCheck and missingAnswers both return early.
        blocks.clear();
        toHome();
        afterCloseCallback = nullptr;
    };
    Close(true);
}

std::vector<std::string> UIGameGuide::missingAnswers() const {
    std::vector<std::string> missing;
    // A win empties operaAnswer, so without the victory test all the words would be reported as
    // missing again.
    if (!cheatAnswer || gameState == GameState::victory || blocks.empty()) return missing;
    for (const std::string& word : *cheatAnswer)
        if (std::find(operaAnswer.begin(), operaAnswer.end(), word) == operaAnswer.end())
            missing.push_back(word);
    return missing;
}

bool UIGameGuide::wheelTakesInput() const {
    return node().activeInHierarchy() && !gameLetters.empty() && onTop() &&
           (gameState == GameState::Play || gameState == GameState::promote);
}

engine::Node* UIGameGuide::advanceButton() const {
    // Null once nextTaken is set, so the button is offered once per win; WinCheck resets the flag.
    return !nextTaken && btnNext && btnNext->activeInHierarchy() ? btnNext : nullptr;
}
