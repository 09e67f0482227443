/*
 * Runs the reward animations: bursts of coins to the coin bar, single coins taken from the pool,
 * and pupa icons flying along curves. The burst entry points differ mainly in the end action they
 * hand to Burst(), which scatters the row, flies it to the bar, resets through Init() and only
 * then runs that action. Burst() itself adds no money and only starts the bar's count-up, while
 * each single coin adds 1 when it lands. Callbacks hold node handles and test them, since the
 * nodes may be gone by then.
 */
#include "screens/ui_coin_eff.h"

#include "board/ui_game.h"
#include "cloud/ui_account_dialogs.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "foundation/belizer.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "foundation/ui_dialog.h"
#include "meta/butterfly_entry.h"
#include "meta/pupa.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_theme.h"
#include "screens/ui_top.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

using VelmorGame::GameMusic;

// Marks on the burst's timeline, in seconds from launch: coins fade in until 0.24 and scatter
// until 0.48, flights start at 0.46, just before the scatter ends, and the particles switch on at
// 0.5.
constexpr float kScatterSeconds = 0.48f;
constexpr float kFadeInSeconds = 0.24f;
constexpr float kParticlesAt = 0.5f;
constexpr float kFlightAt = 0.46f;
constexpr int kBurstSegments = 10;
constexpr int kSingleSegments = 20;
constexpr float kSlowFactor = 0.1f;
constexpr float kCountUpSeconds = 0.4f;
// World depth of the start and control points of the single flights; their end point keeps the
// target's own depth.
constexpr float kFrontZ = 90;
constexpr float kSingleEndScale = 1.2f;
constexpr float kQuoteStartScale = 0.5f, kQuoteRiseScale = 0.8f, kQuoteRise = 0.18f, kQuoteRiseSeconds = 0.8f;
constexpr float kPupaDelay = 0.12f, kPupaGrowSeconds = 1;
constexpr glm::vec3 kPupaScale{1.8f, 1.6f, 1};
constexpr float kVictoryPupaSeconds = 0.72f;
constexpr int kCoinWayPoint = 8;
constexpr int kBarRest = UITop::kNormalIndex, kBarAfterContest = 8;
constexpr glm::vec4 kClear{1, 1, 1, 0};

// May be null, so the helpers below test it. End actions call it again when they run, which can be
// well after the launch.
UIControl* control() {
    return UIControl::selfInstance;
}

UITop* topBar() {
    return control() ? control()->uITop : nullptr;
}

void play(std::string_view sound) {
    if (GameMusic::instance) GameMusic::instance->playMusicSound(sound);
}

void barBack(int index) {
    if (UITop* top = topBar()) top->topTotop(index);
}

// True only if the control and the board exist and no parent hides the board. Callers rely on this
// and use control()->uIGame without a further test.
bool boardActive() {
    const UIControl* c = control();
    return c && c->uIGame && c->uIGame->node().activeInHierarchy();
}

void refreshBoardTools() {
    if (boardActive()) control()->uIGame->UpdatePromote();
}

void boardTrigger(std::string_view trigger) {
    if (UIControl* c = control(); c && c->uIGame && c->uIGame->uigameAni)
        c->uIGame->uigameAni->setTrigger(trigger);
}

// Only a board that rests at its own victory panel plays the gift's exit. The guided level's burst
// lands on a board that has already started its next level, where a pending exit would start it again.
void boardGiftOut() {
    // boardActive() has to be asked first, because it proves the pointers that the second test
    // follows.
    if (!boardActive() || control()->uIGame->gameState != UIGame::GameState::victory) return;
    boardTrigger("Victory_Gift_Out");
}

// The board gets its trigger first and is hidden only in the callback given to EnterQuoteMode().
void enterQuoteAfterBox() {
    CloseDialogNamed("UIFreeCoins");
    boardTrigger("UIGame_To_Quote_Gift");
    UIControl* c = control();
    if (c && c->uITheme) c->uITheme->Close(true);
    UIGameQuoteBtn::EnterQuoteMode("star_quote_game_zorv", [c] {
        if (c && c->uIGame) c->uIGame->node().setActive(false);
    });
}

} // namespace

