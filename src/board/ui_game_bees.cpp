/*
 * Sends bees over words of the board while it is masked, then opens the board for play. startBees
 * tests whether the phase may run; starBee picks the words, records their cells in the user's
 * data, waits, and launches one flyBee per word. Each flight reports to BeeComplete, which counts
 * arrivals against beenum and, at the last one, brings the bees home, lifts the mask and sets
 * Play. beeRun ties the waiting routine and the callbacks that change the board to one run:
 * stopBees raises it, so steps still holding the old number do nothing.
 */
#include "board/block.h"
#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "screens/ui_top.h"

#include <algorithm>

namespace {

constexpr float kChooseWait = 1.4f;
constexpr float kGrowTime = 0.2f, kStagger = 0.2f;
constexpr float kApproachTime = 1.0f, kExitTime = 1.0f;
constexpr float kSecondsPerCell = 0.46f;
constexpr glm::vec3 kTurned{0, 180, 0};

UITop* top() {
    return UIControl::selfInstance ? UIControl::selfInstance->uITop : nullptr;
}

// Null for a missing bar or an index past the end, which is what stops the loops that count k
// upwards until no bee comes back.
engine::Node* beeObject(int k) {
    UITop* bar = top();
    if (!bar || k < 0 || static_cast<std::size_t>(k) >= bar->beeMoveObj.size()) return nullptr;
    return bar->beeMoveObj[static_cast<std::size_t>(k)].get();
}

} // namespace

// False means nothing was changed and no bees will come: none owned, haveData already set, or the
// level is kNoBeeLevel. On true the phase lasts until BeeComplete.
bool UIGame::startBees() {
    const GameUser& user = GameUser::Instance();
    if (user.promotebEE <= 0 || user.haveData || nowlevel == kNoBeeLevel) return false;
    if (UITop* bar = top()) bar->ani_Bee_In();
    node().scene().routines().start(node(), starBee(node().handle()));
    return true;
}

engine::Routine UIGame::starBee(engine::NodeHandle self) {
    if (!self) co_return;
    UIGame* game = self->get<UIGame>();
    GameUser& user = GameUser::Instance();
    if (UITop* bar = top()) bar->updateBeeText();
    user.haveData = true;
    game->GameExit();
    game->beeCallBacknum = 0;
    if (game->Mask) game->Mask->setActive(true);
    game->beenum = 0;
    std::vector<std::vector<glm::vec2>> paths;
    for (const std::vector<Block*>& word : game->useBlocks) {
        // Words are taken in order until either limit is met: with promotebEE at 2, the loop stops
        // once two words are chosen. Skipped words use up no bee.
        if (game->beenum > kMostBees - 1 || game->beenum >= user.promotebEE) break;
        if (word.empty() || word.front()->returnSpecial()) continue;
        const glm::vec2 first = word.front()->Findpos;
        // saveTip holds indexes into blocks, so the position is looked up here. Inactive cells on
        // the same square are passed over.
        for (std::size_t i = 0; i < game->blocks.size(); ++i)
            if (game->blocks[i]->Findpos == first && game->blocks[i]->node().activeSelf())
                user.saveTip.push_back(static_cast<int>(i));
        // One path is added per counted bee, so bee k later flies paths[k].
        std::vector<glm::vec2>& path = paths.emplace_back();
        for (const Block* cell : word) {
            path.push_back(cell->Findpos);
            // The first cell is left out because it went to saveTip above; the rest of the word
            // goes to special.
            if (cell != word.front()) user.special.push_back({cell->Findpos.x, cell->Findpos.y});
        }
        ++game->beenum;
    }
    game->beenum = std::min({game->beenum, user.promotebEE, kMostBees});
    user.creaseBee(game->beenum);
    // No word could take a bee: the phase ends here instead of leaving the board masked.
    if (game->beenum == 0) {
        if (UITop* bar = top()) bar->ani_Bee_Out();
        game->BeeComplete();
        co_return;
    }
    if (UITop* bar = top(); bar && bar->Bee) bar->Bee->setActive(true);
    // The run number is copied before the wait. Afterwards the screen may be gone or the bees
    // stopped, so the game is fetched again from its handle and the numbers are compared.
    const int run = game->beeRun;
    co_await engine::Seconds{kChooseWait};
    if (!self || (game = self->get<UIGame>())->beeRun != run || game->blocks.empty()) co_return;
    if (UITop* bar = top()) bar->InitBee();
    for (int k = 0; k < game->beenum && static_cast<std::size_t>(k) < paths.size(); ++k)
        game->flyBee(k, paths[static_cast<std::size_t>(k)]);
    co_await engine::NextFrame{};
}

