/*
 * Fills the rows of the quote mode's chapter list and their level cells. ChapterCells gathers a
 * chapter's levels with the letters kept for them; ListItem19::SetItemData lays out the row and
 * its lock state and passes each visible cell its data through ListItem20::Init. Progress is read
 * from the shared GameUser at that moment, so a row shows new progress once it is set again.
 * starLevelIndex stores the chosen level and then calls onStart.
 */
#include "quote/chapter_items.h"

#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "look/palette.h"
#include "quote/quote_rules.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/trigonometric.hpp>
#include <string>

namespace {

constexpr float kChapter0Height = 325, kChapterHeight = 650, kRowWidth = 1320;
constexpr float kTitleY = 150;
constexpr float kUpperY = 130, kLowerY = -130;
constexpr int kCellsPerLine = 4;
constexpr float kLockedNumber = 50;
// The number shrinks with its digits and the letters around it: level 12 with 3 letters gets 62 -
// 2 * 2 - 4 * 3 = 46.
constexpr float kReachedNumber = 62, kPerDigit = 2, kPerLetter = 4;
constexpr float kLetterSize = 80;
constexpr float kBehindLetters = 0.15f;

int Digits(int n) {
    return static_cast<int>(std::to_string(n).size());
}

} // namespace

std::vector<QuoteLevelItemsData> ChapterCells(int chapter,
                                              const std::vector<std::vector<std::string>>& firstBlankChars) {
    std::vector<QuoteLevelItemsData> cells;
    const int first = quote_rules::ChapterFirstLevel(chapter);
    for (int n = first; n < first + quote_rules::ChapterLevelCount(chapter); ++n) {
        const auto at = static_cast<std::size_t>(n);
        // A level past the end of firstBlankChars still gets a cell, with no letters.
        cells.push_back({at < firstBlankChars.size() ? firstBlankChars[at] : std::vector<std::string>{}, n});
    }
    return cells;
}

void ListItem20::Init(const std::vector<std::string>& answer, int _levelName) {
    showIndex = 0;
    for (std::size_t k = 0; k < levelLetter.size(); ++k) {
        const bool shown = k < answer.size();
        levelLetter[k]->setText(shown ? answer[k] : "");
        // Counts the letters on show, at most one per text object; setAnswer spaces the circle by
        // it and so has to run afterwards.
        showIndex += shown;
    }
    // Levels count from 0 inside and from 1 on the cell.
    levelName = _levelName + 1;
    LevelIndex = _levelName;
    levelNameText->setText(std::to_string(levelName));
    setAnswer();
    const GameUser& user = GameUser::Instance();
    // Once curInLevel has run past the unlocked levels, the last one stays marked: with 20
    // unlocked, 20 gives 19.
    const int current = user.curInLevel >= user.quoteUnlockLevelCount ? user.curInLevel - 1 : user.curInLevel;
    UpdateAniState(LevelIndex == current ? 1 : 0);
    const bool reached = LevelIndex <= user.quoteLevelProcess;
    levelContent->setActive(reached);
    levelNameText->settings.size = reached
                                       ? kReachedNumber - kPerDigit * static_cast<float>(Digits(levelName)) -
                                             kPerLetter * static_cast<float>(showIndex)
                                       : kLockedNumber;
    levelNameText->setAlpha(reached ? kBehindLetters : 1);
}

void ListItem20::setAnswer() {
    for (int k = 0; k < showIndex; ++k) {
        engine::Text& letter = *levelLetter[static_cast<std::size_t>(k)];
        letter.settings.size = kLetterSize - kPerLetter * static_cast<float>(showIndex);
        // Clockwise from angle: with 4 letters and the default 90 they stand at 90, 0, -90 and
        // -180 degrees, the first on top. With no letters the loop does not run, so nothing is
        // divided by zero.
        const float theta =
            glm::radians(angle - 360.0f / static_cast<float>(showIndex) * static_cast<float>(k));
        letter.node().rect.anchoredPosition = {r * std::cos(theta), r * std::sin(theta)};
    }
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the parameter keeps the name the level cells share
void ListItem20::UpdateAniState(int _Anistate) {
    // Other values leave the state and colour as they were.
    if (_Anistate != 0 && _Anistate != 1) return;
    aniState = _Anistate;
    if (face) face->color = aniState == 1 ? look::palette::gold : look::palette::cream;
}

void ListItem20::starLevelIndex() {
    GameUser& user = GameUser::Instance();
    // Ignores a cell not yet filled (-1) and a level past the player's progress.
    if (LevelIndex < 0 || LevelIndex > user.quoteLevelProcess) return;
    if (VelmorGame::GameMusic::instance)
        VelmorGame::GameMusic::instance->playMusicSound(VelmorGame::GameMusic::BTN_CLICK);
    // Stored and saved before onStart, so the callback finds the new level in GameUser.
    user.curInLevel = LevelIndex;
    GameUser::Save();
    if (onStart) onStart(LevelIndex);
}

void ListItem19::SetItemData(const std::vector<QuoteLevelItemsData>& chapData_parts, int, int chapter) {
    index = chapter;
    const GameUser& user = GameUser::Instance();
    // Chapters count from 0: with 2 unlocked, chapters 0 and 1 are open and 2 is locked.
    lockContent->setActive(chapter >= user.quoteUnlockChapterCount);
    unLockContent->setActive(chapter < user.quoteUnlockChapterCount);
    lockText->setText(quote_rules::LockText(user));
    if (classicText) classicText->setText(fmt::format("LEVEL {}", user.levelProcress + 1));
    const bool first = chapter == 0;
    node().rect.sizeDelta = {kRowWidth, first ? kChapter0Height : kChapterHeight};
    // The row given chapter 0 takes the heading as its child. A row given another chapter hides
    // the heading only while still its parent, so it leaves alone one that has moved elsewhere.
    if (title && first) {
        title->setParent(&node());
        title->rect.anchorMin = title->rect.anchorMax = {0.5f, 1}; // above the row, in the list's top padding
        title->rect.anchoredPosition = {0, kTitleY / 2};
        title->setActive(true);
    } else if (title && title->parent() == &node()) {
        title->setActive(false);
    }
    for (std::size_t k = 0; k < items.size(); ++k) {
        engine::Node& cell = items[k]->node();
        const bool shown = k < chapData_parts.size();
        cell.setActive(shown);
        if (!shown) continue;
        // Chapter 0 has a single line in the middle; elsewhere cells 0 to 3 stand at 130 and the
        // rest at -130. The x position is left alone.
        cell.rect.anchoredPosition.y = first ? 0 : (static_cast<int>(k) < kCellsPerLine ? kUpperY : kLowerY);
        items[k]->Init(chapData_parts[k].parts, chapData_parts[k].levelIndex);
    }
}

void ListItem19::GotoClassic() {
    if (onClassic) onClassic();
}
