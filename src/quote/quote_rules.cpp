/*
 * Keeps the rules of quote progress: which blanks open solved or hinted, what a win changes, when
 * chapters unlock and ads are due, and how levels are numbered in texts. The functions hold no
 * state of their own and work on the GameUser they are given. Its two saved lists carry one number
 * per blank, solved or not and hints shown, and are filled and emptied together. Some functions
 * call GameUser::Save themselves; AdvanceAfterWin does not.
 */
#include "quote/quote_rules.h"

#include "foundation/player/game_user.h"
#include "platform/clock.h"

#include <algorithm>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace quote_rules {

namespace {

constexpr int kFirstChapterLevels = 4;

struct VictorySize {
    std::size_t below;
    int size;
};
// The first step that fits wins, so the limits must rise: a length of 149 gives 70, 150 gives 60,
// and 180 falls through to 55.
constexpr VictorySize kVictorySizes[] = {{150, 70}, {180, 60}};
constexpr int kVictorySmallest = 55;

void EmptySavedState(GameUser& user) {
    user.quoteLevelState.clear();
    user.quoteLevelTipState.clear();
}

} // namespace

int ClampLevel(int level) {
    return std::min(level, kLastLevel);
}

// A hint count must stay below the answer's length: for "cat" 0 to 2 fit and 3 does not. At least
// one blank must be open, so a fully solved state is refused.
bool SavedStateFits(const GameUser& user, const std::vector<std::string>& answers) {
    const auto& solved = user.quoteLevelState;
    const auto& tips = user.quoteLevelTipState;
    if (solved.size() != answers.size() || tips.size() != answers.size()) return false;
    bool open = false;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (solved[i] != 0 && solved[i] != 1) return false;
        if (tips[i] < 0 || tips[i] >= static_cast<int>(answers[i].size())) return false;
        open = open || solved[i] == 0;
    }
    return open;
}

std::vector<Cover> OpenBlanks(GameUser& user, bool replay, const std::vector<std::string>& answers) {
    std::vector<Cover> covers(answers.size(), Cover::Empty);
    // A replay starts empty and leaves the saved lists alone, which describe the level in
    // progress.
    if (replay) return covers;
    // One filled list is enough to count as saved; the size check then refuses the unequal pair.
    // Past this block both lists are empty or both fit the answers.
    const bool saved = !user.quoteLevelState.empty() || !user.quoteLevelTipState.empty();
    if (saved && !SavedStateFits(user, answers)) {
        spdlog::error("Quote level {}: the saved state does not fit the level; it starts afresh",
                      user.quoteLevelProcess);
        EmptySavedState(user);
    }
    if (user.quoteLevelState.empty()) {
        user.quoteLevelState.assign(answers.size(), 0);
        user.quoteLevelTipState.assign(answers.size(), 0);
        GameUser::Save();
        return covers;
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (user.quoteLevelState[i] == 1) {
            covers[i] = Cover::Solved;
        } else if (user.quoteLevelTipState[i] > 0) {
            covers[i] = Cover::Hinted;
        }
    }
    return covers;
}

// Drops a state in which nothing was solved or hinted. The check for empty lists is needed because
// all_of is true for them, which would report and save a change that never happened.
bool ForgetUntouchedState(GameUser& user) {
    auto zero = [](const std::vector<int>& list) {
        return std::ranges::all_of(list, [](int v) { return v == 0; });
    };
    if (user.quoteLevelState.empty() || user.quoteLevelTipState.empty()) return false;
    if (!zero(user.quoteLevelState) || !zero(user.quoteLevelTipState)) return false;
    EmptySavedState(user);
    GameUser::Save();
    return true;
}

Counters Counters::Stored(const GameUser& user) {
    return {user.GetGameDataCatch("QuoteTip"), user.GetGameDataCatch("QuoteWrong"),
            user.GetGameDataCatch("QuotePlay")};
}

void Counters::Store(GameUser& user) const {
    user.SetGamePlayCatch("QuoteTip", tips);
    user.SetGamePlayCatch("QuoteWrong", wrong);
    user.SetGamePlayCatch("QuotePlay", play);
}

