/*
 * Runs the board's tools (tip, hammer, rocket and letter shuffle) and opens the panels behind its
 * buttons. Tip, hammer and rocket share one course: payTool unless isInInfiniteFire is set, Pause
 * while the tool is at work, revealCell on the chosen cells, then FindAnswer(false) to judge the
 * board. The chosen cells go into saveTip and the profile is saved, for tip and rocket before the
 * animation starts. Whatever follows a flight or a wait goes through a node handle, because the
 * board may be gone by then.
 */
#include "board/block.h"
#include "board/game_letter.h"
#include "board/ui_dictionary.h"
#include "board/ui_extra_words.h"
#include "board/ui_game.h"
#include "board/ui_game_calls.h"
#include "cloud/firebase_manager.h"
#include "cloud/ui_rank.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/belizer.h"
#include "foundation/player/game_user.h"
#include "meta/ui_academic_title.h"
#include "meta/ui_piggy_bank.h"
#include "services/analytics/attribution_event.h"
#include "services/analytics/firebase_event.h"
#include "services/analytics/ga_event.h"
#include "services/analytics/ta_event.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr int kPathPoints = 20;
constexpr float kTipFlight = 0.6f, kTipLand = 0.28f, kTipCoinLand = 0.48f;
constexpr float kSwapSeconds = 0.4f;
constexpr float kCoinMarkFlight = 0.4f;
constexpr float kToolCoinDelay = 0.06f, kHammerCoinFlight = 0.68f;
// changeNum runs up to 3601 and then starts again at 1.
constexpr int kCountWrap = 3601;
constexpr int kPressesForEvent = 3;
constexpr std::size_t kRocketTargets = 5;
constexpr float kRocketFlight = 0.52f, kRingDelay = 0.4f, kBurstWait = 0.4f, kRocketEndWait = 0.2f;
constexpr glm::vec2 kRocketStart{-60, 0};

// Progress 42 becomes n000042. This is the player's progress, which can differ from nowlevel on a
// replayed level.
std::string progressId() {
    return fmt::format("n{:06}", GameUser::Instance().levelProcress);
}

} // namespace

// Gives the places in blocks of the active cells that do not have their answer yet. Nothing is
// drawn at random here; the callers do that. An empty list means there is nothing left to reveal.
std::vector<int> UIGame::randomBlock() const {
    std::vector<int> unsolved;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i]->answer != blocks[i]->cheatAnswer && blocks[i]->node().activeSelf())
            unsolved.push_back(static_cast<int>(i));
    return unsolved;
}

// Shows either the owned count or the price: with 2 tips the count, with 0 the cost. The badges
// are set from the profile as it stands, so callers run this after paying or giving back.
void UIGame::UpdatePromote() {
    const GameUser& user = GameUser::Instance();
    struct Badges {
        engine::Node *count, *cost;
        engine::Text *countText, *costText;
        int owned, price;
    };
    const Badges tools[] = {
        {objTip, objTipCost, objTipText, objTipCostText, user.promoteTip, user.promoteTipCost},
        {objHummer, objHummerCost, objHummerText, objHummerCostText, user.promoteHummer,
         user.promoteHummerCost},
        {objRock, objRockCost, objRockText, objRockCostText, user.promoteRocket, user.promoteRocketCost}};
    for (const Badges& b : tools) {
        if (b.countText) b.countText->setText(std::to_string(b.owned));
        if (b.costText) b.costText->setText(std::to_string(b.price));
        if (b.count) b.count->setActive(b.owned != 0);
        if (b.cost) b.cost->setActive(b.owned == 0);
    }
}

// The first two presses pass silently, the third sends the events and sets -1, and from then on
// presses send nothing. Presses that only led to the shop count too, through payTool; free uses do
// not.
void UIGame::countToolPress() {
    if (usePropTimesInSameLevel == -1) return;
    if (++usePropTimesInSameLevel < kPressesForEvent) return;
    usePropTimesInSameLevel = -1;
    AttributionEvent::Send("user_props_3times_1Level");
    FirebaseEvent::OnEvent("user_props_3times_1Level");
}

