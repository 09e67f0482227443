/*
 * Books what play earns and spends: coins, boosters, level progress, gifts, points and the
 * per-level counters. passLevel is the centre: it raises progress, then opens features, pays the
 * gift row, computes points from that row's position and rebuilds the gift bar. Payments go
 * through the same add methods as other rewards, so events and saving follow along. Boosters are
 * asked for with usePromote and paid for in a second call. Screens are reached through
 * profile_calls or UIControl, with null checks where raw pointers are used.
 */
#include "board/ui_game.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "foundation/player/profile_calls.h"
#include "foundation/player/profile_dates.h"
#include "foundation/player/profile_events.h"
#include "foundation/utils.h"
#include "meta/reward_flight.h"
#include "meta/ui_gift_newhand.h"
#include "quote/ui_levels_challenge.h"
#include "quote/ui_quote_game.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <utility>

using profile_events::levelId;

namespace {

// A stored count near the top of int would wrap below zero on the next reward.
int saturatingAdd(int total, int amount) {
    // The sum is formed in 64 bits and clamped afterwards, so the maximum plus 5 stays at the
    // maximum.
    const long long sum = static_cast<long long>(total) + amount;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int kNewGiftHandCoins = 200;
constexpr int kNewGiftHandTips = 5;
constexpr int kStarterOfferLevel = 10;
constexpr int kStarterOfferDays = 3;
constexpr int kLevel80 = 80;
// Progress never equals a negative index, so the equality tests in passLevel no longer fire, and
// unlockBoosters sees the rocket index as already reached.
constexpr int kIntroDone = -100;
constexpr int kQuoteReplayPoints = 5;
constexpr int kQuoteNewPoints = 20;
constexpr int kFewestAnswers = 2;
constexpr int kRobotWordsMin = 9;
constexpr int kRobotWordsMax = 19;
constexpr int kQuoteLevelsHeldBack = 4;
constexpr int kFirstGiftBar = 4;
constexpr int kCoinTextPrefixBelow = 100;

// Points of a level are reckoned in 32-bit floats: 3.2 x 5 + 3 is 19, not 20.
int points(float factor, int words) {
    return static_cast<int>(std::ceil(factor * static_cast<float>(words) + 3.0f));
}

// std::abs has no valid result for the lowest int, which is mapped to the maximum instead.
int absolute(int money) {
    return money == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(money);
}

// Progress beyond the gift table reads its last row.
const LevelGift* giftRow(const std::vector<LevelGift>& rows, int index) {
    // An empty table gives null, which callers must handle. A negative index, meaning before the
    // first gift, reads the first row.
    if (rows.empty()) return nullptr;
    if (index < 0) index = 0;
    return &rows[std::min<std::size_t>(static_cast<std::size_t>(index), rows.size() - 1)];
}

// Takes the factor from the row being worked towards, one past giftIndex. Index -1 thus reads the
// first row, and an empty table gives 0, which leaves points() at its constant 3.
float pointFactor(const std::vector<LevelGift>& rows, int giftIndex) {
    const LevelGift* row = giftRow(rows, giftIndex + 1);
    return row ? row->point : 0.0f;
}

// The row reached at `level`: the one of that level, else the one before the first row beyond it.
int giftIndexAt(const std::vector<LevelGift>& rows, int level, int fallback) {
    // Needs rows in ascending level order. With rows at 5, 12 and 20, level 12 gives 1, level 15
    // also gives 1, and level 3 gives -1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].level == level) return static_cast<int>(i);
        if (rows[i].level > level) return static_cast<int>(i) - 1;
    }
    return fallback;
}

// Links a counter's text key to its profile field. `quote` decides which of the two clear methods
// resets it.
struct CounterKey {
    std::string_view type;
    int GameUser::*field;
    bool quote;
};

constexpr std::array kCounters{
    CounterKey{"Play", &GameUser::GamePlayTimeCatch, false},
    CounterKey{"Bound", &GameUser::GamePlayBoundNum, false},
    CounterKey{"Wrong", &GameUser::GamePlayWrongCatch, false},
    CounterKey{"Change", &GameUser::GamePlayChangeNum, false},
    CounterKey{"Tip", &GameUser::GamePlayTipsNum, false},
    CounterKey{"Rocket", &GameUser::GamePlayRocketNum, false},
    CounterKey{"Hummer", &GameUser::GamePlayHummerNum, false},
    CounterKey{"Dic", &GameUser::GamePlayDicNum, false},
    CounterKey{"WordDic", &GameUser::GamePlayWordDicNum, false},
    CounterKey{"QuotePlay", &GameUser::QuotePlayTimeCatch, true},
    CounterKey{"QuoteWrong", &GameUser::QuotePlayWrongCatch, true},
    CounterKey{"QuoteTip", &GameUser::QuotePlayTipsNum, true},
};

struct VungleLevel {
    int level;
    std::string_view event;
};
// The position in this list is also the index into afLevelSent_, so a reordered entry would take
// over another event's sent flag.
constexpr std::array<VungleLevel, 10> kVungleLevels{{{100, "af_lv100"},
                                                     {120, "af_lv120"},
                                                     {150, "af_lv150"},
                                                     {180, "af_lv180"},
                                                     {200, "af_lv200"},
                                                     {250, "af_lv250"},
                                                     {300, "af_lv300"},
                                                     {350, "af_lv350"},
                                                     {400, "af_lv400"},
                                                     {500, "af_lv500"}}};

struct LevelTimes {
    int level;
    std::string_view at, fe, key, value;
};
constexpr std::array<LevelTimes, 3> kLevelTimes{{{12, "af_lv12", "fa_lv12", "Game_12", "level12"},
                                                 {49, "af_lv50", "fa_lv50", "Game_50", "level50"},
                                                 {19, "af_lv20", "fa_lv20", "Game_20", "level20"}}};

} // namespace

