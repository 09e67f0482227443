/*
 * Runs the two helpers of a quote game, the letter hint and the shuffle of the letter wheel. Both
 * start only in PLAY and hold the game in PAUSE while something flies, so a further tap meanwhile
 * does nothing. A hint goes from HintClick through FlyHint to RevealHint, which returns to PLAY or
 * hands over to GameWin once no blank is open. Letters shown are counted per blank in the list
 * HintCounts picks, and that count is also the index of the next letter.
 */
#include "board/game_letter.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/belizer.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/ui_shop.h"
#include "platform/clock.h"
#include "quote/letter_plate.h"
#include "quote/quote_rules.h"
#include "quote/ui_quote_game.h"
#include "quote/ui_quote_top.h"
#include "services/analytics/ta_event.h"

namespace {

using VelmorGame::GameMusic;

constexpr int kHintPath = 20;
constexpr float kHintSeconds = 0.6f;
constexpr float kShuffleSeconds = 0.4f;
constexpr float kFrame = 1.0f / 60; // the shuffled letters leave one a frame

void play(std::string_view sound) {
    if (GameMusic::instance) GameMusic::instance->playMusicSound(sound);
}

// Goes in list order, so the earliest unsolved blank comes next; null means the quote is complete.
QuoteAnswer* FirstOpen(const std::vector<QuoteAnswer*>& answers) {
    for (QuoteAnswer* answer : answers) {
        if (!answer->_isCovered) return answer;
    }
    return nullptr;
}

} // namespace

// The level's `quoteTips` counts hints used; the profile's, the free hints left.
void UIQuoteGame::HintClick() {
    if (gameState != QuoteGameState::PLAY || _blankIndex < 0) return;
    play(GameMusic::HINT);
    GameUser& user = GameUser::Instance();
    // Payment comes first: on a refusal the shop opens while the state is still PLAY and quoteTips
    // is unchanged.
    if (!user.usePromote(user.quoteTips, user.quoteTipCost)) {
        if (UIControl* c = UIControl::selfInstance; c && c->uIShop) {
            c->uIShop->ShowUIReason(std::string{UIShop::kFromGame});
            c->uIShop->Show(true);
        }
        VelmorGame::TAEvent::SendEvent("into_shop_passive", {});
        return;
    }
    gameState = QuoteGameState::PAUSE;
    ++quoteTips;
    user.increaseQuoteTip();
    UpdatePromote();
    if (quoteTop) quoteTop->UpdateMoney();
    VelmorGame::TAEvent::SendEvent("use_quote_hint",
                                   {{"quote_game_id", quote_rules::GameId(user.curInLevel)},
                                    {"cur_quote_levels_process", quote_rules::GameId(user.quoteLevelProcess)},
                                    {"quote_hint_num", static_cast<long long>(user.quoteTips)}});
    std::vector<int>& counts = HintCounts();
    // Copied for the callback, so the hint goes to the blank that was current at the tap.
    const int blank = _blankIndex;
    const std::vector<glm::vec3>& chars = answerCharPosList[static_cast<std::size_t>(blank)];
    const auto k = static_cast<std::size_t>(counts[static_cast<std::size_t>(blank)]);
    // With 2 letters shown k is 2, the third letter. Lacking a particle, a button or a position
    // for k, the flight is skipped but the letter still shows, as the hint is already used up.
    if (!HintParticle || !hintBtn || k >= chars.size()) {
        RevealHint(blank);
        return;
    }
    FlyHint(chars[k], [blank](UIQuoteGame& self) { self.RevealHint(blank); });
}

std::vector<int>& UIQuoteGame::HintCounts() {
    std::vector<int>& counts =
        _isInOldLevel ? _tempQuoteLevelTipList : GameUser::Instance().quoteLevelTipState;
    // A list of another length cannot match the blanks and restarts at zeros, as does the one
    // GameWin empties after a replayed level.
    if (counts.size() != _curAnswerItems.size()) counts.assign(_curAnswerItems.size(), 0);
    return counts;
}

