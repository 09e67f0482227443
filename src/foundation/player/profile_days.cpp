/*
 * Keeps the profile's calendar marks, word counters, ad revenue sums and rewarded-video streaks,
 * and turns their milestones into analytics events. saveGAday and SetLoginDatas lay down the day
 * numbers and dates that later ad, video and login calls compare with the clock. An ad amount
 * enters through addAdsValue, which feeds three running sums and, by way of addDaysAdsValue, the
 * total of the day. Repeats are held back either by flags in the profile or by testing a counter
 * for one exact value, so counters are raised before they are tested.
 */
#include "cloud/firebase_manager.h"
#include "foundation/player/game_user.h"
#include "foundation/player/profile_calls.h"
#include "foundation/player/profile_dates.h"
#include "foundation/player/profile_events.h"
#include "foundation/utils.h"
#include "services/analytics/attribution_event.h"

#include <array>
#include <fmt/format.h>
#include <limits>

using profile_events::at;
using profile_events::atAndFe;
using profile_events::fe;
using profile_events::levelId;

namespace {

// Two below the maximum: countWord still counts at this value and stops after that, so a lifetime
// count ends at max - 1 and its increment cannot overflow.
constexpr int kLastCountable = std::numeric_limits<int>::max() - 2;
constexpr int kDailyWordMilestone = 10;
constexpr int kNewDayCombo = 15;
constexpr float kMicros = 1000000.0f;
// Measured on generalText in addAdsValue: 12345 millionths print as "0.012345", 8 characters, and
// keep their value, while -12345 needs a ninth character for its sign and is booked as 0.
constexpr std::size_t kLongValueText = 9;
constexpr float kRevenueStep = 0.01f;
constexpr float kRevenueStep01 = 0.1f;
constexpr int kStreakSeconds = 80;
constexpr int kStreakVideos = 4;
constexpr int kAdsForDayOne = 20;
constexpr int kAdsMilestone = 30;
// Entry i is the date for kRetention[i], so the two lists must stay in the same order.
constexpr std::array kLoginDateOffsets{1, 3, 7, 30};
// Keyed by the exact value of LoginDay, unlike kRetention, which goes by stored calendar dates.
struct LifeRetention {
    int loginDay;
    std::string_view event;
};
constexpr std::array<LifeRetention, 6> kLifeRetention{{{3, "start_game_3_Life_retention"},
                                                       {7, "start_game_7_Life_retention"},
                                                       {15, "start_game_15_Life_retention"},
                                                       {30, "start_game_30_Life_retention"},
                                                       {60, "start_game_60_Life_retention"},
                                                       {90, "start_game_90_Life_retention"}}};

// Pairs an event with the profile flag that records it as sent. The member pointer lets one loop
// serve all the flags.
struct RetentionDay {
    bool GameUser::*sent;
    std::string_view event;
};
constexpr std::array<RetentionDay, 4> kRetention{
    {{&GameUser::send1DayEventRetention, "start_game_1_day_retention"},
     {&GameUser::send3DayEventRetention, "start_game_3_day_retention"},
     {&GameUser::send7DayEventRetention, "start_game_7_day_retention"},
     {&GameUser::send30DayEventRetention, "start_game_30_day_retention"}}};

// Rewarded videos watched in the first days.
struct VideoStreak {
    int times;
    std::string_view attribution, app;
};
constexpr std::array<VideoStreak, 3> kFirstDaysVideos{{{3, "af_rw_video_3t", "fa_rw_video_3t"},
                                                       {5, "af_rw_video_5t", "fa_rw_video_5t"},
                                                       {7, "af_rw_video_7t", "fa_rw_video_7t"}}};

constexpr std::array<std::string_view, 4> kOldUserEvents{"start_game_1_day", "start_game_3_day",
                                                         "start_game_7_day", "start_game_30_day"};

// `threshold` points at the remote limit and `due` at a flag that stays true until the event has
// gone out.
struct OneDayTop {
    double FirebaseManager::*threshold;
    bool GameUser::*due;
    std::string_view name;
};
constexpr std::array<OneDayTop, 5> kOneDayTops{{
    {&FirebaseManager::AdLTV_OneDay_Top10Percent, &GameUser::top10, "AdLTV_OneDay_Top10Percent"},
    {&FirebaseManager::AdLTV_OneDay_Top20Percent, &GameUser::top20, "AdLTV_OneDay_Top20Percent"},
    {&FirebaseManager::AdLTV_OneDay_Top30Percent, &GameUser::top30, "AdLTV_OneDay_Top30Percent"},
    {&FirebaseManager::AdLTV_OneDay_Top40Percent, &GameUser::top40, "AdLTV_OneDay_Top40Percent"},
    {&FirebaseManager::AdLTV_OneDay_Top50Percent, &GameUser::top50, "AdLTV_OneDay_Top50Percent"},
}};

int today() {
    return profile_dates::dayOfMonth(platform::Clock::current().now());
}

// The general text, with at most 7 significant digits, of an amount given in millionths ("0.012345",
// "1.2E-05"). It is taken from the exact amount: the float's own error would lengthen 986 millionths to
// 0.0009860001.
std::string generalText(long long micros) {
    return fmt::format("{:.7G}", static_cast<double>(micros) / kMicros);
}

void revenue(std::string_view name, double value) {
    fe(name, {{"value", value}, {"currency", "USD"}});
}

analytics::Properties video(std::string_view key) {
    return {{std::string{key}, "Video"}};
}

} // namespace