// Coins.

void GameUser::addMoney(int money, std::string_view _sit) {
    // The sign of `money` is dropped, so this can only add. The event goes out before the change
    // and reports the old balance.
    int m = absolute(money);
    profile_events::taEvent("coin_get", {{"game_id", levelId(levelProcress)},
                                         {"item_get_num", m},
                                         {"current_num", GameMoney},
                                         {"coin_situation", std::string{_sit}}});
    GameMoney = saturatingAdd(GameMoney, m);
    GameWaitAddMOneyPool = saturatingAdd(GameWaitAddMOneyPool, m);
    Save();
}

// Unlike addMoney it keeps the sign of the amount, and it feeds the other waiting pool.
void GameUser::addExtarMoney(int money, std::string_view _sit) {
    profile_events::taEvent("coin_get", {{"game_id", levelId(levelProcress)},
                                         {"item_get_num", money},
                                         {"current_num", GameMoney},
                                         {"coin_situation", std::string{_sit}}});
    GameMoney = saturatingAdd(GameMoney, money);
    GameWaitAddExtarPool = saturatingAdd(GameWaitAddExtarPool, money);
    Save();
}

// Takes coins away, despite the name. The balance stops at 0: 30 coins less 50 leaves 0, while the
// event still reports a cost of 50 and the balance after payment.
void GameUser::increaseMoney(int _cost) {
    GameMoney = std::max(0, GameMoney - _cost);
    profile_events::taEvent("coin_use", {{"game_id", levelId(levelProcress)},
                                         {"quote_game_id", levelId(curInLevel)},
                                         {"item_use_num", _cost},
                                         {"LEFT_COIN", GameMoney}});
    Save();
}

// Empties only the waiting amounts; the coins themselves were added to GameMoney when they were
// earned.
void GameUser::clearPool() {
    GameWaitAddMOneyPool = 0;
    GameWaitAddExtarPool = 0;
    Save();
}

