/*
 * Holds the channel names, ids and texts of the game's local notifications and declares the sender
 * that schedules them. The scheduler is a shared static pointer that has to be bound before Init,
 * because Init notes whether it is there and update registers the channels on that note. After
 * that, the senders test the pointer themselves on each call.
 */
#pragma once

#include "foundation/singleton.h"
#include "platform/clock.h"

#include <string>

namespace platform {
// The forward declaration is enough for the pointer below; code that calls the scheduler has to
// include the platform header.
class Notifications;
}

namespace VelmorGame {

// The game's local notifications: four channels at start-up, the report of a launch from a tapped
// notification, and an empty schedule after every pause and resume.
class NotificationSender : public Singleton<NotificationSender> {
public:
    // A channel id ties a notice to its channel: update registers it and the senders pass it
    // along, so both must use the same constant.
    static constexpr const char* COMEBACK_CHANNEL_ID = "COMEBACK";
    static constexpr const char* COMEBACK_CHANNEL_NAME = "COMEBACK";
    static constexpr const char* COMEBACK_CHANNEL_DESCRIPTION = "Come back!";
    static constexpr const char* SHARPENMIND_CHANNEL_ID = "SHARPENMIND";
    static constexpr const char* SHARPENMIND_CHANNEL_NAME = "SHARPENMIND";
    static constexpr const char* SHARPENMIND_CHANNEL_DESCRIPTION = "sharpen your mind!";
    static constexpr const char* REWARD_CHANNEL_ID = "REWARDREADY";
    static constexpr const char* REWARD_CHANNEL_NAME = "REWARDREADY";
    static constexpr const char* REWARD_CHANNEL_DESCRIPTION = "Reward ready!";
    static constexpr const char* BUTTERFLY_CHANNEL_ID = "BUTTERFLY";
    static constexpr const char* BUTTERFLY_CHANNEL_NAME = "BUTTERFLY";
    static constexpr const char* BUTTERFLY_CHANNEL_DESCRIPTION = "Activity is going on!";

    // These numbers must stay distinct, since LocalNotifications keeps one notice for each id.
    // They are also what the back_from_notification event reports, so a new number changes that
    // event's data.
    static constexpr int HARVEST_READY = 10001;
    static constexpr int LONG_TIME_NO_SEE = 10002;
    static constexpr int COME_BACK_AND_PLAY = 10003;
    static constexpr int SHARPEN_YOUR_MIND = 10004;
    static constexpr int REWARD_READY = 10005;
    static constexpr int TELL_YOUR_ANSWER = 10006;
    static constexpr int BUTTERFLY_ACTIVITY = 10007;

    static constexpr const char* COME_BACK_AND_PLAY_TITLE = "Come Back";
    static constexpr const char* COME_BACK_AND_PLAY_INFO =
        "Your brain is asking for more challenges. Come back and play!";
    static constexpr const char* SHARPEN_YOUR_MIND_TITLE = "Resharpen Your Mind";
    static constexpr const char* SHARPEN_YOUR_MIND_INFO = "Don’t forget to resharpen your mind today!";
    static constexpr const char* REWARD_READY_TITLE = "Reward is Ready";
    static constexpr const char* REWARD_READY_INFO = "🎁🎁It's time! Dont's miss out on your free coins.💰";
    static constexpr const char* ACTIVITY_OPEN_TITLE = "Good News";
    static constexpr const char* ACTIVITY_OPEN_INFO = "This event is going on now!🦋";
    static constexpr const char* TELL_YOUR_ANSWER_INFO = "";
    static constexpr const char* ICON_NAME_SMALL = "notification_icon_small";

    // Bound by the app: the device's scheduler.
    static inline platform::Notifications* scheduler = nullptr;

    void Init();
    // Each call looks at the scheduler afresh and makes the channels due again, so a scheduler
    // bound late needs another call.
    void DoInit();
    void update(float dt) override;
    void GetNotificationIntentLastClick();
    void ClearInvalidNotifications();
    void RecieveCallbackRegister() {}
    // Takes a fixed moment to fire; the repeat interval is in seconds, and zero or less is stored
    // as 0.
    void SendNotice(const std::string& channelId, const std::string& title, const std::string& body,
                    platform::DateTime fireTime, int repeatInterval, const std::string& smallIcon,
                    int noticeId);
    // Takes a delay in seconds from now. Only the type of the fourth argument tells the two
    // overloads apart.
    void SendNotice(const std::string& channelId, const std::string& title, const std::string& body,
                    int fireTimeInterval, int repeatInterval, const std::string& smallIcon, int noticeId);
    void SendMessage();
    void SendActivityMessage();

    // Days from today to the butterfly announcement's midnight.
    static int DaysToAnnouncement(platform::DayOfWeek today);

private:
    // Tells whether a scheduler was bound when DoInit last ran; only the channel registration
    // depends on it.
    bool initOk_ = false;
    // Set by DoInit and cleared by the next update, so each init registers the channels at most
    // once.
    bool channelsDue_ = false;
};

} // namespace VelmorGame