// Picks between 2 and `letters` different indices in random order. With 5 letters and a count of
// 3, the draws 4, 1, 4, 0 give {4, 1, 0}. The count never exceeds the letters, so enough untaken
// indices remain.
std::vector<int> ShuffleCycle(int letters, platform::Random& random) {
    if (letters < 2) return {};
    const int count = random.rangeInclusive(2, letters);
    std::vector<int> cycle;
    std::vector<bool> taken(static_cast<std::size_t>(letters), false);
    while (static_cast<int>(cycle.size()) < count) {
        const int index = random.rangeExclusive(0, letters);
        if (taken[static_cast<std::size_t>(index)]) continue;
        taken[static_cast<std::size_t>(index)] = true;
        cycle.push_back(index);
    }
    return cycle;
}

// With intervals {3, 5} an ad is due at the third win, again five wins later, and then after
// three. The list needs at least one entry, as the clamp and the modulo both use its size.
bool CountWinForAds(GameUser& user) {
    const int entries = static_cast<int>(user.quoteAdInterval.size());
    user.quoteIntervalIndex = std::clamp(user.quoteIntervalIndex, 0, entries - 1);
    ++user.curIntervalAccum;
    const bool due =
        user.curIntervalAccum >= user.quoteAdInterval[static_cast<std::size_t>(user.quoteIntervalIndex)];
    if (due) {
        user.curIntervalAccum = 0;
        user.quoteIntervalIndex = (user.quoteIntervalIndex + 1) % entries;
    }
    user.shouldADsShow = due;
    GameUser::Save();
    return due;
}

void AdvanceAfterWin(GameUser& user) {
    // Winning an earlier level only moves on to the next one. Returning here keeps the saved state
    // of the level in progress.
    if (user.curInLevel < user.quoteLevelProcess) {
        ++user.curInLevel;
        return;
    }
    if (user.quoteLevelProcess < user.quoteUnlockLevelCount) {
        ++user.quoteLevelProcess;
        ++user.quoteLevelPerMonth;
        user.curInLevel = user.quoteLevelProcess;
    }
    // Also reached when no further level is unlocked; the same level then opens afresh.
    EmptySavedState(user);
}

bool UnlockNextChapter(GameUser& user) {
    if (user.quoteUnlockChapterCount >= user.quoteLevelsAllChapterCount) return false;
    ++user.quoteUnlockChapterCount;
    user.quoteUnlockLevelCount += user.firstUnlockQuote ? kFirstChapterLevels : user.quoteLevelsInChapter;
    user.firstUnlockQuote = false;
    GameUser::Save();
    return true;
}

// The first chapter has four levels and the others eight: chapter 0 starts at 0, chapter 1 at 4
// and chapter 2 at 8 * 2 - 4 = 12.
int ChapterFirstLevel(int chapter) {
    return chapter == 0 ? 0 : 8 * chapter - 4;
}
int ChapterLevelCount(int chapter) {
    return chapter == 0 ? kFirstChapterLevels : 8;
}

// One locked row follows the unlocked chapters while any remain: 3 of 10 give 4 rows, 10 of 10
// give 10.
int ChapterRows(const GameUser& user) {
    const int unlocked = std::clamp(user.quoteUnlockChapterCount, 0, user.quoteLevelsAllChapterCount);
    return unlocked < user.quoteLevelsAllChapterCount ? unlocked + 1 : unlocked;
}

int BottomRow(const GameUser& user) {
    return std::max(0, ChapterRows(user) - 1);
}

std::string LockText(const GameUser& user) {
    return fmt::format("Solve level {} to unlock more",
                       user.quoteUnlockLevel + user.quoteUnlockChapterCount * user.quotoSpaceLevel);
}

std::string LevelText(int level) {
    return fmt::format("QUOTE {}", level + 1);
}
std::string VictoryLevelText(int level) {
    return fmt::format("QUOTE {} COMPLETE", level + 1);
}

// `level` counts from 0, so the next level is shown as level + 2. With 4 unlocked, level 2 gives
// "QUOTE 4" and level 3 gives "Unlock More".
std::string NextLevelText(const GameUser& user, int level) {
    return user.quoteUnlockLevelCount < level + 2 ? "Unlock More" : fmt::format("QUOTE {}", level + 2);
}

std::string GameId(int level) {
    return fmt::format("n{:06d}", level);
}

int VictoryFontSize(std::size_t quoteLength) {
    for (const VictorySize& step : kVictorySizes) {
        if (quoteLength < step.below) return step.size;
    }
    return kVictorySmallest;
}

} // namespace quote_rules