// The pack's coins fly from its coin picture; the burst closes the pack and refreshes the board's tools.
void GameUser::newGiftHandFlight() {
    UIControl* control = UIControl::selfInstance;
    UIGiftNewhand* pack = control ? control->uIGiftNewhand : nullptr;
    // Without the pack on screen there is no flight. The reward does not depend on it, as
    // getNewgiftHand credits coins and hints beforehand.
    if (!pack) return;
    engine::Node& from = pack->coincBkg ? *pack->coincBkg : pack->node();
    // The callback holds plain pointers, so pack and control must still exist when it runs.
    reward_flight::start(reward_flight::Kind::NewGiftHand, from, [pack, control] {
        pack->Close(true);
        if (control->uIGame) control->uIGame->UpdatePromote();
    });
}

// The quote mode, when the game has one, unlocks its next chapter.
void GameUser::unlockQuoteChapter() {
    if (auto* c = UIControl::selfInstance; c && c->uiQuoteGame) UIQuoteGame::SetQuoteUnlockLevelCount();
}

void GameUser::getNewgiftHand() {
    firShowNewGiftHandBool = false;
    addMoney(kNewGiftHandCoins, "RookiePack");
    addTip(kNewGiftHandTips);
    newGiftHand = true;
    newGiftHandFlight();
    Save();
}

// Boosters.

bool GameUser::usePromote(int num, int cost) {
    if (num > 0) return true;
    if (GameMoney < cost) return false;
    Save();
    return true;
}

// The hint refreshes the top bar before counting; hammer and rocket count first.
void GameUser::booster(int& free, int cost, bool countFirst) {
    // A free booster is used up before coins. The price is not checked here, and increaseMoney
    // would stop at 0, so usePromote has to be asked first.
    if (free > 0)
        --free;
    else
        increaseMoney(cost);
    SendAppsflyerPromote();
    if (countFirst) profile_events::taAdd("booster_count", 1);
    profile_calls::refreshTopBar();
    if (!countFirst) profile_events::taAdd("booster_count", 1);
    Save();
}

void GameUser::increaseTip() {
    booster(promoteTip, promoteTipCost, false);
}
void GameUser::increaseHummer() {
    booster(promoteHummer, promoteHummerCost, true);
}
void GameUser::increaseRock() {
    booster(promoteRocket, promoteRocketCost, true);
}

// Follows the same free-first rule as booster(), but with its own stock and price, and reports the
// remaining count instead of an increment.
void GameUser::increaseQuoteTip() {
    if (quoteTips > 0)
        --quoteTips;
    else
        increaseMoney(quoteTipCost);
    profile_events::taSet("quote_hint_num", quoteTips);
    profile_calls::refreshTopBar();
    Save();
}

void GameUser::SendAppsflyerPromote() {
    profile_events::fe("fa_use_promote", {{"fa_use_promote", "opera"}});
}

void GameUser::addTip(int num) {
    // The stock saturates, while the event reports the number asked for.
    promoteTip = saturatingAdd(promoteTip, num);
    Save();
    profile_events::taEvent("hint_get", {{"game_id", levelId(levelProcress)}, {"item_get_num", num}});
}

void GameUser::addHummer(int num) {
    profile_events::taEvent("hummer_get", {{"game_id", levelId(levelProcress)}, {"item_get_num", num}});
    promoteHummer = saturatingAdd(promoteHummer, num);
    Save();
}

void GameUser::addRockey(int num) {
    profile_events::taEvent("rocket_get", {{"game_id", levelId(levelProcress)}, {"item_get_num", num}});
    promoteRocket = saturatingAdd(promoteRocket, num);
    Save();
}

void GameUser::addBee(int num) {
    promotebEE = saturatingAdd(promotebEE, num);
    Save();
}

void GameUser::creaseBee(int num) {
    promotebEE -= num;
    Save();
}

void GameUser::setHummerTipOut() {
    firstShowHummerIndex = kIntroDone;
    Save();
}

