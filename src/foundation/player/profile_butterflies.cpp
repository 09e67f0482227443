/*
 * Runs the profile's calendar events: butterfly runs on Tuesday and Wednesday, a weekend contest
 * and a Monday cross tip. During a run, collected pupae turn into butterflies due.
 * creNewOneButterfly puts a kind in waitforUnlockButterId; getNewButterData then spends one
 * butterfly and calls haveMergerButterfly, which merges it with matching ones and stores the
 * result in the tree numbered by butterActicity. The kind must be picked first, since the merge
 * reads it from that field. The contest lives in a flag and a text end time, from which its check
 * decides whether to start, keep, restart or end it.
 */
#include "cloud/firebase_manager.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "foundation/player/profile_calls.h"
#include "foundation/player/profile_dates.h"
#include "foundation/player/profile_events.h"
#include "meta/ui_activity_new_pupa.h"
#include "meta/ui_butterfly.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kTreeCount = 4;
constexpr int kTopTreeLevel = 7;
// A tree's level is the number of these values below its next id: 4 gives level 0, 5 gives 1 and
// 50 gives 7. The list needs kTopTreeLevel entries; with fewer, checkTreeLevel could not bring a
// tree to the top and activeTree would not move on.
constexpr std::array kTreeThresholds{4, 9, 15, 22, 30, 39, 49};
constexpr int kPupaePerButterfly = 20;
constexpr int kTopMergeLevel = 2;
constexpr int kNoRun = 90000;
// Kinds for a tree's next ids 0, 1 and 2. The second butterfly repeats kind 0, so it merges with
// the first into level 1.
constexpr std::array kFirstKinds{0, 0, 1};
constexpr std::array<std::pair<int, int>, 3> kKindsByPupaType{{{0, 2}, {3, 5}, {6, 8}}};

enum Weekday { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Saturday = 6 };

template <class T> bool contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Member pointers let the same code work on whichever tree is chosen. Several fields share a type,
// so swapped entries in kTrees would still compile.
struct TreeFields {
    int GameUser::*nextId;
    int GameUser::*level;
    std::vector<int> GameUser::*levels;
    std::vector<int> GameUser::*kinds;
    std::vector<int> GameUser::*ids;
    std::vector<std::string> GameUser::*names;
};

// A row's position is the tree number kept in butterActicity and the order in which activeTree
// fills the trees, so moving a row would point a stored number at another tree.
constexpr std::array<TreeFields, kTreeCount> kTrees{{
    {&GameUser::nextButterId, &GameUser::TreeLevel, &GameUser::butterflyLevel, &GameUser::butterflyKind,
     &GameUser::butterflyId, &GameUser::butterflyName},
    {&GameUser::forestNextButterId, &GameUser::forestTreelevel, &GameUser::forestButterflyLevel,
     &GameUser::forestButterflyKind, &GameUser::forestButterflyId, &GameUser::forestButterflyName},
    {&GameUser::gardenNextButterId, &GameUser::gardenTreeLevel, &GameUser::gardenButterflyLevel,
     &GameUser::gardenButterflyKind, &GameUser::gardenButterflyId, &GameUser::gardenButterflyName},
    {&GameUser::purpleGardenNextButterId, &GameUser::purpleGardenTreeLevel,
     &GameUser::purpleGardenButterflyLevel, &GameUser::purpleGardenButterflyKind,
     &GameUser::purpleGardenButterflyId, &GameUser::purpleGardenButterflyName},
}};

} // namespace

// One tree's fields; `valid` is false for a tree number outside 0 to 3.
struct GameUser::Tree {
    GameUser* user = nullptr;
    const TreeFields* f = nullptr;
    bool valid() const { return f != nullptr; }
    // These accessors follow f unchecked, so test valid() first. They return references, so
    // changes go straight into the profile.
    int& nextId() const { return user->*(f->nextId); }
    std::vector<int>& levels() const { return user->*(f->levels); }
    std::vector<int>& kinds() const { return user->*(f->kinds); }
    std::vector<int>& ids() const { return user->*(f->ids); }
    std::vector<std::string>& names() const { return user->*(f->names); }
    // A stored tree whose parallel lists differ in length is read only as far as all of them go.
    std::size_t count() const { return std::min({levels().size(), kinds().size(), ids().size()}); }
};

