#include "cloud/cloud_managers.h"

#include "cloud/facebook_sdk_manager.h"
#include "cloud/firebase_auth_manager.h"
#include "cloud/firebase_database_manager.h"
#include "cloud/firebase_manager.h"
#include "cloud/firebase_storage_manager.h"
#include "cloud/vidiz_ovi_robot_manager.h"
#include "engine/core/scene.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A host that adopts new managers onto objects of one scene.
class SceneSingletons : public foundation::SingletonHost {
public:
    explicit SceneSingletons(engine::Scene& scene) : scene_(scene) {}
    std::vector<engine::Component*> findActive(Match match) override {
        std::vector<engine::Component*> found;
        for (engine::Component* c : made_)
            if (match(*c)) found.push_back(c);
        return found;
    }
    engine::Component& adopt(const std::string& name, std::unique_ptr<engine::Component> made) override {
        engine::Component& component = scene_.create(name).add(std::move(made));
        made_.push_back(&component);
        names_.push_back(name);
        return component;
    }
    std::string objectName(const engine::Component& component) const override {
        for (std::size_t i = 0; i < made_.size(); ++i)
            if (made_[i] == &component) return names_[i];
        return {};
    }

private:
    engine::Scene& scene_;
    std::vector<engine::Component*> made_;
    std::vector<std::string> names_;
};

template <class... Managers> struct Kinds {
    static void forget() { (Managers::ResetForTests(), ...); }
};
using CloudManagers = Kinds<FirebaseDatabaseManager, FirebaseAuthManager, FirebaseStorageManager,
                            FacebookSDKManager, VidizOviRobotManager, FirebaseManager>;

template <class... Managers> void place(engine::Scene& scene, Kinds<Managers...>) {
    SceneSingletons host(scene);
    foundation::SingletonHost::bind(&host);
    (Managers::ResetForTests(), ...);
    (Managers::Instance(), ...);
    foundation::SingletonHost::bind(nullptr);
}

} // namespace

void PlaceCloudManagers(engine::Scene& scene) {
    place(scene, CloudManagers{});
}

void ForgetCloudManagers() {
    CloudManagers::forget();
}
