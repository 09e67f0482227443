/*
 * Registers the notification channels and turns the game's reminders into notices for the bound
 * scheduler. Init only marks the registration as due, and the next update carries it out if a
 * scheduler was bound when Init ran. The reminder and activity senders first ask the player's
 * notification setting, then end in the SendNotice that takes a date, which does nothing without a
 * scheduler.
 */
#include "services/notifications/notification_sender.h"

#include "foundation/data_setting.h"
#include "platform/services/notifications.h"
#include "services/analytics/ga_event.h"

#include <array>

namespace VelmorGame {

namespace {
constexpr int kImportanceDefault = 3;

struct Reminder {
    const char* channel;
    const char* title;
    const char* body;
    int seconds;
    int id;
};
using N = NotificationSender;
// The delays are 1, 8 and 24 hours in seconds; SendMessage uses each one both as the first delay
// and as the repeat interval.
constexpr std::array<Reminder, 3> kReminders = {{
    {N::COMEBACK_CHANNEL_ID, N::COME_BACK_AND_PLAY_TITLE, N::COME_BACK_AND_PLAY_INFO, 3600,
     N::COME_BACK_AND_PLAY},
    {N::SHARPENMIND_CHANNEL_ID, N::SHARPEN_YOUR_MIND_TITLE, N::SHARPEN_YOUR_MIND_INFO, 28800,
     N::SHARPEN_YOUR_MIND},
    {N::REWARD_CHANNEL_ID, N::REWARD_READY_TITLE, N::REWARD_READY_INFO, 86400, N::REWARD_READY},
}};

// Sunday first, as the week is counted.
constexpr std::array<int, 7> kDaysToTuesday = {2, 1, 1, 6, 5, 4, 3};
} // namespace

void NotificationSender::Init() {
    DoInit();
}

void NotificationSender::DoInit() {
    // The local scheduler has no start of its own: it is ready once bound.
    initOk_ = scheduler != nullptr;
    channelsDue_ = true; // registered at the end of this frame
}

void NotificationSender::update(float) {
    if (!channelsDue_) return;
    // Cleared before the scheduler check, so an Init without a scheduler is dropped rather than
    // tried again every frame.
    channelsDue_ = false;
    if (!initOk_) return;
    const platform::Notifications::Channel channels[] = {
        {COMEBACK_CHANNEL_ID, COMEBACK_CHANNEL_NAME, COMEBACK_CHANNEL_DESCRIPTION, kImportanceDefault},
        {SHARPENMIND_CHANNEL_ID, SHARPENMIND_CHANNEL_NAME, SHARPENMIND_CHANNEL_DESCRIPTION,
         kImportanceDefault},
        {REWARD_CHANNEL_ID, REWARD_CHANNEL_NAME, REWARD_CHANNEL_DESCRIPTION, kImportanceDefault},
        {BUTTERFLY_CHANNEL_ID, BUTTERFLY_CHANNEL_NAME, BUTTERFLY_CHANNEL_DESCRIPTION, kImportanceDefault},
    };
    for (const auto& c : channels)
        scheduler->registerChannel(c);
}

void NotificationSender::GetNotificationIntentLastClick() {
    if (!scheduler) return;
    // The id goes out as text, so a tap on the mind reminder reports "10004"; without a tapped
    // notification no event is sent.
    if (auto tapped = scheduler->lastTapped())
        GAEvent::Instance()->SendFlow("back_from_notification", std::to_string(tapped->id), "", "");
}

void NotificationSender::ClearInvalidNotifications() {
    GetNotificationIntentLastClick();
    if (scheduler) scheduler->cancelAll();
}

void NotificationSender::SendNotice(const std::string& channelId, const std::string& title,
                                    const std::string& body, platform::DateTime fireTime, int repeatInterval,
                                    const std::string& smallIcon, int noticeId) {
    if (!scheduler) return;
    platform::Notifications::Notice notice;
    notice.channelId = channelId;
    notice.title = title;
    notice.body = body;
    notice.smallIcon = smallIcon;
    notice.fireTime = fireTime;
    // A negative interval is stored as 0, the same value the activity notice passes.
    notice.repeatSeconds = repeatInterval > 0 ? repeatInterval : 0;
    notice.id = noticeId;
    scheduler->schedule(notice);
}

void NotificationSender::SendNotice(const std::string& channelId, const std::string& title,
                                    const std::string& body, int fireTimeInterval, int repeatInterval,
                                    const std::string& smallIcon, int noticeId) {
    const auto fire = platform::Clock::current().now() + platform::TimeSpan::fromSeconds(fireTimeInterval);
    // The date as fourth argument selects the other overload, so this does not call itself.
    SendNotice(channelId, title, body, fire, repeatInterval, smallIcon, noticeId);
}

void NotificationSender::SendMessage() {
    if (!DataSetting::Instance()->GetNotification()) return;
    // The ids are fixed, so with LocalNotifications a second call replaces the earlier reminders
    // instead of doubling them.
    for (const auto& r : kReminders)
        SendNotice(r.channel, r.title, r.body, r.seconds, r.seconds, ICON_NAME_SMALL, r.id);
}

int NotificationSender::DaysToAnnouncement(platform::DayOfWeek today) {
    // The day serves directly as the index, so it has to count from Sunday as 0: Sunday reads 2
    // and Wednesday reads 6.
    return kDaysToTuesday[static_cast<std::size_t>(today)];
}

void NotificationSender::SendActivityMessage() {
    if (!DataSetting::Instance()->GetNotification()) return;
    const auto now = platform::Clock::current().now();
    // Taking the date drops the time of day before the days are added, so a call on Wednesday
    // afternoon aims at the midnight that begins the next Tuesday.
    const auto fire = now.date().addDays(DaysToAnnouncement(now.dayOfWeek()));
    SendNotice(BUTTERFLY_CHANNEL_ID, ACTIVITY_OPEN_TITLE, ACTIVITY_OPEN_INFO, fire, 0, ICON_NAME_SMALL,
               BUTTERFLY_ACTIVITY);
}

} // namespace VelmorGame
