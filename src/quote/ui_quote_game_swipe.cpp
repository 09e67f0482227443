/*
 * Turns a finger's path over the letter wheel into a word and checks it against the current blank.
 * Touches come in through OnTouched; moves collect letters in _selectIndex and _selectTxt, and
 * lifting the finger calls FindAnswer. A right word flies from the bubble into its blank, and once
 * it has landed the wheel of the next open blank takes over. gameState guards all this: touches
 * count in PLAY alone, and PAUSE covers checking, flying and the change of wheels. Work that ends
 * later holds a node handle and looks the screen up again.
 */
#include "board/game_letter.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "look/palette.h"
#include "quote/letter_plate.h"
#include "quote/quote_rules.h"
#include "quote/ui_quote_game.h"

#include <algorithm>
#include <cctype>
#include <glm/geometric.hpp>

namespace {

using VelmorGame::GameMusic;

// Comes to 355.625, so a finger distance of 0.28 reaches about 99.6 canvas units.
constexpr float kUnitsPerWorld = 2276.0f / 6.4f; // canvas units in one world unit of the interface camera
constexpr float kTipLetter = 76;
constexpr float kTipHeight = 120;
constexpr float kTipTextPad = 50;

// A letter reaches its blank in 0.4 s; its swell and shrink take 0.5 s, ending just after it lands.
constexpr float kFlySeconds = 0.4f;
constexpr float kFlyGrowSeconds = 0.15f, kFlyShrinkSeconds = 0.35f, kFlyGrow = 1.15f, kFlyShrink = 0.6f;

// Stays silent when no GameMusic exists.
void play(std::string_view sound) {
    if (GameMusic::instance) GameMusic::instance->playMusicSound(sound);
}

// Works byte by byte. The cast to unsigned char is required, because tolower is undefined for
// negative values other than EOF.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Without a UIControl the screen counts as being on top and takes touches; with one whose stack is
// empty it does not.
bool OnTop(const std::string& name) {
    const UIControl* c = UIControl::selfInstance;
    return !c || (!c->UIStack.empty() && c->UIStack.back() == name);
}

} // namespace

// The current wheel folds in before the next one opens.
void UIQuoteGame::SwitchCurBlank(int index) {
    // Asking for the blank already shown changes nothing, so its wheel is not folded and opened
    // again.
    if (index == _blankIndex || index < 0 || index >= static_cast<int>(letterPlates.size())) return;
    // Shuts out touches during the change. SetCurLetterPlate restores PLAY, at once for the first
    // wheel or after the new one has bloomed.
    gameState = QuoteGameState::PAUSE;
    // The first wheel of a level has no predecessor to fold, so it appears without motion.
    if (_blankIndex < 0 || !_curLetterPlate) {
        _blankIndex = index;
        SetCurLetterPlate(index, true);
        SetUnderLineShake(index);
        return;
    }
    play(GameMusic::attaboy);
    // _blankIndex keeps the old value until the fold is over. The callback holds a handle and not
    // the screen itself, since the screen may be gone by then.
    _curLetterPlate->PackUp([h = node().handle(), index] {
        auto* self = h ? h->get<UIQuoteGame>() : nullptr;
        if (!self || !self->_curLetterPlate) return;
        self->_curLetterPlate->node().setActive(false);
        self->_blankIndex = index;
        self->SetCurLetterPlate(index, false);
        self->SetUnderLineShake(index);
    });
}

// The current blank's line stands out; a negative index rests them all.
void UIQuoteGame::SetUnderLineShake(int index) {
    // Every line is told its state on each call, so the one that stood out before needs no
    // remembering.
    for (std::size_t k = 0; k < _underLines.size(); ++k) {
        if (static_cast<int>(k) == index) {
            _underLines[k]->Shake();
        } else {
            _underLines[k]->Quite();
        }
    }
}

void UIQuoteGame::SetCurLetterPlate(int index, bool isInit) {
    if (index < 0 || index >= static_cast<int>(letterPlates.size())) return;
    _curLetterPlate = letterPlates[static_cast<std::size_t>(index)];
    _curLetterPlate->node().localPosition = {0, 0, 0};
    _curLetterPlate->node().setActive(true);
    // The reach depends on how many letters the wheel has, so it must be set again for each wheel.
    maxFingerDis = LetterPlate::FingerDistance(static_cast<int>(_curLetterPlate->gameLetters.size()));
    if (isInit) {
        gameState = QuoteGameState::PLAY;
        return;
    }
    // PLAY comes back after the letters have been put in place. HoldTouch compares the finger with
    // their positions, so a touch during the bloom would meet moving targets.
    _curLetterPlate->Bloom([h = node().handle()] {
        auto* self = h ? h->get<UIQuoteGame>() : nullptr;
        if (!self || !self->_curLetterPlate) return;
        self->_curLetterPlate->SetLettersPos();
        self->gameState = QuoteGameState::PLAY;
    });
}

