#pragma once

#include "foundation/singleton.h"

#include <string>

namespace platform {
class CloudPlatform;
struct ServiceResult;
} // namespace platform

// The anonymous sign-in to the cloud platform; once it has succeeded the leaderboard database starts.
class FirebaseAuthManager : public Singleton<FirebaseAuthManager> {
public:
    platform::CloudPlatform* auth = nullptr;
    bool isSignIn = false;

    // Takes the platform's sign-in service and signs in; once per run.
    void InitializeFirebaseAuth(platform::CloudPlatform* platform);

private:
    void SignedIn(const platform::ServiceResult& result);
    bool started_ = false;
};
