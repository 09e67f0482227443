/*
 * Turns a finger's path over the letters into a word, judges the word and flies its letters to the
 * board. HoldTouch fills saveIndex, the chosen letters in order, and touchText; EndTouch lets
 * FindAnswer read the text before both are cleared. FindAnswer sorts it into repeated, answer,
 * bonus or wrong, and unless it was an answer found before, finishCheck stores the progress and
 * calls WinCheck. The tools call FindAnswer(false) to have the board judged without a swipe.
 * Flights end later in callbacks that hold node handles, because the board can be gone by then.
 */
#include "board/block.h"
#include "board/board_shared.h"
#include "board/existing_db_script.h"
#include "board/game_letter.h"
#include "board/ui_game.h"
#include "board/ui_game_calls.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/belizer.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "screens/ui_tips_banner.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace {

// wrongWordTime runs up to 3600 and then starts again at 1, so the wrap does not bring it back to
// 0.
constexpr int kCountWrap = 3600;
constexpr std::size_t kShortWord = 3;

void trigger(engine::Animator* animator, std::string_view name) {
    if (animator) animator->setTrigger(name);
}

} // namespace

void UIGame::OnTouched(int, int touchType, glm::vec3 touchPos) {
    // The tools set Pause while a reveal runs, which closes the board to swipes here.
    const bool open = onTop() && (gameState == GameState::Play || gameState == GameState::promote);
    if (!open) {
        // A pause that came in mid-swipe would otherwise keep the letters chosen after the lift.
        if (!saveIndex.empty()) cancelSwipe();
        return;
    }
    board::passTouch(*this, touchType, touchPos);
}

// The line is aimed before the pick: it follows the finger from the letter chosen last, and if the
// pick adds a letter, LineConnect pins that same line to the new one.
void UIGame::HoldTouch(glm::vec2 holdPos, glm::vec2 viewPos) {
    DarwLine(holdPos, viewPos);
    board::pickLetters({gameLetters, saveIndex, touchText, DrawStarPos, GameLetter::Idle}, holdPos,
                       maxFingerDis, board::GiveBack::LastFromBefore, [this](int index) {
                           sound(board::selectSound(saveIndex.size()));
                           // Counts on the new index being in saveIndex already: with 3 letters
                           // chosen, entry 1 is the one before it. The first letter has nothing to
                           // connect to.
                           if (saveIndex.size() >= 2) LineConnect(saveIndex[saveIndex.size() - 2], index);
                       });
    updateTipLetter();
}

void UIGame::DarwLine(glm::vec2 holdPos, glm::vec2) {
    if (saveIndex.empty()) return;
    trigger(TipAni, "Idle");
    GameLetter& last = *gameLetters[static_cast<std::size_t>(saveIndex.back())];
    last.aimLine(glm::vec3(holdPos, 0), Linelength);
}

void UIGame::LineConnect(int C1, int C2) {
    GameLetter& from = *gameLetters[static_cast<std::size_t>(C1)];
    GameLetter& to = *gameLetters[static_cast<std::size_t>(C2)];
    from.aimLine(to.node().worldPosition(), Linelength);
    to.node().setAsLastSibling();
}

// Runs FindAnswer even when no letter was chosen; the empty word then counts neither as wrong nor
// as repeated.
void UIGame::EndTouch(glm::vec2, glm::vec2) {
    if (!saveIndex.empty()) {
        GameLetter& last = *gameLetters[static_cast<std::size_t>(saveIndex.back())];
        // The last letter has no next one to connect to, so the line that followed the finger is
        // set to zero width.
        if (last.Line) last.Line->rect.sizeDelta = {0, static_cast<float>(Linelength)};
        for (int i : saveIndex)
            gameLetters[static_cast<std::size_t>(i)]->UpdateState(GameLetter::Close);
    }
    FindAnswer(true);
    touchText.clear();
    saveIndex.clear();
}