// Builds the whole flight of bee k as one sequence; path must hold at least one cell, since its
// first and last points are read directly.
void UIGame::flyBee(int k, std::vector<glm::vec2> path) {
    engine::Node* bee = beeObject(k);
    if (!bee) {
        // A bee that cannot fly still counts as arrived; otherwise the count would never reach
        // beenum and the mask would stay.
        BeeComplete();
        return;
    }
    const engine::NodeHandle self = node().handle();
    const int run = beeRun;
    // Every step first checks that the board still plays the level these bees were chosen for.
    auto live = [self, run]() -> UIGame* {
        UIGame* game = self ? self->get<UIGame>() : nullptr;
        return game && game->beeRun == run ? game : nullptr;
    };
    // The counter shrinks away while its bees are still out, so they fly under the bar itself.
    if (UITop* bar = top()) bee->setParent(&bar->node(), true);
    std::vector<glm::vec3> points;
    points.reserve(path.size());
    for (glm::vec2 v : path)
        points.push_back(returnBeePos(v));
    const float frame = node().scene().time().deltaTime;
    // The time grows with the word's length, so bees keep a similar pace: five cells take 5 * 0.46
    // = 2.3 seconds.
    const float along = static_cast<float>(path.size()) * kSecondsPerCell;
    const bool last = k == beenum - 1;
    engine::Sequence& flight = engine::tween::sequence(*bee);
    // Bees leave one after another: bee 0 at once, bee 3 after 0.6 seconds.
    flight.appendInterval(kStagger * static_cast<float>(k));
    flight.appendCallback([] {
        if (UITop* bar = top()) bar->ani_Bee_Bubble();
    });
    flight.append(engine::tween::scale(*bee, {1, 1, 1}, kGrowTime));
    flight.append(engine::tween::moveWorld(*bee, points.front(), kApproachTime));
    flight.appendCallback([live, last, first = path.front()] {
        UIGame* game = live();
        if (!game) return;
        if (UITop* bar = top(); bar && last) bar->ani_Bee_Out();
        game->setBeeChange(first, Block::Revealed);
    });
    // Lasting a single frame's time, the half turn looks immediate.
    flight.append(engine::tween::rotate(*bee, kTurned, frame));
    // The waypoint number doubles as an index into path, so points must keep its length and order.
    // Waypoint 0 is skipped because that cell was already set to Revealed on arrival.
    flight.append(engine::tween::path(*bee, points, along, engine::tween::Space::World, [live, path](int i) {
        UIGame* game = live();
        if (game && i >= 1) game->setBeeChange(path[static_cast<std::size_t>(i)], Block::CoinCell);
    }));
    // Off towards the bee counter, level with where the word ended.
    const float exitX = [] {
        UITop* bar = top();
        return bar && bar->Bee ? bar->Bee->worldPosition().x : 0.0f;
    }();
    flight.append(engine::tween::moveWorld(*bee, {exitX, points.back().y, 0}, kExitTime));
    flight.appendCallback([live] {
        if (UIGame* game = live()) game->BeeComplete();
    });
}

namespace {
// Back under the counter, where the next level's bees start from.
void homeBees() {
    UITop* bar = top();
    if (!bar || !bar->Bee) return;
    for (int k = 0; engine::Node* bee = beeObject(k); ++k)
        bee->setParent(bar->Bee);
    bar->closeBee();
}
} // namespace

// Called once per bee. With beenum at 3, the first two calls stop here and the third finishes the
// phase; with beenum at 0 a single call finishes it.
void UIGame::BeeComplete() {
    if (++beeCallBacknum < beenum) return;
    homeBees();
    gameState = GameState::Play;
    if (Mask) Mask->setActive(false);
}

// Leaving the board ends the bees where they are.
void UIGame::stopBees() {
    // Raised first, so a routine still in its wait finds a different number and launches nothing.
    ++beeRun;
    for (int k = 0; engine::Node* bee = beeObject(k); ++k)
        bee->scene().tweens().killAll(*bee);
    homeBees();
}

// Applies to the active cells at v. The pupa test comes before the state update, so it judges the
// cell as it was before the bee touched it.
void UIGame::setBeeChange(glm::vec2 v, int upstate) {
    for (Block* cell : blocks) {
        if (cell->Findpos != v || !cell->node().activeSelf()) continue;
        if (cell->returnIsPupa() && !cell->isRight()) {
            GameUser::Instance().setPupaIndex(cell->Index);
            pupaCollected(*cell);
        }
        cell->UpdateAniState(upstate, false);
    }
}

// With several cells on one square the last in blocks decides; a position without a cell gives the
// world origin.
glm::vec3 UIGame::returnBeePos(glm::vec2 v) const {
    glm::vec3 at{0, 0, 0};
    for (const Block* cell : blocks)
        if (cell->Findpos == v) at = cell->node().worldPosition();
    return at;
}
