/*
 * Carries a quote game from its last solved blank to the next level. GameWin books the win in the
 * profile before the letters, coins and victory view follow, so level progress does not wait for
 * the animations. ToVictory pays a coin per blank and then fires "CloseBeforeVictory";
 * GametoVictoryEvent brings in the victory view and lets GoNextLevel accept one tap; InitNextGame
 * starts the next quote or returns to the classic board. The coin and fitting routines hold a node
 * handle and look the screen up again after waiting, since it may be gone by then.
 */
#include "board/game_map.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "quote/quote_rules.h"
#include "quote/ui_levels_challenge.h"
#include "quote/ui_quote_bg.h"
#include "quote/ui_quote_game.h"
#include "quote/ui_quote_top.h"
#include "screens/ui_coin_eff.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_theme.h"
#include "screens/ui_top.h"
#include "services/analytics/ta_event.h"

#include <cmath>

namespace {

using VelmorGame::GameMusic;

constexpr float kCoinGap = 0.1f;
constexpr float kCoinSeconds = 0.55f;
constexpr float kPointsSeconds = 0.5f;
// Counted twice, for top and bottom: a container 260 high gives a panel 480 high.
constexpr float kVictoryPad = 110;
constexpr int kWonBySpelling = 0;

UIControl* control() {
    return UIControl::selfInstance;
}

void play(std::string_view sound) {
    if (GameMusic::instance) GameMusic::instance->playMusicSound(sound);
}

// The coins won were shown on the quote's own bar, so this one refreshes its amount as it returns.
void showTopBar() {
    if (UIControl* c = control(); c && c->uITop) {
        c->uITop->Show(true);
        c->uITop->UpdateMoney();
        c->uITop->showAni();
    }
}

} // namespace

// Stacks the quote above the author, spaceY apart, and sizes the container to fit both. Positions
// are those of centres, measured from the container's centre with y upwards. With heights 200 and
// 40 and a gap of 20 the container is 260 high, the quote sits at 30 and the author at 30 - 100 -
// 20 - 20 = -110, so they fill 130 down to -130 exactly. A missing text falls back to the height
// its rect already has.
void VictoryQuoteContainer::DoArrange() {
    if (!selfRect || !quoteRect || !authorRect) return;
    const float width = selfRect->rect.sizeDelta.x;
    const float quoteHeight = quoteText ? quoteText->preferredSize(width).y : quoteRect->rect.sizeDelta.y;
    const float authorHeight = authorText ? authorText->preferredSize(width).y : authorRect->rect.sizeDelta.y;
    const float height = spaceY + quoteHeight + authorHeight;
    selfRect->rect.sizeDelta.y = height;
    quoteRect->rect.sizeDelta = {width, quoteHeight};
    authorRect->rect.sizeDelta = {width, authorHeight};
    const float y1 = (height - quoteHeight) / 2;
    quoteRect->rect.anchoredPosition = {0, y1};
    authorRect->rect.anchoredPosition = {0, y1 - quoteHeight / 2 - spaceY - authorHeight / 2};
}

// The victory clips play even when the screen was shown without its opening.
void UIQuoteGame::VictoryTrigger(std::string_view trigger) {
    if (!anim) return;
    if (!anim->enabled()) anim->setEnabled(true);
    anim->setTrigger(trigger);
}

void UIQuoteGame::ADsShowJudge() {
    quote_rules::CountWinForAds(GameUser::Instance());
}

// Zero means the last blank was spelled, and the letters fly before the victory; any other value,
// such as the 1 RevealHint passes, goes straight to it.
void UIQuoteGame::GameWin(int state) {
    GameUser& user = GameUser::Instance();
    if (!guided_) ADsShowJudge();
    // Sent before the progress moves on, so both ids still describe the level just won.
    VelmorGame::TAEvent::SendEvent("quote_game_victory",
                                   {{"quote_game_id", quote_rules::GameId(user.curInLevel)},
                                    {"cur_quote_levels_process", quote_rules::GameId(user.quoteLevelProcess)},
                                    {"game_time", static_cast<long long>(quotePlayTime)},
                                    {"fail_times", static_cast<long long>(quoteWrong)},
                                    {"change_times", static_cast<long long>(quoteChange)},
                                    {"hints", static_cast<long long>(quoteTips)}});
    user.CleatQuoteGameCatch();
    if (guided_) {
        // The tutorial win steps the progress by one itself and saves it before OnWon runs.
        ++user.quoteLevelProcess;
        user.curInLevel = user.quoteLevelProcess;
        GameUser::Save();
        OnWon();
        user.quotePassLevel(false);
    } else {
        user.quotePassLevel(_isInOldLevel);
        // Hints of a replayed level last for that one play; HintCounts builds a fresh list of
        // zeros next time.
        if (_isInOldLevel) _tempQuoteLevelTipList.clear();
        // Kept for comparison, so the user property goes out only when this win moved the
        // progress.
        const int frontier = user.quoteLevelProcess;
        quote_rules::AdvanceAfterWin(user);
        if (user.quoteLevelProcess != frontier)
            VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "quote_levels",
                                               static_cast<long long>(user.quoteLevelProcess));
    }
    GameUser::Save();
    // Blocks hints and shuffles until ToVictory sets VICTORY, and the flag below allows one tap on
    // the coming victory view.
    gameState = QuoteGameState::PAUSE;
    victoryTapped_ = false;
    if (state == kWonBySpelling) {
        StartTextFly([](UIQuoteGame& self) { self.ToVictory(); });
    } else {
        ToVictory();
    }
}

