#pragma once

#include "platform/services/notifications.h"

#include <optional>
#include <utility>
#include <vector>

// The notification scheduler on the machine: it keeps channels and the schedule, and the notification
// that opened the game.
class LocalNotifications final : public platform::Notifications {
public:
    void registerChannel(const Channel& channel) override { channels.push_back(channel); }
    void schedule(const Notice& notice) override;
    void cancelAll() override { scheduled.clear(); }
    std::optional<Tapped> lastTapped() const override { return tapped_; }

    // The launch came from this notification.
    void launchedFrom(Tapped tapped) { tapped_ = std::move(tapped); }

    std::vector<Channel> channels;
    std::vector<Notice> scheduled;

private:
    std::optional<Tapped> tapped_;
};
