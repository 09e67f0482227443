#pragma once

#include <string>
#include <vector>

class GameUser;
namespace platform {
class Random;
}

// The bookkeeping of quote mode that the screens share: saved state, counters, pacing, unlock, labels.
namespace quote_rules {

inline constexpr int kLastLevel = 2003;
inline constexpr int kTutorialLevels = 4;

// What a blank shows when its level opens.
enum class Cover { Solved = 0, Hinted = 1, Empty = -1 };

// A level number the quote screen can build: above the last is the last.
int ClampLevel(int level);

// The frontier level's saved state fits a level with these answers: one solved flag and one hint count
// per blank, counts within the answer, and not every blank solved. A state that does not fit is
// dropped, so that the level starts afresh.
bool SavedStateFits(const GameUser& user, const std::vector<std::string>& answers);
// The cover of every blank on opening; on the frontier without a saved state, one 0 a blank is stored.
std::vector<Cover> OpenBlanks(GameUser& user, bool replay, const std::vector<std::string>& answers);
// A frontier level opened but not progressed leaves no saved state. True when it was emptied.
bool ForgetUntouchedState(GameUser& user);

// The level's counters start from the stored totals, which already hold them; leaving stores the totals.
struct Counters {
    int tips = 0, wrong = 0, play = 0;
    static Counters Stored(const GameUser& user);
    void Store(GameUser& user) const;
};

// Letter indices of a shuffle, in cycle order: 2 to n distinct of n. Empty for a wheel with no other order.
std::vector<int> ShuffleCycle(int letters, platform::Random& random);

// Counts a win towards the next interstitial; true when one is now due.
bool CountWinForAds(GameUser& user);
// Books the frontier or replay step of a won level (not the points).
void AdvanceAfterWin(GameUser& user);
// Unlocks the next chapter; false when all are unlocked.
bool UnlockNextChapter(GameUser& user);

// Chapters and the chapter list.
int ChapterFirstLevel(int chapter);
int ChapterLevelCount(int chapter);
int ChapterRows(const GameUser& user);
// The row "go to bottom" shows: the locked row, or the last one when every chapter is unlocked.
int BottomRow(const GameUser& user);
std::string LockText(const GameUser& user);

// Labels.
std::string LevelText(int level);
std::string VictoryLevelText(int level);
std::string NextLevelText(const GameUser& user, int level);
int VictoryFontSize(std::size_t quoteLength);
// A level number as analytics reports it: "n" and six digits.
std::string GameId(int level);

} // namespace quote_rules