// The tutorial pays nothing: its victory follows at once; a quote pays its coins first.
void UIQuoteGame::ToVictory() {
    gameState = QuoteGameState::VICTORY;
    SetUnderLineShake(-1);
    // Without blanks DoCoinFly would have no last coin to fire the trigger, so that case fires it
    // here.
    if (guided_ || _curAnswerItems.empty()) {
        VictoryTrigger("CloseBeforeVictory");
        return;
    }
    node().scene().routines().start(node(), DoCoinFly(node().handle(), kCoinSeconds, 0));
}

// One coin a blank, each credited as it lands; the last one's landing turns to the victory view.
engine::Routine UIQuoteGame::DoCoinFly(engine::NodeHandle self, float dua, float delay) {
    // Start points are gathered once, before the first wait, so later coins do not need the
    // blanks.
    std::vector<glm::vec3> starts;
    if (auto* game = self ? self->get<UIQuoteGame>() : nullptr) starts = game->CoinStarts();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // The wait precedes the coin: three blanks launch at about 0.1, 0.2 and 0.3 s.
        co_await engine::Seconds{kCoinGap};
        if (!self) co_return;
        play(GameMusic::QUOTE_COIN);
        const bool last = i + 1 == starts.size();
        // May run well after the launch, so it carries the handle and resolves it on landing.
        auto landed = [self, last] {
            auto* game = self ? self->get<UIQuoteGame>() : nullptr;
            if (!game) return;
            if (game->quoteTop) {
                game->quoteTop->UpdateMoney();
                game->quoteTop->CollectCoinShock();
            }
            if (last) game->VictoryTrigger("CloseBeforeVictory");
        };
        UIControl* c = control();
        if (c && c->uICoinEff) {
            c->uICoinEff->CreQuoteCoinFly(starts[i], dua, delay, landed);
        } else {
            // With no coin effect to fly, the coin is credited here and counts as landed at once,
            // which keeps the last one's trigger.
            GameUser::Instance().addMoney(1, "Quote");
            landed();
        }
    }
}

// The horizontal centre of each blank, in world units.
std::vector<glm::vec3> UIQuoteGame::CoinStarts() const {
    std::vector<glm::vec3> starts;
    for (const QuoteAnswer* answer : _curAnswerItems) {
        const engine::Node& blank = answer->node();
        starts.push_back(blank.localToWorld(glm::vec3{blank.localRect().center(), 0}));
    }
    return starts;
}

// Setting victoryShown_ is what lets GoNextLevel react; InitNextGame clears it again.
void UIQuoteGame::GametoVictoryEvent() {
    ClearGameFiled();
    victoryShown_ = true;
    VictoryTrigger("Victory_In");
    node().scene().routines().start(node(), DoFitVictoryQuote(node().handle()));
}

engine::Routine UIQuoteGame::DoFitVictoryQuote(engine::NodeHandle self) {
    for (;;) {
        auto* game = self ? self->get<UIQuoteGame>() : nullptr;
        if (!game) co_return;
        // Waits frame by frame until the victory view is active; with no VictoryObj there is
        // nothing to wait for.
        if (!game->VictoryObj || game->VictoryObj->activeInHierarchy()) break;
        co_await engine::EndOfFrame{};
    }
    // One more frame passes before the texts are measured, and the screen is then looked up
    // afresh.
    co_await engine::NextFrame{};
    auto* game = self ? self->get<UIQuoteGame>() : nullptr;
    if (!game || !game->victoryQuoteContainer) co_return;
    VictoryQuoteContainer& container = *game->victoryQuoteContainer;
    container.DoArrange();
    // The panel hugs the quote, however long.
    if (engine::Node* panel = container.selfRect ? container.selfRect->parent() : nullptr)
        panel->rect.sizeDelta.y = container.selfRect->rect.sizeDelta.y + 2 * kVictoryPad;
}

