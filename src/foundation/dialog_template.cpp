/*
 * Turns the given name, or the class name of the dialog if none is given, into a prefab path,
 * instantiates it under the parent and overwrites the placement of its root, or throws.
 */
#include "foundation/dialog_template.h"

#include "engine/core/scene.h"

#include <cxxabi.h>
#include <memory>

namespace foundation {

engine::Node& instantiateDialog(engine::Node& parent, std::string_view name, const std::type_info& type) {
    std::string resource{name};
    if (resource.empty()) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
        resource = status == 0 && demangled ? demangled.get() : type.name();
        // The last colon ends any namespace or enclosing class: "ui::ShopDialog" becomes
        // "ShopDialog".
        if (auto colon = resource.rfind(':'); colon != std::string::npos) resource.erase(0, colon + 1);
    }
    const std::string path = "Prefabs/" + resource;
    engine::Node* made = parent.scene().instantiate(path, parent);
    if (!made) throw std::runtime_error("missing template " + path);
    // These override whatever offset, scale and size the prefab was saved with.
    made->localPosition = {0, 0, 0};
    made->localScale = {1, 1, 1};
    made->rect.sizeDelta = {0, 0};
    return *made;
}

} // namespace foundation
