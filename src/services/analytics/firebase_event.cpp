#include "services/analytics/firebase_event.h"

#include "cloud/firebase_manager.h"

// Dropped, not kept, until the cloud platform is ready.
void FirebaseEvent::OnEvent(std::string_view name, analytics::Properties parameters) {
    if (!FirebaseManager::firebaseIsReady) return;
    analytics::send({analytics::Service::App, std::string{name}, std::move(parameters)});
}
