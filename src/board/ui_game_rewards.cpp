/*
 * Plays the rewards of a won level on the victory panel: bonus-word coins, points and title, the
 * level gift, the gift bar and the piggy bank. victoryRewardsInit settles what this win shows, and
 * the victory timeline's events then start the steps one after another. A step that must finish
 * first sets the animator's speed to 0, and its last coin or its callback sets it back to 1, so a
 * coin that is never counted would leave the panel standing still. Callbacks that reach back into
 * the board hold its node handle and test it, since the board may be gone by then.
 */
#include "board/ui_dictionary.h"
#include "board/ui_game.h"
#include "board/ui_game_calls.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/belizer.h"
#include "foundation/player/game_user.h"
#include "foundation/utils.h"
#include "meta/piggy_sale.h"
#include "screens/ui_top.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

constexpr float kBarWidth = 930, kBarHeight = 70;
constexpr int kBarSteps = 20;
// The constants named Frames are multiplied by a frame time, so they are counts of frames and the
// real durations follow the frame rate: 20 frames at 60 a second last a third of a second.
constexpr float kBarFrames = 20;
constexpr int kPathPoints = 20, kSecondPathPoints = 10;
constexpr float kExtraCoinTime = 0.68f, kExtraCoinWait = 0.2f, kExtraCoinFrames = 8;
constexpr glm::vec2 kExtraCoinOffset{110, 110};
// World units to the right of the shop for the curve's control point; its height is the coin's
// own, so the coin sets off sideways before it turns to the shop.
constexpr float kShopControlX = 0.4f;
constexpr float kPointsCount = 0.42f;
constexpr int kTitleBand = 5;
constexpr float kPigFlight = 0.4f, kPigSecondFlight = 0.3f, kPigCount = 0.8f;
constexpr float kPigScale = 0.55f, kPigEvenScale = 0.6f, kPigOddScale = 0.72f, kPigHalfAlpha = 0.5f;
constexpr int kPigFrames = 4;
// The pig changes its look at coin 8 and the run is over at coin 11, the number the layout builds;
// a shorter list ends at its own size.
constexpr int kPigTurn = 8, kPigLast = 11;
// Fallback amount for a label that holds no number, as when the bank reads "FULL".
constexpr int kNotANumber = 9999;
constexpr const char* kPiggyIndent = "   ";

UITop* top() {
    return UIControl::selfInstance ? UIControl::selfInstance->uITop : nullptr;
}

// Speed 0 holds the victory timeline and its coming events, 1 lets it play on.
void setSpeed(engine::Animator* animator, float speed) {
    if (animator) animator->setSpeed(speed);
}

void trigger(engine::Animator* animator, std::string_view name) {
    if (animator) animator->setTrigger(name);
}

void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}

// Points at the lower bound of each title, for the developer's title step; the first two steps land on
// title 18.
constexpr int kTitleFloors[] = {200,  400,  800,   1200,  1600,  2000,  2800,  3600,   4400,  5200,
                                6000, 8000, 10000, 15000, 20000, 40000, 80000, 120000, 200000};
constexpr int kEarlySteps = 2, kEarlyTitle = 18;
constexpr int kLastTitle = 19;

} // namespace

