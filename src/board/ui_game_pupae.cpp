#include "board/block.h"
#include "board/ui_game.h"
#include "board/ui_game_calls.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "meta/butterfly_entry.h"
#include "meta/pupa.h"

#include <fmt/format.h>

namespace {

constexpr int kFewWords = 13, kManyWords = 15;
constexpr int kFewPupae = 3, kSomePupae = 4, kManyPupae = 5;
constexpr float kPupaBaseTime = 0.48f;
constexpr float kVictoryPupaStart = 0.6f;
constexpr int kVictoryPupaFrames = 6;

void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}

} // namespace

int UIGame::pupaCountFor(int words) {
    if (words < kFewWords) return kFewPupae;
    return words < kManyWords ? kSomePupae : kManyPupae;
}

float UIGame::pupaFlightTime(const Block& cell) const {
    return static_cast<float>(areaLength - static_cast<int>(cell.Findpos.y)) * flyTextSpaceTime +
           kPupaBaseTime;
}

// The butterfly event of this board, decided before the cells are built; the bonus button back in its
// place for play.
void UIGame::initEvents(int process) {
    GameUser& user = GameUser::Instance();
    pupaType = UIControl::returnPupaType(user.ActivityCollectButterfly);
    isActivity = process >= user.levelProcress && user.checkButterflyEvent();
    InitActivity();
    placeExtraButton(UIGameThesaurusContent);
}

Butterfly* UIGame::victoryButterflyWidget() const {
    return victoryButterfly ? victoryButterfly->get<Butterfly>() : nullptr;
}

// Only what was shown is hidden, so that coming back turns on no particle that was off.
void UIGame::readyToButterflyShow() {
    hiddenParticles_.clear();
    for (engine::Node* particle : hideParticale) {
        if (particle && particle->activeSelf()) {
            particle->setActive(false);
            hiddenParticles_.push_back(particle);
        }
    }
}

void UIGame::ButterflyBackToContiue() {
    for (engine::Node* particle : hiddenParticles_)
        particle->setActive(true);
    hiddenParticles_.clear();
}

void UIGame::InitActivity() {
    const bool on = isActivity && nowlevel >= GameUser::Instance().OpenActivityLevelIndex;
    show(activityObj, on);
    show(levelInfoObj, !on);
    show(victoryPupa, false);
    if (auto* icon = on && victoryPupa ? victoryPupa->get<pupa>() : nullptr) icon->Init(pupaType);
    show(victoryButterfly, on);
    Butterfly* widget = victoryButterflyWidget();
    if (!widget) return;
    widget->HiddenPartical();
    if (on) widget->refresh();
}

// At the end of the fly-out: the butterfly waits, masked, for the level's pupae to fly in.
void UIGame::checkVictoryButterfly() {
    if (!isActivity) return show(victoryButterfly, false);
    show(activityBtnMask, true);
    show(activityObj, false);
    show(victoryButterfly, true);
    show(victoryPupa, true);
    if (auto* icon = victoryPupa ? victoryPupa->get<pupa>() : nullptr) icon->setInfo(pupaNum, pupaNum);
}

void UIGame::InitActivityBlock() {
    GameUser& user = GameUser::Instance();
    if (!isActivity || nowlevel < user.OpenActivityLevelIndex) return;
    const int wanted = pupaCountFor(static_cast<int>(useBlocks.size()));
    if (user.haveData) {
        pupaNum = wanted;
        for (int index : user.pupaList)
            if (index >= 0 && static_cast<std::size_t>(index) < blocks.size())
                blocks[static_cast<std::size_t>(index)]->InitACtivity(pupaType);
        return;
    }
    user.pupaList.clear();
    // The coin word is left out by its spelling: the last word through a coin cell, which the board
    // marks, may be one that only crosses it.
    auto coinWord = [this](int k) {
        if (ExtraWordld.empty() || !cheatAnswer || static_cast<std::size_t>(k) >= cheatAnswer->size())
            return k == specialInAnserIndex;
        return (*cheatAnswer)[static_cast<std::size_t>(k)] == ExtraWordld;
    };
    std::vector<int> candidates;
    for (int k = 0; k < static_cast<int>(useBlocks.size()); ++k)
        if (!coinWord(k)) candidates.push_back(k);
    // Never more draws than words to draw from; a word without a free cell carries none.
    engine::RandomSource& random = node().scene().random();
    std::vector<int> noted;
    for (int n = 0; n < wanted && !candidates.empty(); ++n) {
        const auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(candidates.size())));
        const int word = candidates[at];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        std::vector<const Block*> free;
        for (const Block* cell : useBlocks[static_cast<std::size_t>(word)])
            if (!cell->repeatBlock) free.push_back(cell);
        if (free.empty()) continue;
        noted.push_back(
            free[static_cast<std::size_t>(random.range(0, static_cast<int>(free.size())))]->Index);
    }
    pupaNum = static_cast<int>(noted.size());
    for (int index : noted) {
        blocks[static_cast<std::size_t>(index)]->InitACtivity(pupaType);
        user.pupaList.push_back(index);
    }
}

void UIGame::updateActivity() {
    const int left = static_cast<int>(GameUser::Instance().pupaList.size());
    if (activityText) activityText->setText(fmt::format("{}/{}", pupaNum - left, pupaNum));
    if (activityPupa) activityPupa->setTrigger("Shake");
}

// The cell has given up its pupa; the flight's end refreshes the counter, or the board at once when no
// flight runs.
void UIGame::pupaCollected(Block& cell) {
    cell.isPupa = false;
    board::pupaFly(*this, cell);
}

void UIGame::checkVictoryPupaAni() {
    if (!isActivity) return;
    // With no pupa on the board no flight would ever unmask the event button.
    if (pupaNum <= 0 || !board::victoryPupaFlights()) {
        btnActivityBtnCanclick();
        return;
    }
    float delay = kVictoryPupaStart;
    const float frame = node().scene().time().deltaTime;
    const glm::vec3 from = victoryPupa ? victoryPupa->worldPosition() : glm::vec3{0, 0, 0};
    const glm::vec3 to = victoryButterfly ? victoryButterfly->worldPosition() : from;
    for (int i = 0; i < pupaNum; ++i) {
        delay += frame * kVictoryPupaFrames;
        board::victoryPupaFly(from, to, i == 0, delay, pupaType, i, i == pupaNum - 1);
    }
}

void UIGame::btnActivityBtnCanclick() {
    show(activityBtnMask, false);
}
