#include "services/analytics/firebase_event.h"

void FirebaseEvent::OnEvent(std::string_view name, analytics::Properties parameters) {
    analytics::send({analytics::Service::App, std::string{name}, std::move(parameters)});
}