// The finger's number is ignored, so all fingers feed the same word. Kinds other than a move or an
// end do nothing.
void UIQuoteGame::OnTouched(int, int touchBaseType, glm::vec3 touchPos) {
    if (!OnTop(StackName()) || gameState != QuoteGameState::PLAY) return;
    if (touchBaseType == static_cast<int>(TouchBase::TouchBaseType::TouchMove)) HoldTouch(touchPos);
    if (touchBaseType == static_cast<int>(TouchBase::TouchBaseType::TouchFinished)) EndTouch();
}

void UIQuoteGame::HoldTouch(glm::vec2 screenPoint) {
    if (!_curLetterPlate) return;
    // The finger is brought into the wheel's own space, where the letters' local positions can be
    // compared with it. Without a canvas, or with a point it cannot place, the move is dropped.
    const engine::Canvas* canvas = engine::Canvas::of(_curLetterPlate->node());
    const auto finger = canvas ? canvas->toLocal(_curLetterPlate->node(), screenPoint) : std::nullopt;
    if (!finger) return;
    // Done before the search for letters: the line first follows the finger, and if a new letter
    // is met LineConnect aims it at that letter instead.
    DrawLine(_curLetterPlate->node().localToWorld({*finger, 0}));
    const float reach = maxFingerDis * kUnitsPerWorld;
    const auto& letters = _curLetterPlate->gameLetters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const glm::vec2 at{letters[i]->node().localPosition};
        if (glm::distance(at, *finger) >= reach) continue;
        const int index = static_cast<int>(i);
        const auto chosen = std::ranges::find(_selectIndex, index);
        if (chosen == _selectIndex.end()) {
            _selectIndex.push_back(index);
            // _selectTxt and _selectIndex must stay equally long. Taking a letter back removes a
            // single char, so a letter has to be one byte.
            _selectTxt += letters[i]->letter();
            letters[i]->UpdateState(GameLetter::Open);
            if (GameMusic::instance)
                GameMusic::instance->playGameSelect(static_cast<int>(_selectIndex.size()));
            BubbleTrigger("Idle");
            // The new letter is already the last entry, so [-2] is the one before it, where the
            // line starts.
            if (_selectIndex.size() >= 2) LineConnect(_selectIndex.end()[-2], index);
            continue;
        }
        // Back onto the letter before the last gives the last up.
        if (_selectIndex.size() >= 2 && chosen == _selectIndex.end() - 2) {
            GameLetter& given = *letters[static_cast<std::size_t>(_selectIndex.back())];
            given.UpdateState(GameLetter::Idle);
            given.dropLine();
            _selectIndex.pop_back();
            _selectTxt.pop_back();
        }
        break;
    }
    UpdateTipLetter();
}

// Needs a current wheel; its callers have tested for one.
int UIQuoteGame::LineThickness() const {
    return static_cast<int>(
        LetterPlate::SizesFor(static_cast<int>(_curLetterPlate->gameLetters.size())).line);
}

// The last chosen letter's line follows the finger.
void UIQuoteGame::DrawLine(glm::vec3 finger) {
    if (_selectIndex.empty() || !_curLetterPlate) return;
    // Repeated on each move, so a bubble still shaking or fading from the last word is restored
    // while the next is spelled.
    BubbleTrigger("Idle");
    _curLetterPlate->gameLetters[static_cast<std::size_t>(_selectIndex.back())]->aimLine(finger,
                                                                                         LineThickness());
}

// The line of one chosen letter reaches the next, which is drawn over it.
void UIQuoteGame::LineConnect(int index1, int index2) {
    const auto& letters = _curLetterPlate->gameLetters;
    GameLetter& to = *letters[static_cast<std::size_t>(index2)];
    letters[static_cast<std::size_t>(index1)]->aimLine(to.node().worldPosition(), LineThickness());
    // Moves the node among its siblings but leaves gameLetters as it is, so the indexes in
    // _selectIndex stay right.
    to.node().setAsLastSibling();
}

