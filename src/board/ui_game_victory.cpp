/*
 * Detects a solved board and carries the won level through to whatever comes next. WinCheck and
 * cheatWinCheck both lead to bookWin, which records the pass in GameUser, settles the rewards and
 * starts the victory animation. The cells then fly out and return to their pool, and the Next
 * press plays the exit towards a chapter page, a new level or home. The steps pass their decisions
 * on through shared members such as gameState, giftOpen, needChapter and NextCanClick, so their
 * order matters.
 */
#include "board/block.h"
#include "board/board_shared.h"
#include "board/game_letter.h"
#include "board/game_map.h"
#include "board/ui_combo.h"
#include "board/ui_game.h"
#include "board/ui_game_calls.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "meta/butterfly_entry.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_tips.h"
#include "services/analytics/ga_event.h"
#include "services/analytics/ta_event.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr float kShortEnd = 0.72f, kEndStep = 0.06f, kLongestEnd = 1.0f;
constexpr int kShortSide = 5;
constexpr float kFlyOutWait = 0.42f;
constexpr float kPraiseHeight = 140;
constexpr float kPromoteEffectRest = 0.1f;
constexpr int kProgressionComplete = 2;

// Compares what the cell holds now with the letter the level wants there; groupCheck spells its
// words from the latter.
bool filled(const Block* cell) {
    return cell->answer == cell->cheatAnswer;
}

} // namespace

// Seconds from the start of the fly-out until TextAnimEnd clears the board. Sides up to 5 give
// 0.72, a side of 7 gives 0.72 + 0.06 * 2 = 0.84, and from 10 on the sum (1.02) is capped at 1.0.
float UIGame::returnEndTime(int length) {
    if (length < kShortSide) return kShortEnd;
    return std::min(kShortEnd + kEndStep * static_cast<float>(length - kShortSide), kLongestEnd);
}

// enterVictory sets gameState to victory, and that keeps a later call from winning the same level
// twice.
void UIGame::WinCheck() {
    isNew = giftOpen = false;
    // An emptied board (left, or between levels) has nothing to win.
    if (blocks.empty() || gameState == GameState::victory) return;
    if (std::all_of(blocks.begin(), blocks.end(), filled)) {
        win();
        return;
    }
    if (promoteEffectMode) groupCheck(true);
    // Counted after groupCheck, which may have just added words. With 6 words in cheatAnswer and 5
    // found, 6 == 5 + 1 holds and the cells still open turn into LastCell; the type test keeps a
    // cell from being switched again on the next call.
    const std::size_t found = operaAnswer.size();
    if (cheatAnswer && cheatAnswer->size() == found + 1) {
        for (Block* cell : blocks)
            if (cell->node().activeInHierarchy() && !filled(cell) && cell->type != Block::LastCell)
                cell->UpdateAniState(Block::LastCell, false);
    }
}

// Finds words whose letters are all in place but which operaAnswer does not hold yet. The result
// is the longest colour run, not the sum, because each word starts its run at 0: runs of 2 and 4
// cells give 4 * promoteAniTime. Zero means that no new word had a cell to light.
float UIGame::groupCheck(bool playAni) {
    float result = 0;
    for (const std::vector<Block*>& group : useBlocks) {
        bool complete = true, skip = false;
        std::string word;
        for (const Block* cell : group) {
            if (!cell->repeatBlock && !filled(cell)) {
                skip = true;
                break;
            }
            // A cell with a twin needs both itself and the twin filled before the word counts.
            if (cell->repeatBlock && (!filled(cell) || !filled(cell->repeatBlock))) complete = false;
            word += cell->cheatAnswer;
        }
        if (skip || !complete || std::find(operaAnswer.begin(), operaAnswer.end(), word) != operaAnswer.end())
            continue;
        // Three Revealed cells get the offsets 0, 1 and 2 times promoteAniTime, which leaves t at
        // 3 times.
        float t = 0;
        auto effect = [&](Block* cell) {
            cell->crePromoteColorTween(t, playAni);
            t += promoteAniTime;
        };
        std::string word2;
        for (Block* cell : group) {
            word2 += cell->cheatAnswer;
            if (cell->repeatBlock) {
                if (cell->type == Block::Revealed) effect(cell);
                int twin = cell->repeatBlock->type;
                if (twin == Block::Revealed || twin == Block::HammerTarget) effect(cell->repeatBlock);
            } else if (cell->type == Block::Revealed) {
                effect(cell);
            }
        }
        for (Block* cell : group) {
            cell->setDictionaryAnswer(word2);
            cell->setRepeatBlockDictionary(word2);
        }
        result = std::max(result, t);
        if (std::find(operaAnswer.begin(), operaAnswer.end(), word2) == operaAnswer.end())
            operaAnswer.push_back(word2);
    }
    return result;
}