GameUser::Tree GameUser::tree(int index) {
    if (index < 0 || index >= kTreeCount) return {};
    return {this, &kTrees[static_cast<std::size_t>(index)]};
}

// Picks the first tree below the top level. The last tree is not tested and is returned even when
// it is full too.
int GameUser::activeTree() const {
    for (int t = 0; t < kTreeCount - 1; ++t) {
        if (this->*(kTrees[static_cast<std::size_t>(t)].level) < kTopTreeLevel) return t;
    }
    return kTreeCount - 1;
}

void GameUser::checkOpenActivityIndex() {
    butterActicity = activeTree();
}

// Resets the run only: pupae not yet converted and butterflies still due are lost, while those
// already in the trees stay.
void GameUser::clearActivityData() {
    waitforUnlockButterId = 0;
    InActivityCollectPupa = 0;
    pupaList.clear();
    NewActivitySaveDay.clear();
    ActivityCollectButterfly = 0;
    OpenActivityLevelIndex = kNoRun;
    Save();
}

// The butterfly screen shows the four trees' levels as the event's days begin.
void GameUser::showTreeLevels() const {
    if (auto* c = UIControl::selfInstance; c && c->uIButterfly)
        c->uIButterfly->updateTreeData(TreeLevel, forestTreelevel, gardenTreeLevel, purpleGardenTreeLevel,
                                       true);
}

void GameUser::startButterflyRun() {
    // Clearing comes first because it puts kNoRun in OpenActivityLevelIndex. With level 12 half
    // played the run opens at 13, otherwise at 12.
    clearActivityData();
    // A half-played level gets no pupae; the run's pupae start with the next one.
    OpenActivityLevelIndex = haveData ? levelProcress + 1 : levelProcress;
}

bool GameUser::checkButterflyEvent() {
    // A locked or switched-off event leaves the stored run as it is, unlike the other weekdays at
    // the end, which clear it.
    if (levelProcress < butterflyLockIndex || !profile_calls::remote().isactivity) return false;
    // One reading serves the whole check, so weekday and dates cannot disagree around midnight.
    const auto now = platform::Clock::current().now();
    const int day = profile_dates::weekday(now);
    const int plus1 = profile_dates::dayOfMonth(profile_dates::addDays(now, 1));
    const int plus2 = profile_dates::dayOfMonth(profile_dates::addDays(now, 2));
    const auto today = profile_dates::midnight(now);

    if (day == Tuesday) {
        showTreeLevels();
        activityEndTime = profile_dates::addDays(today, 2);
        if (!contains(NewActivitySaveDay, plus2)) {
            startButterflyRun();
            // Set after startButterflyRun, which empties the list, and saved again because its own
            // Save came earlier. Tuesday the 10th stores 12 and 11; on Wednesday the 11th plus1 is
            // 12, so the same run goes on.
            NewActivitySaveDay = {plus2, plus1};
            butterActicity = activeTree();
            Save();
        }
        if (contains(NewActivitySaveDay, plus1)) return true;
        // Reached when the list holds plus2 but not plus1, as when a run begun on a Wednesday left
        // a single day: a stored 12 met on Tuesday the 10th starts a new run.
        startButterflyRun();
        NewActivitySaveDay = {plus1, plus2};
        butterActicity = activeTree();
        Save();
        return true;
    }
    if (day == Wednesday) {
        showTreeLevels();
        // The same Thursday midnight that the Tuesday branch sets, so a run begun a day late ends
        // no later.
        activityEndTime = profile_dates::addDays(today, 1);
        if (contains(NewActivitySaveDay, plus1)) return true;
        startButterflyRun();
        NewActivitySaveDay = {plus1};
        butterActicity = activeTree();
        Save();
        return true;
    }
    clearActivityData();
    return false;
}

void GameUser::setPupaIndex(int _index) {
    auto it = std::find(pupaList.begin(), pupaList.end(), _index);
    if (it != pupaList.end()) pupaList.erase(it);
    Save();
}

void GameUser::addActivityPupa(int _count) {
    InActivityCollectPupa += _count;
    pupaCount += _count;
    refreshPupa();
}