// Drops the swipe without judging it. Unlike EndTouch it sends the letters to Idle and refreshes
// the word display itself, after touchText is empty, so that the dropped word does not stay on
// show.
void UIGame::cancelSwipe() {
    if (!saveIndex.empty()) {
        GameLetter& last = *gameLetters[static_cast<std::size_t>(saveIndex.back())];
        if (last.Line) last.Line->rect.sizeDelta = {0, static_cast<float>(Linelength)};
        for (int i : saveIndex)
            gameLetters[static_cast<std::size_t>(i)]->UpdateState(GameLetter::Idle);
    }
    touchText.clear();
    saveIndex.clear();
    updateTipLetter();
}

// useBlocks runs parallel to cheatAnswer, so the word's place in one picks its cells in the other.
// A word not found gives k equal to the list's length, which the range check turns away.
// cheatAnswer must not be null here.
void UIGame::shakeWord(const std::string& word) {
    auto first = std::find(cheatAnswer->begin(), cheatAnswer->end(), word);
    auto k = static_cast<std::size_t>(first - cheatAnswer->begin());
    if (k < useBlocks.size()) board::shakeWord(useBlocks[k], blocks);
}

// May be null; isBonusWord then accepts no word.
ExistingDBScript* UIGame::wordList() {
    return UIControl::selfInstance ? UIControl::selfInstance->existingDBScript : nullptr;
}

// A level already passed earns no bonus words: nowlevel 12 with progress at 15 is refused. With
// ban3 set the word needs 4 letters instead of 3. The word list is asked last, after the simple
// tests.
bool UIGame::isBonusWord(const std::string& word) const {
    const GameUser& user = GameUser::Instance();
    return word.size() >= kShortWord && nowlevel >= user.levelProcress &&
           std::find(Extra.begin(), Extra.end(), word) == Extra.end() &&
           !(ban3 && word.size() == kShortWord) && wordList() && wordList()->isWord(word);
}

// Takes words that are neither an answer nor a new bonus word: one already in Extra is a repeat,
// any other is wrong.
void UIGame::wrongOrRepeated(const std::string& word) {
    if (word.empty()) return;
    GameUser& user = GameUser::Instance();
    if (std::find(Extra.begin(), Extra.end(), word) == Extra.end()) {
        trigger(TipAni, "Wrong");
        // A three-letter word on a board that bans them is told why, not only shaken.
        if (ban3 && word.size() == kShortWord)
            if (UITipsBanner* banner = board::tipsBanner()) banner->starNo3Word();
        wrongWordTime = wrongWordTime + 1 > kCountWrap ? 1 : wrongWordTime + 1;
        user.SendAppsflyerWrong();
        user.addWrongWord();
        sound("word_invalid");
        return;
    }
    // The first repeat of a bonus word only shakes; from the second on the banner says so.
    if (repeatExtraWord > 0)
        if (UITipsBanner* banner = board::tipsBanner()) banner->starRepeat();
    trigger(TipAni, "Repeat");
    trigger(btnExtraAni, "Repeat");
    ++repeatExtraWord;
    sound("word_repeat");
}

// palyWrong is true for a finger's word and false for a tool's check. Only a finger's word gets a
// sound here, and only it can count as wrong.
void UIGame::FindAnswer(bool palyWrong) {
    const std::string word = touchText;
    GameUser& user = GameUser::Instance();
    Stoptime = 0;
    user.haveData = true;
    if (!word.empty() && std::find(operaAnswer.begin(), operaAnswer.end(), word) != operaAnswer.end()) {
        if (palyWrong) sound("word_repeat");
        trigger(TipAni, "Repeat");
        shakeWord(word);
        return;
    }
    // Stays -1 when the word is no answer; otherwise it indexes cheatAnswer, useBlocks and
    // cheatAnswerPos alike.
    int k = -1;
    for (std::size_t i = 0; cheatAnswer && i < cheatAnswer->size(); ++i) {
        if ((*cheatAnswer)[i] == word) {
            operaAnswer.push_back(word);
            k = static_cast<int>(i);
        }
    }
    if (btnDictionary && !operaAnswer.empty()) btnDictionary->setActive(true);
    // The found word is in the saved slot before any save below writes the profile.
    user.saveAnswer = operaAnswer;
    if (k >= 0) {
        if (palyWrong) sound("word_valid");
        // The cells leave the board's and the profile's special lists at once. The coin flies only
        // when the letter lands, and letterArrived asks the cell for it, not these lists.
        for (Block* cell : useBlocks[static_cast<std::size_t>(k)]) {
            cell->setAnswer();
            std::erase(special, cell->Findpos);
            std::erase(user.special, GameUser::Point{cell->Findpos.x, cell->Findpos.y});
        }
        trigger(TipAni, "Win");
        creFlyText(k, word);
        user.addAnswerWord();
    } else if (isBonusWord(word)) {
        user.Extra.push_back(word);
        user.addBoundWord();
        // Being in Extra is what makes the next swipe of this word a repeat.
        Extra.push_back(word);
        creExtarFlyText(word);
        if (palyWrong) {
            user.SendAppsflyerExtraWord();
            user.addExtraWord();
            trigger(TipAni, "Win");
            sound("word_extra");
        } else {
            trigger(TipAni, "Wrong");
        }
    } else if (palyWrong) {
        wrongOrRepeated(word);
    } else {
        // A tool's check with no word ends here: the display gets its trigger, nothing is counted,
        // and finishCheck still judges the board.
        trigger(TipAni, "Wrong");
    }
    finishCheck();
}

