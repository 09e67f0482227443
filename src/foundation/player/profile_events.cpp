/*
 * Thin forwarding layer through which the profile code reaches its three analytics sinks, handing
 * the property lists on by move.
 */
#include "foundation/player/profile_events.h"

#include "services/analytics/attribution_event.h"
#include "services/analytics/firebase_event.h"
#include "services/analytics/ta_event.h"

#include <fmt/format.h>

namespace profile_events {

// Level 42 gives "n000042". Six is a minimum width, so 1234567 keeps all its digits.
std::string levelId(int level) {
    return fmt::format("n{:06}", level);
}

void taEvent(std::string_view name, analytics::Properties properties) {
    VelmorGame::TAEvent::SendEvent(name, std::move(properties), "");
}

void taSet(std::string_view key, analytics::Value value) {
    VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, key, std::move(value), "");
}

// Callers pass an increment here, such as 1 per booster, whereas taSet gets the current total.
void taAdd(std::string_view key, analytics::Value value) {
    VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::ADD, key, std::move(value), "");
}

void fe(std::string_view name, analytics::Properties parameters) {
    FirebaseEvent::OnEvent(name, std::move(parameters));
}

void at(std::string_view name, analytics::Properties values) {
    AttributionEvent::Send(name, std::move(values));
}

void atAndFe(std::string_view atName, std::string_view feName, analytics::Properties values) {
    // The first call must copy and the second may move; the other way round, the second sink could
    // get an emptied list.
    at(atName, values);
    fe(feName, std::move(values));
}

} // namespace profile_events