// In promote mode a Revealed cell puts bookWin off until the lights have run; the other paths book
// at once. offerButtons is true just for promote mode without such a cell.
void UIGame::win() {
    GameUser& user = GameUser::Instance();
    if (pupaNum != -1) user.addActivityPupa(pupaNum);
    VelmorGame::TAEvent::SendEvent("game_win", {{"game_id", fmt::format("n{:06}", nowlevel)},
                                                {"hints", static_cast<long long>(hintNum)},
                                                {"hummer", static_cast<long long>(hummerNum)},
                                                {"rocket", static_cast<long long>(rocketNum)},
                                                {"game_time", static_cast<long long>(palyGameTime)},
                                                {"fail_times", static_cast<long long>(wrongWordTime)},
                                                {"dictionary_click_times", static_cast<long long>(DicNum)},
                                                {"bonus_num", static_cast<long long>(boundWordNum)},
                                                {"change_times", static_cast<long long>(changeNum)},
                                                {"word_click_times", static_cast<long long>(wordClickNum)}});
    user.ClearGamePlayCatch();
    comboWon();
    NextCanClick = false;
    if (ban3Obj) ban3Obj->setActive(false);
    enterVictory();
    if (promoteEffectMode) {
        for (Block* cell : blocks) {
            cell->closeBlockBtn();
            // Letters that tools revealed light up in turn before the board leaves.
            if (cell->type == Block::Revealed) {
                node().scene().routines().start(node(), testPromoteEffect(node().handle()));
                return;
            }
        }
    } else {
        for (Block* cell : blocks) {
            cell->closeBlockBtn();
            if (cell->type == Block::Revealed) {
                cell->clearTween();
                cell->UpdateAniState(Block::Solved, false);
            }
        }
    }
    bookWin(promoteEffectMode);
}

void UIGame::enterVictory() {
    updatePiggyBankText();
    // With quoteUnlockLevel at 20, winning level 19 makes the offer.
    offerQuote(GameUser::Instance().quoteUnlockLevel == nowlevel + 1);
    VelmorGame::GAEvent::Instance()->SendProgression(kProgressionComplete);
    VelmorGame::GAEvent::Instance()->SendCompleteNewLevel();
    gameState = GameState::victory;
    if (Butterfly* widget = victoryButterflyWidget()) widget->ShowParticale();
}

// Finishes a level that still has open cells, without the game_win event, the combo step or the
// light-up of win. An empty board returns early too, because all_of is true on an empty range.
void UIGame::cheatWinCheck() {
    isNew = giftOpen = false;
    if (std::all_of(blocks.begin(), blocks.end(), filled)) return; // nothing left to win by
    if (pupaNum != -1) GameUser::Instance().addActivityPupa(pupaNum);
    enterVictory();
    for (Block* cell : blocks) {
        if (cell->type != Block::Revealed) continue;
        cell->clearTween();
        cell->UpdateAniState(Block::Solved, false);
    }
    bookWin(false);
}

void UIGame::bookWin(bool offerButtons) {
    GameUser& user = GameUser::Instance();
    // Compared before passLevel, which may move levelProcress on; after that a first win could no
    // longer be told from a replay.
    isNew = nowlevel == user.levelProcress;
    user.haveData = false;
    changeReloadTitleName();
    // The quote button's new-level badge comes down with a won level; an unlock in the pass puts it up.
    if (UIGameQuoteBtn* quote = UIGameQuoteBtn::BadgeCarrier()) quote->refreshState();
    user.passLevel(nowlevel);
    // Read after passLevel so that it reflects this pass; VictoryInit, TextAnimEnd and
    // btnNextClick all branch on it later.
    giftOpen = user.openGift;
    victoryRewardsInit(offerButtons);
    user.clearData();
    if (!Extra.empty()) user.addExtarMoney(static_cast<int>(Extra.size()), "BounsWord");
    SetAnimTrigger("Vitory_Game_Out_First");
    engine::tween::delayedCall(node(), kFlyOutWait, [h = node().handle()] {
        if (!h) return;
        UIGame& game = *h->get<UIGame>();
        game.showVictoryPraise();
        game.SetAnimTrigger("Vitory_Game_Out_Second");
    });
}