void UIQuoteGame::EndTouch() {
    // A finger lifted without having met a letter leaves the state at PLAY and counts as no
    // attempt.
    if (_selectIndex.empty() || !_curLetterPlate) return;
    gameState = QuoteGameState::PAUSE;
    _curLetterPlate->gameLetters[static_cast<std::size_t>(_selectIndex.back())]->dropLine();
    for (int index : _selectIndex)
        _curLetterPlate->gameLetters[static_cast<std::size_t>(index)]->UpdateState(GameLetter::Close);
    // Must run before the two clears below, since it reads _selectTxt.
    FindAnswer();
    _selectTxt.clear();
    _selectIndex.clear();
    if (!tipLetterAnim) UpdateTipLetter(); // else the bubble's clip ends by fitting it
}

void UIQuoteGame::BubbleTrigger(std::string_view trigger) {
    if (tipLetterAnim) tipLetterAnim->setTrigger(trigger);
}

void UIQuoteGame::FindAnswer() {
    const auto blank = static_cast<std::size_t>(_blankIndex);
    // Case is ignored. A missing or out of range blank takes the same path as a wrong word, and
    // the test order keeps the list from being read at a bad index.
    if (_blankIndex < 0 || blank >= _curAnsweList.size() ||
        Lower(_selectTxt) != Lower(_curAnsweList[blank])) {
        BubbleTrigger("Wrong");
        if (!guided_) ++quoteWrong;
        play(GameMusic::WORD_INVALID);
        gameState = QuoteGameState::PLAY;
        return;
    }
    play(GameMusic::WORD_VALID);
    GameUser& user = GameUser::Instance();
    if (!_isInOldLevel && !guided_ && blank < user.quoteLevelState.size()) {
        // Stored before the letters fly, so the blank stays solved even if the screen closes
        // during the flight. Replayed levels and the guided one leave the profile alone.
        user.quoteLevelState[blank] = 1;
        GameUser::Save();
    }
    ++_filledBlankNum;
    // Has to come before the bubble's text is emptied, as both the characters and their starting
    // points are read from it.
    SetSelectTxtCharPos();
    flyingBlank_ = _blankIndex;
    if (tipLetterText) tipLetterText->setText("");
    BubbleTrigger("Fade");
    // The last blank does not look for another wheel: GameWin takes over while the state is still
    // PAUSE.
    if (_filledBlankNum >= static_cast<int>(_curAnswerItems.size())) {
        GameWin(0);
        return;
    }
    // Runs after LandTextFly has covered the solved blank, so the search skips it. If blank 1 of
    // 0, 1, 2 is solved first, the wheel goes to 0. SwitchCurBlank pauses again until that wheel
    // is open.
    StartTextFly([](UIQuoteGame& self) {
        self.gameState = QuoteGameState::PLAY;
        for (QuoteAnswer* answer : self._curAnswerItems) {
            if (!answer->_isCovered) {
                self.SwitchCurBlank(answer->_index);
                break;
            }
        }
    });
}

void UIQuoteGame::SetSelectTxtCharPos() {
    selectTxtCharList.clear();
    selectTxtCharPosList.clear();
    if (!tipLetterText) return;
    selectTxtCharList = GetListFromString(tipLetterText->text());
    for (std::size_t i = 0; i < selectTxtCharList.size(); ++i)
        selectTxtCharPosList.push_back(GetPosAtText(*tipLetterText, static_cast<int>(i)));
}

// At the blank's height, whatever the line's rise and fall.
void UIQuoteGame::SetAnswerCharPos() {
    // An entry is added for each answer, even one without characters, so a blank's number can be
    // used as the index here.
    answerCharPosList.clear();
    for (const QuoteAnswer* answer : _curAnswerItems) {
        std::vector<glm::vec3> points;
        const float y = answer->node().worldPosition().y;
        const auto chars = GetListFromString(answer->answerTxt->text()).size();
        for (std::size_t i = 0; i < chars; ++i)
            points.push_back({GetPosAtText(*answer->answerTxt, static_cast<int>(i)).x, y, 0});
        answerCharPosList.push_back(std::move(points));
    }
}

void UIQuoteGame::StartTextFly(std::function<void(UIQuoteGame&)> landed) {
    // With no blank or no stored positions the word and targets stay empty. DoTextFly then lands
    // at once, and `landed` still runs.
    const bool flying = flyingBlank_ >= 0 && flyingBlank_ < static_cast<int>(answerCharPosList.size());
    const std::string word = flying ? _curAnsweList[static_cast<std::size_t>(flyingBlank_)] : "";
    const std::vector<glm::vec3> to =
        flying ? answerCharPosList[static_cast<std::size_t>(flyingBlank_)] : std::vector<glm::vec3>{};
    node().scene().routines().start(
        node(), DoTextFly(node().handle(), word, selectTxtCharPosList, to, std::move(landed)));
}

