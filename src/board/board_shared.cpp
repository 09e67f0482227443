/*
 * Holds helpers for running a crossword board: access to pools, theme, sound and top bar through
 * the global UIControl, and the logic for swiping letters, shaking words, growing cells and
 * filling the victory panel. The control is looked up afresh on each call and may be null; the
 * wrappers then do nothing or return null, an empty list or a default theme. The swipe code works
 * on vectors and text owned by the caller and changes them in place.
 */
#include "board/board_shared.h"

#include "board/block.h"
#include "board/board_wiring.h"
#include "board/borrowed_level.h"
#include "board/game_letter.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "screens/ui_theme.h"
#include "screens/ui_top.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace board {
namespace {
constexpr float kShakeStep = 0.1f;
constexpr std::size_t kSelectSounds = 7;
constexpr int kLastSelectSound = 8;
} // namespace

UIControl* control() {
    return UIControl::selfInstance;
}

namespace {
UITheme* themeScreen() {
    UIControl* c = control();
    return c ? c->uITheme : nullptr;
}
} // namespace

GameMap* gameMap() {
    UIControl* c = control();
    return c ? c->gameMap : nullptr;
}

// Returns an empty list without a control, so callers must go by the size of the result and not by
// n.
std::vector<Block*> takeBlocks(int n) {
    UIControl* c = control();
    return c ? c->getBlockPool<Block>(n) : std::vector<Block*>{};
}

std::vector<GameLetter*> takeLetters(int n) {
    UIControl* c = control();
    return c ? c->getLetterPool<GameLetter>(n) : std::vector<GameLetter*>{};
}

// Only moves the node under the pool's parent. Scale, offset and letter stay as they were, which
// is why growCell resets the transform on reuse.
void returnBlock(Block& cell) {
    if (UIControl* c = control()) cell.node().setParent(c->blockPool.get());
}

void returnLetter(GameLetter& letter) {
    if (UIControl* c = control()) letter.node().setParent(c->letterPool.get());
}

LevelTheme theme() {
    UIControl* c = control();
    return c ? fromControl(*c) : LevelTheme{};
}

void playSound(std::string_view name) {
    if (VelmorGame::GameMusic::instance) VelmorGame::GameMusic::instance->playMusicSound(name);
}

void showAds() {
    if (UIControl* c = control()) c->ShowAds([] {});
}

void updateTop() {
    UIControl* c = control();
    if (c && c->uITop) c->uITop->UpdateMoney();
}

void showTheme() {
    UITheme* shown = themeScreen();
    if (!shown) return;
    // The dereference holds because themeScreen returned a screen, which it can do only when there
    // is a control.
    const UIControl& c = *control();
    shown->Init(c.useImagePath, c.useImageNextPath, c.useParticcaleName);
    if (shown->animator) shown->animator->setTrigger("Open");
}

void chapterEnded(const std::string& bigTitle, const std::string& secTitle, const std::string& information) {
    UITheme* shown = themeScreen();
    if (!shown) return;
    if (shown->bigTitle) shown->bigTitle->setText(bigTitle);
    if (shown->secTitle) shown->secTitle->setText(secTitle);
    if (shown->information) shown->information->setText(information);
}

void levelPass() {
    if (UITheme* shown = themeScreen()) shown->levelPassAni(control()->useParticcaleName);
}

// Stores pointers into the level, not copies, so the level must stay alive and in place while they
// are used. Width and height are copied and would not follow a later change.
void BorrowedLevel::borrowLevel(const GameLevel& level) {
    answerList = &level.levelAsnwer;
    levelData = &level.levelData;
    speciladData = &level.specialData;
    answerString = &level.answerString;
    cheatAnswer = &level.levelAnswers;
    cheatAnswerPos = &level.levelDatas;
    areaWidth = level.width;
    areaLength = level.height;
}

// Without a canvas, or when the point cannot be mapped, the input comes back unchanged and is
// still in screen coordinates.
glm::vec3 screenToWorld(const engine::Node& node, glm::vec3 screen) {
    const engine::Canvas* canvas = engine::Canvas::of(node);
    if (!canvas) return screen;
    auto local = canvas->toLocal(canvas->node(), glm::vec2(screen));
    return local ? canvas->node().localToWorld({*local, 0}) : screen;
}