void GameUser::setRocketTipOut() {
    firstShowRocketIndex = kIntroDone;
    Save();
}

namespace {

// Opens rocket and hammer together, ahead of their own levels, and tells the caller whether it
// did. It refuses once the rocket level is reached or the joint unlock has happened;
// CheckCompatible sets that same flag for older profiles.
bool unlockBoosters(GameUser& u) {
    if (u.levelProcress >= u.firstShowRocketIndex || u.firstShowAllPromote) return false;
    u.firstShowRocket = u.firstShowHummer = true;
    u.firstShowRocketIndex = u.firstShowHummerIndex = kIntroDone;
    u.firstShowAllPromote = true;
    // Remembers the level for the joint introduction, unless the extra-coin introduction falls on
    // the same level, in which case it is marked as done.
    u.firstShowAllPromoteIndex = u.levelProcress == u.firstShowExtraCoinIndex ? kIntroDone : u.levelProcress;
    return true;
}

} // namespace

void GameUser::unlockAllPromote() {
    // The activity variant below lacks this early exit, and its `true` makes the tools refresh
    // when the offer closes, not the result.
    if (firstShowRocket) return;
    if (unlockBoosters(*this)) profile_calls::refreshToolsOnClose(false);
    Save();
}

void GameUser::unlockActivityPromote() {
    if (unlockBoosters(*this)) profile_calls::refreshToolsOnClose(true);
}

// Level progress.

void GameUser::payGift(const LevelGift& row) {
    // Ties an amount in the gift row to its icon and to the method that credits it, so each item
    // keeps its own event and saving.
    struct Reward {
        int LevelGift::*amount;
        int icon;
        void (GameUser::*credit)(int);
    };
    static constexpr std::array<Reward, 4> kItems{{{&LevelGift::rocket, 3, &GameUser::addRockey},
                                                   {&LevelGift::bee, 4, &GameUser::addBee},
                                                   {&LevelGift::hummer, 2, &GameUser::addHummer},
                                                   {&LevelGift::hint, 1, &GameUser::addTip}}};
    // A row pays one reward only, and coins win: coin 50 with hint 2 pays just the coins, shown as
    // "x50". From 100 up the prefix is dropped, so 120 shows as "120".
    if (row.coin != 0) {
        addMoney(row.coin, "GameFreeGift");
        std::string text = (row.coin < kCoinTextPrefixBelow ? "x" : "") + std::to_string(row.coin);
        profile_calls::showLevelGift(0, text, true);
        return;
    }
    // Without coins, the first amount that is not zero in the order of kItems is paid and the rest
    // are ignored.
    for (const auto& item : kItems) {
        int amount = row.*(item.amount);
        if (amount == 0) continue;
        (this->*(item.credit))(amount);
        profile_calls::showLevelGift(item.icon, "  x" + std::to_string(amount), false);
        return;
    }
}

void GameUser::bookContestPoints(int points) {
    if (!isInChampionshipVidizOvi) return;
    spellScore += points;
    profile_calls::addContestPoints(points);
}

void GameUser::bookMetaDataUpload() {
    // With an interval of 5, four calls only count and the fifth uploads and starts again from 0.
    // Level wins and new quote levels share this counter.
    if (++uploadMetaDataLevelProgress < uploadMetaDataInterval) return;
    uploadMetaDataLevelProgress = 0;
    profile_calls::uploadMetaData();
}

void GameUser::sendPointsProperties() {
    profile_events::taSet("user_brilliance", Brilliance);
    // The month's points are the total less the total it started from: 1250 against 1000 gives
    // 250. Brilliance must therefore be raised before this is called.
    accumPerMonth = Brilliance - BrillianceStandardPerMonth;
    profile_events::taSet("user_brilliance_accum_permonth", accumPerMonth);
    monthlyBestAccum = std::max(monthlyBestAccum, accumPerMonth);
}

