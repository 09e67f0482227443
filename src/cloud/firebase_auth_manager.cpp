#include "cloud/firebase_auth_manager.h"

#include "cloud/firebase_database_manager.h"
#include "platform/services/cloud_platform.h"

#include <spdlog/spdlog.h>

void FirebaseAuthManager::InitializeFirebaseAuth(platform::CloudPlatform* platform) {
    if (started_ || !platform) return;
    started_ = true;
    auth = platform;
    // The answer arrives on a later frame, on the main thread.
    auth->signInAnonymously(
        [this](const platform::ServiceResult& result, const std::string&) { SignedIn(result); });
}

void FirebaseAuthManager::SignedIn(const platform::ServiceResult& result) {
    if (!result.ok) {
        // Nothing is shown: the cloud boards simply stay unstarted in this run.
        isSignIn = false;
        spdlog::info("anonymous sign-in failed: {}", result.message);
        return;
    }
    isSignIn = true;
    FirebaseDatabaseManager::Instance()->InitializeFirebaseDatabase();
}
