#include "app/assembly_parts.h"
#include "app/game.h"
#include "cloud/firebase_manager.h"
#include "screens/ui_email.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/safe_links.h"
#include "services/analytics/ta_event.h"

namespace letterwing {

// The reward mail and the update notice read the remote values the cloud start-up copied, and send an
// old build to the store.
void bindHomeLinks(Game& game) {
    UIEmail::Links& mail = UIEmail::links;
    mail.rewards = [] { return FirebaseManager::Instance()->Distribution_of_rewards; };
    mail.needUpdate = [] { return FirebaseManager::Instance()->need_Update; };
    mail.deviceId = [] { return VelmorGame::TAEvent::DeviceID; };
    mail.packageId = [] { return VelmorSDK::AdSdk::packageId; };
    mail.openUrl = [](const std::string& url) { VelmorSDK::OpenLink(url); };
    mail.quit = [&game] { game.quit(); };
}

void unbindHomeLinks() {
    UIEmail::links = {};
}

} // namespace letterwing
