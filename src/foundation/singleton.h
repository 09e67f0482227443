#pragma once

#include "engine/core/node.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {
class Scene;
}

namespace foundation {

// Where single-instance managers are looked up and created. The app binds the scene; until then (and
// in tests) created managers are kept by the host itself for the rest of the run.
class SingletonHost {
public:
    using Match = bool (*)(const engine::Component&);

    virtual ~SingletonHost() = default;
    // Active components that match, in the order found.
    virtual std::vector<engine::Component*> findActive(Match match) = 0;
    // Places a new manager on an object named `name` that survives scene changes.
    virtual engine::Component& adopt(const std::string& name, std::unique_ptr<engine::Component> made) = 0;
    virtual std::string objectName(const engine::Component& component) const = 0;
    // Resolves to nothing once the component's object is destroyed; a null handle for a kept one.
    virtual engine::NodeHandle handleOf(const engine::Component& component) const;

    static SingletonHost& current();
    // Binding another host starts a fresh run: every manager found or made before is forgotten and
    // may be made again. nullptr: back to the host's own keeper.
    static void bind(SingletonHost* host);
    // Called by each manager type on its first read, so that bind can forget it.
    static void remember(void (*forget)());
};

// Finds managers among the active components of the scene and places new ones on objects of their
// own under its root. The game has one scene, so every object there already outlives scene changes.
class SceneSingletonHost : public SingletonHost {
public:
    explicit SceneSingletonHost(engine::Scene& scene) : scene_(scene) {}
    std::vector<engine::Component*> findActive(Match match) override;
    engine::Component& adopt(const std::string& name, std::unique_ptr<engine::Component> made) override;
    std::string objectName(const engine::Component& component) const override;
    engine::NodeHandle handleOf(const engine::Component& component) const override;

private:
    engine::Scene& scene_;
};

// "VelmorSDK.AdSdk" for VelmorSDK::AdSdk.
std::string fullTypeName(std::type_index type);

void logSingletonQuitting(const std::string& typeName);
void logSingletonFound(const std::vector<engine::Component*>& found, const SingletonHost& host);
void logSingletonCreated(const std::string& typeName, const std::string& objectName);

// One implementation behind the two singleton bases; each (T, Side) pair keeps its own statics.
template <class T, class Side> class SingletonBase : public engine::Component {
public:
    static T* Instance() {
        if (applicationIsQuitting) {
            logSingletonQuitting(fullTypeName(typeid(T)));
            return nullptr;
        }
        // Re-entrant: a manager waking inside this call may read any Instance, its own included.
        std::lock_guard lock(_lock);
        if (_instance && !handle_.isNull() && !handle_) _instance = nullptr; // its object was destroyed
        if (!_instance) adopt();
        return _instance;
    }

    void onDestroy() override {
        // Also a manager placed in the scene and never asked for: the next bind forgets it.
        rememberOnce();
        applicationIsQuitting = true;
    }

    // For tests of a fresh run.
    static void ResetForTests() {
        _instance = nullptr;
        handle_ = {};
        applicationIsQuitting = false;
    }

private:
    static void rememberOnce() {
        static const bool remembered = (SingletonHost::remember(&ResetForTests), true);
        (void)remembered;
    }
    static void adopt() {
        rememberOnce();
        auto& host = SingletonHost::current();
        auto found =
            host.findActive([](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
        if (!found.empty()) {
            _instance = static_cast<T*>(found.front());
            handle_ = host.handleOf(*_instance);
            logSingletonFound(found, host);
            return;
        }
        std::string name = fullTypeName(typeid(T));
        engine::Component& made = host.adopt("(singleton) " + name, std::make_unique<T>());
        _instance = static_cast<T*>(&made);
        handle_ = host.handleOf(made);
        logSingletonCreated(name, host.objectName(made));
    }

    static inline T* _instance = nullptr;
    static inline engine::NodeHandle handle_;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

struct GameSide {};
struct SdkSide {};

} // namespace foundation

template <class T> class Singleton : public foundation::SingletonBase<T, foundation::GameSide> {};

namespace VelmorSDK {
template <class T> class Singleton : public foundation::SingletonBase<T, foundation::SdkSide> {};
} // namespace VelmorSDK
