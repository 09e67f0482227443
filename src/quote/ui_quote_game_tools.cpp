#include "board/game_letter.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "foundation/player/game_user.h"
#include "platform/clock.h"
#include "quote/letter_plate.h"
#include "quote/quote_rules.h"
#include "quote/ui_quote_game.h"
#include "quote/ui_quote_top.h"

namespace {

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
    GameUser& user = GameUser::Instance();
    if (!user.usePromote(user.quoteTips, user.quoteTipCost)) {
        if (links.openFreeCoinShop) links.openFreeCoinShop();
        return;
    }
    ++quoteTips;
    user.increaseQuoteTip();
    UpdatePromote();
    if (quoteTop) quoteTop->UpdateMoney();
    const auto blank = static_cast<std::size_t>(_blankIndex);
    std::vector<int>& counts = _isInOldLevel ? _tempQuoteLevelTipList : user.quoteLevelTipState;
    if (counts.size() != _curAnswerItems.size()) counts.assign(_curAnswerItems.size(), 0);
    const int revealed = counts[blank] + 1;
    QuoteAnswer& answer = *_curAnswerItems[blank];
    answer.ShowTips(revealed);
    counts[blank] = revealed;
    if (revealed < static_cast<int>(_curAnsweList[blank].size())) {
        if (!_isInOldLevel) GameUser::Save();
        return;
    }
    answer.CoverSelf();
    ++_filledBlankNum;
    QuoteAnswer* next = FirstOpen(_curAnswerItems);
    if (!next) {
        GameWin(1);
        return;
    }
    if (!_isInOldLevel) {
        user.quoteLevelState[blank] = 1;
        counts[blank] = 0;
        GameUser::Save();
    }
    SwitchCurBlank(next->_index);
}

// Each letter of a random cycle takes the home of the next; a wheel with no other order stays.
void UIQuoteGame::ChangeLetterPosClick() {
    if (gameState != QuoteGameState::PLAY || !_curLetterPlate) return;
    const auto& letters = _curLetterPlate->gameLetters;
    const std::vector<int> cycle =
        quote_rules::ShuffleCycle(static_cast<int>(letters.size()), platform::Random::current());
    if (cycle.empty()) return;
    ++quoteChange;
    std::vector<glm::vec3> homes;
    for (int index : cycle)
        homes.push_back(letters[static_cast<std::size_t>(index)]->node().localPosition);
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        GameLetter& letter = *letters[static_cast<std::size_t>(cycle[k])];
        letter.node().localPosition = homes[(k + 1) % homes.size()];
    }
    _curLetterPlate->SetLettersPos();
}