// The sparkle arcs from the hint button up to the letter it reveals.
void UIQuoteGame::FlyHint(glm::vec3 to, std::function<void(UIQuoteGame&)> arrived) {
    engine::Node& spark = *HintParticle;
    const glm::vec3 from = hintBtn->node().worldPosition();
    spark.setActive(true);
    spark.localPosition = {0, 0, 0};
    spark.setWorldPosition(from);
    if (HintParticleAnim) HintParticleAnim->setTrigger("Idle");
    // The middle point lies at the letter's x and the button's height: from (0, -4) to (3, 2) the
    // path bends towards (3, -4).
    engine::tween::path(spark, Belizer::GetBeizerList(from, {to.x, from.y, 0}, {to.x, to.y, 0}, kHintPath),
                        kHintSeconds, engine::tween::Space::World)
        .setEase(engine::Ease::Linear)
        .onComplete([h = node().handle(), arrived = std::move(arrived)] {
            // The screen may be gone when the sparkle lands, so it is looked up again.
            auto* self = h ? h->get<UIQuoteGame>() : nullptr;
            if (!self) return;
            play(GameMusic::HINT_THUNDER);
            self->HintParticle->setActive(false);
            arrived(*self);
        });
}

// One more letter of the blank shows; the last one solves it.
void UIQuoteGame::RevealHint(int index) {
    GameUser& user = GameUser::Instance();
    std::vector<int>& counts = HintCounts();
    const auto blank = static_cast<std::size_t>(index);
    const int revealed = counts[blank] + 1;
    QuoteAnswer& answer = *_curAnswerItems[blank];
    answer.DoUpdateTip(revealed);
    counts[blank] = revealed;
    // For a five-letter answer, a count going from 2 to 3 returns to PLAY here; from 4 to 5 it
    // falls through and solves the blank.
    if (revealed < static_cast<int>(_curAnsweList[blank].size())) {
        gameState = QuoteGameState::PLAY;
        if (!_isInOldLevel) GameUser::Save();
        return;
    }
    answer.CoverSelf();
    ++_filledBlankNum;
    QuoteAnswer* next = FirstOpen(_curAnswerItems);
    // GameWin saves and sets the state itself, so the winning path leaves before either happens
    // here.
    if (!next) {
        GameWin(1);
        return;
    }
    gameState = QuoteGameState::PLAY;
    if (!_isInOldLevel) {
        // A replayed level skips this, which keeps its solved blanks out of the saved progress.
        user.quoteLevelState[blank] = 1;
        counts[blank] = 0;
        GameUser::Save();
    }
    SwitchCurBlank(next->_index);
}

// Each letter of a random cycle flies through the wheel's centre to the home of the next; a wheel
// with no other order stays.
void UIQuoteGame::ChangeLetterPosClick() {
    if (gameState != QuoteGameState::PLAY || !_curLetterPlate) return;
    const auto& letters = _curLetterPlate->gameLetters;
    const std::vector<int> cycle =
        quote_rules::ShuffleCycle(static_cast<int>(letters.size()), platform::Random::current());
    if (cycle.empty()) return;
    gameState = QuoteGameState::PAUSE;
    ++quoteChange;
    play(GameMusic::BTN_CLICK);
    // Homes are read before the first letter moves, since each target is another letter's start.
    std::vector<glm::vec3> homes;
    homes.reserve(cycle.size());
    for (int index : cycle)
        homes.push_back(letters[static_cast<std::size_t>(index)]->node().localPosition);
    engine::Scene& scene = node().scene();
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        engine::Node& letter = letters[static_cast<std::size_t>(cycle[k])]->node();
        scene.tweens().killAll(letter);
        // A cycle of 2, 0, 3 sends letter 2 to the home of 0, 0 to that of 3 and, through the
        // modulo, 3 to that of 2.
        const glm::vec3 to = homes[(k + 1) % homes.size()];
        engine::Tween& fly = engine::tween::path(
            letter, Belizer::GetBeizerList(letter.localPosition, {0, 0, 0}, to, kHintPath), kShuffleSeconds);
        fly.setEase(engine::Ease::Linear).setDelay(kFrame * static_cast<float>(k + 1));
        // The last letter has the longest delay, so its landing ends the shuffle: for three
        // letters 3/60 s plus 0.4 s, or 0.45 s.
        if (k + 1 < cycle.size()) continue;
        fly.onComplete([h = node().handle()] {
            auto* self = h ? h->get<UIQuoteGame>() : nullptr;
            if (!self || !self->_curLetterPlate) return;
            self->_curLetterPlate->SetLettersPos();
            self->gameState = QuoteGameState::PLAY;
        });
    }
}
