#include "services/analytics/ta_event.h"

namespace VelmorGame {

void TAEvent::SendEvent(std::string_view name, analytics::Properties properties, std::string_view /*extra*/) {
    analytics::send({analytics::Service::Event, std::string{name}, std::move(properties)});
}

void TAEvent::SendUserProps(TAEventType type, std::string_view key, analytics::Value value,
                            std::string_view /*extra*/) {
    static constexpr const char* kTypeNames[] = {"once", "add", "set"};
    analytics::send(
        {analytics::Service::User,
         std::string{key},
         {{"value", std::move(value)}, {"type", std::string{kTypeNames[static_cast<int>(type)]}}}});
}

} // namespace VelmorGame