void GameUser::refreshPupa() {
    // A loop, since one reward can pay for several: 18 held plus 25 makes 43, which gives 2
    // butterflies and leaves 3.
    while (InActivityCollectPupa >= kPupaePerButterfly) {
        InActivityCollectPupa -= kPupaePerButterfly;
        ++ActivityCollectButterfly;
    }
    Save();
}

// Only chooses the kind and adds nothing to the tree. With an invalid tree number the earlier
// choice stays.
void GameUser::creNewOneButterfly() {
    Tree t = tree(butterActicity);
    if (!t.valid()) return;
    const int k = t.nextId();
    if (k >= 0 && k < static_cast<int>(kFirstKinds.size())) {
        waitforUnlockButterId = kFirstKinds[static_cast<std::size_t>(k)];
        return;
    }
    const int type = UIControl::returnPupaType(0);
    // Types 1 and 2 draw from kinds 3 to 5 and 6 to 8; other types fall back to 0 to 2, which
    // keeps the index inside the table.
    auto [lo, hi] = kKindsByPupaType[type == 1 || type == 2 ? static_cast<std::size_t>(type) : 0];
    waitforUnlockButterId = platform::Random::current().rangeInclusive(lo, hi);
}

// The per-tree kind choices are one rule, asked for a named tree.
void GameUser::getAvataNewButter() {
    creNewOneButterfly();
}
void GameUser::getForestNewButterfly() {
    creNewOneButterfly();
}
void GameUser::getGardenNewButterfly() {
    creNewOneButterfly();
}
void GameUser::getPurpleGardenNewButterfly() {
    creNewOneButterfly();
}

void GameUser::getNewButterData() {
    if (ActivityCollectButterfly > 0) --ActivityCollectButterfly;
    haveMergerButterfly();
}

void GameUser::haveMergerButterfly() {
    const int kind = waitforUnlockButterId;
    envolutionLevel = 0;
    combineList.clear();
    Tree t = tree(butterActicity);
    int id = 0;
    if (t.valid()) {
        // Read before addButterflyTolist raises it, so the screen is given the id that was stored.
        id = t.nextId();
        findSampleLevel(kind, 0, t.ids(), t.kinds(), t.levels());
    }
    const std::vector<int> merged = combineList;
    // Removal waits until the search is over, because findSampleLevel reads the very lists that
    // shrink here.
    for (int gone : merged)
        removeButterflyList(gone);
    addButterflyTolist(id, kind, envolutionLevel, "");
    if (auto* c = UIControl::selfInstance; c && c->UIActivityNewPupa)
        c->UIActivityNewPupa->setButterData(id, kind, envolutionLevel, std::string{}, combineList);
}

// Collects in combineList the ids the new butterfly absorbs and raises envolutionLevel one step
// per level matched; the caller must reset both first. With kind 3 held at levels 0 and 1, a new
// one absorbs both and becomes level 2. With only level 1 held, nothing matches at 0 and it stays
// at 0. The search stops at level 2, so butterflies of that level are not absorbed.
void GameUser::findSampleLevel(int _kind, int _level, const std::vector<int>& Id1, const std::vector<int>& K1,
                               const std::vector<int>& L1) {
    const std::size_t n = std::min({Id1.size(), K1.size(), L1.size()});
    for (int L = _level; L != kTopMergeLevel && n > 0;) {
        bool added = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (K1[i] == _kind && L1[i] == L && !contains(combineList, Id1[i])) {
                combineList.push_back(Id1[i]);
                added = true;
            }
        }
        if (!added) return;
        envolutionLevel = ++L;
    }
}