// Spends one owned tool or its price; opens the shop when neither is there.
bool UIGame::payTool(Tool tool) {
    GameUser& user = GameUser::Instance();
    struct Price {
        int owned, cost;
    };
    // Indexed by Tool, so the order must follow the enum: tip, hammer, rocket.
    static constexpr std::string_view kLack[] = {"Game_Use_Props:Lack_Tips:Level_{0:00000}",
                                                 "Game_Use_Props:Lack_Hummer:Level_{0:00000}",
                                                 "Game_Use_Props:Lack_Rocket:Level_{0:00000}"};
    const Price price = tool == Tool::Tip      ? Price{user.promoteTip, user.promoteTipCost}
                        : tool == Tool::Hummer ? Price{user.promoteHummer, user.promoteHummerCost}
                                               : Price{user.promoteRocket, user.promoteRocketCost};
    // On true the tool is paid for, and the caller does its own counting and badge refresh.
    if (user.usePromote(price.owned, price.cost)) return true;
    VelmorGame::GAEvent::Instance()->SendCustom(kLack[static_cast<int>(tool)]);
    board::openShop([h = node().handle()] {
        if (h) h->get<UIGame>()->GameIn();
    });
    VelmorGame::TAEvent::SendEvent("into_shop_passive", {});
    countToolPress();
    return false;
}

// What every tool reveal of a cell sets off: a pupa or a coin flies off, and the cell is recorded.
void UIGame::revealCell(Block& cell, float coinFlight) {
    if (cell.returnIsPupa()) pupaCollected(cell);
    // A coin needs both a special cell and a place to start from. Its number is 0 because each
    // reveal sends a single coin, unlike a word's letters, which number theirs through Flight.
    if (cell.returnSpecial() && cell.coinStarPos)
        board::coinFly(cell.coinStarPos->worldPosition(), coinFlight, kToolCoinDelay, 0);
    cell.UpdateAniState(Block::Revealed, false);
}

void UIGame::btnTipClick() {
    if (gameState == GameState::victory) return;
    const std::vector<int> unsolved = randomBlock();
    // Nothing left to reveal: nothing is charged, and the board is judged as it stands.
    if (unsolved.empty()) {
        FindAnswer(false);
        return;
    }
    GameUser& user = GameUser::Instance();
    const bool free = user.isInInfiniteFire;
    // range leaves out its upper end, so the draw runs from 0 to size - 1 and stays inside
    // unsolved.
    const int index = unsolved[static_cast<std::size_t>(
        node().scene().random().range(0, static_cast<int>(unsolved.size())))];
    Block& cell = *blocks[static_cast<std::size_t>(index)];
    // The reveal is recorded with the payment's save, so that a kill during the flight keeps what was paid.
    user.saveTip.push_back(index);
    user.haveData = true;
    if (!free) {
        // Has to be read before payTool spends the tip: 1 means the last owned one is about to go.
        // The flag keeps the gift from opening this way a second time.
        if (user.promoteTip == 1 && !user.firstShowTimeReward) {
            user.firstShowTimeReward = true;
            OpenTimeWardGift();
            if (TimeRewardAni) TimeRewardAni->setTrigger("change");
        }
        if (!payTool(Tool::Tip)) {
            // Not paid, so the index goes out again; otherwise the profile would keep a reveal
            // that never took place.
            user.saveTip.pop_back();
            return;
        }
        VelmorGame::GAEvent::Instance()->SendCustom("Game_Use_Props:Tips:Level_{0:00000}", 1);
        user.increaseTip();
        UpdatePromote();
        ++hintNum;
        countToolPress();
    }
    if (cell.returnIsPupa()) user.setPupaIndex(index);
    // Covers the free case too, where no payment has saved the profile.
    GameUser::Save();
    sound("hint");
    // SpecialCoinFly counts its launches up from here.
    TipCount = 0;
    gameState = GameState::Pause;
    if (Mask) Mask->setActive(true);
    VelmorGame::TAEvent::SendEvent(
        free ? "infinite_hint_use" : "hint_use",
        {{"game_id", progressId()}, {"unsolve_block", static_cast<long long>(unsolved.size())}});
    tipReveal(index);
}