// Days.

void GameUser::saveDailyDay() {
    dailyGiftSaveDay = today();
    Save();
}

// Stores days of the month, not full dates, and starts the D fields at tomorrow: saved on the
// 10th, saveGaDay is 10, D0 is 11 and D7 is 18.
void GameUser::saveGAday() {
    auto now = platform::Clock::current().now();
    saveGaDay = profile_dates::dayOfMonth(now);
    int* days[] = {&D0, &D1, &D2, &D3, &D4, &D5, &D6, &D7};
    for (int i = 0; i < 8; ++i)
        *days[i] = profile_dates::dayOfMonth(profile_dates::addDays(now, i + 1));
    Save();
}

// A filled list is left alone, so later calls do not move the dates. A first call on 1 March
// stores the 2nd, 4th, 8th and 31st of March.
void GameUser::SetLoginDatas() {
    if (!loginDates.empty()) return;
    auto now = platform::Clock::current().now();
    for (int offset : kLoginDateOffsets)
        loginDates.push_back(profile_dates::formatShortDate(profile_dates::addDays(now, offset)));
    Save();
}

// Two independent checks: the LoginDay milestones, then the retention dates. The second needs the
// list from SetLoginDatas and is skipped while that is empty.
void GameUser::SendAFFALoginDateEvent() {
    for (const auto& [day, event] : kLifeRetention) {
        // SendEventLoginDay remembers the last milestone sent, so further calls with the same
        // LoginDay stay silent.
        if (LoginDay == day && LoginDay != SendEventLoginDay) {
            SendEventLoginDay = LoginDay;
            at(event);
        }
    }
    if (loginDates.empty()) return;
    const auto date = profile_dates::midnight(platform::Clock::current().now());
    // The bound covers both lists, because a stored profile may hold fewer dates than there are
    // retention events.
    for (std::size_t i = 0; i < kRetention.size() && i < loginDates.size(); ++i) {
        auto stored = profile_dates::ConvertString2DateTime(loginDates[i]);
        // Only an exact date match counts: a player absent on that day does not get the event
        // afterwards. A text that cannot be parsed is passed over.
        if (!stored || *stored != date) continue;
        const auto& r = kRetention[i];
        if (!(this->*(r.sent))) {
            this->*(r.sent) = true;
            at(r.event);
            fe(r.event);
        }
        // One date can match today at most once, so the search ends here whether or not the event
        // had already been sent.
        break;
    }
    Save();
}

// Sends the whole set of day events in one go to players at level 1000 or beyond. The done flag is
// raised first and saved at the end, which keeps it to a single round.
void GameUser::SendOldUserAFFALoginEvent() {
    if (levelProcress < 1000 || sendOldUserEventDone || newerThan146) return;
    sendOldUserEventDone = true;
    for (auto name : kOldUserEvents) {
        at(name);
        fe(name);
    }
    Save();
}

// Word and combo counters.

void GameUser::countWord(int& lifetime, int& perMonth, std::string_view property) {
    // At the limit both counters stop together, and neither the user property nor the profile is
    // written again.
    if (lifetime > kLastCountable) return;
    ++lifetime;
    ++perMonth;
    profile_events::taSet(property, lifetime);
    Save();
}

void GameUser::addAnswerWord() {
    countWord(answerWord, answerWordPerMonth, "user_answers");
}
void GameUser::addBoundWord() {
    countWord(boundWord, boundWordPerMonth, "user_boundWord");
}

