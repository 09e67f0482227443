/*
 * Brings a stored profile up to the running data version and rebuilds the offer end times from
 * their texts. CheckCompatible first repairs damaged counts, then applies the steps whose version
 * limits cover the stored version, and finally does the work due on any version change. The steps
 * read fields that earlier ones may have changed, so their order is part of the result.
 */
#include "foundation/app/init_script.h"
#include "foundation/player/game_user.h"
#include "foundation/player/profile_dates.h"

#include <cstdlib>
#include <limits>
#include <spdlog/spdlog.h>
#include <utility>

namespace {

// Data versions of earlier builds, compared exactly as the migration steps name them.
constexpr int kTitleIntroVersion = 41;
constexpr int kQuoteResetVersion = 142218;
constexpr int kQuoteModeVersion = 146218;
constexpr int kQuoteChaptersVersion = 148218;
constexpr int kQuoteStateVersion = 149218;
constexpr int kVideoPlanVersion = 129218;
constexpr int kAllPromoteVersion = 130218;
constexpr int kDailyGuideVersion = 150238;
constexpr int kResumeSlotVersion = 152218;

constexpr int kQuoteResetLimit = 5;
constexpr int kQuoteStateLimit = 3;
constexpr int kQuoteUnlockFloor = 90;
constexpr int kQuoteUnlockFirst = 92;
constexpr int kPiggyDelay = 6;
constexpr int kPiggyFallback = 90;
constexpr int kResumeLevelLimit = 20000;
constexpr int kDailyGuideLevel = 200;
constexpr int kDailyGuideMoney = 500;
constexpr int kAllQuoteChapters = 251;

// Offer end times are parsed back from their text twins at every start; an unreadable one is unset.
void restoreTime(const std::string& text, platform::DateTime& time) {
    // "0" stands for no stored time and leaves the DateTime untouched.
    if (text == "0") return;
    time = profile_dates::parseDateTime(text).value_or(platform::DateTime{});
}

// Counts that play never takes below zero; a stored negative one comes from a damaged profile.
constexpr std::pair<const char*, int GameUser::*> kCounts[] = {
    {"levelProcress", &GameUser::levelProcress}, {"quoteLevelProcess", &GameUser::quoteLevelProcess},
    {"quoteTips", &GameUser::quoteTips},         {"promoteTip", &GameUser::promoteTip},
    {"promoteHummer", &GameUser::promoteHummer}, {"promoteRocket", &GameUser::promoteRocket},
    {"promotebEE", &GameUser::promotebEE},       {"piggyBankMoney", &GameUser::piggyBankMoney},
    {"Brilliance", &GameUser::Brilliance}};

// The member pointers let one loop repair all listed counts. GameMoney is not among them because
// CheckCompatible treats a negative balance differently.
void clearNegativeCounts(GameUser& user) {
    for (const auto& [name, count] : kCounts) {
        if (user.*count >= 0) continue;
        spdlog::error("GameUser: the stored {} was {}; read as 0", name, user.*count);
        user.*count = 0;
    }
}

} // namespace

void GameUser::CheckCompatible() {
    // Must come first: L is copied from levelProcress just below and steers many of the steps.
    clearNegativeCounts(*this);
    const int v = version;
    const int L = levelProcress;
    const int cur = InitScript::version;

    if (v <= kTitleIntroVersion) firstShowTitle = true;
    // A negative balance is turned positive. The lowest int has no positive counterpart, so it
    // becomes 0.
    if (GameMoney < 0) GameMoney = GameMoney == std::numeric_limits<int>::min() ? 0 : std::abs(GameMoney);

    // Limits are cumulative. A profile at version 130000 passes this test and the three quote
    // tests after it, and below takes only the kAllPromoteVersion branch.
    if (v <= kQuoteResetVersion && quoteLevelProcess <= kQuoteResetLimit) quoteLevelProcess = 0;
    if (v <= kQuoteModeVersion) {
        if (!quoteTestMode) {
            quoteTestMode = true;
            // Puts the unlock level ahead of the player: progress 50 or 90 gives 92, progress 91
            // gives 93.
            quoteUnlockLevel = L <= kQuoteUnlockFloor ? kQuoteUnlockFirst : L + 2;
        }
        shouldSendOldUserEvent = true;
    }
    if (v <= kQuoteChaptersVersion) quoteLevelsAllChapterCount = kAllQuoteChapters;
    // Relies on the reset above: a version 142218 profile at quote level 5 is at 0 by now, so its
    // old level states are cleared too.
    if (v <= kQuoteStateVersion && quoteLevelProcess <= kQuoteStateLimit) {
        quoteLevelState.clear();
        quoteLevelTipState.clear();
    }

    if (v != cur) {
        if (L > avaterRankIndex) isShowAvaterandRank = true;
        INKTEXT = false;
        comboTestMode = true;
        if (v <= kVideoPlanVersion) {
            isVideoPlanA = false;
            testPiggyTime = false;
            firstShowAllPromote = true;
        } else if (v <= kAllPromoteVersion) {
            firstShowAllPromote = true;
        }
        // passLevel opens the piggy bank only when progress equals this index, so an index already
        // reached would never match. At progress 40 it moves to 46, or to 90 if the rocket or
        // hammer introduction sits on 46.
        if (!ShowPiggyBank && L >= firsgShowPiggyBankIndex) {
            firsgShowPiggyBankIndex = L + kPiggyDelay;
            if (firsgShowPiggyBankIndex == firstShowRocketIndex ||
                firsgShowPiggyBankIndex == firstShowHummerIndex)
                firsgShowPiggyBankIndex = kPiggyFallback;
        }
        if (nextButterId != 0 || forestNextButterId != 0 || gardenNextButterId != 0 ||
            purpleGardenNextButterId != 0)
            firstGuideToButterUI = false;
        if (v == kResumeSlotVersion) {
            if (L > kResumeLevelLimit) haveData = false;
        } else if (v == kDailyGuideVersion) {
            if (L > kDailyGuideLevel) isShowDailyGuide = false;
            if (GameMoney > kDailyGuideMoney) isShowDailyGuide = false;
        }
        // Counters cached for a level under the previous version are dropped.
        clearAllLevelEvent();
        version = cur;
        Save();
    }

    // Outside the version block, because the times must be rebuilt even when the version has not
    // changed.
    restoreTime(Str_EndStartPackTime, EndStartPackTime);
    restoreTime(Str_EndStartPackTime_2, EndStartPackTime_2);
    restoreTime(Str_EndPassPackTime, EndPassPackTime);
}
