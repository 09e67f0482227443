#include "services/system/local_notifications.h"

#include <algorithm>

void LocalNotifications::schedule(const Notice& notice) {
    // An explicit id replaces the notification already under it.
    std::erase_if(scheduled, [&](const Notice& n) { return n.id == notice.id; });
    scheduled.push_back(notice);
}