// The test is for equality after the increment, so the tenth word sends the event and the eleventh
// does not.
void GameUser::addExtraWord() {
    if (++EvDCollectExtraWord == kDailyWordMilestone)
        fe("fa_extra_word_everyday_L10", {{"extra_word", "level"}});
    Save();
}

void GameUser::addWrongWord() {
    if (++SpellWrongWord == kDailyWordMilestone)
        fe("fa_spell_wrong_evedryday_L10", {{"spellL_wrong", "level"}});
    Save();
}

void GameUser::creasesepcialCombo() {
    --sepcialCombo;
    Save();
}

// Refills the combo to 15; creasesepcialCombo takes one off at a time and applies no lower bound
// itself.
void GameUser::refreshCombo() {
    sepcialCombo = kNewDayCombo;
    Save();
}

// Ad value.

void GameUser::addAdsValue(long long _current, std::string_view _source, std::string_view _type) {
    // The amount arrives in millionths: 12345 becomes 0.012345. The three sums take this full
    // amount and differ only in when they are emptied: adValue3 at 0.01, adValue4 at 0.1, adValue
    // in refreshLTV.
    const float a = static_cast<float>(_current) / kMicros;
    adValue += a;
    adValue3 += a;
    adValue4 += a;
    // A value whose general text runs to 9 characters or more is booked as 0.
    const float v = generalText(_current).size() >= kLongValueText ? 0.0f : a;
    const FirebaseManager& remote = profile_calls::remote();
    if (remote.AF_AdRevenue) {
        AttributionEvent::LogAdRevenue("admob", "admob", v, "USD",
                                       {{"custom", "foo"}, {"custom_2", "bar"}, {"af_quantity", "1"}});
    }
    // The day total takes the filtered `v`, not `a`, so it can be lower than adValue.
    addDaysAdsValue(v);
    const analytics::Properties impression{
        {"ad_value", static_cast<double>(v)},
        {"ad_source", std::string{_source}},
        {"ad_type", std::string{_type}},
        {"ad_date", profile_dates::formatDateTime(platform::Clock::current().now())}};
    profile_events::taEvent("user_advalue", impression);
    // The whole sum is sent and then cleared, so nothing is lost between reports: three ads of
    // 0.004 give one event of 0.012 on the third. The 0.1 step below works alike.
    if (adValue3 >= kRevenueStep) {
        revenue("Total_Ads_Revenue", adValue3);
        adValue3 = 0;
    }
    if (adValue4 >= kRevenueStep01) {
        revenue("Total_Ads_Revenue_01", adValue4);
        adValue4 = 0;
    }
    // A limit of 0 means the remote value is not there. One such limit is enough for the failure
    // event, which repeats with each ad until all of them are set.
    bool anyMissing = false;
    for (const auto& top : kOneDayTops)
        anyMissing = anyMissing || remote.*(top.threshold) == 0;
    if (anyMissing) fe("AdLTV_OneDay_InitFail");
    // Several limits can be passed by one ad, and each then sends its own event. Clearing the flag
    // afterwards keeps it quiet until refreshLTV raises it again.
    for (const auto& top : kOneDayTops) {
        double threshold = remote.*(top.threshold);
        if (threshold == 0 || threshold > adValue || !(this->*(top.due))) continue;
        profile_events::taEvent(top.name, impression);
        fe(top.name, {{"ad_value", static_cast<double>(adValue)}});
        this->*(top.due) = false;
    }
    // These two report the unfiltered amount, even when `v` was booked as 0.
    revenue("user_advalue", a);
    revenue("Ad_Impression_Revenue", a);
    Save();
}

// Keeps the last entry of eveyDayMoney equal to daysValue. An empty list gets an entry first,
// since back() needs one.
void GameUser::addDaysAdsValue(float _value) {
    daysValue += _value;
    if (eveyDayMoney.empty()) eveyDayMoney.push_back(0);
    eveyDayMoney.back() = daysValue;
}

// Starts a new measuring span: the sum and the flags must be reset together, or a flag left false
// would keep its event silent although adValue counts from 0 again.
void GameUser::refreshLTV() {
    adValue = 0;
    top10 = top20 = top30 = top40 = top50 = true;
    Save();
}

void GameUser::checkD0_ADS_20() {
    ++OpenAds;
    if (today() <= D0 && OpenAds == kAdsForDayOne)
        atAndFe("af_d1_ad_20", "fa_d1_ad_20", {{"ad_view", "click"}});
    // Repeats at 30, 60, 90 and so on, whereas the event for 20 ads needs that exact count.
    if (OpenAds % kAdsMilestone == 0) atAndFe("af_ad_30", "fa_ad_30", {{"ad_view", "click"}});
}