// The delayed half of a win. The game comes as a handle and is looked up again after the wait,
// because its node may have been destroyed meanwhile and a pointer kept across co_await would
// dangle. A longest run of 0.6 s books the level after 0.7 s.
engine::Routine UIGame::testPromoteEffect(engine::NodeHandle self) {
    UIGame* game = self ? self->get<UIGame>() : nullptr;
    if (!game) co_return;
    const float longest = game->starGroupCheck(true);
    co_await engine::Seconds{longest + kPromoteEffectRest};
    if (!(game = self ? self->get<UIGame>() : nullptr)) co_return;
    game->bookWin(false);
}

void UIGame::victorySound(std::string_view name) {
    sound(name);
    if (name == "bill_well_played" && GameUser::Instance().firstShowTitle && uititleAni)
        uititleAni->setTrigger("Normal");
}

void UIGame::showVictoryPraise() {
    UICombo* combo = UIGame::combo();
    if (!combo) return;
    // Width and text come from the same combo, so the strip fits the word it carries; each widget
    // is optional.
    if (comboRect) comboRect->rect.sizeDelta = {static_cast<float>(combo->returnLastLeng()), kPraiseHeight};
    if (comboText) comboText->setText(combo->returnLastName());
    if (auto* ground = comboRect ? comboRect->get<engine::Shape>() : nullptr)
        ground->color = {comboColour.r, comboColour.g, comboColour.b, comboColour.a};
}

// Groups the active cells by anti-diagonal, from the corner (W - 1, L - 1) to (0, 0). Width 3 and
// length 2 give (2,1); (1,1),(2,0); (0,1),(1,0); (0,0), so 3 + 2 - 1 = 4 groups. A diagonal
// without cells stays as an empty group and still adds its delay in flyOutCells.
void UIGame::SortListBlocks() {
    backListBlock.clear();
    const int W = areaWidth, L = areaLength;
    auto diagonal = [&](int column, int row) {
        std::vector<glm::vec2> cells;
        for (; column < W && row >= 0; ++column, --row)
            cells.emplace_back(column, row);
        std::vector<Block*>& group = backListBlock.emplace_back();
        for (Block* cell : blocks) {
            if (cell->node().activeInHierarchy() &&
                std::find(cells.begin(), cells.end(), cell->Findpos) != cells.end())
                group.push_back(cell);
        }
    };
    for (int i = 0; i < W; ++i)
        diagonal(W - 1 - i, L - 1);
    for (int i = 1; i < L; ++i)
        diagonal(0, L - 1 - i);
}

// Leaves `blocks` pointing at returned cells; gameToHomeEnd and TextAnimEnd clear it right after.
void UIGame::clearData() {
    returnCells(blocks);
    for (GameLetter* letter : gameLetters) {
        board::returnLetter(*letter);
        letter->node().localPosition = {0, 0, 0};
    }
    gameLetters.clear();
}

void UIGame::returnCells(std::vector<Block*>& cells) {
    for (Block* cell : cells) {
        // Nothing of the old board may run on into the next level.
        cell->node().scene().tweens().killAll(cell->node());
        cell->clearTween();
        board::returnBlock(*cell);
        // The fly-out fades cells down to 0, and a pooled cell must be visible when it is next
        // used.
        if (cell->canvasGroup) cell->canvasGroup->alpha = 1;
        if (cell->node().activeInHierarchy()) cell->setPlayAnimation("Idle");
    }
}

void UIGame::gameToHomeEnd() {
    stopBees();
    clearData();
    blocks.clear();
    useBlocks.clear();
}

void UIGame::gameInComplete() {
    for (GameLetter* letter : gameLetters)
        letter->setPos();
}

namespace {
constexpr float kFadeSeconds = 0.48f;
constexpr float kMoveFrames = 30, kGroupFrames = 3.2f;
} // namespace

void UIGame::victoryReadyToShow() {
    // The panel is filled while the cells still fall; TextAnimEnd brings it in once they are gone.
    AllblockOut(false, 1);
    VictoryInit();
}