// Sends the particle to the cell and then runs land. A given start is a world position and
// replaces the particle's usual starting point. land keeps the index and not the cell, since
// blocks may have been emptied or filled anew by the time it runs.
void UIGame::tipReveal(int index, const glm::vec3* start) {
    Block& cell = *blocks[static_cast<std::size_t>(index)];
    auto land = [h = node().handle(), index] {
        if (!h) return;
        UIGame& game = *h->get<UIGame>();
        if (static_cast<std::size_t>(index) >= game.blocks.size()) return; // the board was left
        Block& target = *game.blocks[static_cast<std::size_t>(index)];
        game.sound("hint_thunder");
        target.setPlayAnimation("hint");
        // Decides when the board is judged: with a coin after 0.48 s, which is 0.2 s past the
        // reveal at 0.28 s; without one both calls fall due at 0.28 s.
        const bool coin = target.returnSpecial();
        engine::tween::delayedCall(game.node(), kTipLand, [h, index] {
            if (!h) return;
            UIGame& g = *h->get<UIGame>();
            if (static_cast<std::size_t>(index) < g.blocks.size())
                g.revealCell(*g.blocks[static_cast<std::size_t>(index)], g.extarFlyTime);
        });
        engine::tween::delayedCall(game.node(), coin ? kTipCoinLand : kTipLand, [h] {
            if (!h) return;
            UIGame& g = *h->get<UIGame>();
            if (g.blocks.empty()) return;
            g.GameIn();
            if (g.Mask) g.Mask->setActive(false);
            if (g.TipParticale) g.TipParticale->setActive(false);
            // FindAnswer judges touchText, so a word left in it would be judged along with the
            // reveal.
            g.touchText.clear();
            g.FindAnswer(false);
        });
    };
    // Without a particle the reveal starts at once, so the Pause and the Mask set by btnTipClick
    // are still lifted.
    if (!TipParticale) {
        land();
        return;
    }
    TipParticale->setActive(true);
    TipParticale->localPosition = {0, 0, 0};
    if (start) TipParticale->setWorldPosition(*start);
    if (TipParticaleAni) TipParticaleAni->setTrigger("Idle");
    const glm::vec3 from = TipParticale->worldPosition(), to = cell.node().worldPosition();
    // The middle point has the target's x and the start's y: from (0, 0) to (3, 5) the path bends
    // by way of (3, 0), sideways first.
    auto path = Belizer::GetBeizerList(from, {to.x, from.y, 0}, to, kPathPoints);
    engine::tween::path(*TipParticale, path, kTipFlight, engine::tween::Space::World).onComplete(land);
}

// Flies a cell's coin mark to the shop and lifts the Mask 0.8 s after launch, 0.4 s of flight and
// 0.4 s of rest. A bad index, a missing mark or a missing shop returns before TipCount is raised.
void UIGame::SpecialCoinFly(int _index, int num) {
    if (_index < 0 || static_cast<std::size_t>(_index) >= blocks.size()) return;
    engine::Node* mark = blocks[static_cast<std::size_t>(_index)]->sepcialBg;
    engine::Node* shop = board::topShop();
    if (!mark || !shop) return;
    ++TipCount;
    const glm::vec3 from = mark->worldPosition(), to = shop->worldPosition();
    auto path = Belizer::GetBeizerList(from, {from.x, to.y, 0}, to, kPathPoints);
    engine::tween::path(*mark, path, kCoinMarkFlight, engine::tween::Space::World)
        .onComplete([h = node().handle(), m = mark->handle(), num] {
            if (!h) return;
            engine::tween::delayedCall(*h.get(), kCoinMarkFlight, [h, m, num] {
                UIGame* game = h ? h->get<UIGame>() : nullptr;
                if (!game) return;
                game->GameIn();
                if (game->Mask) game->Mask->setActive(false);
                if (m) m->setActive(false);
                // TipCount rises at launch, so the board is not judged while fewer than num marks
                // have been sent.
                if (game->TipCount == num) game->FindAnswer(false);
            });
        });
}