// One letter a frame from the bubble into the blank; the blank shows solved when the last lands.
engine::Routine UIQuoteGame::DoTextFly(engine::NodeHandle self, std::string word, std::vector<glm::vec3> from,
                                       std::vector<glm::vec3> to, std::function<void(UIQuoteGame&)> landed) {
    // Everything the flight needs is passed by value, because the routine lives on after
    // StartTextFly has returned.
    auto* game = self ? self->get<UIQuoteGame>() : nullptr;
    if (!game) co_return;
    game->flyTextItemList.clear();
    // The shortest list decides: five letters with only four targets send four on their way.
    const std::size_t n = std::min({word.size(), from.size(), to.size()});
    // Captures copies, as the last letter's tween may call it after this routine has ended. The
    // blank is covered before `landed` runs.
    auto finish = [self, landed] {
        auto* screen = self ? self->get<UIQuoteGame>() : nullptr;
        if (!screen) return;
        screen->LandTextFly();
        if (landed) landed(*screen);
        play(GameMusic::LETTER_FALL);
    };
    if (n == 0 || !game->pool) {
        finish();
        co_return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        co_await engine::EndOfFrame{};
        // The screen or its pool may have gone during the wait, so both are checked anew for each
        // letter.
        game = self ? self->get<UIQuoteGame>() : nullptr;
        if (!game || !game->pool) co_return;
        engine::Node& father = game->flyTextFather ? *game->flyTextFather : game->node();
        engine::Text& letter = game->pool->GetFlyTxt(father);
        // Noted down so that LandTextFly can hand the letter back to the pool.
        game->flyTextItemList.push_back(&letter);
        letter.setText(Lower(std::string(1, word[i])));
        letter.color = look::palette::ink;
        engine::Node& fly = letter.node();
        fly.setActive(true);
        fly.setWorldPosition(from[i]);
        engine::tween::sequence(fly)
            .append(engine::tween::scale(fly, glm::vec3{kFlyGrow, kFlyGrow, 1}, kFlyGrowSeconds))
            .append(engine::tween::scale(fly, glm::vec3{kFlyShrink, kFlyShrink, 1}, kFlyShrinkSeconds));
        engine::Tween& move =
            engine::tween::moveWorld(fly, to[i], kFlySeconds).setEase(engine::Ease::OutQuad);
        // All flights last equally long and the last letter starts last, so it also lands last and
        // closes the flight for the whole word.
        if (i + 1 == n) {
            move.onComplete(finish);
        } else {
            move.onComplete([] { play(GameMusic::LETTER_FALL); });
        }
    }
}

// The blank shows its answer and the flying letters go back.
void UIQuoteGame::LandTextFly() {
    if (flyingBlank_ >= 0 && flyingBlank_ < static_cast<int>(_curAnswerItems.size()))
        _curAnswerItems[static_cast<std::size_t>(flyingBlank_)]->CoverSelf();
    // Cleared after the blank is covered, so MissingAnswers does not list it in between.
    flyingBlank_ = -1;
    if (pool) {
        for (engine::Text* letter : flyTextItemList) {
            node().scene().tweens().killAll(letter->node()); // the last shrink outlasts the landing
            // The pool can lend the letter out again, so by now no tween may still be scaling it.
            pool->RecycleFlyText(*letter);
        }
    }
    flyTextItemList.clear();
}

// By this time EndTouch has cleared the word, so the bubble shrinks to nothing unless a new one
// has been started.
void UIQuoteGame_Tipletter::Fade() {
    if (uIGame) uIGame->UpdateTipLetter();
}

void UIQuoteGame::UpdateTipLetter() {
    // Three letters at the default tipWidth make the bubble 100 + 3 * 76 = 328 wide and its text
    // 228 + 50 = 278. With none chosen both widths are 0, padding included.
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
    // Empty during a pause, when a touch on the letters would be ignored anyway.
    if (gameState != QuoteGameState::PLAY || !_curLetterPlate) return {};
    return _curLetterPlate->gameLetters;
}

std::vector<std::string> UIQuoteGame::MissingAnswers() const {
    std::vector<std::string> missing;
    // A blank whose letters are in the air is found already.
    for (const QuoteAnswer* answer : _curAnswerItems) {
        // flyingBlank_ is -1 when nothing flies and then matches no blank. The answers come in the
        // order of _curAnswerItems, each found through its own _index.
        if (!answer->_isCovered && answer->_index != flyingBlank_)
            missing.push_back(_curAnsweList[static_cast<std::size_t>(answer->_index)]);
    }
    return missing;
}
