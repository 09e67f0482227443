#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class FirebaseManager;
struct LevelGift;

// What the profile asks of the screens and managers of the running game. The profile also runs alone
// (tools, tests): without the game's controller, or without the screen asked, a call does nothing and
// a question gets the answer of an empty game.
namespace profile_calls {

// The remote values as the cloud start-up read them; their start values until it has.
const FirebaseManager& remote();
const std::vector<LevelGift>& levelGifts(); // the controller's gift table; empty without one
int answerCount();                          // words of the level on the board; 0 without a board
// The level select's page of `level` and its place on that page; nothing without a level map.
std::optional<std::pair<int, int>> pageOfLevel(int level);
void showLevelGift(int icon, const std::string& text, bool coinIcon);
void refreshTopBar();
// After a booster unlock the board re-arms its tool buttons once the dialog the purchase came from
// closes: the shop when it is open, else (for an offer) the purchase result.
void refreshToolsOnClose(bool offer);

void addContestPoints(int points);
void initContestRobots();
void clearLastContest();
void uploadMetaData();
void refreshMonthRank();

} // namespace profile_calls
