/*
 * Keeps the player's calendar counters and answers small questions about region, butterfly kind,
 * ads and payment results. MonthAccumCheck compares the clock with the month and day keys stored
 * in the profile: a new month runs resetMonth, then a new day runs countLoginDay. The month goes
 * first because a repeated call on the same day returns early. Most of the state lives in the
 * shared GameUser profile, while the dialogs are reached through pointers that may be null.
 */
#include "cloud/firebase_database_manager.h"
#include "cloud/firebase_manager.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "meta/shop/data_order.h"
#include "meta/ui_pay_result.h"
#include "meta/ui_piggy_bank.h"
#include "platform/clock.h"
#include "screens/ui_net.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/interstital_controller.h"
#include "services/analytics/attribution_event.h"
#include "services/analytics/firebase_event.h"
#include "services/analytics/ta_event.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace {

struct CountryCode {
    float number;
    std::string_view code;
};
// Numbers are matched by exact float equality, which holds because small whole numbers have an
// exact float form.
constexpr std::array<CountryCode, 7> kCountryNumbers{{
    {40, "ZA"},
    {50, "IN"},
    {60, "PH"},
    {70, "AU"},
    {80, "CA"},
    {90, "GB"},
    {100, "US"},
}};

// Login-day milestones: the first band that holds the count sends its event once.
struct LoginMilestone {
    int from;
    bool GameUser::*sent;
    std::string_view event;
};
// Highest band first: countLoginDay stops at the first band the count reaches, so with 1 on top
// the longer milestones would never be sent.
constexpr std::array<LoginMilestone, 4> kLoginMilestones{{
    {30, &GameUser::send30DayEvent, "start_game_30_day"},
    {7, &GameUser::send7DayEvent, "start_game_7_day"},
    {3, &GameUser::send3DayEvent, "start_game_3_day"},
    {1, &GameUser::send1DayEvent, "start_game_1_day"},
}};

void resetMonth(GameUser& user) {
    // Last month's total must be copied before the next line clears it.
    user.lastMonthAccum = user.accumPerMonth;
    user.accumPerMonth = user.levelProcessPerMonth = user.boundWordPerMonth = user.answerWordPerMonth = 0;
    user.quoteLevelPerMonth = 0;
    user.BrillianceStandardPerMonth = user.Brilliance;
    using VelmorGame::TAEvent;
    using VelmorGame::TAEventType;
    TAEvent::SendUserProps(TAEventType::SET, "user_brilliance_accum_permonth",
                           static_cast<long long>(user.accumPerMonth));
    TAEvent::SendUserProps(TAEventType::SET, "user_brilliance_start_permonth",
                           static_cast<long long>(user.BrillianceStandardPerMonth));
    constexpr int kTopRank = 2, kUnranked = 200;
    // A rank of 2 adds one to monthRankTopNum, a rank of 3 does not. Moving the rank to 200
    // afterwards keeps the next reset from counting the same result again.
    if (user.latestMonthRank <= kTopRank) {
        ++user.monthRankTopNum;
        user.latestMonthRank = kUnranked;
    }
    user.indexCheckProgress = 0;
    user.shouldShowLevelUpNotice = false;
    user.noticeLevel = -1;
    user.checkTag = 1;
    user.noticeTag = -1;
    for (int* index :
         {&user.lastIndex_MonthRegion, &user.targetIndex_MonthRegion, &user.lastIndex_MonthWorld,
          &user.targetIndex_MonthWorld, &user.lastIndex_MonthFriend, &user.targetIndex_MonthFriend})
        *index = -1;
    user.needUpdateUserInfo = true;
    GameUser::Save();
}

void countLoginDay(GameUser& user) {
    if (!user.newerThan146) return;
    // Incremented before use, so the first counted day is 1 and meets the lowest band.
    const int days = ++user.loginDaysAccum;
    for (const auto& m : kLoginMilestones) {
        // A count of 5 passes over 30 and 7 and lands on 3. If that event has already gone out,
        // nothing is sent, and the return below keeps the lower bands from being tried.
        if (days < m.from) continue;
        if (!(user.*m.sent)) {
            user.*m.sent = true;
            AttributionEvent::Send(m.event);
            FirebaseEvent::OnEvent(m.event);
        }
        return;
    }
}

} // namespace

