/*
 * Replaces the cloud managers with a fresh set, driven by one list of types.
 */
#include "cloud/cloud_managers.h"

#include "cloud/facebook_sdk_manager.h"
#include "cloud/firebase_auth_manager.h"
#include "cloud/firebase_database_manager.h"
#include "cloud/firebase_manager.h"
#include "cloud/firebase_storage_manager.h"
#include "cloud/vidiz_ovi_robot_manager.h"

namespace {

// A fold over the comma runs left to right, so the order of the type list is the order of
// creation.
template <class... Managers> struct Kinds {
    static void forget() { (Managers::ResetForTests(), ...); }
    static void make() { (Managers::Instance(), ...); }
};
using CloudManagers = Kinds<FirebaseDatabaseManager, FirebaseAuthManager, FirebaseStorageManager,
                            FacebookSDKManager, VidizOviRobotManager, FirebaseManager>;

} // namespace

void PlaceCloudManagers() {
    CloudManagers::forget();
    CloudManagers::make();
}