// Rewarded videos.

void GameUser::addVideoTimes() {
    // One video can set off several events. The third sends fa_rw_times, the pair for 3 times and,
    // if firstDays holds, the "3t" pair as well; the fourth sends fa_rw_times and the repeating
    // pair.
    const int n = ++UserVideo;
    const bool firstDays = today() < D3;
    fe("fa_rw_times", video("fa_game_video"));
    if (n % 4 == 0) atAndFe("af_rw_4_times_x", "fa_rw_4_times_x", video("af_game_video"));
    if (n == 1) atAndFe("af_rw_1_times", "fa_rw_1_times", video("af_game_video"));
    if (n == 3) atAndFe("af_rw_3_times", "fa_rw_3_times", video("af_game_video"));
    if (!firstDays) return;
    for (const auto& streak : kFirstDaysVideos) {
        if (n == streak.times) atAndFe(streak.attribution, streak.app, video("game_video"));
    }
}

// Raises specialVideoCombo for quick successions, or for any video once more than four were
// counted, and switches specialVideoModel on from a combo of 2. With long gaps, videos 1 to 4 add
// nothing, the fifth makes the combo 1 and the sixth makes it 2.
void GameUser::addSpecialVideo() {
    ++nowDaysVideo;
    ++specialVideoTimes;
    const int t = VelmorGame::Utils::GetTimeStamp(true);
    // The subtraction runs in 64 bits, so it cannot overflow int whatever time is stored.
    if (static_cast<long long>(t) - specialVideoLastTime < kStreakSeconds) {
        if (++specialVideoCombo > 1) specialVideoModel = true;
    } else {
        // A long gap does not reset the combo. The mode is switched off here only to be decided
        // afresh two lines on.
        specialVideoModel = false;
        if (nowDaysVideo > kStreakVideos) ++specialVideoCombo;
        if (specialVideoCombo > 1) specialVideoModel = true;
    }
    specialVideoLastTime = t;
    Save();
}

// Clears the counters but leaves specialVideoModel as it stands.
void GameUser::ResetSpecialVideo() {
    specialVideoTimes = specialVideoLastTime = specialVideoCombo = nowDaysVideo = 0;
    Save();
}

// Can only switch the mode on; switching it off is left to addSpecialVideo.
void GameUser::checkSpecialVideo() {
    if (specialVideoCombo > 1) specialVideoModel = true;
}

// Analytics senders.

void GameUser::SendAppsflyerStore() {
    // Attribution and app analytics use different property keys here, so atAndFe, which sends one
    // set to both, does not fit.
    at("af_click_store", {{"af_shop_click", "click"}});
    fe("fa_click_gameshop", {{"fa_shop_click", "click"}});
}

void GameUser::SendAppsflyerItem() {
    at("af_click_purchase", {{"af_shop_item_click", "click"}});
    fe("fa_click_purchasestore", {{"fa_shop_item_click", "click"}});
}

void GameUser::SendAppsflyerExtraWord() {
    fe("fa_extra_word", {{"fa_extra_word", "opera"}});
}
void GameUser::SendAppsflyerWrong() {
    fe("fa_spell_wrong", {{"fa_spell_wrong", "opera"}});
}
void GameUser::SendAppsflyerDictionary() {
    fe("fa_dictionary", {{"fa_dictionary", "opera"}});
}
void GameUser::SendAppsflyerRookie() {
    fe("fa_rookie_bag", {{"fa_rookie_bag", "opera"}});
}
void GameUser::SendAppsflyerSwitchBkg() {
    fe("fa_switch_bkg", {{"fa_switch_bkg", "level"}});
}
void GameUser::SendAppsflyerGoodRate() {
    fe("fa_good_rate", {{"good_rate", "rate"}});
}

void GameUser::SendAppsflyerBank() {
    fe("fa_piggy_bank_lock", {{"piggy_bank", "activity"}});
    at("af_piggy_unlock");
}

void GameUser::DownloadRankDataEvent() {
    profile_events::taEvent("download_rank_data", {{"cur_quote_levels_process", levelId(quoteLevelProcess)},
                                                   {"game_id", levelId(levelProcress)}});
}

void GameUser::UploadRankDataEvent() {
    profile_events::taEvent("upload_rank_data", {{"cur_quote_levels_process", levelId(quoteLevelProcess)},
                                                 {"game_id", levelId(levelProcress)}});
}