void UIQuoteGame::BrillianceJump() {
    if (!brillianceText) return;
    // Counting starts from the number on display; atoll yields 0 for an empty or non-numeric text.
    const float from = static_cast<float>(std::atoll(brillianceText->text().c_str()));
    engine::tween::value(node(), from, static_cast<float>(GameUser::Instance().Brilliance), kPointsSeconds,
                         [text = brillianceText](float v) {
                             // Floored to whole points. From 120 to 150 the cubic ease has covered
                             // an eighth of the way at half time, so 123.75 shows as 123.
                             text->setText(std::to_string(static_cast<long long>(std::floor(v))));
                             play(GameMusic::BILL_WORD_ALREADY);
                         })
        .setEase(engine::Ease::InCubic);
}

void UIQuoteGame::MusicVictoryIn() {
    play(GameMusic::BILL_WELL_PLAYED);
}

void UIQuoteGame::MusicNextBtnIn() {
    play(GameMusic::BILL_LEVEL_NUMBER_INCREMENT);
}

// Once per victory view: a second tap would leave "Victory_Out" pending for the next victory.
void UIQuoteGame::GoNextLevel() {
    // GameWin clears victoryTapped_, so the next victory takes a tap again.
    if (!victoryShown_ || victoryTapped_) return;
    victoryTapped_ = true;
    if (pvpBtn) pvpBtn->node().setActive(false);
    play(GameMusic::BTN_STAR);
    VictoryTrigger("Victory_Out");
}

void UIQuoteGame::InitNextGame() {
    victoryShown_ = false;
    // Drops a trigger still pending, which could otherwise close the next victory view.
    if (anim) anim->resetTrigger("Victory_Out");
    const GameUser& user = GameUser::Instance();
    // The count is an exclusive bound: with 20 levels unlocked, level 19 starts here and 20 leads
    // to the classic board.
    if (user.curInLevel < user.quoteUnlockLevelCount) {
        Show(true);
        node().scene().routines().start(node(), DoInitGame(this, user.curInLevel));
        return;
    }
    UIControl* c = control();
    if (c && c->uIQuoteBg) c->uIQuoteBg->Close(true);
    // The quote screen is cleared, taken off the stack and switched off before the classic board
    // opens.
    ClearGameFiled();
    if (c) c->PopStack(StackName());
    showTopBar();
    if (quoteTop) quoteTop->Close(true);
    node().setActive(false);
    OpenClassicGame();
    VelmorGame::TAEvent::SendEvent("quote_to_classic",
                                   {{"quote_game_id", quote_rules::GameId(user.curInLevel)},
                                    {"cur_quote_levels_process", quote_rules::GameId(user.quoteLevelProcess)},
                                    {"start_type", "quote_settle"}});
}

void UIQuoteGame::OpenClassicGame() {
    UIControl* c = control();
    if (!c) return;
    c->openUICanves();
    // The level is looked up first, ahead of the theme and the board that are set up for it.
    if (c->gameMap) c->gameMap->returnLevlInfo(GameUser::Instance().levelProcress);
    if (c->uITheme) {
        c->uITheme->Show(true);
        c->uITheme->Init(c->useImagePath, c->useImageNextPath, c->useParticcaleName);
    }
    if (c->uIGame) {
        c->uIGame->Show(true);
        engine::Node& board = c->uIGame->node();
        // Runs on the board's own node, because InitNextGame has just deactivated the quote
        // screen's.
        board.scene().routines().start(board, UIGame::InitNewGame(board.handle()));
    }
}

void UIQuoteGame::SetQuoteUnlockLevelCount() {
    GameUser& user = GameUser::Instance();
    // With every chapter unlocked nothing changes: no badge, no row reset and no events.
    if (user.quoteUnlockChapterCount >= user.quoteLevelsAllChapterCount) return;
    UIControl* c = control();
    if (UIGameQuoteBtn* button = UIGameQuoteBtn::BadgeCarrier()) button->newUnlcolLevel();
    // Has to precede the row reset and the two user properties, which report the counts as they
    // stand after the unlock.
    quote_rules::UnlockNextChapter(user);
    if (c && c->uILevels_Challenge) c->uILevels_Challenge->ResetRows();
    VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "quote_level_unlock_count",
                                       static_cast<long long>(user.quoteUnlockLevelCount));
    VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "quote_chapter_unlock_count",
                                       static_cast<long long>(user.quoteUnlockChapterCount));
    VelmorGame::TAEvent::SendEvent(
        "unlock_new_quotelevel", {{"game_id", quote_rules::GameId(user.levelProcress)},
                                  {"cur_quote_levels_process", quote_rules::GameId(user.quoteLevelProcess)}});
}

void UIQuoteGame::ShowQuoteGuide() {
    UIControl* c = control();
    UIQuoteTutorial* tutorial = c ? c->uIQuoteTutorial : nullptr;
    if (!tutorial) return;
    // The node is activated before Show and before its routine starts on it; without a tutorial
    // screen the call does nothing.
    tutorial->node().setActive(true);
    tutorial->Show(true);
    tutorial->node().scene().routines().start(tutorial->node(), UIQuoteTutorial::DoInitTutorail(tutorial));
}