// A dialog that isn't found is logged and skipped, so an end action can go on with its remaining
// steps even if its dialog has already gone.
void CloseDialogNamed(std::string_view name) {
    const UIControl* c = control();
    engine::Node* root = c && c->uiCanvas ? c->uiCanvas->node().child(name) : nullptr;
    auto* dialog = root ? root->get<VelmorGame::UIDialog>() : nullptr;
    if (!dialog) {
        spdlog::debug("UICoinEff: no {} to close", name);
        return;
    }
    dialog->Close(true);
}

// Flight time factor for a canvas height: 0.78 up to the reference, then less on taller canvases,
// down to 0.68. At 20 units above the reference it is 0.79 - 21 * 0.002 = 0.748; the floor is
// reached at 54 units above.
float UICoinEff::RateForHeight(float height) {
    if (height <= kReferenceHeight) return 0.78f;
    return std::max(0.68f, 0.79f + (kReferenceHeight - 1 - height) * 0.002f);
}

// Records the coins' resting places for Init(), so it must run before a burst moves them. A null
// coin still gets an entry, which keeps oriPos in step with rewardCoiin.
void UICoinEff::start() {
    oriPos.clear();
    for (engine::Node* coin : rewardCoiin)
        oriPos.push_back(coin ? coin->localPosition : glm::vec3{0, 0, 0});
    const UIControl* c = control();
    const engine::Canvas* canvas =
        c && c->uiCanvas ? engine::Canvas::of(c->uiCanvas->node()) : engine::Canvas::of(node());
    // Without a canvas the rate keeps the value it had.
    if (canvas) rate = RateForHeight(canvas->size().y);
}

// Puts the effect back to rest. The coin nodes stay active; they are invisible because their
// parent is off and their alpha is 0.
void UICoinEff::Init() {
    bursting_ = false;
    if (RewardContent) {
        RewardContent->setActive(false);
        RewardContent->setWorldPosition({0, 0, 0});
    }
    for (std::size_t i = 0; i < rewardCoiin.size(); ++i) {
        if (!rewardCoiin[i]) continue;
        // Kill the tweens before resetting, or a running one would write its own position and
        // alpha over the values set here.
        scene().tweens().killAll(*rewardCoiin[i]);
        if (rewardFade[i]) rewardFade[i]->alpha = kClear.a;
        // The size test covers a call made before start() has filled oriPos.
        if (i < oriPos.size()) rewardCoiin[i]->localPosition = oriPos[i];
    }
    for (engine::Node* effect : particale)
        effect->setActive(false);
    for (engine::Node* pupa : pupas)
        pupa->setActive(false);
}

void UICoinEff::openPartical() {
    for (engine::Node* effect : particale)
        effect->setActive(true);
}

// Gives the bar's place at the moment of the call, or the world origin if there is no target.
// Flights read it once for their path, so they don't follow a bar that moves afterwards.
glm::vec3 UICoinEff::CoinTarget() const {
    // The quote's bar while it shows: the main bar lies under the quote then.
    const UIControl* c = control();
    const bool quoteShown = c && c->quoteCanvas && c->quoteCanvas->alpha > 0;
    const bool quoteBar = quoteShown && quoteShopCoin && quoteShopCoin->activeInHierarchy();
    engine::Node* target = quoteBar ? quoteShopCoin : shopCoin;
    return target ? target->worldPosition() : glm::vec3{0, 0, 0};
}

glm::vec3 UICoinEff::ShopLocalPos() const {
    if (!RewardContent) return {0, 0, 0};
    glm::vec3 local = RewardContent->worldToLocal(CoinTarget());
    local.z = 0;
    return local;
}

