/*
 * Plays the win on the guide board: the cells fade and slide away, the victory panel fills and
 * animates in, points and gift bar count up, and Next leads on to another board or a chapter
 * ending. victoryReadyToShow starts the cells' exit and fills the panel; TextAnimEnd later clears
 * the cells and triggers the entry that fits giftOpen. The count-ups are coroutines that hold a
 * node handle and look the guide up again after a wait. UiThemeChaptor sets needChapter, so it
 * must run before starNext reads it.
 */
#include "board/block.h"
#include "board/board_shared.h"
#include "board/game_letter.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "board/ui_game_guide.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "screens/ui_coin_eff.h"
#include "services/ads/ui_rate.h"

#include <algorithm>

namespace {

// The last cell starts 9.2 frames in, so at 60 frames a second it lands at about 0.15 + 0.52 =
// 0.67 s, just inside kOutEnd.
constexpr float kOutFade = 0.48f, kOutMove = 0.52f, kOutEnd = 0.72f;
constexpr float kPairStep = 3, kSingleStep = 2.6f;
constexpr float kExtraWait = 2.3f, kBarWait = 1;
// growBar tells its two uses apart by the frame count, so kBarFrames and kBarAloneFrames must stay
// different.
constexpr int kPointFrames = 20, kBarFrames = 40, kBarAloneFrames = 20;
// The tip-letter box's own children; any after them are letters left in flight.
constexpr std::size_t kTipLetterOwn = 2;

// Null once the node is gone, so a routine that resumes after a wait can stop instead of touching
// a dead guide.
UIGameGuide* alive(const engine::NodeHandle& self) {
    return self ? self->get<UIGameGuide>() : nullptr;
}

void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}

} // namespace

void UIGameGuide::victoryReadyToShow() {
    AllblockOut(false);
    VictoryInit();
}

// The six cells of the guided layout leave from HOW's end back to WHO's start; the hidden twin stays.
void UIGameGuide::AllblockOut(bool) {
    engine::Scene& scene = node().scene();
    const float frame = scene.time().smoothDeltaTime;
    // The loop reads indexes up to 5, so kGuideCells must be at least 6. With fewer cells the exit
    // is skipped, but the delayed call below still runs.
    if (blocks.size() >= kGuideCells) {
        const float targetY = TipLetterParent ? TipLetterParent->worldPosition().y : 0;
        const std::pair<std::size_t, float> order[] = {
            {5, 0}, {4, kPairStep}, {2, 0}, {1, kSingleStep}, {0, kSingleStep}};
        // Delays add up along the list: cell 5 starts after 1 frame, 4 and 2 together after 4, 1
        // after 6.6 and 0 after 9.2.
        float delay = frame;
        for (auto [index, step] : order) {
            delay += step * frame;
            engine::Node& n = blocks[index]->node();
            engine::CanvasGroup* group = blocks[index]->canvasGroup;
            engine::tween::value(n, 1, 0, kOutFade,
                                 [group](float a) {
                                     if (group) group->alpha = a;
                                 })
                .setDelay(delay)
                .setEase(engine::Ease::InQuart);
            engine::tween::moveWorld(n, {n.worldPosition().x, targetY, 0}, kOutMove)
                .setDelay(delay)
                .setEase(engine::Ease::InQuart);
        }
    }
    engine::tween::delayedCall(node(), kOutEnd, [h = node().handle()] {
        if (UIGameGuide* me = alive(h)) me->TextAnimEnd();
    });
}

void UIGameGuide::TextAnimEnd() {
    // clearData walks blocks, so the list is emptied only afterwards; emptied first, no cell would
    // be returned.
    clearData();
    blocks.clear();
    SetAnimTrigger(giftOpen ? "Victory_Gift_In" : "Victory_No_Gift_In");
}

void UIGameGuide::clearData() {
    for (Block* cell : blocks) {
        // Tweens are killed before the cell is returned; one still running would go on fading and
        // moving a cell that no longer belongs to the guide.
        node().scene().tweens().killAll(cell->node());
        cell->clearTween();
        board::returnBlock(*cell);
        // AllblockOut fades the group towards 0, so the alpha is put back or the cell would stay
        // invisible when used again.
        if (cell->canvasGroup) cell->canvasGroup->alpha = 1;
    }
    for (GameLetter* letter : gameLetters) {
        letter->dropLine();
        board::returnLetter(*letter);
    }
    if (TipLetter)
        for (std::size_t i = kTipLetterOwn; i < TipLetter->children().size(); ++i)
            TipLetter->children()[i]->destroy();
}

void UIGameGuide::btnBackBlcokAniFinish() {
    clearData();
    blocks.clear();
}

void UIGameGuide::VictoryInit() {
    space = board::fillVictoryPanel({brillanceText, BarText, btnNextText, VictoryText, barSize},
                                    Title ? Title->text() : "", SecTitle ? SecTitle->text() : "", isNew,
                                    giftOpen);
    // Stays hidden until GiftOpenNext or, without a gift, the end of victoryGrow.
    show(btnNext, false);
}

void UIGameGuide::rateCheck() {
    VelmorSDK::UIRate::Ask();
}

void UIGameGuide::starVictoryGrow() {
    node().scene().routines().start(node(), victoryGrow(node().handle()));
}

void UIGameGuide::starGrowBrillance() {
    node().scene().routines().start(node(), countPoints(node().handle()));
}

void UIGameGuide::starGrowBar() {
    sound("bill_win_progress_bar");
    node().scene().routines().start(node(), growBar(node().handle(), kBarAloneFrames));
}

