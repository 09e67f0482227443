#include "foundation/singleton.h"

#include "engine/core/scene.h"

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
        engine::Component& component = *kept_.back();
        // Found from here on, so a manager that reads its own Instance while waking gets itself.
        component.awake();
        return component;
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

std::vector<void (*)()>& remembered() {
    static std::vector<void (*)()> forget;
    return forget;
}

SingletonHost& keeper() {
    static KeeperHost host;
    return host;
}

} // namespace

SingletonHost& SingletonHost::current() {
    return boundHost ? *boundHost : keeper();
}
void SingletonHost::bind(SingletonHost* host) {
    if (host == boundHost) return;
    boundHost = host;
    for (auto forget : remembered())
        forget();
}

void SingletonHost::remember(void (*forget)()) {
    remembered().push_back(forget);
}

engine::NodeHandle SingletonHost::handleOf(const engine::Component&) const {
    return {};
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

namespace {
// The log texts stand whole so that they can be searched for as they appear.
// clang-format off
constexpr std::string_view kQuittingPrefix = "[Singleton] Instance '";
constexpr std::string_view kQuittingSuffix = "' already destroyed on application quit. Won't create again - returning null.";
constexpr std::string_view kMoreThanOne = "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene might fix it.";
constexpr std::string_view kUsing = "[Singleton] Using instance already created: ";
constexpr std::string_view kNeededPrefix = "[Singleton] An instance of ";
constexpr std::string_view kNeededMiddle = " is needed in the scene, so '";
constexpr std::string_view kNeededSuffix = "' was created with DontDestroyOnLoad.";
// clang-format on
} // namespace

void logSingletonQuitting(const std::string& typeName) {
    spdlog::warn("{}{}{}", kQuittingPrefix, typeName, kQuittingSuffix);
}

void logSingletonFound(const std::vector<engine::Component*>& found, const SingletonHost& host) {
    if (found.size() > 1) {
        spdlog::error("{}", kMoreThanOne);
        return;
    }
    spdlog::info("{}{}", kUsing, host.objectName(*found.front()));
}

void logSingletonCreated(const std::string& typeName, const std::string& objectName) {
    spdlog::info("{}{}{}{}{}", kNeededPrefix, typeName, kNeededMiddle, objectName, kNeededSuffix);
}

std::vector<engine::Component*> SceneSingletonHost::findActive(Match match) {
    std::vector<engine::Component*> found;
    std::vector<const engine::Node*> stack{&scene_.root()};
    while (!stack.empty()) {
        const engine::Node* node = stack.back();
        stack.pop_back();
        if (node->destroyed() || !node->activeSelf()) continue;
        for (const auto& c : node->components()) {
            if (c->enabled() && match(*c)) found.push_back(c.get());
        }
        // Children in their order, so that the first placed is found first.
        const auto& children = node->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(it->get());
    }
    return found;
}

engine::Component& SceneSingletonHost::adopt(const std::string& name,
                                             std::unique_ptr<engine::Component> made) {
    return scene_.create(name).add(std::move(made));
}

std::string SceneSingletonHost::objectName(const engine::Component& component) const {
    return component.node().name();
}

engine::NodeHandle SceneSingletonHost::handleOf(const engine::Component& component) const {
    return component.node().handle();
}

} // namespace foundation