// Plays one burst from startPos. The tables painOff, Vector3sRate, flyTimes and rewardFade are
// read with the coin's index, so each needs an entry for every coin in rewardCoiin. Without
// RewardContent nothing plays and endAction is not called.
void UICoinEff::Burst(glm::vec3 startPos, bool slow, std::function<void()> endAction) {
    if (!RewardContent) return;
    bursting_ = true;
    RewardContent->setActive(true);
    RewardContent->setWorldPosition(startPos);
    // Must follow the move to startPos: the target is expressed in RewardContent's local space, so
    // a value taken earlier would be off by the distance moved.
    shopLocalPos = ShopLocalPos();
    // The slow share is added, not multiplied: a rate of 0.78 becomes 0.88, so a coin with a fly
    // time of 1 lands 0.88 s after its flight starts instead of 0.78 s.
    const float factor = slow ? rate + kSlowFactor : rate;
    engine::Sequence& timeline = engine::tween::sequence(node());
    for (std::size_t i = 0; i < rewardCoiin.size(); ++i) {
        engine::Node* coin = rewardCoiin[i];
        if (!coin) continue;
        engine::CanvasGroup* fade = rewardFade[i];
        if (fade) fade->alpha = kClear.a;
        coin->localPosition = {0, 0, 0};
        coin->setActive(true);
        engine::Tween& scatter = engine::tween::move(*coin, painOff[i], kScatterSeconds);
        engine::Tween& show = engine::tween::value(*coin, 0, 1, kFadeInSeconds, [fade](float a) {
            if (fade) fade->alpha = a;
        });
        // The curve's control point is a per-coin share of the target, which gives each coin its
        // own arc: a target of (200, 600) with shares (0.5, 1) bends through (100, 600). This
        // local hides the function control() for the rest of the loop body.
        const glm::vec3 control{shopLocalPos.x * Vector3sRate[i].x, shopLocalPos.y * Vector3sRate[i].y, 0};
        // The path starts at painOff[i], exactly where the scatter ends, so the two tweens join
        // without a jump.
        auto points = Belizer::GetBeizerList(painOff[i], control, shopLocalPos, kBurstSegments);
        engine::Tween& flight =
            engine::tween::path(*coin, points, flyTimes[i] * factor).setEase(animationCurve);
        // The count-up waits for the first coin of the row, whichever lands first.
        if (i == 0) {
            flight.onComplete([] {
                if (UITop* top = topBar()) {
                    top->starGrowCoin(kCountUpSeconds);
                    top->CollectCoinShock();
                }
            });
        }
        timeline.insert(0, scatter).insert(0, show).insert(kFlightAt, flight);
    }
    timeline.insertCallback(kParticlesAt, [h = node().handle()] {
        if (h) h->get<UICoinEff>()->openPartical();
    });
    timeline.onComplete([h = node().handle(), end = std::move(endAction)] {
        if (!h) return;
        // Reset before the end action: if that action started another burst, a later Init() would
        // wipe it out.
        h->get<UICoinEff>()->Init();
        if (end) end();
    });
}

void UICoinEff::CreRewardFlty(glm::vec3 startPos) {
    Burst(startPos, false, [] { CloseDialogNamed("UIDailyRewards"); });
}

void UICoinEff::CreVideoFlty(glm::vec3 startPos) {
    Burst(startPos, false, [] { CloseDialogNamed("UIFreeCoins"); });
}

void UICoinEff::CreGiftVideoFlty(glm::vec3 startPos) {
    Burst(startPos, false, [] { CloseDialogNamed("UIGiftFreeCoins"); });
}

void UICoinEff::CreBoxFly(glm::vec3 startPos) {
    Burst(startPos, true, [] {
        CloseDialogNamed("UIFreeCoins");
        boardGiftOut();
        if (UIControl* c = control()) c->ShowAds({});
    });
}

void UICoinEff::CreFBLoginCoinFly(glm::vec3 startPos) {
    Burst(startPos, false, [] {
        barBack(kBarRest);
        CloseDialogNamed("UIFBLogin");
        UIFBLogin::OfferBackup();
    });
}

void UICoinEff::CreFBFollowCOinFly(glm::vec3 startPos) {
    Burst(startPos, false, [] {
        barBack(kBarRest);
        CloseDialogNamed("UIFllowFaceBook");
    });
}

void UICoinEff::CreVidizOviCoinFly(glm::vec3 startPos) {
    Burst(startPos, false, [] {
        barBack(kBarRest);
        barBack(kBarAfterContest);
        CloseDialogNamed("UIPVP_Reawards");
    });
}

void UICoinEff::CreRevnvueCoinFly(glm::vec3 startPos) {
    Burst(startPos, false, [] {
        barBack(kBarRest);
        CloseDialogNamed("uIPayResult");
        refreshBoardTools();
    });
}

void UICoinEff::CreQuoteBoxFly(glm::vec3 startPos) {
    Burst(startPos, true, enterQuoteAfterBox);
}

void UICoinEff::CreNewGiftHand(glm::vec3 startPos) {
    Burst(startPos, true, [] {
        CloseDialogNamed("UIGiftNewhand");
        refreshBoardTools();
    });
}

void UICoinEff::CreVideoCoinFly(glm::vec3 startPos) {
    Burst(startPos, false, [] {
        CloseDialogNamed("UIGiftVideoCoin");
        refreshBoardTools();
    });
}