// Shows kPointFrames values from pointsAt, one a frame, then writes Brilliance itself, so the
// final total does not depend on the last step.
engine::Routine UIGameGuide::countPoints(engine::NodeHandle self) {
    const GameUser& user = GameUser::Instance();
    for (int i = 0; i < kPointFrames; ++i) {
        UIGameGuide* me = alive(self);
        if (!me) co_return;
        if (me->brillanceText)
            me->brillanceText->setText(board::points(pointsAt(user.BrilliancePool, user.Brilliance, i)));
        me->sound("bill_word_already");
        co_await engine::EndOfFrame{};
    }
    if (UIGameGuide* me = alive(self); me && me->brillanceText)
        me->brillanceText->setText(board::points(user.Brilliance));
    co_await engine::NextFrame{};
}

engine::Routine UIGameGuide::growBar(engine::NodeHandle self, int frames) {
    const GameUser& user = GameUser::Instance();
    for (int i = 0; i < frames; ++i) {
        UIGameGuide* me = alive(self);
        if (!me) co_return;
        // Each frame adds an equal share, space / 40 in the full count-up; the assignment after
        // the loop replaces the sum with the final width.
        if (me->barSize) me->barSize->rect.sizeDelta.x += me->space / static_cast<float>(frames);
        co_await engine::EndOfFrame{};
    }
    UIGameGuide* me = alive(self);
    if (!me) co_return;
    if (me->barSize) me->barSize->rect.sizeDelta = {me->space * user.gift.x, board::kGiftBarHeight};
    // Grown alone the bar asks for a rating; in the full count-up the caller does.
    if (frames == kBarAloneFrames) me->rateCheck();
    co_await engine::NextFrame{};
}

// Runs in strict order: extra words, 2.3 s wait, points, 1 s wait, bar. Both count-ups are
// awaited, so Next cannot appear while numbers still move.
engine::Routine UIGameGuide::victoryGrow(engine::NodeHandle self) {
    if (UIGameGuide* me = alive(self)) {
        show(me->btnExtra, true);
        if (me->extraText) me->extraText->setText(std::to_string(me->extraWord));
    }
    co_await engine::Seconds{kExtraWait};
    if (UIGameGuide* me = alive(self)) {
        if (me->Brilliance) me->Brilliance->setTrigger("In");
    } else {
        co_return;
    }
    engine::Routine count = countPoints(self);
    co_await count;
    if (UIGameGuide* me = alive(self); me && me->Brilliance) me->Brilliance->setTrigger("Out");
    co_await engine::Seconds{kBarWait};
    engine::Routine bar = growBar(self, kBarFrames);
    co_await bar;
    UIGameGuide* me = alive(self);
    if (!me) co_return;
    // With a gift open, the rating and the Next button are left to GiftOpenNext.
    if (!me->giftOpen) {
        me->rateCheck();
        show(me->btnNext, true);
    }
    co_await engine::NextFrame{};
}

void UIGameGuide::GiftOpenNext() {
    rateCheck();
    show(btnNext, true);
    SetAnimTrigger("NextButton");
}

void UIGameGuide::aniStop() {
    // Freezes the timeline where it stands; btnNextClick sets the speed back to 1.
    if (anim) anim->setSpeed(0);
}

void UIGameGuide::btnNextClick() {
    // One press a victory: a second tap would request another ad and pay the gift again.
    if (nextTaken || gameState != GameState::victory) return;
    nextTaken = true;
    show(btnNext, false);
    board::showAds();
    GameUser& user = GameUser::Instance();
    if (GameMap* map = board::gameMap()) map->returnLevlInfo(user.levelProcress);
    // Cleared before UiThemeChaptor, which only sets it to true; a value left from before would
    // send starNext down the chapter road.
    needChapter = false;
    // Every exit plays on from where the timeline rested.
    if (anim) anim->setSpeed(1);
    if (giftOpen) {
        user.addMoney(user.DailyGetMoney, "DailyGift");
        UiThemeChaptor();
        // The bar counts up to the new balance as the first coin lands.
        UIControl* control = UIControl::selfInstance;
        if (control && control->uICoinEff && GiftImage) {
            control->uICoinEff->Init();
            control->uICoinEff->CreBoxFly(GiftImage->worldPosition());
        }
        return;
    }
    SetAnimTrigger("Victory_No_Gift_Out");
    gameState = GameState::victory;
    UiThemeChaptor();
}

void UIGameGuide::UiThemeChaptor() {
    GameMap* map = board::gameMap();
    // A missing map counts as no section change, so the plain theme is shown.
    const auto change = map ? map->sectionChange(nowlevel) : std::nullopt;
    if (!change) {
        board::showTheme();
        show(Mask, false);
        return;
    }
    needChapter = true;
    show(Mask, true);
    board::chapterEnded(change->bigTitle, change->secTitle, change->information);
}

void UIGameGuide::starNext() {
    if (UIControl::selfInstance) UIControl::selfInstance->PopStack("UIGameGuide");
    // The guide leaves on both roads: left on, it would lie over the board that follows.
    Close(false);
    if (needChapter) {
        board::levelPass();
        return;
    }
    sound("btn_click");
    UIControl* control = UIControl::selfInstance;
    if (!control || !control->uIGame) return;
    UIGame& board = *control->uIGame;
    board.Show(true);
    // Started on the board's node, not the guide's, because the guide has just closed and the new
    // game must run on without it.
    board.node().scene().routines().start(board.node(), UIGame::InitNewGame(board.node().handle()));
}