void UIControl::MonthAccumCheck() {
    const auto now = platform::Clock::current().now();
    // The year is part of the key, so the same month a year later counts as new. Both keys are
    // only compared for equality, never ordered.
    const std::string monthKey = fmt::format("{}:{}", now.year(), now.month());
    const std::string dayKey = fmt::format("{}:{}", monthKey, now.day());
    auto& user = GameUser::Instance();
    if (user.lastLoginMonth.empty() || user.lastLoginMonth != monthKey) {
        user.lastLoginMonth = monthKey;
        resetMonth(user);
    }
    // Later calls on the same day stop here, so a day is counted once however often the check
    // runs.
    if (!user.latestLoginDate.empty() && user.latestLoginDate == dayKey) return;
    user.latestLoginDate = dayKey;
    countLoginDay(user);
    GameUser::Save();
}

void UIControl::GetMyLocation() {
    const float number = FirebaseManager::Instance()->get_country;
    std::string_view code;
    for (const auto& c : kCountryNumbers) {
        // When no number matches, the code stays empty, no region has that code, and the lookup
        // falls back to the user's default location.
        if (c.number == number) code = c.code;
    }
    auto& user = GameUser::Instance();
    user.myLocation = GetCountryNameWithISOCode(code, user.defaultLocation);
    FirebaseDatabaseManager::Instance()->SetRegion(user.myLocation);
}

int UIControl::returnPupaType(int extra) {
    const auto& user = GameUser::Instance();
    // butterActicity indexes this list, so the order of the four ids must stay in step with its
    // values.
    const std::array<int, 4> nextIds{user.nextButterId, user.forestNextButterId, user.gardenNextButterId,
                                     user.purpleGardenNextButterId};
    if (user.butterActicity < 0 || user.butterActicity >= static_cast<int>(nextIds.size())) return 0;
    return returnNum(extra, nextIds[static_cast<std::size_t>(user.butterActicity)]);
}

int UIControl::returnNum(int id, int activityCollect) {
    const int n = id + activityCollect;
    constexpr int kKinds = 3;
    // Sums below 3, negatives included, give 0, so the result stays within 0 to 2. From 3 up the
    // remainder counts: 4 gives 1, 5 gives 2, 6 gives 0.
    return n < kKinds ? 0 : n % kKinds;
}

bool UIControl::isNewDay() const {
    return GameUser::Instance().dailyGiftSaveDay != platform::Clock::current().now().day();
}

void UIControl::ShowAds(std::function<void()> cb) {
    auto& user = GameUser::Instance();
    // With ads removed, or no interstitial to wait for, the caller goes on at once rather than stall.
    if (user.removeAD) {
        if (cb) cb();
        return;
    }
    user.checkD0_ADS_20();
    VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::ADD, "ad_full_times", 1LL);
    InterstitalController::Instance()->WaitForInterstitial(std::move(cb));
}

void UIControl::ShowBanner() {
    if (!GameUser::Instance().removeAD) VelmorSDK::AdSdk::Instance()->ShowBanner();
}

void UIControl::ShowPayResult(const std::string& orderId) {
    const auto product = Sulvaro::DataOrder::Instance()->DeliverableProduct(orderId);
    // The product is tested first, so it is dereferenced only when the order has one.
    if (!product || !uIPayResult || *product == testProductId) return;
    auto* result = uIPayResult;
    if (uIPiggyBank && uIPiggyBank->GetDialogActiveSelf()) {
        auto* piggy = uIPiggyBank;
        // With the piggy bank open, the result waits for it to close. The order id is captured by
        // copy because the caller's string may be gone by then.
        piggy->afterCloseCallback = [piggy, result, orderId] {
            result->Present(orderId);
            // Clearing the callback makes it run once. It also releases this lambda's captures, so
            // it has to stay the last statement.
            piggy->afterCloseCallback = nullptr;
        };
        piggy->Close(true);
        return;
    }
    result->Present(orderId);
}

void UIControl::showConnect() {
    if (!uINet) return;
    uINet->setInformation(1);
    uINet->Show(true);
}