void UIGame::btnChangeClick() {
    if (gameState == GameState::victory) return;
    changeNum = changeNum >= kCountWrap ? 1 : changeNum + 1;
    VelmorGame::GAEvent::Instance()->SendCustom("Game_Use_Props:Change:Level_{0:00000}");
    sound("btn_click");
    const int n = static_cast<int>(gameLetters.size());
    if (n < 2) return;
    engine::RandomSource& random = node().scene().random();
    std::vector<int> slots;
    // index is the slot a letter now holds and must be a valid place in gameLetters. Swapping two
    // of them below keeps the set of slots complete.
    for (GameLetter* letter : gameLetters)
        slots.push_back(letter->index);
    // Draws without putting back, so no letter ends up in two pairs.
    auto draw = [&] {
        auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(slots.size())));
        int slot = slots[at];
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(at));
        return gameLetters[static_cast<std::size_t>(slot)];
    };
    // With 5 letters range(1, 3) gives 1 or 2 pairs. At most 4 slots are drawn, so draw never
    // meets an empty list.
    const int pairs = random.range(1, n / 2 + 1);
    for (int p = 0; p < pairs; ++p) {
        GameLetter& a = *draw();
        GameLetter& b = *draw();
        // Each letter bends through its own x and the other's y. With a at (0, 0) and b at (4, 2),
        // a goes by (0, 2) and b by (4, 0), so they pass on opposite sides. The path starts from
        // where the letter is now, which during an earlier swap is not yet its Pos.
        auto swapTo = [](GameLetter& mover, const GameLetter& other, const GameLetter& rest) {
            glm::vec3 control{rest.Pos.x, other.Pos.y, other.Pos.z};
            auto path = Belizer::GetBeizerList(mover.node().worldPosition(), control, other.Pos, kPathPoints);
            engine::tween::path(mover.node(), path, kSwapSeconds, engine::tween::Space::World)
                .setEase(engine::Ease::InOutQuad);
        };
        swapTo(a, b, a);
        swapTo(b, a, b);
        // Swapped only after both paths are built, since each path reads the other letter's old
        // Pos.
        std::swap(a.Pos, b.Pos);
        std::swap(a.index, b.index);
    }
}

// Clears the armed state without touching the cells. Once cells have been marked and moved,
// cellsBack is the way back.
void UIGame::HummerInit() {
    hummerArmed = false;
    if (HummerMask) HummerMask->setActive(false);
}

// The hammer is paid for when it is armed, not when it strikes, which is why cancelling gives one
// back. A press while armed does nothing, so it is not charged twice.
void UIGame::btnHummerClick() {
    if (gameState == GameState::victory || hummerArmed) return;
    GameUser& user = GameUser::Instance();
    const bool free = user.isInInfiniteFire;
    if (!free) {
        if (!payTool(Tool::Hummer)) {
            sound("btn_click");
            return;
        }
        VelmorGame::GAEvent::Instance()->SendCustom("Game_Use_Props:Hummer:Level_{0:00000}");
        user.increaseHummer();
        UpdatePromote();
        countToolPress();
    }
    hummerArmed = true;
    if (HummerMask) HummerMask->setActive(true);
    gameState = GameState::Pause;
    sound("hint_hammer_arrow_tap");
    // Only cells without their answer become targets. They stay under hummerCells until cellsBack
    // returns them to blockParent.
    for (Block* cell : blocks) {
        if (cell->answer == cell->cheatAnswer) continue;
        cell->UpdateAniState(Block::HammerTarget, false);
        if (hummerCells) cell->node().setParent(hummerCells);
    }
}