// Winning the current level advances progress and pays out; replaying another level skips all of
// that and only rebuilds the gift bar. P keeps the progress before the win and N the one after it,
// and the milestones below use one or the other on purpose of their tests.
void GameUser::passLevel(int level) {
    const int P = levelProcress;
    const auto& gifts = profile_calls::levelGifts();
    openGift = false;
    if (level == P) {
        auto now = platform::Clock::current().now();
        // Starts the chain read by checkPurchaseActivity: three days from now, kept both as a time
        // and as the text it is restored from at start-up.
        if (level == kStarterOfferLevel && testStartPack) {
            EndStartPackTime = profile_dates::addDays(now, kStarterOfferDays);
            Str_EndStartPackTime = profile_dates::formatDateTime(EndStartPackTime);
            isShowActivityBundle = true;
        }
        profile_events::taSet("game_progress", level);
        ++nowDayLevel;

        int today = profile_dates::dayOfMonth(now);
        if (nowDayLevel == 10) SendAppsflyerPass10();
        if (P == 3) SendAppsflyerL4();
        if (P == 0) SendAppsflyerL1();
        if (P == 14) SendAppsflyerL15();
        if (P == 30 && today == saveGaDay) SendAppsflyerD1Master();
        if (P == 50 && today == saveGaDay) SendAppsflyerD2Master();
        if (P == 50 && today <= D0) SendAppsflyerD2Master();
        SendAppsflyerVungle(P);
        addLevelTimes(P);

        const int N = P + 1;
        levelProcress = N;
        ++levelProcessPerMonth;

        // With an unlock level of 92 and a spacing of 10, chapters open at 92, 102, 112 and so on.
        // The test for 0 guards the remainder against division by zero.
        if (N >= quoteUnlockLevel &&
            (N == quoteUnlockLevel ||
             (quotoSpaceLevel != 0 && (N - quoteUnlockLevel) % quotoSpaceLevel == 0)))
            unlockQuoteChapter();

        if (ShowPiggyBank) {
            addPiggyMoney();
            if (piggyBankMoney >= piggyBankMaxValue) addPiggyBankProcess();
        } else if (N == firsgShowPiggyBankIndex) {
            // The opening win sets the starting 50 coins and then adds a normal deposit, so the
            // bank is first seen with both.
            ShowPiggyBank = true;
            IntroducePiggyBank = true;
            firstSetPig();
            addPiggyMoney();
        }

        if (N == firstShowHummerIndex) firstShowHummer = true;
        if (N == firstShowRocketIndex) firstShowRocket = true;
        if (N >= avaterRankIndex) isShowAvaterandRank = true;
        if (N >= rankGuideIndex && firstIntoRank) isShowRankGuide = true;
        if (N >= fbLoginIndex && firstFBLogin && isFirstShowFBLoginGUide) isShouldShowFBLoginGuide = true;

        // Uses a flag with >= so that a profile already beyond 80 still sends the event once, on
        // its next win.
        if (N >= kLevel80 && !unLockLv80) {
            unLockLv80 = true;
            profile_events::at("af_lv80");
            profile_events::fe("fa_lv80");
        }
        isInInfiniteFire = false;
        isInfiniteFireBeenOpened = false;

        // Needs ascending rows. With rows at 5, 12 and 20, reaching 12 pays row 1, reaching 13
        // keeps index 1 and pays nothing. Beyond the last row neither branch is met and giftIndex
        // stays as it was.
        for (std::size_t i = 0; i < gifts.size(); ++i) {
            if (gifts[i].level == N) {
                openGift = true;
                giftIndex = static_cast<int>(i);
                payGift(gifts[i]);
                break;
            }
            if (gifts[i].level > N) {
                giftIndex = static_cast<int>(i) - 1;
                break;
            }
        }

        if (const auto place = profile_calls::pageOfLevel(N))
            std::tie(levelPage, levelPageItemIndex) = *place;

        // Must follow the gift search, since giftIndex selects the factor. A count of 0 is
        // reckoned as 2 words. With factor 1.5 and 8 words the level gives 15 points.
        const int words = profile_calls::answerCount();
        BrilliancePool = points(pointFactor(gifts, giftIndex), words == 0 ? kFewestAnswers : words);
        Brilliance = saturatingAdd(Brilliance, BrilliancePool);
        bookContestPoints(BrilliancePool);
        // Runs after Brilliance has grown, so the month's figures include this win.
        sendPointsProperties();
        bookMetaDataUpload();
    }

    // The gift bar: levels done in the current gift interval, and its length.
    const int g = giftIndex;
    // With rows at 5, 12 and 20, progress 15 shows 3 of 8. Before the first row the start is 0, so
    // progress 3 shows 3 of 5. Past the last row both lookups meet the same row and the length is
    // 0.
    const LevelGift* row = g >= 0 ? giftRow(gifts, g) : nullptr;
    const LevelGift* next = giftRow(gifts, g + 1);
    const int start = row ? row->level : 0;
    const int len = next ? next->level - start : 0;
    // On the winning step giftIndex already points at the paid row, so the bar shows the finished
    // interval as full: reaching 12 gives 7 of 7. The first gift uses the fixed length 4.
    if (openGift) {
        const LevelGift* before = g >= 1 ? giftRow(gifts, g - 1) : nullptr;
        float d = g == 0 ? kFirstGiftBar : static_cast<float>(row && before ? row->level - before->level : 0);
        gift = {d, d};
    } else {
        gift = {static_cast<float>(levelProcress - start), static_cast<float>(len)};
    }

    profile_calls::refreshMonthRank();
    Save();
}

