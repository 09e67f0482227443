/*
 * Runs the daily gift dialog: one tap on a box draws a reward, and a later tap on the collect
 * button pays it. canClick and canCollect gate the two taps, while openType carries the drawn
 * reward from one to the other. The draw is saved before the box opens, so BeforeShow can bring it
 * back, and collecting overwrites that record with an empty one. A fresh opening also advances two
 * counters in the profile, which report to analytics once each.
 */
#include "meta/ui_daily_rewards.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/game_save_data.h"
#include "foundation/player/game_user.h"
#include "foundation/player/profile_dates.h"
#include "meta/reward_flight.h"
#include "screens/flight_pieces.h"
#include "screens/ui_home.h"
#include "services/analytics/attribution_event.h"
#include "services/analytics/firebase_event.h"

#include <string>

namespace {

constexpr std::string_view kStraight3Days = "get_daily_gift_straight_3days";
constexpr std::string_view k3Days = "get_daily_gift_3days";
constexpr int kTotalDaysDone = 2; // the flag is set once the count exceeds this
// The opening timeline of each box.
constexpr std::array<const char*, UIDailyRewards::kBoxes> kOpenings{"Gift1", "Gift2", "Gift3"};

void play(std::string_view sound) {
    if (auto* music = VelmorGame::GameMusic::instance) music->playMusicSound(sound);
}
void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}
void announce(std::string_view name) {
    AttributionEvent::Send(name);
    FirebaseEvent::OnEvent(name);
}
platform::DateTime now() {
    return platform::Clock::current().now();
}
// Tomorrow's and the next day's day of month start a streak again.
void restartStreak(GameUser& user) {
    // The dates are added before the day of month is taken, so month ends roll over: an opening on
    // 31 January expects 1 and then 2.
    user.GetDailyGiftDay2 = profile_dates::dayOfMonth(profile_dates::addDays(now(), 1));
    user.GetDailyGiftDay3 = profile_dates::dayOfMonth(profile_dates::addDays(now(), 2));
}

} // namespace

int UIDailyRewards::RewardFor(int level, int draw) {
    // Level 80 still gives coins. From level 81 the draw indexes the pool: 0 gives hints, 1 and 9
    // to 11 give hammers, and 2 to 8 give coins. The remainder keeps the index inside the pool.
    if (level <= kCoinsOnlyUpTo) return Coins;
    return pool[static_cast<std::size_t>(draw) % pool.size()];
}

void UIDailyRewards::BeforeShow() {
    canClick = true;
    canCollect = false;
    openType = None;
    if (auto* c = UIControl::selfInstance) c->PushStack(kStackName);
    play("gift_open");
    if (giftAni) giftAni->setTrigger("Idle");
    if (btnGiftReward) btnGiftReward->ShowSelf();
    // A box opened earlier and not collected opens again on the same reward.
    const auto opened = GameSaveData::Instance()->Load<OpenedBox>(kOpenedBoxName);
    // The record left after collecting has box -1 and fails this test. The bounds also protect the
    // lookup in kOpenings, which takes the box number as its index.
    if (opened && opened->box >= 0 && opened->box < kBoxes && opened->reward >= Hints &&
        opened->reward <= Coins) {
        openType = opened->reward;
        // Calling openBox directly leaves both day counters alone, as they were advanced when the
        // box was first opened. It also flips the two flags set above, so the dialog goes straight
        // to collecting.
        openBox(opened->box);
    }
}

void UIDailyRewards::AfterClose() {
    auto* c = UIControl::selfInstance;
    if (!c) return;
    c->PopStack(kStackName);
    if (c->uIHome) c->uIHome->refreshDailyGift();
}