// Goes over every cell, because no record is kept of which ones were made targets.
void UIGame::cellsBack() {
    hummerArmed = false;
    for (Block* cell : blocks) {
        cell->HummerBack();
        if (blockParent) cell->node().setParent(blockParent);
    }
    if (HummerMask) HummerMask->setActive(false);
}

void UIGame::btnHummerCancleClick() {
    if (!hummerArmed) return;
    gameState = GameState::Play;
    cellsBack();
    GameUser& user = GameUser::Instance();
    // Under infinite fire arming cost nothing, so nothing is given back.
    if (!user.isInInfiniteFire) user.addHummer(1);
    UpdatePromote();
}

void UIGame::btnHummerBack(int _index) {
    // Only the first strike of an armed hammer counts; the other targets closed with it.
    if (!hummerArmed || _index < 0 || static_cast<std::size_t>(_index) >= blocks.size()) return;
    GameUser& user = GameUser::Instance();
    const bool free = user.isInInfiniteFire;
    gameState = GameState::Play;
    if (!free) ++hummerNum;
    // Has to come before revealCell: HummerBack runs on the struck cell too, and the reveal must
    // be the last state set on it.
    cellsBack();
    sound("hint_hammer_arrow_tap");
    Block& cell = *blocks[static_cast<std::size_t>(_index)];
    if (cell.returnIsPupa()) user.setPupaIndex(_index);
    revealCell(cell, kHammerCoinFlight);
    user.saveTip.push_back(_index);
    user.haveData = true;
    GameUser::Save();
    // Counted after the strike, while tip and rocket report the number of open cells at the press.
    const auto wrong =
        std::count_if(blocks.begin(), blocks.end(), [](const Block* b) { return !b->isRight(); });
    VelmorGame::TAEvent::SendEvent(
        free ? "infinite_hummer_use" : "hummer_use",
        {{"game_id", progressId()}, {"unsolve_block", static_cast<long long>(wrong)}});
    touchText.clear();
    FindAnswer(false);
}

// Chooses and records all targets before the launch; the rings later play the reveal of cells that
// have already been given their answer. Pause and Mask hold until the last ring's starRockShow.
void UIGame::btnRockClick() {
    if (gameState == GameState::victory) return;
    std::vector<int> unsolved = randomBlock();
    // Nothing left to reveal: nothing is charged, and the board is judged as it stands.
    if (unsolved.empty()) {
        touchText.clear();
        FindAnswer(false);
        return;
    }
    GameUser& user = GameUser::Instance();
    const bool free = user.isInInfiniteFire;
    if (!free) {
        if (!payTool(Tool::Rocket)) return;
        VelmorGame::GAEvent::Instance()->SendCustom("Game_Use_Props:Rocket:Level_{0:00000}");
        user.increaseRock();
        UpdatePromote();
        ++rocketNum;
        countToolPress();
    }
    sound("hint_rocket_launch");
    gameState = GameState::Pause;
    if (Mask) Mask->setActive(true);
    InitRock();
    // The rings look up their cells here by index, so the targets of an earlier rocket have to go
    // first.
    rockyRingtarPos.clear();
    VelmorGame::TAEvent::SendEvent(
        free ? "infinite_rocket_use" : "rocket_use",
        {{"game_id", progressId()}, {"unsolve_block", static_cast<long long>(unsolved.size())}});
    engine::RandomSource& random = node().scene().random();
    // 12 open cells give 5 targets, 3 give 3. Each pick is erased from unsolved, so no cell is hit
    // twice.
    const std::size_t targets = std::min(unsolved.size(), kRocketTargets);
    for (std::size_t t = 0; t < targets; ++t) {
        auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(unsolved.size())));
        const int index = unsolved[at];
        Block& cell = *blocks[static_cast<std::size_t>(index)];
        cell.setAnswer();
        rockyRingtarPos.push_back(&cell);
        if (cell.returnIsPupa()) user.setPupaIndex(index);
        // Recorded with the payment, so that a kill before the bursts keeps what was paid for.
        user.saveTip.push_back(index);
        unsolved.erase(unsolved.begin() + static_cast<std::ptrdiff_t>(at));
    }
    user.haveData = true;
    GameUser::Save();
    sound("hint_rocket_reveal");
    if (RocketAni) RocketAni->setTrigger("Idle");
    for (engine::Animator* burst : RockingAni)
        burst->setTrigger("Idle");
    // With no rocket to fly or nowhere to fly it, the rings start at once, and the Mask is still
    // lifted at their end.
    if (!Rocket || !RocketTarPos) {
        RocketComplete();
        return;
    }
    engine::tween::moveWorld(*Rocket, RocketTarPos->worldPosition(), kRocketFlight)
        .setEase(engine::Ease::Linear)
        .onComplete([h = node().handle()] {
            if (h) h->get<UIGame>()->RocketComplete();
        });
}