// A replay earns 5 points and a new level 20; only new levels count towards the next upload.
void GameUser::quotePassLevel(bool oldLevel) {
    int pts = oldLevel ? kQuoteReplayPoints : kQuoteNewPoints;
    Brilliance = saturatingAdd(Brilliance, pts);
    bookContestPoints(pts);
    if (!oldLevel) bookMetaDataUpload();
    sendPointsProperties();
    Save();
    // Comes last so that the rank view reads the new total.
    profile_calls::refreshMonthRank();
}

int GameUser::GetBrilliancePoolByLevel(int process) const {
    const auto& gifts = profile_calls::levelGifts();
    // Beyond the table the last row serves, as it does for passLevel.
    int i = giftIndexAt(gifts, process, static_cast<int>(gifts.size()) - 1);
    // Draws a word count from 9 to 19, both included, in place of a real board. With factor 1 the
    // result lies between 12 and 22. Nothing is booked.
    int r = platform::Random::current().rangeInclusive(kRobotWordsMin, kRobotWordsMax);
    return points(pointFactor(gifts, i), r);
}

// Works out the chapter count from progress alone, so it can catch up several chapters in one
// call.
void GameUser::CheckQuoteUnlockChapter() {
    if (quoteUnlockChapterCount >= quoteLevelsAllChapterCount || levelProcress < quoteUnlockLevel) return;
    // A spacing of 0 would make the division below infinite, which cannot be converted to int.
    if (quotoSpaceLevel == 0) return;
    int a = static_cast<int>(std::floor(static_cast<float>(levelProcress - quoteUnlockLevel) /
                                        static_cast<float>(quotoSpaceLevel))) +
            1;
    // Leaves the first chapter to the normal unlock and never lowers a count already reached. With
    // unlock level 92 and spacing 10, progress 115 gives 3.
    if (a < 2 || a <= quoteUnlockChapterCount) return;
    quoteUnlockChapterCount = std::min(a, quoteLevelsAllChapterCount);
    // With 8 levels in a chapter, 3 chapters give 24 less 4, so 20 levels are open.
    quoteUnlockLevelCount = quoteLevelsInChapter * quoteUnlockChapterCount - kQuoteLevelsHeldBack;
    // The first chapter's short unlock has happened by now; left set, the next chapter would add 4, not 8.
    firstUnlockQuote = false;
    // The chapter list's rows follow the unlocked count.
    if (auto* c = UIControl::selfInstance; c && c->uILevels_Challenge) c->uILevels_Challenge->ResetRows();
    Save();
    profile_events::taSet("quote_level_unlock_count", quoteUnlockLevelCount);
    profile_events::taSet("quote_chapter_unlock_count", quoteUnlockChapterCount);
    profile_events::taEvent(
        "quote_level_unlock_async",
        {{"game_id", levelId(levelProcress)}, {"cur_quote_levels_process", levelId(quoteLevelProcess)}});
}

