#include "foundation/singleton.h"

#include <cxxabi.h>
#include <memory>
#include <spdlog/spdlog.h>

namespace foundation {

namespace {

// Keeps managers made before a scene is bound; they live until the process ends.
class KeeperHost : public SingletonHost {
public:
    std::vector<engine::Component*> findActive(Match match) override {
        std::vector<engine::Component*> found;
        for (auto& c : kept_) {
            if (match(*c)) found.push_back(c.get());
        }
        return found;
    }
    engine::Component& adopt(const std::string& name, std::unique_ptr<engine::Component> made) override {
        names_.push_back(name);
        kept_.push_back(std::move(made));
        return *kept_.back();
    }
    std::string objectName(const engine::Component& component) const override {
        for (std::size_t i = 0; i < kept_.size(); ++i) {
            if (kept_[i].get() == &component) return names_[i];
        }
        return {};
    }

private:
    std::vector<std::unique_ptr<engine::Component>> kept_;
    std::vector<std::string> names_;
};

SingletonHost* boundHost = nullptr;

SingletonHost& keeper() {
    static KeeperHost host;
    return host;
}

} // namespace

SingletonHost& SingletonHost::current() {
    return boundHost ? *boundHost : keeper();
}
void SingletonHost::bind(SingletonHost* host) {
    boundHost = host;
}

std::string fullTypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string_view name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted.push_back('.');
            ++i;
        } else {
            dotted.push_back(name[i]);
        }
    }
    return dotted;
}

void logSingletonQuitting(const std::string& typeName) {
    spdlog::warn("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                 "returning null.",
                 typeName);
}

void logSingletonFound(const std::vector<engine::Component*>& found, const SingletonHost& host) {
    if (found.size() > 1) {
        spdlog::error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopenning the scene might fix it.");
        return;
    }
    spdlog::info("[Singleton] Using instance already created: {}", host.objectName(*found.front()));
}

void logSingletonCreated(const std::string& typeName) {
    spdlog::info("[Singleton] An instance of {} is needed in the scene, so '(singleton) {}' was created with "
                 "DontDestroyOnLoad.",
                 typeName, typeName);
}

} // namespace foundation