// The cells leave by anti-diagonals from the far corner, fading as they fall towards the wheel.
engine::Sequence& UIGame::flyOutCells(float speedRate) {
    engine::Scene& scene = node().scene();
    // Movement is timed in smoothed frames. At 60 frames a second and speedRate 1 a cell falls for
    // 30 / 60 = 0.5 s and groups start 3.2 / 60 = 0.053 s apart, while the fade has its own 0.48
    // s. speedRate multiplies durations, so a higher value is slower.
    float delay = scene.time().smoothDeltaTime;
    SortListBlocks();
    // Must follow SortListBlocks, which needs the sizes. AllblockOut reads them before it calls
    // this method for the same reason.
    areaWidth = areaLength = 0;
    engine::Sequence& sequence = engine::tween::sequence(node());
    const float targetY = TipLetterParent ? TipLetterParent->worldPosition().y : 0;
    for (const std::vector<Block*>& group : backListBlock) {
        for (Block* cell : group) {
            engine::Node& n = cell->node();
            engine::CanvasGroup* fade = cell->canvasGroup;
            engine::Tween& out = engine::tween::value(n, 1, 0, kFadeSeconds * speedRate, [fade](float a) {
                if (fade) fade->alpha = a;
            });
            out.setDelay(delay).setEase(engine::Ease::InQuart);
            glm::vec3 to{n.worldPosition().x, targetY, 0};
            engine::Tween& fall =
                engine::tween::moveWorld(n, to, scene.time().smoothDeltaTime * kMoveFrames * speedRate);
            fall.setDelay(delay).setEase(engine::Ease::InQuart);
            sequence.insert(0, out).insert(0, fall);
        }
        delay += scene.time().smoothDeltaTime * kGroupFrames * speedRate;
    }
    return sequence;
}

void UIGame::AllblockOut(bool, float speedRate) {
    const int longest = std::max(areaWidth, areaLength);
    blockTweenAni = flyOutCells(speedRate).ref();
    // TextAnimEnd kills whatever part of the sequence is still running at this moment.
    engine::tween::delayedCall(node(), returnEndTime(longest), [h = node().handle()] {
        if (h) h->get<UIGame>()->TextAnimEnd();
    });
}

void UIGame::QuicklyAllblockOut(bool, float speedRate) {
    sound("btn_click");
    stopBees();
    // The board is emptied at once, so that nothing still in flight lands on it or wins it; the leaving
    // cells go back to the pool once the board has closed.
    endLeaving();
    blockTweenAni = flyOutCells(speedRate).ref();
    // With the cells moved out first, clearData returns just the letters, and the flying cells
    // stay out of the pool until endLeaving.
    backBlocks = std::move(blocks);
    blocks.clear();
    useBlocks.clear();
    clearData();
    afterCloseCallback = [h = node().handle()] {
        if (UIGame* game = h ? h->get<UIGame>() : nullptr) {
            game->endLeaving();
            game->afterCloseCallback = nullptr;
        }
    };
}

// QuicklyAllblockOut also calls this before it starts, so that cells of an earlier exit are
// returned before backBlocks is overwritten.
void UIGame::endLeaving() {
    // The sequence holds the cells' fades; a cell must not fade on into its next level.
    blockTweenAni.kill();
    blockTweenAni = {};
    returnCells(backBlocks);
    backBlocks.clear();
}

void UIGame::TextAnimEnd() {
    blockTweenAni.kill();
    blockTweenAni = {};
    clearData();
    blocks.clear();
    checkVictoryButterfly();
    // btnNextClick picks the matching exit by the same flag, so giftOpen must not change in
    // between.
    SetAnimTrigger(giftOpen ? "Victory_Gift_In" : "Victory_No_Gift_In");
}

void UIGame::VictoryInit() {
    space = board::fillVictoryPanel({brillanceText, BarText, btnNextText, VictoryText, barSize},
                                    Title ? Title->text() : "", SecTitle ? SecTitle->text() : "", isNew,
                                    giftOpen);
    if (!giftOpen && btnNextText && roadEnded()) btnNextText->setText("HOME");
}

// Once a level is passed, levelProcress names the next one to play. With 300 levels and
// levelProcress at 301, HasLevel fails and the road has ended. Without a map the answer is false.
bool UIGame::roadEnded() const {
    const GameMap* map = board::gameMap();
    return map && !map->HasLevel(GameUser::Instance().levelProcress);
}

void UIGame::GiftOpenNext() {
    board::rateCheck();
    if (btnNext) btnNext->setActive(true);
    SetAnimTrigger("NextButton");
}

// Rests the timeline at speed 0 and opens the Next button; btnNextClick sets it moving again
// through aniPlay.
void UIGame::aniStop() {
    if (uigameAni) uigameAni->setSpeed(0);
    btnNextCanClick();
}