void UIGame::InitRock() {
    if (Rocket) {
        Rocket->setActive(true);
        Rocket->rect.anchoredPosition = kRocketStart;
        Rocket->localPosition = {0, 0, 0};
    }
    if (RocketTrans) RocketTrans->setActive(true);
    // The rings wait hidden at the rocket's goal, because RocketComplete starts their paths from
    // wherever they stand.
    for (engine::Node* ring : RocketRing) {
        ring->setActive(false);
        if (RocketTarPos) ring->setWorldPosition(RocketTarPos->worldPosition());
        if (auto* ani = ring->get<engine::Animator>()) ani->setTrigger("Blowup_Idle");
    }
}

void UIGame::RocketComplete() {
    // RocketRingComplete adds 1 before use, so the first landing gets 0.
    rockRingAniIndex = -1;
    if (RocketAni) RocketAni->setTrigger("Firework");
    const float frame = node().scene().time().deltaTime;
    for (std::size_t i = 0; i < rockyRingtarPos.size(); ++i) {
        // More targets than rings: the rest report at once. Every target thus calls
        // RocketRingComplete once, which the count for the last one depends on.
        if (i >= RocketRing.size()) {
            RocketRingComplete();
            continue;
        }
        engine::Node& ring = *RocketRing[i];
        ring.setActive(true);
        const glm::vec3 from = ring.worldPosition(), to = rockyRingtarPos[i]->node().worldPosition();
        auto path = Belizer::GetBeizerList(from, {to.x, from.y, 0}, to, kPathPoints);
        // Each ring flies two frames longer than the one before: at 1/60 s a frame, ring 4 takes
        // 0.52 + 8 / 60, about 0.65 s, after the shared 0.4 s delay. This keeps the landings
        // apart.
        engine::tween::path(ring, path, frame * static_cast<float>(i) * 2 + kRocketFlight,
                            engine::tween::Space::World)
            .setEase(engine::Ease::OutSine)
            .setDelay(kRingDelay)
            .onComplete([h = node().handle()] {
                if (h) h->get<UIGame>()->RocketRingComplete();
            });
    }
}

void UIGame::RocketRingComplete() {
    // Counts landings, so k is the order of arrival and not a ring's own number. With 5 targets
    // the one that gets 4 is the last and closes the rocket.
    const int k = ++rockRingAniIndex;
    if (static_cast<std::size_t>(k) < RockingAni.size())
        RockingAni[static_cast<std::size_t>(k)]->setTrigger("Blowup");
    const bool last = static_cast<std::size_t>(k) + 1 == rockyRingtarPos.size();
    node().scene().routines().start(node(), starRockShow(node().handle(), k, last));
}