// WinCheck comes last, so that saveAnswer already holds the new word when the board is judged.
void UIGame::finishCheck() {
    updateExtra();
    GameUser::Instance().saveAnswer = operaAnswer;
    WinCheck();
}

// One found word in flight: its coin count and growing coin delay, shared by its letters.
struct UIGame::Flight {
    std::string word;
    int index = 0;
    // Coins sent so far, handed to coinFly as the coin's number: 0, 1, 2.
    int extar = 0;
    // Grows before each coin. Three coins landing in order, the third on the last letter, get
    // 0.006, 0.012 and 0.024.
    float delayTime = 0;
};

namespace {
constexpr float kFlyWait = 0.26f, kFlyStagger = 2.2f, kFlyTextScale = 1.2f, kFlyLetterSize = 120;
constexpr float kLetterCoinStep = 0.006f, kWordCoinStep = 0.012f;
constexpr float kExtraWait = 0.32f, kExtraFlight = 0.68f, kExtraEndScale = 0.2f;
constexpr int kExtraPathPoints = 10;

// Flying texts are reused, and a flight leaves them shrunk, to 0.2 after creExtarFlyText. So
// scale, place, text, colour and size are all set afresh.
void showLetter(engine::Node& text, engine::Node* parent, const std::string& letter, Colour colour,
                glm::vec2 at) {
    if (parent) text.setParent(parent);
    text.setActive(true);
    text.localScale = glm::vec3(kFlyTextScale);
    text.localPosition = {0, 0, 0};
    text.rect.anchoredPosition = at;
    if (auto* label = text.get<engine::Text>()) {
        label->setText(letter);
        label->color = {colour.r, colour.g, colour.b, colour.a};
        label->settings.size = kFlyLetterSize;
    }
}
} // namespace