void UIDailyRewards::btnOpenGiftClick(int type) {
    if (!canClick || type < 0 || type >= kBoxes) return;
    play("daily_gift_check");
    auto& user = GameUser::Instance();
    openType = RewardFor(user.levelProcress, node().scene().random().range(0, static_cast<int>(pool.size())));
    // Saving comes before the opening animation, so closing the dialog midway still leaves this
    // reward to be found by BeforeShow.
    GameSaveData::Instance()->Save(kOpenedBoxName, OpenedBox{type, openType});
    openBox(type);
    countStreak();
    countDays();
}

void UIDailyRewards::openBox(int type) {
    showReward();
    if (giftAni) giftAni->setTrigger(kOpenings[static_cast<std::size_t>(type)]);
    canClick = false;
    canCollect = true;
}

void UIDailyRewards::showReward() {
    const auto& user = GameUser::Instance();
    const bool coins = openType == Coins;
    show(coinState, coins);
    show(promoteState, !coins);
    if (coins && coinStateText) coinStateText->setText(std::to_string(user.DailyGetMoney));
    if (!coins && promoteStateText)
        promoteStateText->setText("x" +
                                  std::to_string(openType == Hints ? user.DailyGetTip : user.DailyGetHummer));
    // The pictures are indexed by the Reward value, so openType 1 lights the hammers and turns the
    // other two off.
    for (int i = 0; i < static_cast<int>(imgGroup.size()); ++i)
        show(imgGroup[static_cast<std::size_t>(i)], i == openType);
}

// Three openings on consecutive days of the month, once.
void UIDailyRewards::countStreak() {
    auto& user = GameUser::Instance();
    if (user.GetDailyGiftStraight3DaysDone) return;
    const int today = profile_dates::dayOfMonth(now());
    // Opened on the 10th, the count becomes 1 and the 11th and 12th are expected; openings on
    // those days bring it to 3 and send the event. If the second opening falls on the 12th
    // instead, it does not match the 11th, so the count returns to 1 and the 13th and 14th are
    // expected.
    const int count = ++user.GetDailyGiftDaysAccumStraight;
    if (count == 1) {
        restartStreak(user);
    } else if ((count == 2 && today != user.GetDailyGiftDay2) ||
               (count == 3 && today != user.GetDailyGiftDay3)) {
        restartStreak(user);
        user.GetDailyGiftDaysAccumStraight = 1;
    } else if (count == 3) {
        announce(kStraight3Days);
        user.GetDailyGiftStraight3DaysDone = true;
    }
    GameUser::Save();
}

void UIDailyRewards::countDays() {
    auto& user = GameUser::Instance();
    if (user.GetDailyGift3DaysDone) return;
    // The count is raised before it is compared, so the third opening, 3 against a limit of 2,
    // sets the flag. The days need not be consecutive here.
    if (++user.GetDailyGiftDaysAccum > kTotalDaysDone) {
        user.GetDailyGift3DaysDone = true;
        announce(k3Days);
    }
    GameUser::Save();
}

void UIDailyRewards::btnGiftRewardClick() {
    if (!canCollect) return;
    // Cleared before paying, so a second tap while the coins are still flying pays nothing.
    canCollect = false;
    play(VelmorGame::GameMusic::BTN_CLICK);
    auto& user = GameUser::Instance();
    // The coin flight calls this later, when the dialog's node may be gone; the handle is tested
    // before the captured pointer is used.
    auto close = [handle = node().handle(), this] {
        if (handle) Close(true);
    };
    switch (openType) {
    case Coins:
        user.addMoney(user.DailyGetMoney, "DailyGift");
        reward_flight::start(reward_flight::Kind::DailyGift, dailyIcon ? *dailyIcon : node(), close);
        break;
    case Hammers:
        user.addHummer(kRewardBoosters);
        close();
        break;
    default:
        user.addTip(kRewardBoosters);
        close();
        break;
    }
    user.saveDailyDay();
    GameSaveData::Instance()->Save(kOpenedBoxName, OpenedBox{});
}

void UIDailyRewards::GiftBoxOpenSoundEvent() {
    play("gift_box_open");
}