// Works through the handle and looks the board up again after each timed wait, since it may be
// gone when the routine resumes. The parameters are values, so they live on in the coroutine
// across the waits.
engine::Routine UIGame::starRockShow(engine::NodeHandle self, int index, bool insend) {
    co_await engine::Seconds{kBurstWait};
    UIGame* game = self ? self->get<UIGame>() : nullptr;
    // The board may have been left in the meantime: its cells are no longer these.
    if (!game || static_cast<std::size_t>(index) >= game->rockyRingtarPos.size() || game->blocks.empty())
        co_return;
    game->sound("hint_rocket_explode");
    game->revealCell(*game->rockyRingtarPos[static_cast<std::size_t>(index)], game->extarFlyTime);
    if (!insend) {
        co_await engine::NextFrame{};
        co_return;
    }
    // Only the last landing gets here. The others landed earlier and waited the same 0.4 s, so
    // their reveals have begun before the board is judged.
    co_await engine::Seconds{kRocketEndWait};
    if (!(game = self ? self->get<UIGame>() : nullptr) || game->blocks.empty()) co_return;
    game->GameIn();
    if (game->Mask) game->Mask->setActive(false);
    if (game->RocketTrans) game->RocketTrans->setActive(false);
    game->touchText.clear();
    game->FindAnswer(false);
    co_await engine::NextFrame{};
}

namespace {
// Returns null when UIControl or the dialog is missing, so callers fill the dialog only if it was
// shown. Show runs before the caller's Init.
template <class Dialog> Dialog* showDialog(Dialog* UIControl::*dialog) {
    Dialog* shown = UIControl::selfInstance ? UIControl::selfInstance->*dialog : nullptr;
    if (shown) shown->Show(true);
    return shown;
}
} // namespace

// The dictionary is opened and filled first, and only then moved to the words; the other way
// round, Init would run after the jump.
void UIGame::openCellWords(const std::vector<std::string>& words) {
    AddwordClickNum();
    btnDictionaryClick();
    if (UIControl::selfInstance && UIControl::selfInstance->uIDictionary)
        UIControl::selfInstance->uIDictionary->btnJumpDicIndex(words);
}

// Lists only the words found so far, whereas btnDictionaryClick2 lists every answer of the level,
// or none when cheatAnswer is null.
void UIGame::btnDictionaryClick() {
    ++DicNum;
    GameUser::Instance().SendAppsflyerDictionary();
    sound("btn_click");
    if (UIDictionary* dictionary = showDialog(&UIControl::uIDictionary)) {
        dictionary->setScence(0);
        dictionary->Init(operaAnswer);
    }
}

void UIGame::btnDictionaryClick2() {
    GameUser::Instance().SendAppsflyerDictionary();
    sound("btn_click");
    if (UIDictionary* dictionary = showDialog(&UIControl::uIDictionary)) {
        dictionary->setScence(1);
        dictionary->Init(cheatAnswer ? *cheatAnswer : std::vector<std::string>{});
    }
}

void UIGame::btnExtraWordClick() {
    // Extra is handed over at each opening, so bonus words found since the last one are in the
    // list.
    if (UIExtraWords* list = showDialog(&UIControl::uIExtraWords)) list->Init(Extra);
}

void UIGame::btnRankShow() {
    sound("btn_click");
    FirebaseManager::Instance();
    showDialog(&UIControl::uIRank);
}

void UIGame::btnPiggyBankClick() {
    sound("btn_click");
    if (UIPiggyBank* bank = showDialog(&UIControl::uIPiggyBank)) bank->Init(0);
}

void UIGame::btnUIAcademicTitleShow() {
    sound("btn_click");
    showDialog(&UIControl::uIAcademicTitle);
}