void UIGame::aniPlay() {
    if (uigameAni) uigameAni->setSpeed(1);
}

void UIGame::showTip(int type) {
    if (UIControl* control = UIControl::selfInstance; control && control->uITips) {
        control->uITips->Show(true);
        control->uITips->Init(type);
    }
}

void UIGame::btnNextCanClick() {
    GameUser& user = GameUser::Instance();
    if (user.showQuoteTip && user.quoteGuideMode == "A") {
        offerQuote(true);
        showTip(UITips::Quote);
        // Cleared and saved at once, so that the tip does not come back after a restart.
        user.showQuoteTip = false;
        GameUser::Save();
    }
    if (showRankTips) {
        showRankTips = false;
        showTip(UITips::Rank);
    }
    NextCanClick = true;
    quoteTakesPresses();
}

void UIGame::btnNextClick() {
    if (pvpObj) pvpObj->setActive(false);
    needBigChapeter = false;
    offerQuote(false);
    // One press a victory: a second press, or one before the timeline allows it, does nothing more.
    if (!NextCanClick) return;
    NextCanClick = false;
    if (btnDictionary) btnDictionary->setActive(false);
    GameMap* map = board::gameMap();
    if (map && !roadEnded()) map->returnLevlInfo(GameUser::Instance().levelProcress);
    // Every exit plays on from where the timeline rested.
    aniPlay();
    // Reset before UiThemeChaptor, which may set it again for starNext to read. GiftCoinsFly calls
    // UiThemeChaptor itself when coins do fly, so it runs once on either path.
    needChapter = false;
    // A gift of coins flies them to the bar first; the burst's end plays the exit and asks for the ad.
    if (!giftOpen || !GiftCoinsFly()) {
        board::showAds();
        UiThemeChaptor();
        if (giftOpen) {
            SetAnimTrigger("Victory_Gift_Out");
        } else {
            SetAnimTrigger("Victory_No_Gift_Out");
            gameState = GameState::victory;
        }
    }
    VelmorGame::TAEvent::SendEvent("victory_into_next", {});
}

// Null when the gift holds no coins or something the flight needs is absent; btnNextClick then
// plays the exit itself.
engine::Node* UIGame::coinGiftSource() const {
    const GameUser& user = GameUser::Instance();
    const UIControl* control = UIControl::selfInstance;
    const auto index = static_cast<std::size_t>(user.giftIndex);
    // From the gift's picture, or the collect button while the board shows none.
    engine::Node* from = GiftImage ? GiftImage : btnNext;
    if (!control || !control->uICoinEff || !from || user.giftIndex < 0 ||
        index >= control->levelGifts.size() || control->levelGifts[index].coin == 0)
        return nullptr;
    return from;
}

bool UIGame::GiftCoinsFly() {
    engine::Node* from = coinGiftSource();
    if (!from) return false;
    UIControl* control = UIControl::selfInstance;
    UiThemeChaptor();
    control->uICoinEff->Init();
    control->uICoinEff->CreBoxFly(from->worldPosition());
    return true;
}

void UIGame::UiThemeChaptor() {
    // Past the last level no chapter follows, and the background stays until home takes over.
    if (roadEnded()) {
        if (Mask) Mask->setActive(false);
        return;
    }
    std::optional<GameMap::SectionChange> change;
    GameMap* map = board::gameMap();
    // Only the newest level can end a section. After level 12 is first won levelProcress is 13, so
    // 12 + 1 matches; a replay of level 5 gives 6 and just shows the theme.
    if (map && nowlevel + 1 == GameUser::Instance().levelProcress) change = map->sectionChange(nowlevel);
    if (!change) {
        board::showTheme();
        if (Mask) Mask->setActive(false);
        return;
    }
    needBigChapeter = change->newChapter;
    needChapter = true;
    if (Mask) Mask->setActive(true);
    board::chapterEnded(change->bigTitle, change->secTitle, change->information);
}

// Takes one of three exits: the chapter page if UiThemeChaptor asked for it at the Next press,
// home if no level is left, or else a new level.
void UIGame::starNext() {
    if (btnExtraWord) btnExtraWord->setActive(false);
    GameUser::Instance().clearPool();
    board::updateTop();
    if (needChapter) {
        board::levelPass();
        return;
    }
    sound("btn_click");
    if (roadEnded()) {
        leaveForHome();
        return;
    }
    Show(true);
    node().scene().routines().start(node(), InitNewGame(node().handle()));
}