// Borrows one coin from the shared pool and shows it under ExtraContent. Returns null when there
// is no control, coin or ExtraContent, so callers must test it. Each coin taken has to go back
// through ReturnCoin().
engine::Node* UICoinEff::TakeCoin() {
    UIControl* c = control();
    const std::vector<engine::Node*> coins = c ? c->getCoinPool(1) : std::vector<engine::Node*>{};
    if (coins.empty() || !coins.front() || !ExtraContent) return nullptr;
    engine::Node& coin = *coins.front();
    coin.setParent(ExtraContent);
    coin.setActive(true);
    return &coin;
}

// Tweens are killed first so that none keeps moving the coin once it is back in the pool.
void UICoinEff::ReturnCoin(engine::Node& coin) {
    scene().tweens().killAll(coin);
    UIControl* c = control();
    coin.setParent(c ? c->coinPool.get() : nullptr);
    coin.setActive(false);
}

void UICoinEff::CreExtraFly(glm::vec3 starPos, float time, float delayTime, int index) {
    engine::Node* coin = TakeCoin();
    if (!coin) return;
    const glm::vec3 from{starPos.x, starPos.y, kFrontZ};
    coin->setWorldPosition(from);
    coin->localScale = {1, 1, 1};
    const glm::vec3 to = CoinTarget();
    // Shifts the control point sideways by index so that coins in a series don't share one curve:
    // index 0 gives 0, index 3 gives 0.6, and from index 5 on it stays at 1.
    const float bend = std::min(0.2f * static_cast<float>(index), 1.0f);
    auto points = Belizer::GetBeizerList(from, {to.x + bend, from.y, kFrontZ}, to, kSingleSegments);
    engine::Sequence& timeline = engine::tween::sequence(*coin);
    timeline.insert(
        delayTime,
        engine::tween::path(*coin, points, time, engine::tween::Space::World).setEase(animationCurve));
    // Growth starts at 0, not at delayTime. With time 0.8 and a delay of 0.3, the coin is full
    // size at 0.7 and lands at 1.1. The time must be more than 0.1 for the growth to have a
    // length.
    timeline.insert(0, engine::tween::scale(*coin, {kSingleEndScale, kSingleEndScale, 1}, time - 0.1f));
    timeline.onComplete([h = node().handle(), c = coin->handle()] {
        GameUser::Instance().addMoney(1, "ChallengeWord");
        if (UITop* top = topBar()) top->UpdateSpecialCoinMoney();
        play(GameMusic::UI_COIN_SINGLE);
        if (h && c) h->get<UICoinEff>()->ReturnCoin(*c.get());
    });
}

void UICoinEff::CreQuoteCoinFly(glm::vec3 startPos, float dua, float delay, std::function<void()> callBack) {
    engine::Node* coin = TakeCoin();
    if (!coin) {
        // The coin is still owed, and whoever waits for it goes on.
        GameUser::Instance().addMoney(1, "Quote");
        if (callBack) callBack();
        return;
    }
    coin->setWorldPosition(startPos);
    coin->localScale = glm::vec3{kQuoteStartScale, kQuoteStartScale, 1};
    engine::tween::scale(*coin, {kQuoteRiseScale, kQuoteRiseScale, 1}, kQuoteRiseSeconds)
        .setEase(engine::Ease::OutElastic);
    engine::tween::moveWorld(*coin, startPos + glm::vec3{0, kQuoteRise, 0}, kQuoteRiseSeconds)
        .setEase(engine::Ease::OutElastic)
        .onComplete([h = node().handle(), c = coin->handle(), dua, delay, call = std::move(callBack)] {
            if (!h || !c) return;
            UICoinEff& self = *h->get<UICoinEff>();
            engine::Node& flying = *c.get();
            // The start and the target are read after the rise, so the path begins where the coin
            // really is and aims at the bar shown by then.
            const glm::vec3 from = flying.worldPosition(), to = self.CoinTarget();
            auto points = Belizer::GetBeizerList(from, {to.x, from.y, kFrontZ}, to, kSingleSegments);
            // Growth doesn't wait for the delay that holds back the path, and dua must be more
            // than 0.1.
            engine::tween::scale(flying, {kSingleEndScale, kSingleEndScale, 1}, dua - 0.1f);
            engine::tween::path(flying, points, dua, engine::tween::Space::World)
                .setDelay(delay)
                .setEase(engine::Ease::InOutSine)
                .onComplete([h, c, call] {
                    GameUser::Instance().addMoney(1, "Quote");
                    if (UITop* top = topBar()) top->UpdateMoney();
                    play(GameMusic::UI_COIN_SINGLE);
                    if (h && c) h->get<UICoinEff>()->ReturnCoin(*c.get());
                    if (call) call();
                });
        });
}