void GameUser::removeButterflyList(int _id) {
    Tree t = tree(butterActicity);
    if (!t.valid()) return;
    auto& ids = t.ids();
    auto it = std::find(ids.begin(), ids.end(), _id);
    if (it == ids.end()) return;
    // The place is kept as an index because erasing from ids invalidates the iterator, and the
    // same place must go from all four lists to keep them parallel.
    const auto at = static_cast<std::size_t>(it - ids.begin());
    const auto eraseAt = [at](auto& list) {
        if (at < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    };
    eraseAt(ids);
    eraseAt(t.levels());
    eraseAt(t.kinds());
    eraseAt(t.names());
}

void GameUser::addButterflyTolist(int _id, int _kind, int _level, const std::string& name) {
    Tree t = tree(butterActicity);
    if (t.valid()) {
        t.levels().push_back(_level);
        t.kinds().push_back(_kind);
        t.ids().push_back(_id);
        t.names().push_back(name);
        // Grows with each addition and does not drop on a merge, so ids are not reused and the
        // tree level reflects butterflies added, not those still held.
        ++t.nextId();
    }
    profile_events::taEvent("unlock_butterfly", {{"game_id", profile_events::levelId(levelProcress)},
                                                 {"activity_index", butterActicity}});
    profile_events::at("af_unlock_butterfly");
    checkTreeLevel();
    Save();
}

GameUser::PlaceButterflies GameUser::placeButterflies(int place) {
    Tree t = tree(place);
    if (!t.valid()) return {};
    const auto n = static_cast<std::ptrdiff_t>(t.count());
    auto firstN = [n](const auto& list) {
        return std::decay_t<decltype(list)>(list.begin(), list.begin() + n);
    };
    std::vector<std::string> names = t.names();
    // count() leaves names out, so a short name list is padded with empty names instead of cutting
    // the other lists.
    names.resize(t.count());
    return {this->*(t.f->level), t.nextId(), firstN(t.ids()), firstN(t.kinds()), firstN(t.levels()), names};
}

void GameUser::checkTreeLevel() {
    // Levels are derived from nextId for all four trees, so a level set by hand is overwritten
    // here.
    for (const auto& f : kTrees) {
        const int added = this->*(f.nextId);
        const auto below = std::count_if(kTreeThresholds.begin(), kTreeThresholds.end(),
                                         [added](int threshold) { return threshold < added; });
        this->*(f.level) = std::min(static_cast<int>(below), kTopTreeLevel);
    }
}

// Weekend contest and cross tip.

void GameUser::endContest() {
    isInChampionshipVidizOvi = false;
    profile_calls::clearLastContest();
    spellScore = 0;
    robotInfo.clear();
    Save();
}

// Leaves the contest flag to the caller. Two days from Saturday or one from Sunday both give
// Monday 00:00.
void GameUser::startContest(int daysToMonday) {
    spellScore = 0;
    robotInfo.clear();
    spellEndTime = profile_dates::formatDateTime(
        profile_dates::midnight(profile_dates::addDays(platform::Clock::current().now(), daysToMonday)));
    profile_calls::initContestRobots();
    Save();
}

void GameUser::CheckVidizOviEvent() {
    // The level limit governs starting a contest only: one already running (a restored backup may be
    // below the limit) is still kept or ended.
    const bool mayStart = levelProcress >= spellLevelLimit;
    if (!mayStart && !isInChampionshipVidizOvi) return;
    const auto now = platform::Clock::current().now();
    const int day = profile_dates::weekday(now);
    if (day != Saturday && day != Sunday) {
        if (isInChampionshipVidizOvi)
            endContest();
        else
            Save();
        return;
    }
    const int daysToMonday = day == Saturday ? 2 : 1;
    const bool switchOn = profile_calls::remote().open_spell_out_android;
    if (isInChampionshipVidizOvi) {
        // An end time that does not read counts as passed, so the contest does not run for ever.
        auto end = profile_dates::parseDateTime(spellEndTime);
        if (end && now <= *end) {
            // A contest within its time goes on even if the remote switch has since been turned
            // off.
            profile_calls::initContestRobots();
            Save();
        } else if (!switchOn || !mayStart) {
            endContest();
        } else {
            // The flag is still set from an earlier weekend whose Monday has passed, so the old
            // contest is cleared and a new one takes its place.
            profile_calls::clearLastContest();
            startContest(daysToMonday);
        }
        return;
    }
    if (!switchOn) {
        Save();
        return;
    }
    isInChampionshipVidizOvi = true;
    startContest(daysToMonday);
}

bool GameUser::CheckCrossTipEvent() {
    const auto now = platform::Clock::current().now();
    if (levelProcress < crossTipLevelLimit || !profile_calls::remote().open_cross_tip_android ||
        profile_dates::weekday(now) != Monday)
        return false;
    // Tuesday 00:00, so repeated checks on one Monday write the same value.
    crossTipEndTime = profile_dates::formatDateTime(profile_dates::midnight(profile_dates::addDays(now, 1)));
    Save();
    return true;
}
