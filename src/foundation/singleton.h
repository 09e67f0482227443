#pragma once

#include "engine/core/node.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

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

    static SingletonHost& current();
    static void bind(SingletonHost* host); // nullptr: back to the host's own keeper
};

// "VelmorSDK.AdSdk" for VelmorSDK::AdSdk.
std::string fullTypeName(std::type_index type);

void logSingletonQuitting(const std::string& typeName);
void logSingletonFound(const std::vector<engine::Component*>& found, const SingletonHost& host);
void logSingletonCreated(const std::string& typeName);

// One implementation behind the two singleton bases; each (T, Side) pair keeps its own statics.
template <class T, class Side> class SingletonBase : public engine::Component {
public:
    static T* Instance() {
        if (applicationIsQuitting) {
            logSingletonQuitting(fullTypeName(typeid(T)));
            return nullptr;
        }
        // Re-entrant: a manager waking inside this call may read any Instance, its own included.
        std::lock_guard lock(lock_);
        if (!_instance) adopt();
        return _instance;
    }

    void onDestroy() override { applicationIsQuitting = true; }

    // For tests of a fresh run.
    static void ResetForTests() {
        _instance = nullptr;
        applicationIsQuitting = false;
    }

private:
    static void adopt() {
        auto& host = SingletonHost::current();
        auto found =
            host.findActive([](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
        if (!found.empty()) {
            _instance = static_cast<T*>(found.front());
            logSingletonFound(found, host);
            return;
        }
        std::string name = fullTypeName(typeid(T));
        engine::Component& made = host.adopt("(singleton) " + name, std::make_unique<T>());
        _instance = static_cast<T*>(&made);
        logSingletonCreated(name);
    }

    static inline T* _instance = nullptr;
    static inline std::recursive_mutex lock_;
    static inline bool applicationIsQuitting = false;
};

struct GameSide {};
struct SdkSide {};

} // namespace foundation

template <class T> class Singleton : public foundation::SingletonBase<T, foundation::GameSide> {};

namespace VelmorSDK {
template <class T> class Singleton : public foundation::SingletonBase<T, foundation::SdkSide> {};
} // namespace VelmorSDK
