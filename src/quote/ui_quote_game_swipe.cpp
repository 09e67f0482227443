#include "board/game_letter.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "quote/letter_plate.h"
#include "quote/quote_rules.h"
#include "quote/ui_quote_game.h"

#include <algorithm>
#include <cctype>
#include <glm/geometric.hpp>

namespace {

using VelmorGame::GameMusic;

constexpr float kUnitsPerWorld = 2276.0f / 6.4f; // canvas units in one world unit of the interface camera
constexpr float kTipLetter = 76;
constexpr float kTipHeight = 120;
constexpr float kTipTextPad = 50;

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool OnTop(const std::string& name) {
    const UIControl* c = UIControl::selfInstance;
    return !c || (!c->UIStack.empty() && c->UIStack.back() == name);
}

} // namespace

// The current wheel folds in before the next one opens.
void UIQuoteGame::SwitchCurBlank(int index) {
    if (index == _blankIndex || index < 0 || index >= static_cast<int>(letterPlates.size())) return;
    gameState = QuoteGameState::PAUSE;
    if (_blankIndex < 0 || !_curLetterPlate) {
        _blankIndex = index;
        SetCurLetterPlate(index, true);
        return;
    }
    if (GameMusic::instance) GameMusic::instance->playMusicSound(GameMusic::attaboy);
    _curLetterPlate->PackUp([h = node().handle(), index] {
        auto* self = h ? h->get<UIQuoteGame>() : nullptr;
        if (!self || !self->_curLetterPlate) return;
        self->_curLetterPlate->node().setActive(false);
        self->_blankIndex = index;
        self->SetCurLetterPlate(index, false);
    });
}

void UIQuoteGame::SetCurLetterPlate(int index, bool isInit) {
    if (index < 0 || index >= static_cast<int>(letterPlates.size())) return;
    _curLetterPlate = letterPlates[static_cast<std::size_t>(index)];
    _curLetterPlate->node().localPosition = {0, 0, 0};
    _curLetterPlate->node().setActive(true);
    maxFingerDis = LetterPlate::FingerDistance(static_cast<int>(_curLetterPlate->gameLetters.size()));
    if (isInit) {
        gameState = QuoteGameState::PLAY;
        return;
    }
    _curLetterPlate->Bloom([h = node().handle()] {
        auto* self = h ? h->get<UIQuoteGame>() : nullptr;
        if (!self || !self->_curLetterPlate) return;
        self->_curLetterPlate->SetLettersPos();
        self->gameState = QuoteGameState::PLAY;
    });
}

void UIQuoteGame::OnTouched(int, int touchBaseType, glm::vec3 touchPos) {
    if (!OnTop(StackName()) || gameState != QuoteGameState::PLAY) return;
    if (touchBaseType == static_cast<int>(TouchBase::TouchBaseType::TouchMove)) HoldTouch(touchPos);
    if (touchBaseType == static_cast<int>(TouchBase::TouchBaseType::TouchFinished)) EndTouch();
}

void UIQuoteGame::HoldTouch(glm::vec2 screenPoint) {
    if (!_curLetterPlate) return;
    const engine::Canvas* canvas = engine::Canvas::of(_curLetterPlate->node());
    const auto finger = canvas ? canvas->toLocal(_curLetterPlate->node(), screenPoint) : std::nullopt;
    if (!finger) return;
    const float reach = maxFingerDis * kUnitsPerWorld;
    const auto& letters = _curLetterPlate->gameLetters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const glm::vec2 at{letters[i]->node().localPosition};
        if (glm::distance(at, *finger) >= reach) continue;
        const int index = static_cast<int>(i);
        const auto chosen = std::ranges::find(_selectIndex, index);
        if (chosen == _selectIndex.end()) {
            _selectIndex.push_back(index);
            _selectTxt += letters[i]->letter();
            letters[i]->UpdateState(GameLetter::Open);
            continue;
        }
        // Back onto the letter before the last gives the last up.
        if (_selectIndex.size() >= 2 && chosen == _selectIndex.end() - 2) {
            letters[static_cast<std::size_t>(_selectIndex.back())]->UpdateState(GameLetter::Idle);
            _selectIndex.pop_back();
            _selectTxt.pop_back();
        }
        break;
    }
    UpdateTipLetter();
}

void UIQuoteGame::EndTouch() {
    if (_selectIndex.empty() || !_curLetterPlate) return;
    gameState = QuoteGameState::PAUSE;
    for (int index : _selectIndex)
        _curLetterPlate->gameLetters[static_cast<std::size_t>(index)]->UpdateState(GameLetter::Close);
    FindAnswer();
    _selectTxt.clear();
    _selectIndex.clear();
    UpdateTipLetter();
}

void UIQuoteGame::FindAnswer() {
    const auto blank = static_cast<std::size_t>(_blankIndex);
    if (_blankIndex < 0 || blank >= _curAnsweList.size() ||
        Lower(_selectTxt) != Lower(_curAnsweList[blank])) {
        if (!guided_) ++quoteWrong;
        gameState = QuoteGameState::PLAY;
        return;
    }
    GameUser& user = GameUser::Instance();
    if (!_isInOldLevel && !guided_ && blank < user.quoteLevelState.size()) {
        user.quoteLevelState[blank] = 1;
        GameUser::Save();
    }
    ++_filledBlankNum;
    _curAnswerItems[blank]->CoverSelf();
    if (_filledBlankNum >= static_cast<int>(_curAnswerItems.size())) {
        GameWin(0);
        return;
    }
    gameState = QuoteGameState::PLAY;
    for (QuoteAnswer* answer : _curAnswerItems) {
        if (!answer->_isCovered) {
            SwitchCurBlank(answer->_index);
            break;
        }
    }
}

void UIQuoteGame::UpdateTipLetter() {
    const float n = static_cast<float>(_selectIndex.size());
    if (tipLetterRect)
        tipLetterRect->rect.sizeDelta = {n > 0 ? static_cast<float>(tipWidth) + kTipLetter * n : 0,
                                         kTipHeight};
    if (tipLetterText) {
        tipLetterText->node().rect.sizeDelta = {n > 0 ? kTipLetter * n + kTipTextPad : 0, kTipHeight};
        tipLetterText->setText(_selectTxt);
    }
}

std::vector<GameLetter*> UIQuoteGame::WheelLetters() const {
    if (gameState != QuoteGameState::PLAY || !_curLetterPlate) return {};
    return _curLetterPlate->gameLetters;
}

std::vector<std::string> UIQuoteGame::MissingAnswers() const {
    std::vector<std::string> missing;
    for (const QuoteAnswer* answer : _curAnswerItems) {
        if (!answer->_isCovered) missing.push_back(_curAnsweList[static_cast<std::size_t>(answer->_index)]);
    }
    return missing;
}