// Drops the lists in memory only; saving is left to the caller.
void GameUser::clearData() {
    special.clear();
    saveAnswer.clear();
    saveTip.clear();
    Extra.clear();
    pupaList.clear();
}

void GameUser::SetPlayTime(bool isEnd) {
    // 0 marks that no play is under way.
    lastPlayTime = isEnd ? 0 : VelmorGame::Utils::GetTimeStamp(true);
    Save();
}

void GameUser::SetPlayGiftTime(bool /*isEnd*/) {
    Save();
}
void GameUser::SetPlaySaleTime() {
    Save();
}
void GameUser::reSetAds() {
    Save();
}

// Milestones of a won level.

void GameUser::SendAppsflyerPass10() {
    profile_events::fe("fa_pass_count_10", {{"fa_pass_count_10", "level"}});
}
void GameUser::SendAppsflyerL1() {
    profile_events::fe("fa_lv1", {{"fa_lv1", "level"}});
}
void GameUser::SendAppsflyerL4() {
    profile_events::fe("fa_lv4", {{"fa_lv4", "level"}});
}
void GameUser::SendAppsflyerL15() {
    profile_events::fe("fa_lvl5", {{"fa_lvl5", "level"}});
}

void GameUser::SendAppsflyerD1Master() {
    profile_events::fe("fa_day1_master_lv30", {{"fa_d1_master", "level"}});
    profile_events::at("af_d1_lv30", {{"af_d1_lv30", "click"}});
}

void GameUser::SendAppsflyerD2Master() {
    profile_events::fe("fa_day2_master_lv50", {{"fa_d2_master", "level"}});
}

// The flag is raised before sending, so a level reported once is not reported again.
void GameUser::SendAppsflyerVungle(int level) {
    for (std::size_t i = 0; i < kVungleLevels.size(); ++i) {
        if (kVungleLevels[i].level != level || afLevelSent_[i]) continue;
        afLevelSent_[i] = true;
        profile_events::at(kVungleLevels[i].event);
    }
}

// Has no sent flags of its own. It relies on passLevel calling it only for the current level,
// which then moves on.
void GameUser::addLevelTimes(int level) {
    for (const auto& t : kLevelTimes) {
        if (t.level == level)
            profile_events::atAndFe(t.at, t.fe, {{std::string{t.key}, std::string{t.value}}});
    }
}

// Per-level counter cache.

void GameUser::SetGamePlayCatch(std::string_view type, int times) {
    for (const auto& c : kCounters) {
        if (c.type == type) this->*(c.field) = times;
    }
}

int GameUser::GetGameDataCatch(std::string_view type) const {
    for (const auto& c : kCounters) {
        if (c.type == type) return this->*(c.field);
    }
    return 0;
}

// Leaves the quote counters alone, so a normal level can be cleared without losing the state of a
// quote level; CleatQuoteGameCatch is the counterpart.
void GameUser::ClearGamePlayCatch() {
    for (const auto& c : kCounters) {
        if (!c.quote) this->*(c.field) = 0;
    }
}

void GameUser::CleatQuoteGameCatch() {
    for (const auto& c : kCounters) {
        if (c.quote) this->*(c.field) = 0;
    }
}

// Resets both groups; CheckCompatible uses it when the data version changes and saves afterwards.
void GameUser::clearAllLevelEvent() {
    for (const auto& c : kCounters)
        this->*(c.field) = 0;
}
