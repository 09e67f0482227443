#pragma once

#include "platform/clock.h"

#include <optional>
#include <string>

namespace platform {

// Local notifications with channels and explicit ids.
class Notifications {
public:
    struct Channel {
        std::string id, name, description;
        int importance = 3;
    };
    struct Notice {
        std::string channelId, title, body, smallIcon;
        DateTime fireTime;
        int repeatSeconds = 0; // 0: fires once
        int id = 0;
    };
    struct Tapped {
        int id = 0;
        std::string channelId;
    };

    virtual ~Notifications() = default;
    virtual void registerChannel(const Channel& channel) = 0;
    virtual void schedule(const Notice& notice) = 0;
    virtual void cancelAll() = 0;
    // The notification whose tap opened the game; reported until the game is opened another way.
    virtual std::optional<Tapped> lastTapped() const = 0;
};

} // namespace platform