// Hands out the icons in turn by moving the front one to the back: A, B, C becomes B, C, A. With
// more flights than icons the one used longest ago comes round again, perhaps still flying, so
// callers kill its tweens before they place it.
engine::Node* UICoinEff::NextPupa() {
    if (pupas.empty()) return nullptr;
    engine::Node* icon = pupas.front();
    std::rotate(pupas.begin(), pupas.begin() + 1, pupas.end());
    return icon;
}

// The icon grows from _sacle to kPupaScale over a fixed second, whatever times is; the flight
// itself waits 0.12 s.
void UICoinEff::crePupaFly(glm::vec3 starPos, glm::vec3 endPos, glm::vec3 _sacle, float times, int _type) {
    engine::Node* icon = NextPupa();
    if (!icon) return;
    const glm::vec3 from{starPos.x, starPos.y, kFrontZ};
    scene().tweens().killAll(*icon);
    icon->setWorldPosition(from);
    icon->setActive(true);
    icon->localScale = _sacle;
    if (auto* kind = icon->get<pupa>()) kind->Init(_type);
    auto points = Belizer::GetBeizerList(from, {endPos.x, starPos.y, kFrontZ}, endPos, kSingleSegments);
    engine::tween::scale(*icon, kPupaScale, kPupaGrowSeconds);
    engine::tween::path(*icon, points, times, engine::tween::Space::World)
        .setDelay(kPupaDelay)
        .setEase(engine::Ease::InOutSine)
        .onComplete([i = icon->handle()] {
            play(GameMusic::collectPupa);
            if (i) i->setActive(false);
            if (UIControl* c = control(); c && c->uIGame) c->uIGame->updateActivity();
        });
}

// The range test keeps the table index valid; 0, negative values and anything above 3 give 1.
float UICoinEff::VictorySpread(int index) {
    constexpr std::array<float, 4> kSpread{1, 0.9f, 1.08f, 1.08f};
    return index >= 1 && index <= 3 ? kSpread[static_cast<std::size_t>(index)] : 1.0f;
}

// The end point is multiplied by the spread, so icons sent to one endPos land apart: for _index 1,
// (2, 4, 0) becomes (1.8, 3.6, 0). isStar and isEnd are independent and choose which board calls
// follow the landing.
void UICoinEff::creVictoryPupaFly(glm::vec3 starPos, glm::vec3 endPos, bool isStar, float delayTimes,
                                  int _type, int _index, bool isEnd) {
    engine::Node* icon = NextPupa();
    if (!icon) return;
    scene().tweens().killAll(*icon);
    icon->setWorldPosition(starPos);
    // Stays hidden through its delay, so a waiting icon doesn't sit at the start point; onStart
    // shows it.
    icon->setActive(false);
    icon->localScale = kPupaScale;
    if (auto* kind = icon->get<pupa>()) kind->Init(_type);
    const float a = VictorySpread(_index);
    auto points =
        Belizer::GetBeizerList(starPos, {endPos.x * a, starPos.y, kFrontZ}, endPos * a, kSingleSegments);
    engine::tween::path(*icon, points, kVictoryPupaSeconds, engine::tween::Space::World)
        .setDelay(delayTimes)
        .setEase(engine::Ease::InSine)
        .onStart([i = icon->handle()] {
            if (i) i->setActive(true);
        })
        .onComplete([i = icon->handle(), isStar, isEnd] {
            UIGame* board = control() ? control()->uIGame : nullptr;
            Butterfly* widget = board ? board->victoryButterflyWidget() : nullptr;
            if (isStar && widget) widget->fillAmountAni();
            if (isEnd && board) board->btnActivityBtnCanclick();
            if (i) i->setActive(false);
            play(GameMusic::butterfly_catch);
        });
}

// Ignores every waypoint but the eighth, which starts the same count-up and shake as the first
// coin's landing in Burst().
void UICoinEff::OnWayPointChange(int _index) {
    if (_index != kCoinWayPoint) return;
    if (UITop* top = topBar()) {
        top->starGrowCoin(kCountUpSeconds);
        top->CollectCoinShock();
    }
}