// A comma goes in wherever the digits still to come are a multiple of three: for 1234567 that is
// before the 2 and the 5, giving 1,234,567. The sign is put back last so that it never counts as a
// digit.
std::string UIGame::formatPoints(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// --- Bonus-word coins ---------------------------------------------------------------------------------

void UIGame::CollectExtar() {
    // The coins leave from the bonus-word button, on the panel now.
    placeExtraButton(UIVictoryThesaurusContent);
    // Cleared before the empty check, because a count left from an earlier win would end the next
    // run too soon.
    ExtarCallback = 0;
    if (Extra.empty()) return;
    // Held only once there is at least one word; with none, nothing would call ExtarCallbackNum to
    // let it go.
    setSpeed(uigameAni, 0);
    const int n = static_cast<int>(Extra.size());
    std::vector<engine::Node*> coins = board::takeCoins(n);
    engine::Node* layer = board::coinLayer();
    engine::Node* shop = board::topShop();
    // Coins leave 8 frames apart after a wait of 0.2 s: at 60 frames a second the fourth one (i =
    // 3) starts at 0.2 + 24/60 = 0.6 s.
    const float frame = node().scene().time().smoothDeltaTime;
    for (int i = 0; i < n; ++i) {
        engine::Node* coin =
            static_cast<std::size_t>(i) < coins.size() ? coins[static_cast<std::size_t>(i)] : nullptr;
        // A coin the pool could not give, or nowhere to land, still counts, so the timeline goes on.
        if (!coin || !shop) {
            ExtarCallbackNum();
            continue;
        }
        coin->setParent(layer ? layer : &node());
        coin->setActive(true);
        coin->localScale = {1, 1, 1};
        if (UIVictoryThesaurusContent) coin->setWorldPosition(UIVictoryThesaurusContent->worldPosition());
        coin->rect.anchoredPosition += kExtraCoinOffset;
        const glm::vec3 from = coin->worldPosition(), to = shop->worldPosition();
        auto path = Belizer::GetBeizerList(from, {to.x + kShopControlX, from.y, 0}, to, kPathPoints);
        engine::tween::path(*coin, path, kExtraCoinTime, engine::tween::Space::World)
            .setDelay(frame * static_cast<float>(i) * kExtraCoinFrames + kExtraCoinWait)
            .setEase(engine::Ease::InOutSine)
            .onComplete([h = node().handle(), c = coin->handle()] {
                // The handle is tested before anything else, as the board may have closed while
                // the coin was in the air.
                if (!h) return;
                UIGame& game = *h->get<UIGame>();
                if (c) {
                    board::returnCoin(*c.get());
                    c->setActive(false);
                }
                game.ExtarCallbackNum();
            });
    }
}

// Counts one coin as landed, whether it flew or not. With three words the button reads 2, then 1,
// then disappears, and that last call resumes the timeline. Extra must keep its size during the
// run, since the remainder is worked out from it each time.
void UIGame::ExtarCallbackNum() {
    ++ExtarCallback;
    const int left = static_cast<int>(Extra.size()) - ExtarCallback;
    if (btnExtraWordText) btnExtraWordText->setText(left > 0 ? std::to_string(left) : "");
    show(btnExtra, left > 0);
    if (UITop* bar = top()) bar->UpdateSpecialCoinMoney();
    sound("ui_coin_single");
    if (left <= 0) setSpeed(uigameAni, 1);
}

// What the win books for the victory panel once the profile has the level: the pig, the title and the
// found words in the dictionary.
void UIGame::victoryRewardsInit(bool offerButtons) {
    GameUser& user = GameUser::Instance();
    show(piggyObj, user.PiggyBankShow(nowlevel));
    if (offerButtons) {
        offerRank();
        dueQuoteTip();
    }
    // Cleared first so that, without a UIControl, a title change from an earlier win is not played
    // again by getBrillance.
    needChange = false;
    const int before = user.leveTitleName;
    if (UIControl* control = UIControl::selfInstance) {
        nextIndexTitle = control->returnUserTitleName(user.Brilliance);
        // A change needs a title of at least 1 that differs from the one the profile held; index 0
        // never plays the way out.
        needChange = nextIndexTitle != before && nextIndexTitle >= 1;
        if (control->uIDictionary) control->uIDictionary->Init(operaAnswer);
    }
}

// The leaderboard button comes with the avatars; its first showing brings the rank tip with Next.
void UIGame::offerRank() {
    GameUser& user = GameUser::Instance();
    show(btnGameRank, user.isShowAvaterandRank);
    if (!user.isShowAvaterandRank || !user.isShowRankGuide) return;
    // Lowered and saved at once, so the tip is raised a single time even if the game is closed
    // right after.
    user.isShowRankGuide = false;
    showRankTips = true;
    GameUser::Save();
}

// --- Level gift -------------------------------------------------------------------------------------

void UIGame::changGiftIcon(int type) {
    // An unknown kind leaves the box and the pictures as they are; a known one hides the box and
    // leaves exactly one picture on.
    if (type < 0 || type >= kGiftKinds) return;
    show(giftBox, false);
    for (int kind = 0; kind < kGiftKinds; ++kind)
        show(giftIcon[static_cast<std::size_t>(kind)], kind == type);
}

// The amount and the small coin are set even when changGiftIcon turns the kind down.
void UIGame::showLevelGift(int icon, const std::string& text, bool coinIcon) {
    changGiftIcon(icon);
    if (GiftBox_Text) GiftBox_Text->setText(text);
    show(GoftBox_mIcon, coinIcon);
}

// Undoes showLevelGift: the closed box is back, with no picture, amount or coin.
void UIGame::closedGiftBox() {
    show(giftBox, true);
    for (engine::Node* picture : giftIcon)
        show(picture, false);
    if (GiftBox_Text) GiftBox_Text->setText("");
    show(GoftBox_mIcon, false);
}

// The level that unlocks the quote mode brings its tip once, with Next.
void UIGame::dueQuoteTip() {
    GameUser& user = GameUser::Instance();
    // Due on the level just before the unlock: with quoteUnlockLevel at 12, the win of level 11
    // brings it.
    if (!user.quoteTestMode || nowlevel + 1 != user.quoteUnlockLevel || !user.firstShowQuote) return;
    user.showQuoteTip = true;
    user.firstShowQuote = false;
}

// One button serves both play and the victory panel, moved between two slots. Anchors and offsets
// are reset after the move so that it sits in the middle of whichever parent it gets.
void UIGame::placeExtraButton(engine::Node* under) {
    if (!btnExtraWord || !under) return;
    btnExtraWord->setParent(under);
    btnExtraWord->rect.anchorMin = btnExtraWord->rect.anchorMax = {0.5f, 0.5f};
    btnExtraWord->rect.anchoredPosition = {0, 0};
    btnExtraWord->localPosition = {0, 0, 0};
    // ExtarCallbackNum hides this part when the last coin lands, so each move shows it again.
    show(btnExtra, true);
}

// --- Points and title ---------------------------------------------------------------------------------

void UIGame::starGrowBrillance() {
    node().scene().routines().start(node(), getBrillance(node().handle()));
}

engine::Routine UIGame::getBrillance(engine::NodeHandle self) {
    if (!self) co_return;
    UIGame* game = self->get<UIGame>();
    GameUser& user = GameUser::Instance();
    // firstShowTitle is raised only in the last branch; until then a win with a nextIndexTitle
    // other than 0 plays "Close".
    if (user.firstShowTitle) {
        trigger(game->uititleAni, "Normal");
    } else if (game->nextIndexTitle != 0) {
        trigger(game->uititleAni, "Close");
    } else {
        trigger(game->uititleAni, "firstShow");
        user.firstShowTitle = true;
    }
    if (game->rankNoticeDue()) board::rankUpBubble(game->returnAnswerCount());
    // Brilliance already includes the pool, so the count starts below it: with 1250 points and a
    // pool of 50 it runs from 1200 to 1250.
    const auto from = static_cast<float>(user.Brilliance - user.BrilliancePool);
    const auto to = static_cast<float>(user.Brilliance);
    engine::tween::value(game->node(), from, to, kPointsCount,
                         [self](float v) {
                             if (!self) return;
                             UIGame& g = *self->get<UIGame>();
                             if (g.brillanceText)
                                 g.brillanceText->setText(
                                     formatPoints(static_cast<long long>(std::floor(v))));
                             g.sound("bill_word_already");
                         })
        .setEase(engine::Ease::InCubic)
        .onComplete([self] {
            if (!self) return;
            UIGame& g = *self->get<UIGame>();
            if (!g.needChange) return;
            // Every fifth title leaves with "Out", which spins the star a full turn, the others
            // with "Out1", which does not: title 10 spins, title 7 only swells.
            trigger(g.uititleAni, GameUser::Instance().leveTitleName % kTitleBand != 0 ? "Out1" : "Out");
            g.sound("title_in");
        });
    // The count runs on as a tween; the routine does not wait for it.
    co_await engine::NextFrame{};
}

void UIGame::changeReloadTitleName() {
    if (const UIControl* c = UIControl::selfInstance)
        reloadTitleName(c->leveTitleBg, c->levelTitleFont, c->levelTitleFontLine);
}

// Keeps only the pointers, so the textures stay owned by whoever passed them.
void UIGame::reloadTitleName(const engine::Texture* s1, const engine::Texture* s2,
                             const engine::Texture* s3) {
    tape = s1;
    description = s2;
    star = s3;
}

void UIGame::textTextTitle() {
    GameUser& user = GameUser::Instance();
    // Title 4 becomes step 5 and gets 1600 points. Past the nineteenth step the title stays at 19
    // and the points are left alone.
    const int step = ++user.leveTitleName;
    if (step < 1 || step > static_cast<int>(std::size(kTitleFloors))) {
        user.leveTitleName = kLastTitle;
        return;
    }
    user.Brilliance = kTitleFloors[step - 1];
    if (step <= kEarlySteps) user.leveTitleName = kEarlyTitle;
}

// --- Gift bar -----------------------------------------------------------------------------------------

void UIGame::starGrowBar() {
    // With the pig on show its coins go first, and piggyCoinsArrived fills the bar through getBar
    // when the last has landed; otherwise the bar grows right away.
    if (GameUser::Instance().PiggyBankShow(nowlevel)) {
        setSpeed(uigameAni, 0);
        PigGoldInit();
        CreGoldMove();
        return;
    }
    addBarSizeData();
}

void UIGame::addBarSizeData() {
    sound("bill_win_progress_bar");
    if (!barSize) return;
    // The target may pass the bar's end while the tween runs; the width is cut back to 930 on
    // completion, so a space of 93 and a gift.x of 11 aim at 1023 and finish at 930.
    const float target = space * GameUser::Instance().gift.x;
    const float time = node().scene().time().deltaTime * kBarFrames;
    engine::Node* bar = barSize;
    engine::tween::value(*bar, bar->rect.sizeDelta.x, target, time,
                         [bar](float w) {
                             bar->rect.sizeDelta = {w, kBarHeight};
                         })
        .setEase(engine::Ease::InQuad)
        .onComplete([h = node().handle(), bar] {
            if (bar->rect.sizeDelta.x >= kBarWidth) bar->rect.sizeDelta = {kBarWidth, kBarHeight};
            if (h) board::rateCheck();
        });
}

// Adds one space in 20 equal steps, one per frame, then sets the exact width from gift.x, which
// removes rounding drift and keeps the bar within 930.
engine::Routine UIGame::getBar(engine::NodeHandle self) {
    if (!self) co_return;
    self->get<UIGame>()->sound("bill_win_progress_bar");
    for (int i = 0; i < kBarSteps; ++i) {
        UIGame& game = *self->get<UIGame>();
        if (game.barSize) game.barSize->rect.sizeDelta.x += game.space / kBarSteps;
        co_await engine::EndOfFrame{};
        // The board can be destroyed during any wait, so the handle is tested and the reference
        // taken afresh on each pass.
        if (!self) co_return;
    }
    UIGame& game = *self->get<UIGame>();
    if (game.barSize)
        game.barSize->rect.sizeDelta = {std::min(game.space * GameUser::Instance().gift.x, kBarWidth),
                                        kBarHeight};
    board::rateCheck();
    co_await engine::NextFrame{};
}

// --- Piggy bank ---------------------------------------------------------------------------------------

void UIGame::refreshPiggyBank() {
    trigger(PigAni, "pigNormal");
    updatePiggyBankText();
}

// Pads to seven characters below five digits and by three spaces from there on: 42 gets five
// spaces, 12345 gets three. The split also keeps the unsigned subtraction from going below zero.
std::string UIGame::piggyLabel(int value) {
    const std::size_t digits = std::to_string(value).size();
    constexpr std::size_t kWidest = 7;
    const std::size_t pad = digits < 5 ? kWidest - digits : 3;
    return std::string(pad, ' ') + std::to_string(value);
}

void UIGame::updatePiggyBankText() {
    GameUser& user = GameUser::Instance();
    // Picks the colours: 0 and 1 for a bank still filling, 2 and 3 for a full one, the odd ones
    // when testPiggyBank is set. Both colour arrays need four entries.
    std::size_t k = 0;
    if (user.CheckBankIsFull()) {
        if (piggy_sale::runOut()) {
            // A full bank left long enough is emptied; its pictures stay as they were.
            user.resetPiggyBank();
            show(PiggyCoinObj, true);
            if (PiggyBankText) PiggyBankText->setText(kPiggyIndent + std::to_string(user.piggyBankMoney));
            return;
        }
        if (PiggyBankText) PiggyBankText->setText("FULL");
        show(PiggyCoinObj, false);
        k = user.testPiggyBank ? 3 : 2;
    } else {
        show(PiggyCoinObj, true);
        if (PiggyBankText) PiggyBankText->setText(kPiggyIndent + std::to_string(user.piggyBankMoney));
        k = user.testPiggyBank ? 1 : 0;
    }
    if (piggyImageBF) piggyImageBF->color = piggySpriteBF[k];
    if (piggyImageAF) piggyImageAF->color = piggySpriteAF[k];
}

void UIGame::checkPigBank() {
    if (!GameUser::Instance().isFirstShowPiggyBank(nowlevel)) return;
    // The introduction stops the timeline ahead of starGrowBar; the callback shows the pig and
    // lets the timeline go on.
    setSpeed(uigameAni, 0);
    board::openPiggyBank([h = node().handle()] {
        if (!h) return;
        UIGame& game = *h->get<UIGame>();
        show(game.piggyObj, true);
        setSpeed(game.uigameAni, 1);
    });
}

void UIGame::starCollectPig() {
    PigGoldInit();
    CreGoldMove();
}

// Must come before each CreGoldMove: it undoes the hiding, shrinking and fading of the last run,
// clears both landing counters and raises `move`, without which no coin starts.
void UIGame::PigGoldInit() {
    PigEnd = false;
    goldIndex = goldIndex2 = 0;
    for (engine::Node* coin : PigGold) {
        coin->setActive(true);
        coin->localPosition = {0, 0, 0};
        coin->localScale = {1, 1, 1};
        if (auto* group = coin->get<engine::CanvasGroup>()) group->alpha = 1;
    }
    show(PigCoinContent, true);
    move = true;
}

void UIGame::CreGoldMove() {
    if (!move) return;
    // Lowered at once, so a second call without PigGoldInit cannot launch the same coins twice.
    move = false;
    std::string digits = PigMoney ? PigMoney->text() : "";
    // The label is padded by piggyLabel and the indent, so the spaces go before it is parsed. The
    // result is the amount on show, which may lag behind the profile's.
    std::erase(digits, ' ');
    money = VelmorGame::Utils::ParserInt(digits, kNotANumber);
    if (!Line1ConPos || !Line1EndPos || PigGold.empty()) {
        // Nothing to fly: the timeline must not wait for coins that never land.
        PigEnd = true;
        setSpeed(uigameAni, 1);
        return;
    }
    const GameUser& user = GameUser::Instance();
    const float frame = node().scene().time().fixedDeltaTime;
    const engine::NodeHandle self = node().handle();
    for (std::size_t i = 0; i < PigGold.size(); ++i) {
        engine::Node& coin = *PigGold[i];
        // Coins start four fixed steps apart: with a step of 0.02 s, the eleventh leaves at 0.8 s.
        const float delay = frame * static_cast<float>(i) * kPigFrames;
        auto first = Belizer::GetBeizerList(coin.worldPosition(), Line1ConPos->worldPosition(),
                                            Line1EndPos->worldPosition(), kPathPoints);
        // Below the maximum a coin simply drops into the pig and PigIsEnd2 counts it. Otherwise it
        // bounces off to one side and fades, and PigIsEnd counts it.
        if (money < user.piggyBankMaxValue) {
            engine::tween::path(coin, first, kPigFlight, engine::tween::Space::World)
                .setDelay(delay)
                .onComplete([self] {
                    if (self) self->get<UIGame>()->PigIsEnd2();
                });
            engine::tween::scale(coin, glm::vec3(kPigScale), kPigFlight).setDelay(delay);
            continue;
        }
        const bool even = i % 2 == 0;
        engine::Node* con = even ? Line2ConPos : Line3ConPos;
        engine::Node* end = even ? Line2EndPos : Line3EndPos;
        auto second =
            Belizer::GetBeizerList(Line1EndPos->worldPosition(), con ? con->worldPosition() : first.back(),
                                   end ? end->worldPosition() : first.back(), kSecondPathPoints);
        auto* group = coin.get<engine::CanvasGroup>();
        auto fade = [group](float a) {
            if (group) group->alpha = a;
        };
        // Each join runs beside the append before it: wait, drop while shrinking, spill while
        // growing, then fade to half in one frame and to nothing in four. Only the end of the fade
        // counts the coin.
        engine::Sequence& seq = engine::tween::sequence(coin);
        seq.appendInterval(delay);
        seq.append(
            engine::tween::path(coin, first, kPigFlight, engine::tween::Space::World).onComplete([self] {
                if (self) self->get<UIGame>()->PigShowck();
            }));
        seq.join(engine::tween::scale(coin, glm::vec3(kPigScale), frame * kPigFrames));
        seq.append(engine::tween::path(coin, second, kPigSecondFlight, engine::tween::Space::World));
        seq.join(
            engine::tween::scale(coin, glm::vec3(even ? kPigEvenScale : kPigOddScale), frame * kPigFrames));
        seq.append(engine::tween::value(coin, 1, kPigHalfAlpha, frame, fade));
        seq.append(engine::tween::value(coin, kPigHalfAlpha, 0, frame * kPigFrames, fade).onComplete([self] {
            if (self) self->get<UIGame>()->PigIsEnd();
        }));
    }
}

// The shared end of both coin runs: the pig's look at the 8th coin, the timeline and bar at the last.
void UIGame::piggyCoinsArrived(int& counter, std::string_view fullTrigger) {
    const GameUser& user = GameUser::Instance();
    sound("piggycoin");
    ++counter;
    if (counter == kPigTurn)
        trigger(PigAni, user.piggyBankMoney < user.piggyBankMaxValue ? "pigNormal" : fullTrigger);
    // Equality lets the ending run once, though further coins still sound and count.
    if (counter != static_cast<int>(std::min<std::size_t>(PigGold.size(), kPigLast))) return;
    PigEnd = true;
    setSpeed(uigameAni, 1);
    node().scene().routines().start(node(), getBar(node().handle()));
}

void UIGame::PigIsEnd2() {
    // Read before the counter goes up. Delays rise with the index and all flights last equally
    // long, so the coin that has just landed is the one at this position.
    const auto at = static_cast<std::size_t>(goldIndex2);
    if (at < PigGold.size()) PigGold[at]->setActive(false);
    piggyCoinsArrived(goldIndex2, "pigFull");
    // The first landing starts the label's count from the amount read in CreGoldMove to the
    // profile's; its end hands the label to updatePiggyBankText, which may turn it to "FULL".
    if (goldIndex2 == 1 && PigMoney) {
        engine::Text* label = PigMoney;
        const auto to = static_cast<float>(GameUser::Instance().piggyBankMoney);
        engine::tween::value(node(), static_cast<float>(money), to, kPigCount, [label](float v) {
            label->setText(piggyLabel(static_cast<int>(std::floor(v))));
        }).onComplete([h = node().handle()] {
            if (h) h->get<UIGame>()->updatePiggyBankText();
        });
    }
    // Coins 1 to 7 make the pig jump; from the eighth on, the look chosen in piggyCoinsArrived
    // must not be overridden.
    if (goldIndex2 < kPigTurn) PigShowck();
}

void UIGame::PigIsEnd() {
    piggyCoinsArrived(goldIndex, "pigHalt");
    // This route has no running count, so the label changes only once PigEnd is set by the last
    // coin.
    if (PigEnd) updatePiggyBankText();
}

void UIGame::PigShowck() {
    trigger(PigAni, "pigBig");
}