// Marks the cells as solved right away and lets only the picture follow, so the WinCheck later in
// the same call does not have to wait for the flight. A position that matches no cell is skipped.
void UIGame::creFlyText(int index, const std::string& word) {
    const int n = static_cast<int>(word.size());
    auto flight = std::make_shared<Flight>(Flight{word, index, 0, 0});
    std::vector<engine::Node*> texts = board::takeFlyTexts(n);
    const auto [firstX, step] = board::flyLetterStart(n);
    const float frame = node().scene().time().deltaTime;
    const std::vector<glm::vec2>& cells = (*cheatAnswerPos)[static_cast<std::size_t>(index)];
    GameUser& user = GameUser::Instance();
    for (int i = 0; i < n && static_cast<std::size_t>(i) < cells.size(); ++i) {
        auto target = std::find_if(blocks.begin(), blocks.end(), [&](const Block* b) {
            return b->Findpos == cells[static_cast<std::size_t>(i)];
        });
        if (target == blocks.end()) continue;
        Block& cell = **target;
        const int j = static_cast<int>(target - blocks.begin());
        cell.setType(Block::Solved);
        cell.setAnswer();
        cell.setDictionaryAnswer(word);
        if (cell.returnIsPupa()) user.setPupaIndex(cell.Index);
        const bool last = i == n - 1;
        engine::Node* text =
            static_cast<std::size_t>(i) < texts.size() ? texts[static_cast<std::size_t>(i)] : nullptr;
        // Without a text to fly the letter lands at once, so its coin, the cell's animation and
        // the last letter's follow-up still happen.
        if (!text) {
            letterArrived(flight, j, nullptr, last);
            continue;
        }
        showLetter(*text, TipLetter, word.substr(static_cast<std::size_t>(i), 1), creFlyTextColor,
                   {firstX + static_cast<float>(i) * step, 0});
        const float scale = cell.node().localScale.x;
        engine::tween::scale(*text, glm::vec3(kFlyTextScale * scale * 0.5f), 0.1f).setDelay(kFlyWait);
        // With areaLength 8, a cell at y 5 adds 3 times flyTextSpaceTime. At 1/60 s a frame,
        // letter 3 adds 3 * 2.2 / 60 = 0.11 s, so letters bound for one row land one after
        // another.
        const float time =
            flyTextTime +
            static_cast<float>(areaLength - static_cast<int>(cell.Findpos.y)) * flyTextSpaceTime +
            frame * static_cast<float>(i) * kFlyStagger;
        engine::tween::moveWorld(*text, cell.node().worldPosition(), time)
            .setDelay(kFlyWait)
            .setEase(engine::Ease::OutSine)
            .onComplete([h = node().handle(), flight, j, t = text->handle(), last] {
                if (h) h->get<UIGame>()->letterArrived(flight, j, t.get(), last);
            });
    }
    if (rankNoticeDue()) board::rankUpBubble(index);
}

bool UIGame::rankNoticeDue() const {
    const GameUser& user = GameUser::Instance();
    return user.shouldShowLevelUpNotice && nowlevel == user.noticeLevel;
}

void UIGame::letterArrived(const std::shared_ptr<Flight>& flight, int j, engine::Node* text, bool last) {
    if (text) {
        board::returnFlyText(*text);
        text->setActive(false);
    }
    // The board may have been left or moved on while the letter flew.
    if (j < 0 || static_cast<std::size_t>(j) >= blocks.size()) return;
    Block& cell = *blocks[static_cast<std::size_t>(j)];
    if (cell.returnSpecial() && cell.coinStarPos) {
        flight->delayTime += last ? kWordCoinStep : kLetterCoinStep;
        board::coinFly(cell.coinStarPos->worldPosition(), extarFlyTime, flight->delayTime, flight->extar);
        ++flight->extar;
    }
    if (cell.returnIsPupa()) pupaCollected(cell);
    cell.UpdateAniState(Block::Solved, true);
    // What concerns the whole word waits for its last letter.
    if (!last) return;
    checkComboo(flight->word, flight->index);
    CheckCrossTip(flight->index);
    lastOperaStr = flight->word;
    lastIndex = flight->index;
}

void UIGame::creExtarFlyText(const std::string& word) {
    // Counted before a text is sought, so a bonus word with none free to fly still counts.
    ++boundWordNum;
    std::vector<engine::Node*> texts = board::takeFlyTexts(1);
    if (texts.empty() || !texts.front()) return;
    engine::Node& text = *texts.front();
    showLetter(text, TipLetter, word, creFlyTextColor, {0, 0});
    // The shrink and the path share the same wait and length, so both end after 0.32 + 0.68 = 1 s.
    engine::tween::scale(text, glm::vec3(kExtraEndScale), kExtraFlight).setDelay(kExtraWait);
    const glm::vec3 from = text.worldPosition();
    // Without a target the path ends where it starts, and the word shrinks on the spot.
    const glm::vec3 to = btnExtraWordText ? btnExtraWordText->node().worldPosition() : from;
    auto path = Belizer::GetBeizerList(from, {to.x, from.y, 0}, to, kExtraPathPoints);
    engine::tween::path(text, path, kExtraFlight, engine::tween::Space::World)
        .setDelay(kExtraWait)
        .setEase(engine::Ease::OutSine)
        .onComplete([h = node().handle(), t = text.handle()] {
            if (!h || !t) return;
            board::returnFlyText(*t.get());
            t->setActive(false);
        });
}