// Untaken letters under the finger are added, several in one call if they overlap; a letter
// already taken ends the scan. With 2, 0, 3 chosen and the finger on 2, AllAfter gives back 3 and
// 0, while the other rule does nothing, as it steps back only to the letter just before the last.
void pickLetters(const Swipe& swipe, glm::vec2 finger, float radius, GiveBack rule,
                 const std::function<void(int)>& taken) {
    std::vector<int>& chosen = swipe.saveIndex;
    auto letterAt = [&](int index) -> GameLetter& { return *swipe.letters[static_cast<std::size_t>(index)]; };
    auto giveBackLast = [&] {
        GameLetter& given = letterAt(chosen.back());
        given.UpdateState(swipe.givenBackState);
        // Cuts the letter's own length off the end, since a letter may be longer than one char.
        // This relies on touchText being built in the same order as chosen; the minimum keeps the
        // subtraction from wrapping.
        swipe.touchText.erase(swipe.touchText.size() -
                              std::min(swipe.touchText.size(), given.letter().size()));
        chosen.pop_back();
    };
    for (std::size_t i = 0; i < swipe.letters.size(); ++i) {
        GameLetter& letter = *swipe.letters[i];
        // Both points are in world coordinates, so finger must be converted first; a distance
        // equal to the radius is a miss.
        if (glm::distance(glm::vec2(letter.node().worldPosition()), finger) >= radius) continue;
        const int index = static_cast<int>(i);
        const auto at = std::find(chosen.begin(), chosen.end(), index);
        if (at == chosen.end()) {
            swipe.touchText += letter.letter();
            letter.UpdateState(GameLetter::Open);
            chosen.push_back(index);
            swipe.DrawStarPos = letter.node().rect.anchoredPosition;
            // Runs last, so the callback already sees the letter in the text and in the chosen
            // list.
            taken(index);
            continue;
        }
        // chosen cannot be empty here because index was found in it. The size test keeps end() - 2
        // within the list.
        const bool back = rule == GiveBack::AllAfter ? chosen.back() != index
                                                     : chosen.size() >= 2 && at == chosen.end() - 2;
        if (back) {
            // Stops without an emptiness test because index lies before the last entry and is
            // reached before the list runs out.
            do
                giveBackLast();
            while (chosen.back() != index);
            swipe.DrawStarPos = letterAt(chosen.back()).node().rect.anchoredPosition;
        }
        break;
    }
}

// One chain sound a letter up to seven, then the last one.
std::string selectSound(std::size_t count) {
    // Three letters give "letter_select_03", seven give "letter_select_07", and eight or more stay
    // at "letter_select_08".
    return fmt::format("letter_select_{:02}",
                       count > kSelectSounds ? kLastSelectSound : static_cast<int>(count));
}

// Gives a start and a step: 4 letters yield {-110, 80} and 5 yield {-190, 86}.
std::pair<float, float> flyLetterStart(int n) {
    if (n == 1) return {0, 0};
    const int pairs = n / 2; // whole pairs: the odd letter sits in the middle
    if (n % 2 == 0) return {50 - static_cast<float>(pairs) * 80, 80};
    return {-static_cast<float>(pairs) * 84 - 22, 86};
}

// Cells are matched by grid position and not by pointer, so each active cell on a square of the
// word shakes. A word of one cell counts as horizontal.
void shakeWord(const std::vector<Block*>& word, const std::vector<Block*>& cells) {
    if (word.empty()) return;
    const bool vertical = word.size() > 1 && word[0]->Findpos.x == word[1]->Findpos.x;
    const glm::vec3 step = vertical ? glm::vec3(0, kShakeStep, 0) : glm::vec3(kShakeStep, 0, 0);
    for (const Block* member : word) {
        for (Block* cell : cells) {
            if (!cell->node().activeInHierarchy() || cell->Findpos != member->Findpos) continue;
            glm::vec3 p = cell->node().worldPosition();
            cell->creColorTweeen({p, p - step, p + step, p - step, p});
        }
    }
}

engine::Tween& growCell(Block& cell, engine::Node* parent, float scale, float seconds) {
    engine::Node& n = cell.node();
    if (parent) n.setParent(parent);
    n.setActive(true);
    n.rect.anchorMin = n.rect.anchorMax = {0.5f, 0.5f};
    // Must come before the resets below, or a tween still running could overwrite the new position
    // and scale.
    n.scene().tweens().killAll(n);
    // A pooled cell keeps the offset its last fly-out left; it starts again from its anchored place.
    n.localPosition = {0, 0, 0};
    n.localScale = {0, 0, 1};
    return engine::tween::scale(n, {scale, scale, 1}, seconds);
}

std::string points(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Puts a comma where the digits left are a multiple of three: 1234567 gets one before the
        // 2 and one before the 5, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// Returns the width of one gift step, or 0 if the level is not new or the goal is 0. The bar is
// set one step short, leaving that step for the caller to add: with gift 3 of 5 it shows two
// fifths and returns one fifth. A return of 0 also leaves the bar empty.
float fillVictoryPanel(const VictoryPanel& panel, const std::string& title, const std::string& section,
                       bool isNew, bool giftOpen) {
    const GameUser& user = GameUser::Instance();
    if (panel.brillanceText)
        panel.brillanceText->setText(points(static_cast<long long>(user.Brilliance - user.BrilliancePool)));
    if (panel.BarText) panel.BarText->setText(fmt::format("{} {}/{}", section, user.gift.x, user.gift.y));
    if (panel.btnNextText)
        panel.btnNextText->setText(giftOpen ? "COLLECT" : fmt::format("LEVEL {}", user.levelProcress + 1));
    if (panel.VictoryText) panel.VictoryText->setText(title + " COMPLETE");
    float space = 0;
    if (isNew && user.gift.y > 0) space = kGiftBarWidth / user.gift.y;
    if (panel.barSize) {
        panel.barSize->rect.sizeDelta =
            space > 0 ? glm::vec2{std::min(space * (user.gift.x - 1), kGiftBarWidth), kGiftBarHeight}
                      : glm::vec2{0, 0};
    }
    return space;
}

} // namespace board
